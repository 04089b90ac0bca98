/*
 * Turns property changes and button clicks into operations on the score file and shows the
 * counters that come back. A setter stores its value, marks the key and, when an action is due,
 * sends it through onFile, which runs it on a fresh ScoreRecordFile; report then turns the status
 * into a message or silence. onFile leaves the write problem, the file's presence and the
 * set-aside flags in members that report reads, so report has to follow the onFile call it speaks
 * for. The panel is built once in the constructor and afterwards only filled, resized and hidden.
 */
#include "controls/score/Score.h"

#include "platform/fonts.h"
#include "platform/colour.h"
#include "platform/dialogs.h"
#include "platform/property_bag.h"
#include "platform/units.h"
#include "platform/geometry.h"

#include <QFont>
#include <filesystem>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using platform::px;
using platform::twipsRect;

// A plain child widget does not paint its palette's Window colour by itself; autoFillBackground
// makes it do so.
void fill(QWidget* w, platform::Colour colour)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, platform::toQColor(colour));
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

// Sizes here are in twips (1/1440 inch); px and twipsRect turn them into pixels.
constexpr int kPanelWidth = 3528, kPanelHeight = 1860;
constexpr double kBarLeft = 950, kBarTop = 1385, kBarWidth = 1500, kBarHeight = 252;
// 26 columns, matching the counter lines: an 11-character caption, then four 3-column counters
// with commas between. P stands in column 14, over the last digit of the first counter, and W in
// column 18, over the second's.
const char* const kHeader = "             P   W   D   L";

// 7 becomes "  7". A value of four or more characters is not cut, so it pushes the rest of its
// line to the right.
QString counterText(std::int16_t v)
{
    return QString::number(v).rightJustified(3, QLatin1Char(' '));
}

} // namespace

Score::Score(QWidget* parent, QString scrambleKey) : QWidget(parent), key_(std::move(scrambleKey))
{
    resize(px(kPanelWidth), px(kPanelHeight));
    // Hosts show the panel over their boards: it paints its own ground so
    // nothing beneath shows through the counters.
    setAutoFillBackground(true);

    // The labels, lines, buttons and bars are children of this frame: their positions count from
    // its corner, hiding it hides them, and Qt deletes them with it.
    frame_ = new QGroupBox(QStringLiteral("Scores"), this);
    frame_->setObjectName(QStringLiteral("Scores_frame_header"));
    frame_->setGeometry(twipsRect(24, 24, 3444, 1764));

    auto makeLabel = [&](const char* name, const QString& text, QRect at) {
        auto* l = new QLabel(text, frame_);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(at);
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, platform::toQColor(platform::sys::WindowText));
        l->setPalette(pal);
        return l;
    };
    header_ = makeLabel("Scores_Header_lbl", QLatin1String(kHeader), twipsRect(144, 240, 3200, 276));
    thisGame_ = makeLabel("Scores_this_game_lbl", QStringLiteral("this game"), twipsRect(144, 540, 3200, 276));
    allGames_ = makeLabel("Scores_all_games_lbl", QStringLiteral("all games"), twipsRect(144, 840, 3200, 228));

    // A shadow line with a white one 12 twips lower makes an engraved divider.
    lines_[1] = new QFrame(frame_);
    lines_[1]->setObjectName(QStringLiteral("Scores_line_divider2"));
    lines_[1]->setGeometry(px(48), px(1248), px(3400 - 48), 1);
    fill(lines_[1], platform::sys::ButtonShadow);
    lines_[0] = new QFrame(frame_);
    lines_[0]->setObjectName(QStringLiteral("Scores_line_divider1"));
    lines_[0]->setGeometry(px(48), px(1260), px(3400 - 48), 1);
    fill(lines_[0], platform::rgb(255, 255, 255));

    ok_ = new QPushButton(QStringLiteral("OK"), frame_);
    ok_->setObjectName(QStringLiteral("Scores_ok_button"));
    ok_->setGeometry(twipsRect(72, 1344, 800, 324));
    connect(ok_, &QPushButton::clicked, this, &Score::okClicked);
    clearButton_ = new QPushButton(QStringLiteral("Clear"), frame_);
    clearButton_->setObjectName(QStringLiteral("Scores_clear_button"));
    clearButton_->setGeometry(twipsRect(2544, 1344, 800, 324));
    connect(clearButton_, &QPushButton::clicked, this, &Score::clearClicked);

    // The red bar is made first because later siblings lie on top: the green one must cover its
    // left part. The green width of 516 stands only until ShowScorePanel sets it from the
    // counters.
    bars_[1] = new QFrame(frame_);
    bars_[1]->setObjectName(QStringLiteral("Scores_WonLostBar_1"));
    bars_[1]->setGeometry(twipsRect(kBarLeft, kBarTop, kBarWidth, kBarHeight));
    fill(bars_[1], platform::rgb(255, 0, 0));
    bars_[0] = new QFrame(frame_);
    bars_[0]->setObjectName(QStringLiteral("Scores_WonLostBar_0"));
    bars_[0]->setGeometry(twipsRect(kBarLeft, kBarTop, 516, kBarHeight));
    fill(bars_[0], platform::rgb(0, 0xC0, 0));
}

