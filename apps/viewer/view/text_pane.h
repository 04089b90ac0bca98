// The text views of the view window: a text or rich text file in the text
// box (only the file's start is read, filled a slice at a time so the window
// keeps drawing; a cut view says so after the text and in the status bar),
// a document's plain text, a local web page (no address off this machine,
// no scripts), a document shown by its name or first picture (opened with
// the desktop on a double-click), a video in a window of its own, and a font
// file's sample. A text or document that cannot be read shows nothing but a
// message with the reason. The window owns it and lends it the text box, the
// browser and the document frame.
#pragma once

#include "platform/files.h"
#include "platform/window_parts.h"

#include <QObject>

#include <memory>
#include <optional>
#include <string>

class QFrame;
class QLabel;
class QTextEdit;

namespace files {
struct Session;
}
namespace platform {
class MediaDevice;
class PageBrowser;
}

namespace viewer {

class TextFill;
class ViewWindow;
struct ViewWidgets;

class TextPane : public platform::WindowPart {
    Q_OBJECT
public:
    TextPane(ViewWindow& window, const ViewWidgets& widgets, platform::WindowParts& parts);
    ~TextPane() override;

    void showTextFile(const std::string& path);
    void showDocumentText(const std::string& path);
    void showWebPage(const std::string& path);
    void showOleDocument(const std::string& extension, const std::string& path);
    void showVideo(const std::string& path);
    void showFontSample(const std::string& path);

    void clearText();    // stops a fill and empties the box
    void stopVideo();
    // Says in the status bar's note panel what it has to say of its last
    // text view: how much of a cut file is shown, that long lines are shown
    // broken; "" for neither. The note stands until the next text view or
    // clearText.
    void showNote();
    TextFill* textFill() const { return textFill_; }
    QWidget* videoWindow() const { return video_; }
    QTextEdit* textBox() const;
    platform::PageBrowser* webPage() const;
    QFrame* documentFrame() const;
    QLabel* documentPicture() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The start a text view shows; nullopt, with the view cleared and a
    // message said, when the file cannot be read.
    std::optional<platform::FileStart> readShownStart(const std::string& path);
    QString tail() const;   // what follows a cut text
    void noteBrokenLines();

    ViewWindow& w_;
    files::Session& session_;
    const ViewWidgets& ui_;
    TextFill* textFill_ = nullptr;
    std::string textNote_;
    std::string oleExtension_, olePath_;
    QWidget* video_ = nullptr;
    std::unique_ptr<platform::MediaDevice> videoPlayer_; // shows in video_
};

} // namespace viewer
