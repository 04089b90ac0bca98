/*
 * Connects the dictionary controls to the word tables and reports results through the view. A
 * click on a list choice goes through choose(), which settles a path, to load(), which fills the
 * shared WordTables and updates the labels only on success. lastChoice_ remembers the last choice
 * that loaded, so a cancelled or failed pick can put the radio button back. The two look-ups take
 * their word from the same box, one asking the tables and the other opening a DictionaryForm.
 */
#include "games/crossword/WordListFrame.h"

#include "controls/common/FNDialog.h"
#include "controls/common/ScrambleKeys.h"
#include "games/crossword/CrosswordEngine.h"
#include "games/crossword/FrameControls.h"
#include "games/wordlists/DictionaryForm.h"
#include "platform/files.h"
#include "platform/pace.h"
#include "platform/program_ini.h"
#include "platform/qt_text.h"
#include "platform/text.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace crossword {

namespace {

using platform::qs;
using platform::ss;

// Indexed by radio button: entries 0 to 2 belong to Level1 to Level3, so the order must match the
// options in the constructor.
constexpr const char* kLevelLists[] = {"L1Ascii.txt", "L2Ascii.txt", "L3Ascii.txt"};

// The level lists are read by bare name from the current folder.
QString levelListPath(const QString& name)
{
    return qs(platform::findFile(platform::currentFolder(), ss(name)).string());
}

} // namespace

// The tables, view, busy guard and file dialog are kept as references, so they must outlive the
// frame.
WordListFrame::WordListFrame(platform::WindowParts& parts, QWidget* parent, WordTables& words, View& view,
                             const platform::BusyGuard& busy, FNDialog& files, const QString& programName)
    : WindowPart(parts, parent), words_(words), view_(view), busy_(busy), files_(files), programName_(programName)
{
    // Both site settings are read once here; the look-up and the tool tip use these copies from
    // then on.
    siteBase_ = DictionaryForm::siteSetting(programName_);
    siteName_ = qs(platform::programSetting(ss(programName_), "DictionarySiteName", "the dictionary site"));

    frame_ = new QGroupBox(QStringLiteral("DICTIONARY"), parent);
    frame_->setGeometry(2, 216, kFrameWidth, 206);
    const char* options[] = {"Level1", "Level2", "Level3", "Custom"};
    // Two columns and two rows: i = 3 (Custom) gives column 1, row 1, so x = 8 + 62 = 70 and y =
    // 20 + 22 = 42.
    for (int i = 0; i < 4; ++i) {
        auto* r = new QRadioButton(QString::fromLatin1(options[i]), frame_);
        r->setGeometry(8 + (i % 2) * 62, 20 + (i / 2) * 22, 62, 20);
        choices_[static_cast<std::size_t>(i)] = r;
        // clicked comes from the user and not from setChecked(), so checking a button in code, at
        // the start or to restore a choice, does not load a list again.
        connect(r, &QRadioButton::clicked, this, [this, i] { choose(i); });
    }
    listLabel_ = new QLabel(frame_);
    listLabel_->setGeometry(8, 66, 118, 18);
    totalLabel_ = new QLabel(frame_);
    totalLabel_->setGeometry(8, 86, 118, 18);
    wordBox_ = new QLineEdit(frame_);
    wordBox_->setGeometry(8, 110, 116, 22);
    findWordButton_ = frameButton(frame_, "Find Word", "Find a word in the dictionary", 8, 138, 116);
    findMeaningButton_ = frameButton(frame_, "Find Meaning", nullptr, 8, 170, 116);
    findMeaningButton_->setToolTip(QStringLiteral("Find meaning of a word from ") + siteName_);
    onRelease(findWordButton_, this, [this](Qt::MouseButton) { findWord(); });
    onRelease(findMeaningButton_, this, [this](Qt::MouseButton) { findMeaning(); });
}

void WordListFrame::loadStartList()
{
    // Button 1 agrees with the initial value of lastChoice_, which is not set here. A failed read
    // still shows its message; only the success message is left out.
    choices_[1]->setChecked(true);
    const QString name = QString::fromLatin1(kLevelLists[1]);
    load(levelListPath(name), name, false);
}

void WordListFrame::showWord(const QString& word)
{
    wordBox_->setText(word);
    wordBox_->setToolTip(word);
}

void WordListFrame::choose(int index)
{
    if (busy_.busy())
        return;
    QString path, shown;
    // Indexes 0 to 2 are level lists, shown by bare name; index 3 asks for a file and shows its
    // full path.
    if (index < 3) {
        shown = QString::fromLatin1(kLevelLists[index]);
        path = levelListPath(shown);
    } else {
        files_.SetTitle(QStringLiteral("Select a Dictionary file"));
        files_.SetFileTypes(QStringLiteral("*.txt;*.dic;*.dat"));
        files_.SetFileTypesName(QStringLiteral("Dictionary Files"));
        files_.SetDefaultDir(qs(platform::programFolder().string()));
        path = files_.GetFileName(QStringLiteral("OPEN"));
        shown = path;
        // An empty path means no file was chosen: the earlier button is checked again and the
        // tables are not touched.
        if (path.isEmpty()) {
            choices_[static_cast<std::size_t>(lastChoice_)]->setChecked(true);
            return;
        }
    }
    // lastChoice_ moves only after a successful load, so it names the list whose words are in use.
    if (load(path, shown, true))
        lastChoice_ = index;
    else
        choices_[static_cast<std::size_t>(lastChoice_)]->setChecked(true);
}

bool WordListFrame::load(const QString& path, const QString& shownName, bool announce)
{
    view_.progress(View::Bar::Slot, 0, 20000, "Reading Dictionary");
    QApplication::setOverrideCursor(Qt::BusyCursor);
    const std::string error = words_.load(ss(path), ScrambleKeys{}.marker);
    // Qt stacks override cursors, so each set needs its restore; doing it before the error test
    // covers both returns.
    QApplication::restoreOverrideCursor();
    view_.progress(View::Bar::Slot, 0, 100, "");
    view_.progress(View::Bar::Solution, 0, 100, "");
    if (!error.empty()) {
        view_.message("Cannot read the word list " + ss(shownName) + ": " + error +
                      "\r\nThe words loaded before stay in use.");
        return false;
    }
    listLabel_->setText(shownName);
    listLabel_->setToolTip(shownName);
    // The total is known as soon as load returns, so showing it does not force a plain list to be
    // split.
    totalLabel_->setText(qs(wordTotalText(words_.total())));
    if (announce)
        view_.message(ss(shownName) + " Read\r\n" + std::to_string(words_.total()) + " words");
    return true;
}

void WordListFrame::findWord()
{
    // The tables hold capitals only, so the typed word is raised first: "cat" becomes "CAT" and is
    // sought among the 3-letter words. The first search after a plain list is loaded also pays for
    // splitting it.
    const std::string word = platform::toUpper(ss(wordBox_->text()));
    const int n = static_cast<int>(word.size());
    const int idx = words_.findWordIndex(n, word);
    if (idx != -1)
        view_.message(word + " is word#" + std::to_string(idx) + " of " + std::to_string(words_.count(n)) + " " +
                      std::to_string(n) + "-letter words");
    else
        view_.message(word + " not found");
}

void WordListFrame::findMeaning()
{
    DictionaryForm form(siteBase_);
    form.SetTag(wordBox_->text());
    // The form's address goes into the failure text, so the user sees which look-up did not open.
    if (!form.Show())
        view_.message(ss(DictionaryForm::failureText(form.address(), programName_)));
}

} // namespace crossword