Score::~Score() = default;

// Runs its body once, from whichever comes first, showEvent or ShowScorePanel; later calls return
// at the flag.
void Score::fitLabels()
{
    if (labelsFitted_)
        return;
    labelsFitted_ = true;
    // A fixed-pitch font keeps the counters in columns under the heads.
    double points = 10.2;
    QFont mono = platform::screenFont(QStringLiteral("Courier New"), points, true);
    // Should the font come out wider than the design's, step down until the
    // 26 columns fit the labels, so no counter is cut off.
    const int labelWidth = px(3200);
    // The header serves as the measure, being as long as a line of three-digit counters. The floor
    // of about 6 points ends the loop even where the text is still too wide.
    while (points > 6 && QFontMetrics(mono).horizontalAdvance(QLatin1String(kHeader)) > labelWidth) {
        points -= 0.2;
        mono = platform::withPoints(mono, points);
    }
    // A label is never lower than one line of its font.
    const int lineHeight = QFontMetrics(mono).height();
    for (QLabel* l : {header_, thisGame_, allGames_}) {
        l->setFont(mono);
        l->resize(l->width(), std::max(l->height(), lineHeight));
    }
}

void Score::showEvent(QShowEvent* event)
{
    // Fitted before the base class handles the event, so the first paint already has the final
    // font and heights.
    fitLabels();
    QWidget::showEvent(event);
}

void Score::markChanged(const QString& key)
{
    // A key is listed once however often it is set, in the order of first change.
    if (!changed_.contains(key))
        changed_ << key;
}

QStringList Score::takeChangedKeys()
{
    QStringList keys;
    // The swap hands over the list and leaves changed_ empty, so the next call reports only newer
    // changes.
    keys.swap(changed_);
    return keys;
}

ScoreRecordFile Score::recordFile() const
{
    // Built anew for each operation, so a File set in between takes effect with the next action.
    return ScoreRecordFile(file_.toStdString(), key_.toStdString());
}

void Score::SetGame(const QString& name)
{
    game_ = name;
    markChanged(QStringLiteral("Game"));
}

void Score::SetFile(const QString& file)
{
    file_ = file;
    markChanged(QStringLiteral("File"));
}

void Score::SetWon(bool won)
{
    won_ = won;
    markChanged(QStringLiteral("Won"));
    // Unlike the other flags, both values act: setting Won to False records a loss, and setting
    // the same value again records another game.
    runUpdate(won ? ScoreOp::Won : ScoreOp::Lost);
}

void Score::SetClear(bool value)
{
    clear_ = value;
    markChanged(QStringLiteral("Clear"));
    if (value)
        runUpdate(ScoreOp::Clear);
}

void Score::SetDraw(bool value)
{
    draw_ = value;
    markChanged(QStringLiteral("Draw"));
    if (value)
        runUpdate(ScoreOp::Drawn);
}

void Score::SetShowScore(bool value)
{
    showScore_ = value;
    markChanged(QStringLiteral("ShowScore"));
    if (value) {
        ShowScorePanel();
        // ShowScorePanel shows the frame only after a successful lookup; this line shows it after
        // a failed one too.
        frame_->setVisible(true);
    }
}

