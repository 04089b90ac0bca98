#include "apps/catalyx/viewers/PicForm.h"

#include "apps/catalyx/viewers/engine/mht.h"
#include "files/rtf/rtf_reader.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/units.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QShortcut>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextEdit>

namespace catalyx {

namespace {

int px(double twips) { return platform::twipsToPixelsRounded(twips); }

// A user's text file: UTF-8 when it reads as such, else Windows-1252.
QString decodeText(const std::string& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(QByteArray::fromStdString(bytes));
    if (!utf8.hasError())
        return text;
    return QString::fromStdString(platform::fromCp1252(bytes));
}

const QUrl kPictureName(QStringLiteral("catalyx-view:picture"));

} // namespace

QVariant PageBrowser::loadResource(int type, const QUrl& name)
{
    const QUrl url = source().resolved(name);
    if (!url.isLocalFile())
        return {}; // nothing remote, nothing from other schemes
    return QTextBrowser::loadResource(type, url);
}

void PageBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    const QUrl url = source().resolved(name);
    if (!url.isLocalFile() && !(name.isRelative() && name.path().isEmpty()))
        return; // a link elsewhere is not followed
    QTextBrowser::doSetSource(name, type);
}

PicForm::PicForm(const ListerOptions& o, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      options_(o)
{
    setObjectName(QStringLiteral("PicForm"));
    setFixedSize(px(7050), px(7050));
    rtb_ = new QTextEdit(this);
    rtb_->setObjectName(QStringLiteral("Rtb"));
    rtb_->setGeometry(0, 0, px(7000), px(7000));
    rtb_->setReadOnly(true);
    rtb_->viewport()->installEventFilter(this);
    browser_ = new PageBrowser(this);
    browser_->setObjectName(QStringLiteral("WebBrowser1"));
    browser_->setGeometry(0, 0, px(7000), px(7000));
    browser_->hide();
    picture2_ = new QWidget(this);
    picture2_->setObjectName(QStringLiteral("Picture2"));
    image1_ = new QLabel(picture2_);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(0, 0, px(1250), px(1250));
    image1_->setScaledContents(true); // stretches its picture to its own size
    picture2_->resize(image1_->size());
    picture2_->hide();
    // The window sees Escape before its controls.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QDialog::reject);
}

bool PicForm::view(const QString& path)
{
    tag_ = path;
    if (!showQuickView())
        return false;
    comeback_.reset();
    exec();
    return true;
}

bool PicForm::fail()
{
    QApplication::restoreOverrideCursor();
    rtb_->clear();
    setWindowTitle(QString());
    hide();
    return false;
}

bool PicForm::showQuickView()
{
    const QString path = tag_;
    const QuickKind q = QuickViewKind(path.toStdString(), options_);
    if (!q.hasDot)
        return true; // keeps what it showed
    kind_ = q.kind;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    picture2_->hide();
    bool ok = true;
    switch (q.kind) {
    case QuickKind::Text: ok = showText(path); break;
    case QuickKind::Picture: ok = showPicture(path, q.ext); break;
    case QuickKind::Page: ok = showPage(path); break;
    case QuickKind::None: hide(); break;
    }
    if (!ok)
        return fail();
    setWindowTitle(path);
    QApplication::restoreOverrideCursor();
    return q.kind != QuickKind::None;
}

bool PicForm::showText(const QString& path)
{
    const auto bytes = platform::readBytes(path.toStdString());
    if (!bytes)
        return false;
    QString text;
    if (files::looksLikeRtf(*bytes)) {
        const files::RtfResult rtf = files::readRtf(*bytes);
        if (!rtf.ok)
            return false;
        text = QString::fromStdString(rtf.document.plainText());
    } else {
        text = decodeText(*bytes);
    }
    rtb_->setLineWrapMode(QTextEdit::WidgetWidth); // right margin 0: wrap at the box
    rtb_->setPlainText(text);
    browser_->hide();
    rtb_->show();
    rtb_->raise();
    return true;
}

bool PicForm::showPicture(const QString& path, const std::string& ext)
{
    rtb_->hide();
    QImageReader reader(path);
    const QImage picture = reader.read();
    if (picture.isNull())
        return false;
    rtb_->clear();
    // The picture stands as the box's content, put there directly: the
    // clipboard the user may hold something on is left alone. An icon stays
    // out of the box, as before; only the preview shows it.
    if (ext != "ICO") {
        rtb_->document()->addResource(QTextDocument::ImageResource, kPictureName, picture);
        QTextCursor(rtb_->document()).insertImage(kPictureName.toString());
    }
    // The right margin at the picture's width keeps it on one line.
    rtb_->setLineWrapMode(QTextEdit::FixedPixelWidth);
    rtb_->setLineWrapColumnOrWidth(picture.width());
    browser_->hide();
    rtb_->raise();
    rtb_->show();
    picture2_->move(static_cast<int>(rtb_->x() * 1.01), static_cast<int>(rtb_->y() * 1.2));
    picture2_->resize(image1_->size());
    image1_->setPixmap(QPixmap::fromImage(picture));
    picture2_->raise();
    picture2_->show();
    return true;
}

bool PicForm::showPage(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return false;
    browser_->clearHistory();
    // A saved web archive shows the page it holds; every other file goes
    // to the browser as it is.
    const auto bytes = platform::readBytes(path.toStdString());
    if (!bytes)
        return false;
    if (const auto page = MhtHtml(*bytes)) {
        browser_->setSource({});
        browser_->setHtml(page->charset == "utf-8" ? QString::fromUtf8(page->html)
                                                   : decodeText(page->html));
    } else {
        browser_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    }
    rtb_->hide();
    browser_->show();
    browser_->raise();
    return true;
}

void PicForm::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // Coming back to the window views the tag's file again.
    if (comeback_.cameBack(*this, e))
        showQuickView();
}

bool PicForm::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == rtb_->viewport() && e->type() == QEvent::MouseButtonPress)
        picture2_->hide();
    return QDialog::eventFilter(watched, e);
}

} // namespace catalyx
