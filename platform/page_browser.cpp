#include "platform/page_browser.h"

#include "platform/files.h"
#include "platform/picture_file.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QThread>
#include <QThreadPool>

namespace platform {

namespace {

// What stands for a picture that cannot be drawn: without it Qt would try
// the picture's name again through its own readers.
QImage missingPicture()
{
    QImage mark(16, 16, QImage::Format_RGB32);
    mark.fill(Qt::white);
    QPainter p(&mark);
    p.setPen(Qt::gray);
    p.drawRect(0, 0, 15, 15);
    p.drawLine(0, 0, 15, 15);
    return mark;
}

// The bytes a data address holds.
QByteArray dataPayload(const QUrl& url)
{
    const QByteArray text = url.toEncoded();
    const qsizetype comma = text.indexOf(',');
    if (comma < 0)
        return {};
    const QByteArray payload = QByteArray::fromPercentEncoding(text.mid(comma + 1));
    return text.left(comma).endsWith(";base64") ? QByteArray::fromBase64(payload) : payload;
}

// A page's pictures and style sheets, `url` already resolved against the
// page; a picture that cannot be drawn gets the missing mark.
QVariant pageResource(int type, const QUrl& url, std::size_t bound)
{
    if (type == QTextDocument::ImageResource) {
        QImage image;
        if (url.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0)
            image = readPicture(dataPayload(url));
        else if (url.isLocalFile())
            image = readPictureFile(url.toLocalFile());
        if (image.isNull())
            image = missingPicture();
        // Pixmaps are for the window thread only.
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            return QPixmap::fromImage(image);
        return image;
    }
    if (type == QTextDocument::StyleSheetResource && url.isLocalFile()) {
        const auto start = readStart(url.toLocalFile().toStdString(), bound);
        if (start)
            return QString::fromUtf8(start->bytes.data(), static_cast<qsizetype>(start->bytes.size()));
    }
    return {};
}

// The document of every page the browser shows: it finds its pictures and
// style sheets itself, against its base address, through pageResource.
class PageDocument final : public QTextDocument {
public:
    explicit PageDocument(std::size_t bound, QObject* parent = nullptr) : QTextDocument(parent), bound_(bound) {}

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        return pageResource(type, baseUrl().resolved(name), bound_);
    }

private:
    std::size_t bound_;
};

QString decodedPage(const std::string& bytes)
{
    const QByteArray page(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QStringDecoder decoder = QStringDecoder::decoderForHtml(page);
    if (!decoder.isValid())
        decoder = QStringDecoder(QStringDecoder::Utf8);
    return decoder(page);
}

// Breaks every paragraph longer than PageBrowser::kLongBlock characters
// into paragraphs of at most that length, at a space where one stands near
// the end, so that putting a page in place takes bounded time: the browser
// lays out its first paragraphs whole, at once (a 4 MB paragraph of words
// in pieces of 10,000 characters stalled the window 0.4 s, of 2,000 0.1 s).
// True when one was broken.
bool breakLongBlocks(QTextDocument& page)
{
    bool broken = false;
    QTextCursor c(&page);
    for (QTextBlock b = page.begin(); b.isValid(); b = b.next()) {
        if (b.length() <= PageBrowser::kLongBlock + 1)
            continue;
        if (!broken)
            c.beginEditBlock(); // one change for the document, not one a break
        broken = true;
        // The block's text is not copied: it may be megabytes long.
        const int start = b.position();
        int at = start + PageBrowser::kLongBlock;
        int space = at - 1;
        while (space > at - 200 && page.characterAt(space) != u' ')
            --space;
        if (space > at - 200)
            at = space + 1;
        else if (page.characterAt(at - 1).isHighSurrogate())
            ++at;
        c.setPosition(at);
        c.insertBlock();
        b = c.block().previous();
    }
    if (broken)
        c.endEditBlock();
    return broken;
}

void addNote(QTextDocument& page, const QString& note)
{
    if (note.isEmpty())
        return;
    QTextCursor c(&page);
    c.movePosition(QTextCursor::End);
    c.insertBlock();
    c.insertText(note);
}

// The cut note and the broken-lines note, as the text views join them.
QString joined(const QString& cut, const std::string& broken)
{
    if (broken.empty())
        return cut;
    return cut.isEmpty() ? QString::fromStdString(broken) : cut + QStringLiteral("; ") + QString::fromStdString(broken);
}

} // namespace

PageBrowser::PageBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setDocument(new PageDocument(bound_, this));
    connect(this, &QTextBrowser::sourceChanged, this, [this] {
        if (loading_)
            return;
        if (breakLongBlocks(*document()))
            addNote(*document(), QString::fromStdString(brokenNote_));
        emit pageShown();
    });
}

