// The quick viewer: one file in a fixed window, a text or RTF file as text,
// a web page in a browser that runs no scripts and loads nothing remote
// (read as far as the viewer's text views read, with their note), a
// picture at its own size with a small stretched preview in the corner. The
// clipboard is never touched. Any failure ends silently: text and caption
// emptied, the window hidden.
#pragma once

#include "apps/catalyx/engine/profile.h"
#include "apps/catalyx/viewers/ComebackWatch.h"
#include "apps/catalyx/viewers/engine/view_rules.h"

#include <QDialog>

class QLabel;
class QTextEdit;

namespace platform {
class PageBrowser;
}

namespace catalyx {

class PicForm : public QDialog {
    Q_OBJECT
public:
    explicit PicForm(const ListerOptions& o, QWidget* parent = nullptr);

    // The path the next showing views (the window's tag).
    void setTag(const QString& path) { tag_ = path; }
    const QString& tag() const { return tag_; }
    // Shows the tag's file; false when the window is hidden afterwards
    // (failure, or a type in no list). A tag without "." changes nothing.
    bool showQuickView();
    // Sets the tag, views the file and, when it showed, runs modally.
    bool view(const QString& path);

    QTextEdit* rtb() const { return textView_; }
    platform::PageBrowser* browser() const { return browser_; }
    QWidget* preview() const { return previewFrame_; }
    QLabel* previewImage() const { return previewImage_; }
    QuickKind::Kind kind() const { return kind_; }

protected:
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    bool fail();
    bool showText(const QString& path);
    bool showPicture(const QString& path, const std::string& ext);
    bool showPage(const QString& path);

    ListerOptions options_;
    QString tag_;
    QuickKind::Kind kind_ = QuickKind::None;
    ComebackWatch comeback_;
    QTextEdit* textView_ = nullptr; // Rtb
    platform::PageBrowser* browser_ = nullptr;
    QWidget* previewFrame_ = nullptr; // Picture2
    QLabel* previewImage_ = nullptr;  // Image1
};

} // namespace catalyx
