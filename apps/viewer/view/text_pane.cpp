/*
 * Puts a file on the view window as text, web page, framed document, video or font sample. The two
 * text views share one path: clearText ends the last fill, readShownStart reads a capped start and
 * composes textNote_, textFill_ carries the text into the box over later turns, and
 * noteBrokenLines adds to the note once the fill has started. So tail() can put under the text
 * only what was known before the fill, while showNote, called when the view is up, has the broken
 * lines to tell of as well.
 */
#include "apps/viewer/view/text_pane.h"

#include "apps/viewer/view/ViewWindow.h"
#include "apps/viewer/view/view_widgets.h"
#include "apps/viewer/view/engine/text_views.h"
#include "apps/viewer/view/text_fill.h"
#include "apps/viewer/view/picture_file.h"
#include "apps/viewer/view/view_messages.h"
#include "files/ViewerState.h"
#include "files/archive/entry_helpers.h"
#include "files/paths.h"
#include "files/rtf/rtf_reader.h"
#include "files/view_window.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/qt_text.h"
#include "platform/page_browser.h"
#include "platform/shell.h"
#include "platform/sound.h"
#include "platform/text.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QRawFont>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTreeWidget>
#include <QUrl>

#include <filesystem>

namespace viewer {

namespace {

constexpr const char* kTextStopped = "stopped: only part of the file is shown";

} // namespace

TextPane::TextPane(ViewWindow& window, const ViewWidgets& widgets, platform::WindowParts& parts)
    : WindowPart(parts, &window), w_(window), session_(window.session()), ui_(widgets)
{
    // The fill outlasts the call that starts it, so its end is heard here by signal. Only Escape
    // puts words in the status bar; a fill that ran through, or was ended by the next view, leaves
    // the panel as it is.
    textFill_ = new TextFill(ui_.textBox);
    connect(textFill_, &TextFill::finished, this, [this](bool, bool byEscape) {
        if (byEscape)
            files::SetViewStatus2(w_, kTextStopped);
    });
    ui_.documentFrame->installEventFilter(this);
    ui_.documentPicture->installEventFilter(this);
}

QTextEdit* TextPane::textBox() const { return ui_.textBox; }
platform::PageBrowser* TextPane::webPage() const { return ui_.webPage; }
QFrame* TextPane::documentFrame() const { return ui_.documentFrame; }
QLabel* TextPane::documentPicture() const { return ui_.documentPicture; }

// As a member the player would be freed only after this body has run. The reset lets go of it
// before video_, the parent of the screen it plays on, is handed over for deletion.
TextPane::~TextPane()
{
    videoPlayer_.reset(); // before its screen
    if (video_)
        video_->deleteLater();
}

// A double-click on the frame or the picture goes no further, whatever is shown; only the three
// extensions listed also open the desktop's program. They are compared as showOleDocument was
// given them, dot and capitals included.
bool TextPane::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == ui_.documentFrame || watched == ui_.documentPicture) && event->type() == QEvent::MouseButtonDblClick) {
        if (oleExtension_ == ".PPT" || oleExtension_ == ".VSD" || oleExtension_ == ".MPP")
            platform::openWithDesktop(platform::qs(olePath_));
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TextPane::showTextFile(const std::string& path)
{
    session_.state.ViewMode = files::ViewKind::Text;
    const auto& o = session_.state.Options;
    ui_.textBox->setReadOnly(true);
    ui_.textBox->setFont(platform::screenFont(platform::qs(o.ViewFontName), o.ViewFontSize));
    // This comes before readShownStart, which adds to textNote_ what it finds; a note left from
    // the last file would otherwise be joined to this one's.
    clearText();
    ui_.textBox->raise();
    ui_.textBox->show();
    // Only the file's start is read, whatever its size; the box takes it a
    // slice at a time (textFill_), so the window keeps drawing.
    const auto start = readShownStart(path);
    if (!start)
        return;
    // Either the bytes or the name is enough to try the rich text reader. When the reader does not
    // accept them, control falls through and the same bytes are shown as plain text, so a misnamed
    // file still has a view.
    if (files::looksLikeRtf(start->bytes) || files::GetExtension(path) == ".RTF") {
        auto rtf = files::readRtf(start->bytes);
        if (rtf.ok) {
            textFill_->start(std::make_shared<const files::RtfDocument>(std::move(rtf.document)), tail());
            noteBrokenLines();
            return;
        }
    }
    // The decoder is told whether the bytes were cut, since a cut at a fixed count can fall inside
    // a character of several bytes.
    const std::string text = platform::decodeUserText(start->bytes, start->cut());
    textFill_->start(platform::qs(text), tail());
    noteBrokenLines();
}

void TextPane::showDocumentText(const std::string& path)
{
    session_.state.ViewMode = files::ViewKind::Document;
    clearText();
    const auto start = readShownStart(path);
    if (!start)
        return;
    textFill_->start(platform::qs(documentText(start->bytes)), tail());
    noteBrokenLines();
    ui_.textBox->raise();
    ui_.textBox->show();
}

// Both text views come through here after clearText, so textNote_ is empty on entry. A file that
// is both cut and an unlisted archive gets the archive's words first, then "; " and the cut note.
std::optional<platform::FileStart> TextPane::readShownStart(const std::string& path)
{
    std::string why;
    auto start = platform::readStart(path, kTextViewBytes, &why);
    if (!start) {
        files::ClearViewWindow(session_.state, w_);
        ui_.textBox->hide();
        tell(cannotShowMessage("this file cannot be read", path, why), kViewTitle);
        return start;
    }
    if (start->cut())
        textNote_ = cutNote(start->bytes.size(), start->size);
    // An archive no reader here lists is shown as its bytes, and says so.
    if (const std::string kind = files::UnlistedArchiveKind(start->bytes); !kind.empty())
        textNote_ = "a " + kind + " archive: its entries cannot be listed here" +
                    (textNote_.empty() ? "" : "; " + textNote_);
    return start;
}

// The two line ends set the note off from the text by a blank line. Without a note the string is
// empty and the fill adds nothing after the text.
QString TextPane::tail() const
{
    return textNote_.empty() ? QString() : platform::qs("\n\n" + textNote_);
}

void TextPane::showNote() { files::SetViewStatus2(w_, textNote_); }

// Call this after textFill_->start(), because linesBroken() speaks of the last text started. The
// tail was handed over by then, so this part of the note reaches the status bar but not the box.
void TextPane::noteBrokenLines()
{
    if (textFill_->linesBroken())
        textNote_ += (textNote_.empty() ? "" : "; ") + std::string(kBrokenNote);
}

void TextPane::showWebPage(const std::string& path)
{
    files::ClearViewWindow(session_.state, w_);
    ui_.textBox->hide();
    ui_.tree->hide();
    ui_.tree->lower();
    // Local files only: the browser follows no address off this machine and
    // runs no scripts.
    ui_.webPage->setSearchPaths({platform::qs(std::filesystem::path(path).parent_path().string())});
    // fromLocalFile keeps a "#" or "%" in the file's name as part of the name, where a parsed
    // address would give them a meaning.
    ui_.webPage->setSource(QUrl::fromLocalFile(platform::qs(path)));
    ui_.webPage->raise();
    ui_.webPage->show();
    session_.state.ViewMode = files::ViewKind::Web;
}

// The extension and path are kept because the double-click comes later, in eventFilter, which has
// nothing else to go by. A PCX is drawn in the frame; any other kind shows just its file name.
void TextPane::showOleDocument(const std::string& extension, const std::string& path)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui_.tableGrid, ui_.basketGrid, ui_.tree, ui_.textBox, ui_.webPage})
        w->hide();
    oleExtension_ = extension;
    olePath_ = path;
    ui_.documentPicture->clear();
    if (extension == ".PCX") {
        const QImage img = loadPicture(path);
        if (img.isNull()) {
            files::ClearViewWindow(session_.state, w_);
            return;
        }
        // boundedTo takes the smaller of each side, so it equals the picture's size only when both
        // sides fit. A picture of 800 x 300 in a label of 400 x 400 gives 400 x 300, which
        // differs, and is scaled to 400 x 150; one of 200 x 100 is left at its own size.
        ui_.documentPicture->setPixmap(QPixmap::fromImage(
            img.size().boundedTo(ui_.documentPicture->size()) == img.size() ? img
                                                                    : img.scaled(ui_.documentPicture->size(), Qt::KeepAspectRatio)));
    } else {
        ui_.documentPicture->setText(platform::qs(files::FileNameOf(path)));
    }
    ui_.documentFrame->show();
    ui_.documentFrame->raise();
    session_.state.ViewMode = files::ViewKind::Ole;
}

