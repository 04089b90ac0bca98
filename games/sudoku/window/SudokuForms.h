// The two puzzle entry dialogs: Form2 "New Puzzle" (81 digits, checked, then
// written into the window's grid as the new givens) and Form3 "Blanks" (a
// pattern of X and blank marks for the generator). Each reports through its
// tag: "Y" after a valid OK, "N" after Cancel; the opener empties the tag
// first, so the close box leaves it empty. Refused input gives one message
// and leaves the dialog open.
#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class QPlainTextEdit;
class QPushButton;

class SudokuEntryForm : public QDialog {
    Q_OBJECT

public:
    enum class Kind { NewPuzzle, Blanks };

    explicit SudokuEntryForm(Kind kind, QWidget* parent = nullptr);

    QString Tag() const { return tag_; }
    void SetTag(const QString& tag) { tag_ = tag; }
    QString text() const;
    void setText(const QString& text);
    // Form2: called with the 81 cells (digit or 0) of an accepted grid.
    std::function<void(const std::array<int, 82>&)> onAccepted;

    QPlainTextEdit* Text1() const { return text1_; }
    QPushButton* Command1() const { return ok_; }
    QPushButton* Command2() const { return cancel_; }
    QPushButton* Command3() const { return help_; }

private:
    void okClicked();
    void helpClicked();

    Kind kind_;
    QString tag_;
    QPlainTextEdit* text1_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* help_ = nullptr;
};
