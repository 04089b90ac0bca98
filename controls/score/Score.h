// Score: the score panel control. A host names its game (Game), then drives
// the control only by setting its Boolean properties, each of which runs one
// action on the game's record in the shared score file: Addgame creates it,
// Reset zeroes this run's counters, Won (True a win, False a loss) and Draw
// record results, Clear zeroes all counters, Delgame removes the record, and
// ShowScore shows the panel with this run's and all games' counters and a bar
// of the share of games won.
//
// Members are declared in the order hosts bind them (also as Qt properties).
// Setters store the value and mark its key changed before the action runs.
// A failure of the score file (busy, unreadable, unwritable) is shown in a
// message box titled "Scores" and kept in lastError(); the host never sees an
// exception. The same failure met again by the host's bookkeeping (a host
// sets Addgame and then Reset at start-up, and each reads the file) is not
// shown again until an action succeeds; what the user asks for (ShowScore,
// the Clear button) always tells its failure. A score file that cannot be
// read whole is moved aside ("scores.sco.damaged"), the user is told once, and
// its whole records go into a fresh file before the action runs; one that
// cannot be moved is left as it is and nothing is recorded in it. A game
// without a record records nothing.
#pragma once

#include "controls/score/ScoreRecordFile.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QFrame;

namespace platform {
class PropertyBag;
}

class Score : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString Game READ Game WRITE SetGame)
    Q_PROPERTY(QString File READ File WRITE SetFile)
    Q_PROPERTY(bool Won READ Won WRITE SetWon)
    Q_PROPERTY(bool Clear READ Clear WRITE SetClear)
    Q_PROPERTY(bool Draw READ Draw WRITE SetDraw)
    Q_PROPERTY(bool ShowScore READ ShowScore WRITE SetShowScore)
    Q_PROPERTY(bool Addgame READ Addgame WRITE SetAddgame)
    Q_PROPERTY(bool Delgame READ Delgame WRITE SetDelgame)
    Q_PROPERTY(bool Reset READ Reset WRITE SetReset)

public:
    // The class name hosts create the control by.
    static constexpr const char* kClassName = "Scores.Score";

    // A new control: no game, file "scores.sco", all flags False, the panel
    // with its design captions. `scrambleKey` is the counter key in force
    // (a program's setting; the built-in default otherwise).
    explicit Score(QWidget* parent = nullptr,
                   QString scrambleKey = QString::fromLatin1(ScrambleKeys::kDefaultScoreKey.data(),
                                                             ScrambleKeys::kDefaultScoreKey.size()));
    ~Score() override;

    // --- properties, in declared order ---
    QString Game() const { return game_; }
    void SetGame(const QString& name);
    QString File() const { return file_; }
    void SetFile(const QString& file);
    bool Won() const { return won_; }
    void SetWon(bool won);          // True: a win; False: a loss
    bool Clear() const { return clear_; }
    void SetClear(bool value);      // True: zero all eight counters
    bool Draw() const { return draw_; }
    void SetDraw(bool value);       // True: a draw
    bool ShowScore() const { return showScore_; }
    void SetShowScore(bool value);  // True: show the panel
    bool Addgame() const { return addGame_; }
    void SetAddgame(bool value);    // True: create the record when missing
    bool Delgame() const { return delGame_; }
    void SetDelgame(bool value);    // True: delete the record
    bool Reset() const { return reset_; }
    void SetReset(bool value);      // True: zero this run's counters

    // --- the host's property bag ---
    // Reads the nine keys straight into the members; no action runs.
    void LoadProperties(const platform::PropertyBag& bag);
    void SaveProperties(platform::PropertyBag& bag) const;
    // The keys changed through a setter since the last call.
    QStringList takeChangedKeys();

    // The message of the last failed action, empty after a success.
    QString lastError() const { return lastError_; }

    // Constituents, for hosts' layout and for tests.
    QGroupBox* frame() const { return frame_; }
    QLabel* headerLabel() const { return header_; }
    QLabel* thisGameLabel() const { return thisGame_; }
    QLabel* allGamesLabel() const { return allGames_; }
    QPushButton* okButton() const { return ok_; }
    QPushButton* clearButton() const { return clearButton_; }
    // 0: the share of games won (green); 1: the whole bar (red).
    QFrame* wonLostBar(int index) const { return bars_.at(static_cast<std::size_t>(index)); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The counters' fixed-pitch font is measured and set the first time the
    // panel shows: most hosts keep it hidden until asked for.
    void fitLabels();
    void markChanged(const QString& key);
    // False when the file failed; `asked`: the user's own command, whose
    // failure is always shown.
    bool runUpdate(ScoreOp op, bool asked = false);
    // Runs one operation of the score file on the game's name, setting a
    // damaged file aside first; the name comes back normalised into Game.
    ScoreStatus onFile(const std::function<ScoreStatus(ScoreRecordFile&, std::string&)>& op);
    void ShowScorePanel();
    bool report(ScoreStatus status, bool asked = false);
    void okClicked();
    void clearClicked();
    ScoreRecordFile recordFile() const;

    QString game_;
    QString file_ = QStringLiteral("scores.sco");
    bool won_ = false, clear_ = false, draw_ = false, showScore_ = false;
    bool addGame_ = false, delGame_ = false, reset_ = false;
    QString key_;
    QString lastError_;
    QString shownError_; // the failure last shown, until an action succeeds
    std::filesystem::path leftAlone_; // a damaged file that could not be moved aside
    bool asideTold_ = false;          // the user has just been told of leftAlone_
    bool labelsFitted_ = false;
    QString writeProblem_;            // why the last write failed, in plain words
    bool fileThere_ = true;           // whether a file stood there after it
    QStringList changed_;

    QGroupBox* frame_ = nullptr;
    QLabel* header_ = nullptr;
    QLabel* thisGame_ = nullptr;
    QLabel* allGames_ = nullptr;
    QFrame* lines_[2] = {nullptr, nullptr};
    QPushButton* ok_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    std::array<QFrame*, 2> bars_{};
};
