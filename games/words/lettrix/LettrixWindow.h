// The Lettrix window: the board picture, the command row (Compile with its
// Solution menu, Load Dictionary, Clear, Display, Save, Print, Meaning) and
// the Lettrix menu. The search runs in steps that draw each placed hexagon
// and yield to the window through the pacer; while it runs, commands that
// would change the board are refused, and Cancel in the Solution menu,
// Escape or closing the window stops it.
#pragma once

#include "games/words/lettrix/LettrixDraw.h"
#include "games/words/lettrix/LettrixEngine.h"
#include "platform/pace.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

class FNDialog;
class HelpForm;
class QAction;
class QLineEdit;
class QMenu;
class QPushButton;

namespace platform {
class Surface;
}

class LettrixWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit LettrixWindow(QWidget* parent = nullptr);
    ~LettrixWindow() override;

    // --- for tests ---
    const lettrix::ChainSearch& search() const { return search_; }
    platform::Surface* board() const { return board_; }
    QLineEdit* numberBox() const { return numberBox_; }
    QLineEdit* wordBox() const { return wordBox_; }
    QPushButton* compileButton() const { return compileButton_; }
    QPushButton* clearButton() const { return clearButton_; }
    QPushButton* displayButton() const { return displayButton_; }
    QPushButton* saveButton() const { return copyx_; }
    QPushButton* printButton() const { return printx_; }
    QPushButton* meaningButton() const { return meaning_; }
    FNDialog* loadDictionaryPicker() const { return loadDictionaryPicker_; }
    QAction* solutionEntry(int i) const { return solx_[static_cast<std::size_t>(i)]; }
    bool searching() const { return guard_.busy(); }
    // Passes a search may take before giving up.
    void setPassLimit(int passes) { passLimit_ = passes; }
    // Runs the Solution menu; tests answer it in place of the user.
    void setRunMenu(std::function<QAction*(QMenu&, const QPoint&)> run) { runMenu_ = std::move(run); }
    // Called at each yield of a running search (tests stop it from here).
    void setOnYield(std::function<void()> yielded) { onYield_ = std::move(yielded); }
    // A PDF file that printing writes without asking (tests).
    void setPdfOutputForTests(const QString& path) { pdfForTests_ = path; }

    void startRandom();
    void startSelected();
    void stopSearch() { stopRequested_ = true; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<QAction*(QMenu&, const QPoint&)> runMenu_;
    std::function<void()> onYield_;
    QString pdfForTests_;
    void buildMenuBar();
    void buildSolutionFrame(QWidget* client);
    void buildSolutionMenu();
    void connectCommands();
    void loadLevelList();
    bool loadDictionary(const QString& path, bool atStartUp);
    void runSearch(const std::optional<std::string>& typed);
    void showSolutionMenu();
    void clueView();
    void solutionView();
    void redrawHeading();
    void print();
    void saveBitmap();
    void loadDictionaryCommand();
    void meaning();
    void showHelp();
    void message(const QString& text, const QString& title = {});
    lettrix::BoardState state() const;

    platform::Random& rng_;
    lettrix::ChainSearch search_;
    lettrix::HexGeometry geometry_;
    platform::Pacer pacer_;
    platform::BusyGuard guard_;
    bool stopRequested_ = false;
    bool closing_ = false;
    int passLimit_ = lettrix::ChainSearch::kDefaultPassLimit;
    std::string levelList_ = "L1Ascii.txt";

    platform::Surface* board_ = nullptr;
    // The board to draw on, its start-up drawing done first.
    platform::Surface& drawingBoard();
    QLineEdit* numberBox_ = nullptr;
    QLineEdit* wordBox_ = nullptr;
    QPushButton* compileButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* displayButton_ = nullptr;
    QPushButton* copyx_ = nullptr;
    QPushButton* printx_ = nullptr;
    QPushButton* meaning_ = nullptr;
    FNDialog* loadDictionaryPicker_ = nullptr;
    FNDialog* bitmapPicker_ = nullptr;
    QMenu* solutionx_ = nullptr;
    std::array<QAction*, 4> solx_{};
    std::unique_ptr<HelpForm> help_;
    QString siteBase_;
};
