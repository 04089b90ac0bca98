// The DICTIONARY frame of the crossword window: the choice of word list (the
// three level lists by bare name from the current folder, or a file the user
// picks), the list's name and word count, and the word box with its two
// look-ups. A list that cannot be read leaves the words loaded before in
// use and the earlier choice checked. Choosing waits while the window is busy.
#pragma once

#include "platform/window_parts.h"

#include <QString>

#include <array>

class FNDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace platform {
class BusyGuard;
}

namespace crossword {

class View;
class WordTables;

class WordListFrame : public platform::WindowPart {
    Q_OBJECT

public:
    // Built on `parent` at the frame's place; `view` shows the reading
    // progress and the messages; `files` is the window's file dialog. Ends
    // with the window's `parts`.
    WordListFrame(platform::WindowParts& parts, QWidget* parent, WordTables& words, View& view,
                  const platform::BusyGuard& busy, FNDialog& files, const QString& programName);

    QGroupBox* frame() const { return frame_; }
    QRadioButton* listChoice(int index) const { return choices_[static_cast<std::size_t>(index)]; }
    QLabel* listLabel() const { return listLabel_; }
    QLabel* totalLabel() const { return totalLabel_; }
    QLineEdit* wordBox() const { return wordBox_; }
    QPushButton* findWordButton() const { return findWordButton_; }
    QPushButton* findMeaningButton() const { return findMeaningButton_; }

    // The level-2 list the window starts with, read without a message.
    void loadStartList();
    // The word of a clicked slot, in the word box.
    void showWord(const QString& word);

private:
    void choose(int index);
    bool load(const QString& path, const QString& shownName, bool announce);
    void findWord();
    void findMeaning();

    WordTables& words_;
    View& view_;
    const platform::BusyGuard& busy_;
    FNDialog& files_;
    QString programName_;
    QString siteBase_;
    QString siteName_;
    int lastChoice_ = 1;

    QGroupBox* frame_ = nullptr;
    std::array<QRadioButton*, 4> choices_{};
    QLabel* listLabel_ = nullptr;
    QLabel* totalLabel_ = nullptr;
    QLineEdit* wordBox_ = nullptr;
    QPushButton* findWordButton_ = nullptr;
    QPushButton* findMeaningButton_ = nullptr;
};

} // namespace crossword