void PageBrowser::setBound(std::size_t bytes, CutNote note, std::string brokenNote)
{
    bound_ = bytes;
    note_ = std::move(note);
    brokenNote_ = std::move(brokenNote);
}

QVariant PageBrowser::loadResource(int type, const QUrl& name)
{
    const QUrl url = source().resolved(name);
    const bool inPage = url.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) == 0;
    if (!url.isLocalFile() && !(inPage && type == QTextDocument::ImageResource))
        return {}; // nothing remote, nothing from other schemes
    if (type != QTextDocument::HtmlResource)
        return pageResource(type, url, bound_);
    ++generation_;
    loading_ = 0;
    const auto start = readStart(url.toLocalFile().toStdString(), bound_);
    if (!start)
        return {};
    bytesRead_ = start->bytes.size();
    fileBytes_ = start->size;
    const QString note = start->cut() && note_ ? QString::fromStdString(note_(bytesRead_, fileBytes_)) : QString();
    QString page = decodedPage(start->bytes);
    document()->setBaseUrl(url.adjusted(QUrl::RemoveFilename));
    if (page.size() <= kLaidOutAtOnce && note.isEmpty())
        return page; // the browser lays it out now
    lay(page, url, note);
    return QStringLiteral(" "); // shown until the page is ready
}

void PageBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    const QUrl url = source().resolved(name);
    if (!url.isLocalFile() && !(name.isRelative() && name.path().isEmpty()))
        return; // a link elsewhere is not followed
    QTextBrowser::doSetSource(name, type);
}

void PageBrowser::showHtml(const QString& html, const QString& note)
{
    ++generation_;
    loading_ = 0;
    bytesRead_ = fileBytes_ = 0;
    {
        const QSignalBlocker quiet(this); // no page is shown yet
        setSource({});
    }
    document()->setBaseUrl({});
    if (html.size() <= kLaidOutAtOnce) {
        setHtml(html);
        addNote(*document(), joined(note, breakLongBlocks(*document()) ? brokenNote_ : std::string()));
        emit pageShown();
        return;
    }
    setHtml({});
    lay(html, {}, note);
}

void PageBrowser::lay(const QString& html, const QUrl& page, const QString& note)
{
    const int generation = generation_;
    loading_ = generation;
    QPointer<PageBrowser> to(this);
    QThread* window = thread();
    QThreadPool::globalInstance()->start([html, page, note, generation, to, window, bound = bound_, broken = brokenNote_,
                                          font = document()->defaultFont(), css = document()->defaultStyleSheet()] {
        auto* doc = new PageDocument(bound);
        doc->setDefaultFont(font);
        doc->setDefaultStyleSheet(css);
        doc->setBaseUrl(page.adjusted(QUrl::RemoveFilename));
        doc->setMetaInformation(QTextDocument::DocumentUrl, page.toString());
        doc->setHtml(html);
        addNote(*doc, joined(note, breakLongBlocks(*doc) ? broken : std::string()));
        doc->moveToThread(window);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [to, doc, generation] {
                if (to)
                    to->install(generation, doc);
                else
                    delete doc;
            },
            Qt::QueuedConnection);
    });
}

void PageBrowser::install(int generation, QTextDocument* page)
{
    if (generation != loading_) {
        delete page; // another page was asked for meanwhile
        return;
    }
    loading_ = 0;
    page->setParent(this);
    setDocument(page); // the last page, a child of this, goes
    const QString anchor = source().fragment();
    if (!anchor.isEmpty())
        scrollToAnchor(anchor);
    else
        verticalScrollBar()->setValue(0);
    emit pageShown();
}

} // namespace platform
