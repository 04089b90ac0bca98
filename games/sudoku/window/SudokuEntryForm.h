// The two puzzle entry dialogs: "New Puzzle" (81 digits, checked, then
// written into the window's grid as the new givens) and "Blanks" (a pattern
// of X and blank marks for the generator). Each reports its answer:
// Accepted after a valid OK, Cancelled after Cancel; the opener clears the
// answer first, so the close box leaves None. Refused input gives one message
// and leaves the dialog open.
#pragma once

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <utility>

class QPlainTextEdit;
class QPushButton;

class SudokuEntryForm : public QDialog {
    Q_OBJECT

public:
    enum class Kind { NewPuzzle, Blanks };
    enum class Answer { None, Accepted, Cancelled };

    explicit SudokuEntryForm(Kind kind, QWidget* parent = nullptr);

    Answer answer() const { return answer_; }
    void clearAnswer() { answer_ = Answer::None; }
    QString text() const;
    void setText(const QString& text);
    // New Puzzle: what runs with the 81 cells (digit or 0) of an accepted
    // grid, in place of any handler set before.
    using AcceptedHandler = std::function<void(const std::array<int, 82>&)>;
    void setAcceptedHandler(AcceptedHandler handler) { onAccepted_ = std::move(handler); }

    QPlainTextEdit* textBox() const { return textBox_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* helpButton() const { return help_; }

private:
    void okClicked();
    void helpClicked();

    Kind kind_;
    Answer answer_ = Answer::None;
    AcceptedHandler onAccepted_;
    QPlainTextEdit* textBox_ = nullptr; // Text1
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* help_ = nullptr;
};
