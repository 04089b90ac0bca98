// The one window the three word-chain makers are built on: the puzzle
// picture, the Solution strip of buttons, the progress bars, the menu and the
// search popup. A maker subclasses it with its layout's drawing, sheets and
// search. A search runs as steps from a zero timer, so the window stays live
// between steps; while it runs, Compile, Load Dictionary, Print and Save are
// refused (Sixlock disables the whole strip), a click on the picture offers
// to halt it, and closing the window stops it.
#pragma once

#include "games/wordchain/common/ChainDictionary.h"
#include "games/wordchain/common/SearchView.h"
#include "games/wordchain/common/WordchainControls.h"
#include "platform/pace.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTimer;
class AboutForm;
class FNDialog;
class HelpForm;
class ProgBar;

namespace platform {
class PrinterObject;
class Surface;
} // namespace platform

namespace wordchain {

struct MakerValues {
    QString name;           // program name, also the message box title
    int wordLength = 5;
    int clientWidth = 0;    // twips
    int clientHeight = 0;
    bool sixlock = false;   // Sixlock's strip, menu texts and guards
    QString helpPage;       // in the program folder
    bool helpModal = false;
    QString aboutLine;      // "Diamonds - February 2005"
    // The word list read at start-up, in the program folder; "L1Ascii.txt"
    // stands in when it is missing.
    QString startList = QStringLiteral("L1Ascii.txt");
};

class WordchainWindow : public QWidget, protected SearchView {
    Q_OBJECT

public:
    ~WordchainWindow() override;

    // Controls, for tests and the makers.
    platform::Surface* picture() const { return controls_.picture(); }
    QPushButton* compileButton() const { return controls_.compileButton(); }
    QPushButton* displayButton() const { return controls_.displayButton(); }
    QPushButton* clearButton() const { return controls_.clearButton(); }
    QPushButton* saveButton() const { return controls_.saveButton(); }
    QPushButton* printButton() const { return controls_.printButton(); }
    FNDialog* loadButton() const { return controls_.loadButton(); }
    QPushButton* meaningButton() const { return controls_.meaningButton(); }
    QLineEdit* wordBox() const { return controls_.wordBox(); }
    QLineEdit* numberBox() const { return controls_.numberBox(); }
    QLabel* dictionaryLabel() const { return controls_.dictionaryLabel(); } // Sixlock only
    QGroupBox* solutionFrame() const { return controls_.solutionFrame(); }
    ProgBar* cellBar() const { return controls_.cellBar(); }
    ProgBar* wholeBar() const { return controls_.wholeBar(); }
    QMenu* popup() const { return controls_.popup(); }
    QMenuBar* menuBar() const { return controls_.menuBar(); }

    // A popup item as chosen (0 random, 1 given, 3 Cancel).
    void choose(int item);
    bool searching() const { return guard_.busy(); }
    std::optional<Status> lastStatus() const { return lastStatus_; }
    const Dictionary& dictionary() const { return dict_; }
    void readDictionary(const QString& path);
    // Tests: print into this PDF file; the clock mixed into random picks.
    void setPrintTarget(const QString& pdf) { pdfOutput_ = pdf; }
    void setClockSeeding(bool on) { clockSeeding_ = on; }

protected:
    WordchainWindow(MakerValues values, QWidget* parent);
    // The start-up read and first drawing, called by each maker's constructor.
    void startUp();

    // --- the maker's part ---
    virtual void drawFrame() = 0;
    virtual void drawPuzzleHeader() = 0;
    virtual void drawEvent(const DrawEvent& e) = 0;
    virtual void beginSearch(bool randomWord, Picker& picker) = 0;
    virtual Status stepSearch() = 0;
    virtual bool solutionComplete() const = 0;
    virtual void showSolution() = 0; // Display
    virtual void drawClueSheet() = 0;
    // Paints the two sheets on one page.
    virtual void printSheets(platform::PrinterObject& printer) = 0;
    virtual void dictionaryChanged() = 0;
    virtual bool haltQuestionApplies() const { return searching(); }
    virtual void searchEnded(Status) {}

    // Shared services for the makers.
    void message(const std::string& text) override;
    void say(const QString& text);
    bool askYesNo(const QString& text);
    SearchView& view() { return *this; }
    const MakerValues& values() const { return values_; }
    // The picture painted at its drawn size, `scale` times, at (x, y) twips.
    void paintPicture(platform::PrinterObject& printer, double x, double y, double scale);

    // The index of the dictionary's words the searches read.
    const WordIndex& wordIndex() const { return *index_; }

    // SearchView
    void draw(const DrawEvent& e) override
    {
        placedWord_ = placedWord_ || e.mark == Mark::Start || e.mark == Mark::Chosen;
        drawEvent(e);
    }
    void progress(int placed, int total, int tried, int candidates, int hexagon) override;
    bool haltRequested() override { return haltRequested_; }
    bool continueAfter(std::int64_t tries) override;
    std::optional<std::string> startWord(const std::string& prompt, const std::string& title) override;

    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControls();
    void stepSlice();
    void finishSearch(Status s);
    void stopSearch();
    void clearCommand();
    void displayCommand();
    void saveCommand();
    void printCommand();
    void loadCommand();
    void meaningCommand();
    void helpCommand();
    void aboutCommand();
    void haltQuestion();
    void exitCommand();

    Dictionary dict_;
    std::unique_ptr<WordIndex> index_;
    bool haltRequested_ = false;
    MakerValues values_;
    platform::BusyGuard guard_;
    std::optional<platform::BusyGuard::Hold> hold_;
    QTimer* stepper_ = nullptr;
    bool inStep_ = false;
    bool placedWord_ = false; // a word was placed in this slice: show it a moment
    std::optional<Status> lastStatus_;
    bool clockSeeding_ = true;
    std::unique_ptr<Picker> picker_;
    QString pdfOutput_;
    QString dictionaryPath_;

    WordchainControls controls_;
    HelpForm* help_ = nullptr;
    QString siteBase_;
};

} // namespace wordchain