void Score::SetAddgame(bool value)
{
    addGame_ = value;
    markChanged(QStringLiteral("Addgame"));
    if (value)
        report(onFile([](ScoreRecordFile& f, std::string& name) { return f.AddRecord(name); }));
}

void Score::SetDelgame(bool value)
{
    delGame_ = value;
    markChanged(QStringLiteral("Delgame"));
    if (value)
        report(onFile([](ScoreRecordFile& f, std::string& name) { return f.DeleteRecord(name); }));
}

void Score::SetReset(bool value)
{
    reset_ = value;
    markChanged(QStringLiteral("Reset"));
    if (value)
        runUpdate(ScoreOp::Reset);
}

bool Score::runUpdate(ScoreOp op, bool asked)
{
    return report(onFile([op](ScoreRecordFile& f, std::string& name) { return f.UpdateRecord(name, op); }), asked);
}

// `op` can run twice: once on the file as found and, if that was damaged and could be moved aside,
// again on the restored one. The first run changed nothing, since the record file reports damage
// before it writes.
ScoreStatus Score::onFile(const std::function<ScoreStatus(ScoreRecordFile&, std::string&)>& op)
{
    ScoreRecordFile file = recordFile();
    std::string name = game_.toStdString();
    ScoreStatus status = op(file, name);
    // A damaged file left alone once is not offered again: the user has been told.
    if (status == ScoreStatus::Damaged && file.resolvedPath() != leftAlone_) {
        if (platform::setDamagedFileAside(file.resolvedPath(), QString::fromStdString(file.problem()),
                                          QStringLiteral("Scores"), this)) {
            // Must be the same `file` object: the failed operation left the whole slots in it.
            status = file.RestoreGoodRecords();
            if (status == ScoreStatus::Ok) {
                // The first run has already normalised `name`, so the second starts from the
                // host's own spelling again.
                name = game_.toStdString();
                status = op(file, name);
            }
        } else {
            leftAlone_ = file.resolvedPath();
            asideTold_ = true;
        }
    }
    // Assigned directly rather than through SetGame, so the normalised spelling does not mark Game
    // as changed.
    game_ = QString::fromStdString(name);
    writeProblem_ = QString::fromStdString(file.writeProblem());
    std::error_code ec;
    // symlink_status does not follow a link, so a link whose target is gone still counts as a file
    // standing there.
    fileThere_ = std::filesystem::exists(std::filesystem::symlink_status(file.resolvedPath(), ec));
    return status;
}

// A missing record counts as success here: no message, and true is returned. Success also forgets
// leftAlone_, so a file found damaged later is offered for moving aside again.
bool Score::report(ScoreStatus status, bool asked)
{
    const QString file = file_;
    switch (status) {
    case ScoreStatus::Ok:
    case ScoreStatus::NotFound:
        lastError_.clear();
        shownError_.clear();
        leftAlone_.clear();
        return true;
    case ScoreStatus::Busy:
        lastError_ = QStringLiteral("The score file %1 is busy in another program. The scores were not changed.").arg(file);
        break;
    case ScoreStatus::CannotRead:
        lastError_ = QStringLiteral("The score file %1 cannot be read.").arg(file);
        break;
    case ScoreStatus::CannotWrite:
        lastError_ = writeProblem_.isEmpty()
                         ? QStringLiteral("The score file %1 cannot be written. The scores were not changed.").arg(file)
                         : QStringLiteral("The score file %1 cannot be written: %2. %3 the scores were not changed.")
                               .arg(file, writeProblem_,
                                    fileThere_ ? QStringLiteral("It is left as it is and")
                                               : QStringLiteral("No file was made and"));
        break;
    case ScoreStatus::Damaged:
        lastError_ = QStringLiteral("The score file %1 is damaged and is left as it is. The scores were not changed.")
                         .arg(file);
        break;
    }
    // The user has been told already (setting the file aside has just told
    // why); the file has not worked since.
    const bool toldAside = std::exchange(asideTold_, false);
    // Messages are compared as text, so another kind of failure, or the same one for another File,
    // is shown. With Addgame and then Reset on a busy file, the first shows the message and the
    // second finds it equal to shownError_ and stays silent.
    if (toldAside || (!asked && lastError_ == shownError_)) {
        shownError_ = lastError_;
        return false;
    }
    shownError_ = lastError_;
    platform::msgBox(lastError_, platform::MsgButtons::Ok, QStringLiteral("Scores"),
                     platform::MsgIcon::Exclamation, 1, this);
    return false;
}

