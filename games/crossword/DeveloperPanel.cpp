/*
 * Puts the engine's working lists and single-step tools into a side panel that is built on first
 * use. Callers reach its widgets through panel(), list() and the two fill accessors, which build
 * it when needed, while shown() and setFramesEnabled() work without building it. A working tool
 * button refuses while the busy guard is held, runs its engine call, then emits gridChanged() if
 * it worked on the grid or calls refresh() if it worked on the lists. refresh() copies the
 * engine's lists into the widgets, so they show the state at the last refresh and not a live view.
 */
#include "games/crossword/DeveloperPanel.h"

#include "games/crossword/CrosswordEngine.h"
#include "games/crossword/FrameControls.h"
#include "platform/dialogs.h"
#include "platform/pace.h"
#include "platform/program_ini.h"
#include "platform/qt_text.h"
#include "platform/text.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>

namespace crossword {

using platform::qs;
using platform::ss;

// The code is read from the settings once, here, so a setting changed later counts only for a
// panel constructed after it.
DeveloperPanel::DeveloperPanel(platform::WindowParts& parts, QWidget* parent, Engine& engine, View& view,
                               const platform::BusyGuard& busy, const QString& programName)
    : WindowPart(parts, parent), parent_(parent), engine_(engine), view_(view), busy_(busy),
      programName_(programName), code_(qs(platform::programSetting(ss(programName), "DeveloperCode", "871kalpo")))
{
}

QWidget* DeveloperPanel::panel()
{
    if (!panel_)
        build();
    return panel_;
}

QListWidget* DeveloperPanel::list(int index)
{
    // Builds the frames if needed, as the array holds null until then. The index must be 0 to 7:
    // build() fills eight of the ten places and nothing checks the range.
    panel();
    return lists_[static_cast<std::size_t>(index)];
}

QPushButton* DeveloperPanel::fillCellButton()
{
    panel();
    return fillCell_;
}

QLineEdit* DeveloperPanel::fillCellText()
{
    panel();
    return fillText_;
}

// Asks without building. isVisible() is also false while a parent widget is hidden, so a hidden
// window counts as not shown.
bool DeveloperPanel::shown() const { return panel_ && panel_->isVisible(); }

void DeveloperPanel::setFramesEnabled(bool on)
{
    // Remembered even when there is no panel yet; build() applies it to the new one.
    framesOn_ = on;
    if (panel_)
        panel_->setEnabled(on);
}

void DeveloperPanel::developerKey()
{
    QWidget* window = parent_->window();
    if (engine_.developerMode()) {
        panel()->hide();
        window->resize(kNormalWidth, window->height());
        return;
    }
    const auto answer = platform::dialogs().input({QStringLiteral("enter code"), programName_, {}, false}, window);
    // A cancelled question and a wrong code end the same way: nothing changes and no message is
    // shown.
    if (!answer || *answer != code_)
        return;
    // Filled before it is shown; refresh() also builds the panel if this is its first use.
    refresh();
    panel()->show();
    window->resize(kDeveloperWidth, window->height());
    engine_.setDeveloperMode(true);
}

void DeveloperPanel::build()
{
    panel_ = new QWidget(parent_);
    panel_->setEnabled(framesOn_);
    const int left = kNormalWidth - 4;
    const int width = kDeveloperWidth - kNormalWidth - 4;
    panel_->setGeometry(left, 2, width, kWindowHeight - 30);
    auto* tools = new QGroupBox(QStringLiteral("Frame4"), panel_);
    tools->setGeometry(0, 0, width, 158);
    auto* split = frameButton(tools, "SplitMaxLine", nullptr, 4, 18, width / 2 - 6, 22);
    auto* cross = frameButton(tools, "FindIntersection", nullptr, width / 2, 18, width / 2 - 4, 22);
    auto* crit = frameButton(tools, "FindCriticality", nullptr, 4, 44, width / 2 - 6, 22);
    auto* masks = frameButton(tools, "CheckAllMasks", nullptr, width / 2, 44, width / 2 - 4, 22);
    // These three do nothing, as in the layout they come from.
    frameButton(tools, "FitAcross2End", nullptr, 4, 70, width / 2 - 6, 22);
    frameButton(tools, "FitDown2End", nullptr, width / 2, 70, width / 2 - 4, 22);
    frameButton(tools, "FindWordLengths", nullptr, 4, 96, width / 2 - 6, 22);
    // Writes the box's text into the corner margin cell (0, 0), outside the
    // grid: a drawing check that leaves the puzzle as it is.
    fillCell_ = frameButton(tools, "Fill Current Cell", nullptr, 4, 122, width / 2 - 6, 22);
    fillText_ = new QLineEdit(tools);
    fillText_->setGeometry(width / 2, 122, width / 2 - 4, 22);
    onRelease(fillCell_, this, [this](Qt::MouseButton) {
        // Long work yields to the event loop, so a click can arrive in the middle of it; the guard
        // keeps the tool from changing the engine under that work.
        if (busy_.busy())
            return;
        const QString text = fillText_->text().toUpper();
        // Only the first character counts: "cat" writes 'C', and an empty box writes a space.
        engine_.setCell(0, 0, text.isEmpty() ? ' ' : text.at(0).toLatin1());
        emit gridChanged();
    });
    connect(split, &QPushButton::clicked, this, [this] {
        if (busy_.busy())
            return;
        engine_.listOpenSlots();
        const Cell at = engine_.splitMaxLine();
        view_.message("Split Line placed at" + platform::numberText(at.row) + platform::numberText(at.col));
        engine_.countBlackSquares();
        emit gridChanged();
    });
    // Uses onRelease() because the handler needs the mouse button: the right one lists the down
    // slots crossing the selected cell, any other the across slots.
    onRelease(cross, this, [this](Qt::MouseButton b) {
        if (busy_.busy())
            return;
        engine_.clearHighlights();
        const Cell at = engine_.selectedCell();
        engine_.listCrossingSlots(at.row, at.col, b == Qt::RightButton ? Direction::Down : Direction::Across);
        refresh();
    });
    connect(crit, &QPushButton::clicked, this, [this] {
        if (busy_.busy())
            return;
        engine_.rankSlots();
        refresh();
    });
    connect(masks, &QPushButton::clicked, this, [this] {
        if (busy_.busy())
            return;
        const int failing = engine_.buildQueue();
        // -99 stands for no failing mask. Any other result is used as an index into slotLines, so
        // this test has to come first.
        if (failing == -99)
            view_.message("All masks can be filled");
        else
            view_.message("cannot find match to mask:" + engine_.lists().slotLines[static_cast<std::size_t>(failing)].text());
        refresh();
    });

    // The order fixes the indexes 0 to 6 in lists_, which refresh() fills by number; moving a
    // title means moving its fill() call too.
    const char* titles[] = {"LIST7 Masks Examined",  "Words Made",
                            "LIST2 List of Possible Words", "LIST3 Matching Words",
                            "LIST5 Count of Mask Matches", "LIST6 Last Solution Words from List4",
                            "LIST8 Solution Log"};
    // Seven equal frames share the height left below the tools, which end above 162, with 70 kept
    // for the last frame. Whole-number division can leave up to 6 pixels over.
    const int each = (kWindowHeight - 30 - 162 - 70) / 7;
    for (int i = 0; i < 7; ++i) {
        auto* frame = new QGroupBox(QString::fromLatin1(titles[i]), panel_);
        frame->setGeometry(0, 162 + i * each, width, each - 2);
        auto* list = new QListWidget(frame);
        list->setGeometry(4, 18, width - 8, each - 24);
        lists_[static_cast<std::size_t>(i)] = list;
    }
    auto* extra = new QGroupBox(QStringLiteral("LIST9 / LIST10 Regions and Chains"), panel_);
    extra->setGeometry(0, 162 + 7 * each, width, 66);
    lists_[7] = new QListWidget(extra);
    lists_[7]->setGeometry(4, 18, width - 8, 44);
    // Hidden explicitly, as Qt would otherwise show a panel built before the window together with
    // the window.
    panel_->hide();
}

void DeveloperPanel::refresh()
{
    panel();
    auto fill = [](QListWidget* list, const QStringList& items) {
        list->clear();
        list->addItems(items);
    };
    const WorkingLists& lists = engine_.lists();
    QStringList memo, history, slotLines, matching, queue, steps, extra;
    for (const auto& [pattern, count] : lists.memo)
        memo << qs(pattern) + QStringLiteral("\t") + QString::number(count);
    for (const auto& s : lists.allSlots)
        history << qs(s.key());
    for (const auto& h : lists.history)
        history << qs(h.word) + QStringLiteral("\t") + QString::number(h.code());
    for (const auto& s : lists.slotLines)
        slotLines << qs(s.text());
    // Trials, candidates and ranked slots share one widget, in this order; chains and the queue
    // share the next one in the same way.
    for (const auto& c : lists.trials)
        matching << qs(c.text());
    for (const auto& c : lists.candidates)
        matching << qs(c.text());
    for (const auto& s : lists.ranked)
        matching << qs(s.text());
    for (const auto& s : lists.chains)
        queue << qs(s.text());
    for (const auto& q : lists.queue)
        queue << qs(q.text());
    for (const auto& s : lists.steps)
        steps << qs(s.text());
    for (const auto& s : lists.regions)
        extra << qs(s.text());
    for (const auto& c : lists.protectedCells)
        extra << qs(cellKey(c.row, c.col));
    // Each fill replaces the whole content, so a selection in the list is lost. Index 6 is left
    // out, and its lines survive a refresh.
    fill(lists_[0], memo);
    fill(lists_[1], history);
    fill(lists_[2], slotLines);
    fill(lists_[3], matching);
    fill(lists_[4], queue);
    fill(lists_[5], steps);
    fill(lists_[7], extra);
}

} // namespace crossword
