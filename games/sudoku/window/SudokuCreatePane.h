// The frame "AutoCreate": how the generator spreads the blanks, how many
// puzzles AutoSave makes and how many blanks each gets, Create, AutoSave and
// Save, and the note on a puzzle that kept fewer blanks than asked for. The
// typed counts and the chosen spread go straight into the engine's controls;
// it owns the "Blanks" dialog of a manual spread. Making puzzles drops the
// moves made by hand (movesVoided); Save asks the window (saveAsked).
#pragma once

#include "games/sudoku/engine/SudokuEngine.h"
#include "platform/colour.h"

#include <QObject>

#include <array>
#include <optional>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
class SudokuEntryForm;
class SudokuSession;

class SudokuCreatePane : public QObject {
    Q_OBJECT

public:
    explicit SudokuCreatePane(SudokuSession& session);

    void build(QWidget* parent);

    QGroupBox* frame() const { return frame_; }
    QRadioButton* distributionChoice(sudoku::BlankSpread spread) const
    {
        return distribution_[static_cast<std::size_t>(spread)];
    }
    QLineEdit* countBox() const { return count_; }
    QLineEdit* blankTotalBox() const { return blankTotal_; }
    QPushButton* createButton() const { return create_; }
    QPushButton* autoSaveButton() const { return autoSave_; }
    QPushButton* saveButton() const { return save_; }
    QLabel* noteLabel() const { return note_; }
    SudokuEntryForm* blanksForm();

    // The modal "Blanks" dialog: the pattern after a valid OK, else nothing.
    std::optional<std::string> askBlankPattern(const std::string& initial);
    void sync(const sudoku::SudokuControls& c);
    void setCommandsEnabled(bool enabled);
    void recolour(platform::Colour back, platform::Colour buttons);
    void closeDialogs();

signals:
    void movesVoided();
    void saveAsked();

private:
    SudokuSession& session_;
    QGroupBox* frame_ = nullptr;
    QGroupBox* distributionFrame_ = nullptr;
    std::array<QRadioButton*, 4> distribution_{}; // Option1, in BlankSpread's order
    QLabel *countLabel_ = nullptr, *totalLabel_ = nullptr, *note_ = nullptr;
    QLineEdit *count_ = nullptr, *blankTotal_ = nullptr; // NumCreate, TotBlanks
    QPushButton *create_ = nullptr, *autoSave_ = nullptr, *save_ = nullptr;
    SudokuEntryForm* blanksForm_ = nullptr; // Form3
};
