#include "apps/catalyx/viewers/PicForm.h"

#include "apps/catalyx/viewers/engine/mht.h"
#include "files/paths.h"
#include "files/rtf/rtf_reader.h"
#include "platform/files.h"
#include "platform/qt_text.h"
#include "platform/page_browser.h"
#include "platform/picture_file.h"
#include "platform/text.h"
#include "platform/units.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QShortcut>
#include <QStringDecoder>
#include <QTextCursor>
#include <QTextEdit>

namespace catalyx {

namespace {

using platform::px;

// A user's text file: UTF-8 when it reads as such, else Windows-1252.
QString decodeText(const std::string& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8(QByteArray::fromStdString(bytes));
    if (!utf8.hasError())
        return text;
    return platform::qs(platform::fromCp1252(bytes));
}

const QUrl kPictureName(QStringLiteral("catalyx-view:picture"));

} // namespace

PicForm::PicForm(const ListerOptions& o, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      options_(o)
{
    setObjectName(QStringLiteral("PicForm"));
    setFixedSize(px(7050), px(7050));
    textView_ = new QTextEdit(this);
    textView_->setObjectName(QStringLiteral("Rtb"));
    textView_->setGeometry(0, 0, px(7000), px(7000));
    textView_->setReadOnly(true);
    textView_->viewport()->installEventFilter(this);
    browser_ = new platform::PageBrowser(this);
    browser_->setBound(files::kShownBytes, files::CutNote, files::kBrokenNote);
    browser_->setObjectName(QStringLiteral("WebBrowser1"));
    browser_->setGeometry(0, 0, px(7000), px(7000));
    browser_->hide();
    previewFrame_ = new QWidget(this);
    previewFrame_->setObjectName(QStringLiteral("Picture2"));
    previewImage_ = new QLabel(previewFrame_);
    previewImage_->setObjectName(QStringLiteral("Image1"));
    previewImage_->setGeometry(0, 0, px(1250), px(1250));
    previewImage_->setScaledContents(true); // stretches its picture to its own size
    previewFrame_->resize(previewImage_->size());
    previewFrame_->hide();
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
    textView_->clear();
    setWindowTitle(QString());
    hide();
    return false;
}

bool PicForm::showQuickView()
{
    const QString path = tag_;
    const QuickKind q = QuickViewKind(platform::ss(path), options_);
    if (!q.hasDot)
        return true; // keeps what it showed
    kind_ = q.kind;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    previewFrame_->hide();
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
    const auto bytes = platform::readBytes(platform::ss(path));
    if (!bytes)
        return false;
    QString text;
    if (files::looksLikeRtf(*bytes)) {
        const files::RtfResult rtf = files::readRtf(*bytes);
        if (!rtf.ok)
            return false;
        text = platform::qs(rtf.document.plainText());
    } else {
        text = decodeText(*bytes);
    }
    textView_->setLineWrapMode(QTextEdit::WidgetWidth); // right margin 0: wrap at the box
    textView_->setPlainText(text);
    browser_->hide();
    textView_->show();
    textView_->raise();
    return true;
}

bool PicForm::showPicture(const QString& path, const std::string& ext)
{
    textView_->hide();
    const QImage picture = platform::readPictureFile(path);
    if (picture.isNull())
        return false;
    textView_->clear();
    // The picture stands as the box's content, put there directly: the
    // clipboard the user may hold something on is left alone. An icon stays
    // out of the box, as before; only the preview shows it.
    if (ext != "ICO") {
        textView_->document()->addResource(QTextDocument::ImageResource, kPictureName, picture);
        QTextCursor(textView_->document()).insertImage(kPictureName.toString());
    }
    // The right margin at the picture's width keeps it on one line.
    textView_->setLineWrapMode(QTextEdit::FixedPixelWidth);
    textView_->setLineWrapColumnOrWidth(picture.width());
    browser_->hide();
    textView_->raise();
    textView_->show();
    previewFrame_->move(static_cast<int>(textView_->x() * 1.01), static_cast<int>(textView_->y() * 1.2));
    previewFrame_->resize(previewImage_->size());
    previewImage_->setPixmap(QPixmap::fromImage(picture));
    previewFrame_->raise();
    previewFrame_->show();
    return true;
}

bool PicForm::showPage(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return false;
    browser_->clearHistory();
    // A saved web archive shows the page it holds; every other file goes
    // to the browser as it is. Either is read only as far as the bound.
    const auto start = platform::readStart(platform::ss(path), browser_->bound());
    if (!start)
        return false;
    if (const auto page = MhtHtml(start->bytes)) {
        const QString note = start->cut() ? QString::fromStdString(files::CutNote(start->bytes.size(), start->size))
                                          : QString();
        browser_->showHtml(page->charset == "utf-8" ? QString::fromUtf8(page->html) : decodeText(page->html), note);
    } else {
        browser_->setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
    }
    textView_->hide();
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
    if (watched == textView_->viewport() && e->type() == QEvent::MouseButtonPress)
        previewFrame_->hide();
    return QDialog::eventFilter(watched, e);
}

} // namespace catalyx
