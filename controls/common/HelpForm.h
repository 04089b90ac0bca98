// HelpForm: the program's help window. The host sets Tag to the full path of
// its HTML help page and shows the window; every time the window becomes
// active among the program's windows (shown, or come back to from another
// of them; not from another program, nor from its own question boxes) it
// shows that page from its start. Back and Forward move through
// the browser's history only while the page shows an anchor ("#" in its
// location); Cancel hides the window, keeping its history; the close box
// hides it and drops the history. Pages are local HTML shown by a
// QTextBrowser, which never goes online and runs no script.
//
// The Find variant adds a Find button that asks for a text and selects its
// next occurrence in the page.
#pragma once

#include <QString>
#include <QWidget>

class QPushButton;
class QTextBrowser;
class QWindow;

class HelpForm : public QWidget {
    Q_OBJECT

public:
    enum class Variant { Standard, WithFind };

    explicit HelpForm(const QString& caption, Variant variant = Variant::Standard, QWidget* parent = nullptr);
    ~HelpForm() override;

    QString Tag() const { return tag_; }
    void SetTag(const QString& path) { tag_ = path; }

    QPushButton* backButton() const { return back_; }
    QPushButton* forwardButton() const { return forward_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* findButton() const { return find_; } // null unless WithFind
    QTextBrowser* browser() const { return browser_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void focusMoved(QWindow* now);
    void navigate();
    void goBack();
    void goForward();
    void find();

    Variant variant_;
    QString tag_;
    bool placed_ = false;
    // Whether the program's active window before this one was another of
    // its windows (this window's own question boxes count as this window).
    bool cameFromOther_ = true;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* find_ = nullptr;
    QTextBrowser* browser_ = nullptr;
};