void Score::ShowScorePanel()
{
    // Hidden first, so no bar of an earlier game remains when the lookup fails or no games have
    // been played.
    bars_[0]->hide();
    bars_[1]->hide();
    ScoreCounters c;
    const ScoreStatus status = onFile([&c](ScoreRecordFile& f, std::string& name) { return f.LookupRecord(name, c); });
    if (status != ScoreStatus::Ok) {
        report(status, true);
        return;
    }
    // Played, won, drawn and lost for this run in 0 to 3, the same for all games in 4 to 7.
    const auto& v = c.values;
    frame_->setTitle(game_.trimmed());
    thisGame_->setText(QStringLiteral("This game: ") + counterText(v[0]) + ',' + counterText(v[1]) + ','
                       + counterText(v[2]) + ',' + counterText(v[3]));
    allGames_->setText(QStringLiteral("All games: ") + counterText(v[4]) + ',' + counterText(v[5]) + ','
                       + counterText(v[6]) + ',' + counterText(v[7]));
    // Guards the division, and also skips a played count that has wrapped below zero. With 10
    // played and 4 won the share is 0.4 and the green bar 600 of 1500 twips wide.
    if (v[4] > 0) {
        // Won over played; a damaged count never draws outside the red bar.
        const double share = std::clamp(static_cast<double>(v[5]) / v[4], 0.0, 1.0);
        bars_[0]->resize(px(kBarWidth * share), px(kBarHeight));
        bars_[1]->show();
        bars_[0]->show();
        bars_[0]->raise();
    }
    // Undoes the shrinking to one pixel by okClicked.
    resize(px(kPanelWidth), px(kPanelHeight));
    fitLabels();
    frame_->setVisible(true);
}

void Score::okClicked()
{
    frame_->hide();
    // One twip is less than a pixel; one pixel is the least a widget keeps.
    resize(1, 1);
}

void Score::clearClicked()
{
    const auto answer = platform::msgBox(QStringLiteral("Clear scores ?"), platform::MsgButtons::YesNo,
                                         QStringLiteral("Scores"), platform::MsgIcon::Exclamation, 2, this);
    if (answer == platform::MsgResult::No)
        return;
    // Only a successful clear reads the counters back; the played count is then 0, so the panel
    // shows no bar.
    if (runUpdate(ScoreOp::Clear, true))
        ShowScorePanel();
}

void Score::LoadProperties(const platform::PropertyBag& bag)
{
    // The setters are bypassed on purpose of effect: loading Won as False through SetWon would
    // record a loss. Nothing is marked changed either.
    game_ = bag.read(QStringLiteral("Game"), QString()).toString();
    file_ = bag.read(QStringLiteral("File"), QStringLiteral("scores.sco")).toString();
    won_ = bag.read(QStringLiteral("Won"), false).toBool();
    clear_ = bag.read(QStringLiteral("Clear"), false).toBool();
    draw_ = bag.read(QStringLiteral("Draw"), false).toBool();
    showScore_ = bag.read(QStringLiteral("ShowScore"), false).toBool();
    addGame_ = bag.read(QStringLiteral("Addgame"), false).toBool();
    delGame_ = bag.read(QStringLiteral("Delgame"), false).toBool();
    reset_ = bag.read(QStringLiteral("Reset"), false).toBool();
}

void Score::SaveProperties(platform::PropertyBag& bag) const
{
    // Each default given here equals the one LoadProperties reads with; change both together.
    bag.write(QStringLiteral("Game"), game_, QString());
    bag.write(QStringLiteral("File"), file_, QStringLiteral("scores.sco"));
    bag.write(QStringLiteral("Won"), won_, false);
    bag.write(QStringLiteral("Clear"), clear_, false);
    bag.write(QStringLiteral("Draw"), draw_, false);
    bag.write(QStringLiteral("ShowScore"), showScore_, false);
    bag.write(QStringLiteral("Addgame"), addGame_, false);
    bag.write(QStringLiteral("Delgame"), delGame_, false);
    bag.write(QStringLiteral("Reset"), reset_, false);
}