// The window and the player are made on the first video and used again for later ones; stopVideo
// ends the one before. Since both are made together, video_ being set also means that videoPlayer_
// is.
void TextPane::showVideo(const std::string& path)
{
    stopVideo();
    if (!video_) {
        video_ = new QWidget(&w_, Qt::Window); // kept with the view window
        video_->setWindowTitle("video");
        video_->resize(480, 360);
        // Heard only where there is an audio device; shown either way.
        auto* screen = new QWidget(video_);
        screen->setGeometry(0, 0, 480, 360);
        videoPlayer_ = platform::makeMediaDevice(screen);
    }
    videoPlayer_->open(platform::qs(path));
    video_->show();
    videoPlayer_->play();
}

// Shows the face's name and sample characters, with the font registered only as long as it takes
// to lay out and paint them. An unreadable file gives empty bytes, so id stays -1 and the sample
// is drawn in Arial.
void TextPane::showFontSample(const std::string& path)
{
    // Read as far as the text views read: a font file cut there shows its
    // sample in the standing face, with the note.
    const auto start = platform::readStart(path, kTextViewBytes);
    const QByteArray bytes =
        start ? QByteArray(start->bytes.data(), static_cast<qsizetype>(start->bytes.size())) : QByteArray();
    const int id = bytes.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(bytes);
    QRawFont raw(bytes, 16);
    const QString face = raw.isValid() ? raw.familyName() : QString();
    files::ClearViewWindow(session_.state, w_);
    ui_.textBox->clear();
    QTextCursor c(ui_.textBox->document());
    QTextCharFormat head;
    head.setFont(platform::screenFont("Arial", 10));
    QString name = face;
    // Short names are padded with blanks to 36 characters: a name of 20 gets 16 more, one of 36 or
    // longer stays as it is.
    if (name.size() < 36)
        name += QString(36 - name.size(), ' ');
    c.insertText(name + "\n", head);
    QTextCharFormat sample;
    QFont f = (id >= 0 && !face.isEmpty()) ? QFont(face) : platform::screenFont("Arial", 16);
    f.setPointSizeF(16);
    sample.setFont(f);
    c.insertText("ABCSDEFGHIJKLMNOPQRSTUVWXYZ\nabcdefghijklmnopqrstuvwxyz\n!@#$%^&*()_+{}:?><~/.,-=][';\n1234567890",
                 sample);
    if (start && start->cut())
        c.insertText(QString::fromStdString("\n\n" + cutNote(start->bytes.size(), start->size)), head);
    ui_.textBox->moveCursor(QTextCursor::Start);
    ui_.textBox->show();
    ui_.textBox->raise();
    // The glyphs stay in the shown text; the face leaves the font table.
    ui_.textBox->document()->adjustSize();
    // repaint() draws at once, where update() would wait for the event loop, and by then the face
    // would be gone from the font table.
    ui_.textBox->viewport()->repaint();
    if (id >= 0)
        QFontDatabase::removeApplicationFont(id);
    session_.state.ViewMode = files::ViewKind::Font;
}

void TextPane::stopVideo()
{
    if (!video_)
        return;
    videoPlayer_->stop();
    video_->hide();
}

// The fill is ended before the box is emptied, so no later turn adds more of the old text. The
// note goes too, as it speaks of that text.
void TextPane::clearText()
{
    textFill_->stop();
    textNote_.clear();
    ui_.textBox->clear();
}

} // namespace viewer
