// Versewright's main window: the profile commands over a ProfileSet, the
// Compile command, the poems box with Save and Print, the rhyme look-up of a
// word (an address opened in the user's browser), and the profile window that
// shows and edits the profile on view.
#pragma once

#include "games/words/versewright/Profiles.h"

#include <QMainWindow>
#include <QPointer>
#include <QUrl>

#include <filesystem>

class AboutForm;
class HelpForm;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The profile window ("Poem Profile"): one text box showing the profile on
// view; every edit by the user goes back into the set and marks it changed.
class ProfileWindow : public QWidget {
    Q_OBJECT
public:
    explicit ProfileWindow(QWidget* parent = nullptr);
    QPlainTextEdit* box() const { return box_; }
    // Shows `text` without counting it as an edit.
    void showText(const QString& text);
signals:
    void edited(const QString& text);

private:
    QPlainTextEdit* box_;
    bool filling_ = false;
};

class VersewrightWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit VersewrightWindow(QWidget* parent = nullptr);
    ~VersewrightWindow() override;

    versewright::ProfileSet& profiles() { return profiles_; }
    bool profilesChanged() const { return changed_; }
    ProfileWindow* profileWindow() const { return profileWindow_; }
    QLabel* fileLabel() const { return fileLabel_; }
    QLabel* countLabel() const { return countLabel_; }
    QLineEdit* profNum() const { return profNum_; }
    QLineEdit* wordBox() const { return wordBox_; }
    QPlainTextEdit* poemsBox() const { return poems_; }
    QPushButton* button(const QString& caption) const;
    QPushButton* nextButton() const { return next_; }
    QPushButton* previousButton() const { return previous_; }
    QAction* exitAction() const { return exitx_; }
    QAction* helpAction() const { return helpx_; }
    bool exited() const { return exited_; }
    void setPdfOutputForTests(const QString& path) { pdfForTests_ = path; }

    // Shows the profiles of a file; false (after the message) when it cannot
    // be read. A damaged file shows its good profiles and says what is wrong;
    // the program's own file is then kept aside and the good ones written in
    // its place, a file the user loaded is left for Update to rewrite.
    bool readProfilesFile(const QString& path, bool ownFile = false);
    void loadNew();
    void update();
    void saveAs();
    void addProfile();
    void removeProfile();
    void findProfile();
    void compile();
    void savePoems();
    void printPoems();
    void thesaurus();
    // The exit question, then the other windows closed; false when the user stays.
    bool mayExit();
    void exitProgram();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A frame's command button, run by its click.
    QPushButton* addButton(const QString& caption, QWidget* parentWidget, void (VersewrightWindow::*command)());
    QGroupBox* buildFileFrame(QWidget* central);
    QGroupBox* buildNumberFrame(QWidget* central);
    QGroupBox* buildPoemsFrame(QWidget* central);
    void buildMenus();
    void buildProfileWindow();
    void placeWindows();
    void showCurrent();
    bool refuseSemicolon();
    bool writeProfiles(const QString& path, bool spaced);
    QString fileName(const QString& title, const QString& types, bool save);
    void message(const QString& text);

    std::filesystem::path folder_;
    versewright::ProfileSet profiles_;
    bool changed_ = false;
    bool profileShown_ = false;
    bool fileRead_ = false;
    bool exited_ = false;
    QString pdfForTests_;
    ProfileWindow* profileWindow_ = nullptr;
    QPointer<HelpForm> help_;
    QLabel* fileLabel_ = nullptr;
    QLabel* countLabel_ = nullptr;
    QLineEdit* profNum_ = nullptr;
    QLineEdit* wordBox_ = nullptr;
    QPlainTextEdit* poems_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* previous_ = nullptr;
    QAction* helpx_ = nullptr;
    QAction* exitx_ = nullptr;
    QList<QPushButton*> buttons_;
};
