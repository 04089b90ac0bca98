// The top-ten table on screen: the scores panel laid over the card table,
// the new-record window that asks a name, and TopTenKeeper, which ties them
// to the score file: reading it at start-up and for the panel (a damaged or
// missing file is replaced by the default rows, with a message), admitting a
// completed game, and writing the table with the program's settings.
#pragma once

#include "games/patience/table/SummedScoreFile.h"

#include <QDialog>
#include <QGroupBox>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace patience {

// Sizes in twips, fixed per program.
struct ScoresPanelLook {
    QString caption;
    int left, top, width, height;
    int nameLeft, valueLeft;
    bool hideOnLabelMove; // movement over a label hides the panel too
};

class ScoresPanel : public QGroupBox {
    Q_OBJECT

public:
    ScoresPanel(const ScoresPanelLook& look, QWidget* parent);

    // Name label i shows characters 4 to 12 of entry i + 1 (the blank and
    // the name) and a space; turns label i a space and its first three characters.
    void fill(const TopTenTable& table);
    QLabel* nameLabel(int i) const { return names_.at(static_cast<std::size_t>(i)); }
    QLabel* turnsLabel(int i) const { return values_.at(static_cast<std::size_t>(i)); }
    void showInFront();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool hideOnLabelMove_;
    std::array<QLabel*, 10> names_{};
    std::array<QLabel*, 10> values_{};
};

// The modal window that asks the name for a new record.
class NewRecordDialog : public QDialog {
    Q_OBJECT

public:
    NewRecordDialog(int turns, const QString& caption, QWidget* parent = nullptr);
    QLabel* message() const { return message_; }
    QLineEdit* nameBox() const { return nameBox_; }
    QPushButton* okButton() const { return okButton_; }
    // The name as typed, once OK took it.
    const QString& name() const { return name_; }

private:
    void ok();

    QLabel* message_;
    QLineEdit* nameBox_;
    QPushButton* okButton_;
    QString name_;
};

class TopTenKeeper {
public:
    // fileName: "Vodid.Sco"; title: the caption of its messages; recordCaption:
    // the new-record window's caption.
    TopTenKeeper(QString fileName, const std::array<int, 10>& defaultTurns, QString title, QString recordCaption);

    void setFolder(const QString& folder) { folder_ = folder; }
    void setKey(std::string key) { key_ = std::move(key); }
    void setPanel(ScoresPanel* panel) { panel_ = panel; }
    void setParentWindow(QWidget* parent) { parent_ = parent; }
    // Asks the name of a record holder; nullopt when the window was closed
    // without OK. Tests replace it; by default the new-record window asks.
    using AskName = std::function<std::optional<QString>(int turns)>;
    void setAskName(AskName ask) { askName_ = std::move(ask); }

    TableSettings& settings() { return settings_; }
    const TableSettings& settings() const { return settings_; }
    const TopTenTable& table() const { return table_; }
    const QString& recordHolderName() const { return recordHolderName_; }

    // Loads the table and the settings; a missing file gives the message
    // "<file> incorrect, new file will be created", the default rows and a new
    // file. A damaged one is set aside (the user told) and made anew from its
    // whole scores and the default rows; when it cannot be set aside nothing
    // is written there again. Then fills the panel. False when the file was
    // not read whole.
    // The settings lines replace the settings held only `withSettings` (at
    // start-up); later reads keep what the player has changed since.
    bool rebuildDefaultScores(bool withSettings = false);
    // A completed game: re-reads the file (rebuilding a damaged one as
    // above), and when `turns` beats entry 10 asks the name, then merges it
    // into the file as it is after the question (another copy may have
    // written since), writes, reloads and shows the panel. True when it
    // entered; a game the file read again no longer admits is said so and
    // not added.
    bool insertTopTenResult(int turns);
    // Writes the entries of the file as it is now (or the table, when it does
    // not read whole) with the settings; says so, and why, when the file
    // cannot be written.
    bool writeFile();

private:
    SummedScoreFile file() const;
    // Under the file's lock: reads the entries again, applies `change` (when
    // given; false leaves the file alone) and writes. Nothing when the file is
    // not to be written or `change` declined.
    std::optional<platform::WriteResult> writeOverFile(const std::function<bool()>& change);
    void tellWriteFailed(const platform::WriteResult& written) const;

    QString fileName_;
    QString title_;
    QString recordCaption_;
    QString folder_;
    std::string key_{kDefaultSummedScoreKey};
    TopTenTable table_;
    TableSettings settings_;
    ScoresPanel* panel_ = nullptr;
    QWidget* parent_ = nullptr;
    QString recordHolderName_;
    AskName askName_;
    bool blocked_ = false; // a damaged file that could not be set aside: never written
};

} // namespace patience
