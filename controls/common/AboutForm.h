// AboutForm: the program's about window, with its own about text, icon and
// the line "Version 1.0" (a host may set its own, setVersion). Caption "About " and the program's name. OK, or a
// click on the text, closes it; Escape only hides it. A host may choose a
// window that closes on fewer gestures (see Closing).
#pragma once

#include <QDialog>
#include <QImage>
#include <QString>

class QLabel;
class QPushButton;
class QTextEdit;

class AboutForm : public QDialog {
    Q_OBJECT

public:
    enum class Closing {
        Standard,         // OK, mouse down on the text; Escape hides
        OkOrText,         // OK, mouse down on the text
        OkWindowOrText,   // OK, mouse down on the window, mouse up on the text
        OkOnly,           // OK
    };

    AboutForm(const QString& programName, const QString& aboutText, const QImage& icon,
              Closing closing = Closing::Standard, QWidget* parent = nullptr);
    ~AboutForm() override;

    QTextEdit* aboutText() const { return aboutText_; }
    QLabel* picture() const { return picture_; }
    QPushButton* okButton() const { return aboutOk_; }
    QLabel* versionLabel() const { return version_; }
    // The version line's text, "Version 1.0" unless the host sets another.
    void setVersion(const QString& text);

    // True after OK or a click closed the window, false after Escape hid it.
    bool unloaded() const { return unloaded_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void unload();

    Closing closing_;
    bool unloaded_ = false;
    QTextEdit* aboutText_ = nullptr;
    QLabel* picture_ = nullptr;
    QPushButton* aboutOk_ = nullptr;
    QLabel* version_ = nullptr;
};
