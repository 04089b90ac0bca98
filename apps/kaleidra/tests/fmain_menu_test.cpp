// The main window's picture menus offscreen. First with a recording double
// for the engines: every row has its one action, Redo Last names what it
// repeats, the submenus that only open, the items whose window is not
// installed and the menus' captions as a user opens them. Then with the
// program's own engines and windows: items on real pictures, with outcomes
// worked out by hand, and the windows the items open.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>

#include "apps/kaleidra/commands/menu_rows.h"
#include "apps/kaleidra/commands/tests/menu_bench.h"
#include "apps/kaleidra/commands/tests/recording_engines.h"
#include "apps/kaleidra/engine/viewport.h"
#include "apps/kaleidra/main/FMain.h"
#include "apps/kaleidra/main/PicturePane.h"
#include "apps/kaleidra/tests/test_pictures.h"
#include "apps/kaleidra/tools/engines/effect/outside_table.h"
#include "apps/kaleidra/tools/engines/picture/skew.h"
#include "apps/kaleidra/tools/tests/tool_window_fixtures.h"
#include "apps/kaleidra/tools/windows/action/action_options_window.h"
#include "apps/kaleidra/tools/windows/effect/outside_window.h"
#include "apps/kaleidra/tools/windows/effect/photo_fix.h"
#include "apps/kaleidra/tools/windows/picture/release_button.h"
#include "apps/kaleidra/tools/windows/picture/skew_window.h"
#include "apps/kaleidra/tools/windows/picture/tool_scroll_bar.h"
#include "imaging/picture/filter.h"
#include "tests/support/window_test_env.h"

using kaleidra::FMain;
using kaleidra::Kind;
using kaleidra::MenuRow;
using kaleidra::Trigger;
using kaleidra::testing::RecordingEngines;
using kaleidra::testing::rowByActionName;

namespace {

// Every action under `menu`, with the titles of the menus above it.
void collect(QMenu* menu, const QString& path, std::multimap<QString, std::pair<QAction*, QString>>& into)
{
    for (QAction* a : menu->actions()) {
        if (!a->objectName().isEmpty())
            into.emplace(a->objectName(), std::make_pair(a, path));
        if (QMenu* sub = a->menu())
            collect(sub, path + "/" + sub->title(), into);
    }
}

using Actions = std::multimap<QString, std::pair<QAction*, QString>>;

Actions allActions(FMain& window)
{
    Actions all;
    for (QAction* top : window.menuBar()->actions())
        if (QMenu* m = top->menu())
            collect(m, m->title(), all);
    return all;
}

// The main window with its own tool windows in a private folder; a picture
// is loaded from a file, as the user opens one.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.isValid());
        window = std::make_unique<FMain>(kaleidra::ToolWindows{}, env.path().toStdString());
    }
    void load(const QImage& picture)
    {
        const std::string path = (env.path() + "/start.png").toStdString();
        ASSERT_TRUE(picture.save(QString::fromStdString(path)));
        window->loading().LoadPictureFromPath(path);
        ASSERT_EQ(window->Pic1().Image.size(), picture.size());
    }
    QImage pic() const { return window->Pic1().Image.convertToFormat(QImage::Format_RGB32); }

    platform::ScriptedDialogs dialogs;
    testsupport::WindowTestEnv env{dialogs};
    std::unique_ptr<FMain> window;
};

// The main window with its own tool windows, a colour picker that answers
// "255", the recording engines and a 40 x 30 picture loaded.
class MenuTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        if (HasFatalFailure())
            return;
        picker.answer = "255";
        window->Tools().colourPicker = &picker;
        auto engines = std::make_unique<RecordingEngines>(window.get());
        recording = engines.get();
        window->setEngines(std::move(engines));
        load(kaleidra::testing::patterned(40, 30));
    }
    // The state every expectation starts from.
    void prepare()
    {
        window->Dummy().clearPicture();
        window->Dummy().Image = QImage();
        window->SetTriggerCaption(Trigger::Picx, "TriggerPicx");
        recording->calls.clear();
    }
    void choose(const QString& name)
    {
        QAction* a = window->menus().action(name);
        ASSERT_NE(a, nullptr) << name.toStdString();
        if (QMenu* sub = a->menu()) { // a submenu only opens
            sub->popup(QPoint(0, 0));
            sub->hide();
        } else {
            a->trigger();
        }
    }
    QString redoText() const { return window->menus().action("mnuRedo")->text(); }

    // The window goes before the picker it holds.
    void TearDown() override { window.reset(); }

    kaleidra::testing::ScriptedPicker picker;
    RecordingEngines* recording = nullptr;
};

TEST_F(MenuTest, EveryRowHasExactlyOneAction)
{
    const auto all = allActions(*window);
    for (const MenuRow& row : kaleidra::menuRows())
        EXPECT_EQ(all.count(QString::fromStdString(kaleidra::actionName(row))), 1u) << kaleidra::actionName(row);
}

TEST_F(MenuTest, ImageMenuKeepsItsOwnItemsAroundTheRows)
{
    QStringList names;
    for (QAction* a : window->menus().menu("Image")->actions())
        if (!a->isSeparator())
            names << a->objectName();
    ASSERT_GE(names.size(), 6);
    EXPECT_EQ(names.mid(0, 3), QStringList({"mnuUndo", "restorex", "mnuRedo"}));
    EXPECT_EQ(names.mid(names.size() - 3), QStringList({"mnuFullPic", "mnuMakePat", "printx"}));
    // The rows sit between, in their order, submenus by their first item.
    QStringList expected;
    for (const MenuRow& row : kaleidra::imageRows()) {
        const QString entry = *row.submenu ? QString("sub:") + row.submenu : QString::fromStdString(actionName(row));
        if (expected.isEmpty() || expected.back() != entry)
            expected << entry;
    }
    QStringList middle;
    for (QAction* a : window->menus().menu("Image")->actions()) {
        if (a->isSeparator())
            continue;
        const QString entry = a->menu() ? "sub:" + a->menu()->title() : a->objectName();
        if (!names.mid(0, 3).contains(entry) && !names.mid(names.size() - 3).contains(entry))
            middle << entry;
    }
    EXPECT_EQ(middle, expected);
}

TEST_F(MenuTest, PictureMenusWaitForAPicture)
{
    FMain fresh(kaleidra::ToolWindows{}, env.path().toStdString());
    for (const char* name : {"Image", "Colors", "Filters", "SpecialFilters", "Effects", "Intensity", "Blending",
                             "Deformation", "Edges"}) {
        ASSERT_NE(fresh.menus().menu(name), nullptr) << name;
        EXPECT_FALSE(fresh.menus().menu(name)->menuAction()->isEnabled()) << name;
        EXPECT_TRUE(window->menus().menu(name)->menuAction()->isEnabled()) << name;
    }
    EXPECT_FALSE(fresh.menus().action("mnuRedo")->isEnabled());
    EXPECT_EQ(fresh.menus().action("mnuRedo")->text(), "Redo Last");
}

// Redo Last repeats the recorded command with its index, and a command that
// records "?" leaves the one before to be repeated.
TEST_F(MenuTest, RedoRepeatsTheRecordedHandOff)
{
    struct Case {
        const char* item;
        const char* between; // an item chosen after it that keeps the record, or nullptr
    };
    for (const Case c : {Case{"mnuSoft2", nullptr}, Case{"mnuEmbossDirectional6", nullptr},
                         Case{"mnuSoft2", "mnuRotate1"}, Case{"mnuEmbossDirectional6", "mnuresize"}}) {
        SCOPED_TRACE(std::string(c.item) + (c.between ? std::string(" then ") + c.between : ""));
        prepare();
        choose(c.item);
        const std::vector<std::string> first = recording->calls;
        const std::string record = window->LastAction();
        ASSERT_FALSE(first.empty());
        const QString caption = redoText();
        if (c.between) {
            prepare();
            choose(c.between);
            EXPECT_EQ(window->LastAction(), record);
            EXPECT_EQ(redoText(), caption);
        }
        prepare();
        choose("mnuRedo");
        EXPECT_EQ(recording->calls, first);
        EXPECT_EQ(window->LastAction(), record);
        EXPECT_EQ(redoText(), caption);
    }
}

TEST_F(MenuTest, RedoWithoutARecordDoesNothing)
{
    ASSERT_TRUE(window->LastAction().empty());
    prepare();
    window->RedoLast();
    EXPECT_TRUE(recording->calls.empty());
    EXPECT_FALSE(window->menus().action("mnuRedo")->isEnabled());
}

// What each item leaves for Redo Last: the record (a single item with
// -999, an array item with its index after a blank) and the caption the
// user reads, which shows the recorded name, not the control's spelling.
// Rotations, Resize, the tool windows and the submenus leave the one before.
TEST_F(MenuTest, RedoNamesWhatEachItemRecorded)
{
    struct Case {
        const char* item;
        const char* record;  // nullptr: the earlier record stays
        const char* caption; // Redo Last's caption afterwards
    };
    const Case kCases[] = {
        {"mnuFlipx", "mnuFlipx,-999", "Redo - Flipx"},
        {"mnuColDepth3", "mnuColDepth, 3", "Redo - ColDepth"},
        {"mnuAutobalance", "mnuAutoBalance,-999", "Redo - AutoBalance"},
        {"mnuLighten", "mnulighten,-999", "Redo - lighten"},
        {"mnuenhanced0", "mnuEnhanced, 0", "Redo - Enhanced"},
        {"mnuaqua", "mnuAqua,-999", "Redo - Aqua"},
        {"mnuFilterColor6", "mnuFilterColor, 6", "Redo - FilterColor"},
        {"mnuEmbossDirectional7", "mnuEmbossDirectional, 7", "Redo - EmbossDirectional"},
        {"dnutwirl", "dnuTwirl,-999", "Redo - Twirl"},
        {"mnuPEdge20", "mnuPEdge, 20", "Redo - PEdge"},
        {"mnuMix8", nullptr, "Redo - PEdge"},
        {"mnuRotate0", nullptr, "Redo - PEdge"},
        {"mnuresize", nullptr, "Redo - PEdge"},
        {"mnuFade", nullptr, "Redo - PEdge"},
        {"dnuSepia", "dnuSepia,-999", "Redo - Sepia"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.item);
        const std::string before = window->LastAction();
        prepare();
        choose(c.item);
        EXPECT_EQ(window->LastAction(), c.record ? std::string(c.record) : before);
        EXPECT_EQ(redoText().toStdString(), c.caption);
        EXPECT_TRUE(window->menus().action("mnuRedo")->isEnabled());
    }
}

// Opening "Light" or "Partly Increase Edge" neither saves an undo picture
// nor replaces the record: Undo Last still undoes the action before.
TEST_F(MenuTest, OpeningASubmenuKeepsUndoAndRedo)
{
    for (const char* submenu : {"mnuFade", "mnuEdge2"}) {
        SCOPED_TRACE(submenu);
        const QImage before = window->Pic1().Image.copy();
        prepare();
        choose("mnuSoft2"); // the double changes nothing: the test draws the "effect"
        window->Pic1().Image.fill(qRgb(1, 2, 3));
        window->Pic1().commitImage();
        window->SetPictureChanged(false);
        prepare();
        choose(submenu);
        EXPECT_TRUE(recording->calls.empty());
        EXPECT_EQ(window->LastAction(), "mnuSoft, 2");
        EXPECT_EQ(redoText(), "Redo - Soft");
        EXPECT_FALSE(window->PictureChanged());
        choose("mnuUndo");
        EXPECT_EQ(window->Pic1().Image, before);
        prepare();
        choose("mnuRedo");
        EXPECT_EQ(recording->joined().rfind("Procedure ColorEffect", 0), 0u) << recording->joined();
    }
}

// Items whose tool window is not installed are not offered.
TEST(MenuToolsTest, ItemsWithoutTheirWindowAreHidden)
{
    platform::ScriptedDialogs dialogs;
    testsupport::WindowTestEnv env{dialogs};
    kaleidra::testing::ScriptedBrowser browser;
    FMain window(kaleidra::ToolWindows{&browser}, env.path().toStdString());
    struct Case {
        const char* item;
        bool shown;
    };
    for (const Case c : {Case{"mnutxt", false}, Case{"mnuSSSave", false}, Case{"mnuresize", false},
                         Case{"mnuBlackWhite", false}, Case{"mnuKill1", true}, Case{"mnuFlipx", true},
                         Case{"mnuRotate0", true}, Case{"mnuColDepth2", true}, Case{"mnuEdgeDetect0", true},
                         Case{"mnuColAdjust", false}, Case{"dnuGamma", false}, Case{"mnuFind_Replace", false}}) {
        ASSERT_NE(window.menus().action(c.item), nullptr) << c.item;
        EXPECT_EQ(window.menus().action(c.item)->isVisible(), c.shown) << c.item;
    }
}

// What a user sees on opening a menu: each entry's text in order, a
// submenu as its title and ">", a separator as "-"; hidden items are left
// out, as the menu leaves them out.
std::vector<std::string> shownEntries(const QMenu& menu)
{
    std::vector<std::string> out;
    for (QAction* a : menu.actions()) {
        if (!a->isVisible())
            continue;
        if (a->isSeparator())
            out.push_back("-");
        else if (a->menu())
            out.push_back(a->menu()->title().toStdString() + " >");
        else
            out.push_back(a->text().toStdString());
    }
    return out;
}

// Each picture menu and each of its submenus as a user opens it; written out
// from the running program's menus, so a row moved, dropped or given another
// caption in the tables shows here.
TEST_F(MenuTest, PictureMenusShowTheirEntriesInOrder)
{
    struct Case {
        const char* menu;
        std::vector<std::string> entries;
    };
    const Case kCases[] = {
#include "apps/kaleidra/tests/data/menu_entries.inc"
    };
    // Every submenu a user can open has its own list here, so a submenu
    // added or retitled in the tables cannot pass unseen.
    std::set<std::string> listed, opened;
    for (const Case& c : kCases)
        listed.insert(c.menu);
    std::function<void(QMenu*, const std::string&)> walk = [&](QMenu* menu, const std::string& path) {
        opened.insert(path);
        for (QAction* a : menu->actions())
            if (a->menu() && a->isVisible())
                walk(a->menu(), path + "/" + a->menu()->title().toStdString());
    };
    for (const char* name : {"Image", "Colors", "Filters", "SpecialFilters", "Effects", "Intensity", "Blending",
                             "Deformation", "Edges"}) {
        ASSERT_NE(window->menus().menu(name), nullptr) << name;
        walk(window->menus().menu(name), name);
    }
    EXPECT_EQ(opened, listed);

    for (const Case& c : kCases) {
        SCOPED_TRACE(c.menu);
        const QString path = QString::fromLatin1(c.menu);
        const QStringList parts = path.split('/');
        QMenu* m = window->menus().menu(parts.front());
        ASSERT_NE(m, nullptr);
        for (qsizetype i = 1; i < parts.size() && m; ++i) {
            QMenu* found = nullptr;
            for (QAction* a : m->actions())
                if (a->menu() && a->menu()->title() == parts[i])
                    found = a->menu();
            m = found;
        }
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(shownEntries(*m), c.entries);
    }
}

// --- The program's own engines and windows ---

using LiveMenuTest = WindowTest;

TEST_F(LiveMenuTest, KillComponentGreenClearsGreenOnly)
{
    const QImage start = kaleidra::testing::patterned(40, 30);
    load(start);
    window->menus().action("mnuKill1")->trigger();
    const QImage after = pic();
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            const QRgb was = start.pixel(x, y), now = after.pixel(x, y);
            ASSERT_EQ(qGreen(now), 0) << x << "," << y;
            ASSERT_EQ(qRed(now), qRed(was)) << x << "," << y;
            ASSERT_EQ(qBlue(now), qBlue(was)) << x << "," << y;
        }
    EXPECT_EQ(window->LastAction(), "mnuKill, 1");
    window->menus().action("mnuUndo")->trigger();
    EXPECT_EQ(pic(), start);
    // Redo Last applies the command again to the restored picture.
    window->menus().action("mnuRedo")->trigger();
    EXPECT_EQ(pic(), after);
    EXPECT_EQ(window->LastAction(), "mnuKill, 1");
}

TEST_F(LiveMenuTest, MirrorXPaintsTheLeftHalfOverTheRight)
{
    const QImage start = kaleidra::testing::patterned(40, 30);
    load(start);
    window->menus().action("mnuMirrorX")->trigger();
    const QImage after = pic();
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 20; ++x) {
            ASSERT_EQ(after.pixel(x, y), start.pixel(x, y)) << x << "," << y;
            ASSERT_EQ(after.pixel(39 - x, y), start.pixel(x, y)) << x << "," << y;
        }
    EXPECT_EQ(window->LastAction(), "mnuMirrorX,-999");
}

// A wide picture turned upright: the size swaps, the viewport's bars follow
// the new size, and the record stays the one before.
TEST_F(LiveMenuTest, RotateRightTurnsThePictureAndTheViewportFollows)
{
    const QImage start = kaleidra::testing::patterned(700, 300);
    load(start);
    window->menus().action("mnuMirrorY")->trigger();
    const QImage mirrored = pic();
    EXPECT_TRUE(window->pictureView().horizontalBar()->isEnabled());
    EXPECT_FALSE(window->pictureView().verticalBar()->isEnabled());
    window->menus().action("mnuRotate1")->trigger();
    const QImage after = pic();
    ASSERT_EQ(after.size(), QSize(300, 700));
    // Turned clockwise: the picture's left column is the top row, read
    // from the bottom.
    for (int y = 0; y < 300; y += 37)
        for (int x = 0; x < 700; x += 41)
            ASSERT_EQ(after.pixel(299 - y, x), mirrored.pixel(x, y)) << x << "," << y;
    EXPECT_EQ(window->pictureView().pane()->size(), QSize(300, 700));
    const kaleidra::ViewportBars bars =
        kaleidra::viewportBars(300, 700, kaleidra::PictureView::kWidth, kaleidra::PictureView::kHeight);
    EXPECT_EQ(window->pictureView().bars().vertical.enabled, bars.vertical.enabled);
    EXPECT_EQ(window->pictureView().bars().vertical.max, bars.vertical.max);
    EXPECT_FALSE(window->pictureView().horizontalBar()->isEnabled());
    EXPECT_TRUE(window->pictureView().verticalBar()->isEnabled());
    EXPECT_EQ(window->LastAction(), "mnuMirrorY,-999");
    window->menus().action("mnuUndo")->trigger();
    EXPECT_EQ(pic(), mirrored);
}

// One item of each remaining kind changes the picture, records itself, and
// Undo Last brings the picture back.
TEST_F(LiveMenuTest, EachKindChangesThePictureAndUndoRestoresIt)
{
    struct Case {
        const char* item;
        const char* record;
    };
    const QImage start = kaleidra::testing::patterned(40, 30);
    load(start);
    for (const Case c : {Case{"mnuStretch", "mnuStretch,-999"},           // named filter
                         Case{"mnuAutobalance", "mnuAutoBalance,-999"},    // picture operation
                         Case{"mnuHard0", "mnuHard, 0"},                    // effect procedure
                         Case{"mnuFilterColor0", "mnuFilterColor, 0"},      // main window filter
                         Case{"mnuEdgeDetect0", "mnuEdgeDetect, 0"},        // kernel
                         Case{"mnuDetectEdges", "mnuDetectEdges,-999"},    // picture object filter
                         Case{"mnuPEdge0", "mnuPEdge, 0"},                  // graded edge
                         Case{"mnuEdge1", "mnuEdge, 1"},                    // graded edges, both sides
                         Case{"mnuColDepth0", "mnuColDepth, 0"},            // Image command
                         Case{"mnuFlipy", "mnuFlipy,-999"}}) {
        SCOPED_TRACE(c.item);
        QAction* a = window->menus().action(c.item);
        ASSERT_NE(a, nullptr);
        const QImage before = pic();
        a->trigger();
        EXPECT_NE(pic(), before);
        EXPECT_EQ(pic().size(), before.size());
        EXPECT_EQ(window->LastAction(), c.record);
        window->menus().action("mnuUndo")->trigger();
        EXPECT_EQ(pic(), before);
    }
    EXPECT_EQ(pic(), start);
}

// An Options item cancelled: the window's picture operation caption stays
// on TriggerPicx, and the picture is as it was.
TEST_F(LiveMenuTest, FadeCancelledLeavesItsNumberAndThePicture)
{
    // Larger than the viewport, so the preview can show.
    const QImage start = kaleidra::testing::patterned(700, 600);
    load(start);
    window->show();
    window->menus().action("mnuFullPic")->trigger();
    ASSERT_TRUE(window->PreviewVisible());
    const MenuRow* fade = nullptr;
    for (const MenuRow& row : kaleidra::menuRows())
        if (row.kind == Kind::Options && std::string(row.caption) == "Fade")
            fade = &row;
    ASSERT_NE(fade, nullptr);
    QAction* a = window->menus().action(QString::fromStdString(kaleidra::actionName(*fade)));
    ASSERT_NE(a, nullptr);
    auto* options = dynamic_cast<kaleidra::ActionOptionsDialog*>(window->Tools().actionOptions.get());
    ASSERT_NE(options, nullptr);
    bool shownUp = false;
    kaleidra::testing::whenShownClosing<kaleidra::ActionOptionsDialog>([&] {
        shownUp = options->isVisible();
        kaleidra::testing::release(options->cancelButton());
    });
    a->trigger();
    EXPECT_TRUE(shownUp);
    EXPECT_EQ(window->TriggerCaption(Trigger::Picx), "9");
    EXPECT_EQ(pic(), start);
    EXPECT_EQ(window->preview().image()->pixmap().toImage().convertToFormat(QImage::Format_RGB32), start);
    EXPECT_EQ(window->LastAction(), std::string(fade->recorded) + ",-999");
}

// "Any Color" with the colour picker cancelled changes nothing.
TEST_F(LiveMenuTest, AnyColourCancelledLeavesThePicture)
{
    const QImage start = kaleidra::testing::patterned(40, 30);
    load(start);
    kaleidra::testing::ScriptedPicker picker; // cancels
    window->Tools().colourPicker = &picker;
    window->menus().action("mnuFilterColor6")->trigger();
    EXPECT_EQ(picker.shows, 1);
    EXPECT_EQ(pic(), start);
}

// An outside effect without a parameter runs at once on the whole picture;
// both options are off again afterwards and Undo Last restores.
TEST_F(LiveMenuTest, OutsideEffectRunsAtOnceAndClearsItsOptions)
{
    const QImage start = kaleidra::testing::patterned(40, 30);
    load(start);
    const MenuRow* chosen = nullptr;
    for (const MenuRow& row : kaleidra::menuRows())
        if (const auto* effect = kaleidra::outsideEffectFor(row);
            !chosen && effect && effect->immediate() && !effect->colour && !effect->blend && !effect->pictureSize)
            chosen = &row;
    ASSERT_NE(chosen, nullptr);
    SCOPED_TRACE(chosen->control);
    ASSERT_NE(window->Tools().outside, nullptr);
    window->Tools().outside->setCopyDuration(0);
    window->menus().action(QString::fromStdString(kaleidra::actionName(*chosen)))->trigger();
    EXPECT_NE(pic(), start);
    EXPECT_EQ(pic().size(), start.size());
    EXPECT_EQ(window->LastAction(), std::string(chosen->recorded) + ",-999");
    EXPECT_FALSE(window->Flags().ColourOption);
    EXPECT_FALSE(window->Flags().PictureSizeOption);
    window->menus().action("mnuUndo")->trigger();
    EXPECT_EQ(pic(), start);
}

// The quick fix through its menu item: the chosen correction runs on the
// picture through the trigger, and Apply keeps it.
TEST_F(LiveMenuTest, QuickFixRunsItsListThroughTheTrigger)
{
    const QImage start = kaleidra::testing::patterned(40, 30);
    load(start);
    auto* fix = window->Tools().quickFix.get();
    ASSERT_NE(fix, nullptr);
    bool ran = false;
    kaleidra::testing::whenShownClosing<kaleidra::QuickFixWindow>([&] {
        const auto found = fix->choiceList()->findItems("Rotate Left", Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        fix->choiceList()->setCurrentItem(found.front());
        kaleidra::testing::release(fix->addButton());
        ASSERT_EQ(fix->chosenList()->count(), 1);
        kaleidra::testing::release(fix->showButton());
        ran = window->Pic1().Image.size() == QSize(30, 40);
        kaleidra::testing::release(fix->applyButton());
    });
    window->menus().action("mnuSSSave")->trigger();
    EXPECT_TRUE(ran);
    EXPECT_EQ(pic().size(), QSize(30, 40));
    // Turned counter-clockwise: the picture's top row is the left column,
    // read from the bottom.
    EXPECT_EQ(pic().pixel(0, 39), start.pixel(0, 0));
    EXPECT_EQ(pic().pixel(29, 0), start.pixel(39, 29));
}

} // namespace

// What the main window's picture shows on the screen now: the repaints
// asked for are run (the platform paces them a few milliseconds apart), then
// the window's own pixels under the picture are read.
namespace {
QImage shownPicture(FMain& window)
{
    QTest::qWait(50);
    const QWidget* pane = window.pictureView().pane();
    const QPoint at = pane->mapTo(&window, QPoint(0, 0));
    return window.screen()
        ->grabWindow(window.winId(), at.x(), at.y(), pane->width(), pane->height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}
} // namespace

// "Show" in the action options window previews the effect on the main
// picture the user looks at, and Cancel puts the opening's picture back on
// the screen too.
TEST_F(LiveMenuTest, ShowPreviewsTheEffectOnTheMainPicture)
{
    const QImage start = kaleidra::testing::patterned(40, 30);
    load(start);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    ASSERT_EQ(shownPicture(*window), start);
    auto* options = dynamic_cast<kaleidra::ActionOptionsDialog*>(window->Tools().actionOptions.get());
    ASSERT_NE(options, nullptr);
    for (const char* item : {"mnuGrayScale", "mnuColourise", "mnuBlurNormal"}) {
        SCOPED_TRACE(item);
        QImage preview, onScreen;
        QImage opened;
        kaleidra::testing::whenShownClosing<kaleidra::ActionOptionsDialog>([&] {
            // The repaints the opening asked for are over before Show.
            opened = shownPicture(*window);
            QTest::mouseClick(options->showButton(), Qt::LeftButton);
            preview = pic();
            onScreen = shownPicture(*window);
            kaleidra::testing::release(options->cancelButton());
        });
        window->menus().action(item)->trigger();
        EXPECT_EQ(opened, start);
        EXPECT_NE(preview, start);
        EXPECT_EQ(onScreen, preview);
        EXPECT_EQ(pic(), start);
        EXPECT_EQ(shownPicture(*window), start);
    }
}

// "Skew" through the Image menu and its window: Apply gives the main
// picture the slanted one with its new size, the command is recorded for
// Redo Last, Undo Last brings the picture back; Cancel changes nothing.
TEST_F(LiveMenuTest, SkewAppliesThroughItsWindowAndUndoRestores)
{
    const QImage start = kaleidra::testing::patterned(40, 30);
    load(start);
    auto* skew = dynamic_cast<kaleidra::SkewDialog*>(window->Tools().skew.get());
    ASSERT_NE(skew, nullptr);
    ASSERT_TRUE(window->menus().action("mnuskew")->isVisible());
    kaleidra::testing::whenShownClosing<kaleidra::SkewDialog>([&] {
        skew->horizontalBar()->bar()->setValue(45);
        QTest::mouseClick(skew->applyButton(), Qt::LeftButton);
    });
    window->menus().action("mnuskew")->trigger();
    EXPECT_EQ(pic(), kaleidra::skewPicture(start, 45, 0, skew->fillColour()));
    EXPECT_EQ(pic().size(), QSize(69, 30));
    EXPECT_EQ(window->pictureView().pane()->size(), QSize(69, 30));
    EXPECT_EQ(window->LastAction(), "mnuskew,-999");
    window->menus().action("mnuUndo")->trigger();
    EXPECT_EQ(pic(), start);

    kaleidra::testing::whenShownClosing<kaleidra::SkewDialog>([&] {
        skew->verticalBar()->bar()->setValue(30);
        QTest::mouseClick(skew->cancelButton(), Qt::LeftButton);
    });
    window->menus().action("mnuskew")->trigger();
    EXPECT_EQ(pic(), start);
}

// Items chosen through their menus on a 2 x 2 picture (A B over C D), each
// from the loaded picture: what the user sees afterwards, worked out by hand
// from A = (10, 200, 30), B = (255, 0, 128), C = (1, 2, 3), D = (90, 90, 250).
// Each item's outcome differs from its neighbours', so an item that runs
// another item's effect, or another component or mode, shows here.
TEST_F(LiveMenuTest, ItemsOnATwoByTwoPicture)
{
    const QRgb A = qRgb(10, 200, 30), B = qRgb(255, 0, 128), C = qRgb(1, 2, 3), D = qRgb(90, 90, 250);
    QImage start(2, 2, QImage::Format_RGB32);
    start.setPixel(0, 0, A);
    start.setPixel(1, 0, B);
    start.setPixel(0, 1, C);
    start.setPixel(1, 1, D);
    struct Case {
        const char* item;
        const char* record; // nullptr: the item keeps the record before it
        std::array<QRgb, 4> after; // top left, top right, bottom left, bottom right
    };
    const Case kCases[] = {
        {"mnuFlipx", "mnuFlipx,-999", {B, A, D, C}},
        {"mnuFlipy", "mnuFlipy,-999", {C, D, A, B}},
        {"mnuMirrorX", "mnuMirrorX,-999", {A, A, C, C}},
        {"mnuMirrorXRev", "mnuMirrorXRev,-999", {B, B, D, D}},
        {"mnuMirrorY", "mnuMirrorY,-999", {A, B, A, B}},
        {"mnuMirrorYRev", "mnuMirrorYRev,-999", {C, D, C, D}},
        {"mnuRotate0", nullptr, {B, D, A, C}}, // left: the top row becomes the left column
        {"mnuRotate1", nullptr, {C, A, D, B}}, // right: the top row becomes the right column
        {"mnuNegative", "mnuNegative,-999",
         {qRgb(245, 55, 225), qRgb(0, 255, 127), qRgb(254, 253, 252), qRgb(165, 165, 5)}},
        {"mnuInv0", "mnuInv, 0", {qRgb(245, 200, 30), qRgb(0, 0, 128), qRgb(254, 2, 3), qRgb(165, 90, 250)}},
        {"mnuInv1", "mnuInv, 1", {qRgb(10, 55, 30), qRgb(255, 255, 128), qRgb(1, 253, 3), qRgb(90, 165, 250)}},
        {"mnuInv2", "mnuInv, 2", {qRgb(10, 200, 225), qRgb(255, 0, 127), qRgb(1, 2, 252), qRgb(90, 90, 5)}},
        {"mnuKill0", "mnuKill, 0", {qRgb(0, 200, 30), qRgb(0, 0, 128), qRgb(0, 2, 3), qRgb(0, 90, 250)}},
        {"mnuKill1", "mnuKill, 1", {qRgb(10, 0, 30), qRgb(255, 0, 128), qRgb(1, 0, 3), qRgb(90, 0, 250)}},
        {"mnuKill2", "mnuKill, 2", {qRgb(10, 200, 0), qRgb(255, 0, 0), qRgb(1, 2, 0), qRgb(90, 90, 0)}},
        // Swap Component: the caption's right side names the new red, green, blue.
        {"mnuSwap0", "mnuSwap, 0", {qRgb(30, 200, 10), qRgb(128, 0, 255), qRgb(3, 2, 1), qRgb(250, 90, 90)}},
        {"mnuSwap1", "mnuSwap, 1", {qRgb(30, 10, 200), qRgb(128, 255, 0), qRgb(3, 1, 2), qRgb(250, 90, 90)}},
        {"mnuSwap2", "mnuSwap, 2", {qRgb(200, 30, 10), qRgb(0, 128, 255), qRgb(2, 3, 1), qRgb(90, 250, 90)}},
        {"mnuSwap3", "mnuSwap, 3", {qRgb(200, 10, 30), qRgb(0, 255, 128), qRgb(2, 1, 3), qRgb(90, 90, 250)}},
        {"mnuSwap4", "mnuSwap, 4", {qRgb(10, 30, 200), qRgb(255, 128, 0), qRgb(1, 3, 2), qRgb(90, 250, 90)}},
        // Filter Color keeps the components the colour is made of.
        {"mnuFilterColor0", "mnuFilterColor, 0", {qRgb(10, 0, 0), qRgb(255, 0, 0), qRgb(1, 0, 0), qRgb(90, 0, 0)}},
        {"mnuFilterColor1", "mnuFilterColor, 1", {qRgb(0, 200, 0), qRgb(0, 0, 0), qRgb(0, 2, 0), qRgb(0, 90, 0)}},
        {"mnuFilterColor2", "mnuFilterColor, 2", {qRgb(0, 0, 30), qRgb(0, 0, 128), qRgb(0, 0, 3), qRgb(0, 0, 250)}},
        {"mnuFilterColor3", "mnuFilterColor, 3", {qRgb(10, 200, 0), qRgb(255, 0, 0), qRgb(1, 2, 0), qRgb(90, 90, 0)}},
        {"mnuFilterColor4", "mnuFilterColor, 4",
         {qRgb(0, 200, 30), qRgb(0, 0, 128), qRgb(0, 2, 3), qRgb(0, 90, 250)}},
        {"mnuFilterColor5", "mnuFilterColor, 5",
         {qRgb(10, 0, 30), qRgb(255, 0, 128), qRgb(1, 0, 3), qRgb(90, 0, 250)}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.item);
        load(start);
        const std::string before = window->LastAction();
        window->menus().action(c.item)->trigger();
        const QImage after = pic();
        ASSERT_EQ(after.size(), QSize(2, 2));
        EXPECT_EQ(after.pixel(0, 0), c.after[0]);
        EXPECT_EQ(after.pixel(1, 0), c.after[1]);
        EXPECT_EQ(after.pixel(0, 1), c.after[2]);
        EXPECT_EQ(after.pixel(1, 1), c.after[3]);
        EXPECT_EQ(window->LastAction(), c.record ? std::string(c.record) : before);
    }
}

// Each item that asks for a value opens its window on its own effect: the
// frame the user sees carries the effect's title.
TEST_F(LiveMenuTest, ItemsOpenTheirWindowOnTheirOwnEffect)
{
    load(kaleidra::testing::patterned(40, 30));
    struct Case {
        const char* item;
        const char* frame; // the caption of the frame in front
    };
    const Case kOptions[] = {
        {"mnuColAdjust", "Addjust Color Scale"},
        {"mnuLighten", "Darken/Lighten Scale"},
        {"mnuGrayScale", "Gray Scale Scale"},
        {"mnuBlurNormal", "Blur Picture Scale"},
        {"mnuSketch", "Sketch Picture Scale"},
        {"mnuFadeRightDown", "Fade Right Down Scale"},
        {"mnuSpotLightCircle", "Spotlight Circle Scale"},
        {"mnuCir", "Edge Circular Scale"},
        {"mnuMix1", "Mix Scale"},
    };
    auto* options = dynamic_cast<kaleidra::ActionOptionsDialog*>(window->Tools().actionOptions.get());
    ASSERT_NE(options, nullptr);
    for (const Case& c : kOptions) {
        SCOPED_TRACE(c.item);
        QString seen;
        kaleidra::testing::whenShownClosing<kaleidra::ActionOptionsDialog>([&] {
            seen = options->frame(options->frontFrame())->title();
            kaleidra::testing::release(options->cancelButton());
        });
        window->menus().action(c.item)->trigger();
        EXPECT_EQ(seen.toStdString(), c.frame);
    }
    const Case kOutside[] = {
        {"dnuGamma", "Gamma"},
        {"dnuColBalance", "Color Balance"},
        {"dnuTone", "Tone"},
    };
    kaleidra::OutsideEffectsWindow* outside = window->Tools().outside;
    ASSERT_NE(outside, nullptr);
    for (const Case& c : kOutside) {
        SCOPED_TRACE(c.item);
        QString seen;
        kaleidra::testing::whenShownClosing<kaleidra::OutsideEffectsWindow>([&] {
            seen = outside->effectFrame()->title();
            kaleidra::testing::release(outside->cancelButton());
        });
        window->menus().action(c.item)->trigger();
        EXPECT_EQ(seen.toStdString(), c.frame);
    }
}

// --- The saved filter settings (FltSet.dat in the program folder) ---

namespace {

// The main window with the recording engines, so a test reads the kernel
// sizes the Rank and Detect items take from the saved settings.
class FilterSettingsTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        if (HasFatalFailure())
            return;
        record();
    }
    void record()
    {
        auto engines = std::make_unique<RecordingEngines>(window.get());
        recording = engines.get();
        window->setEngines(std::move(engines));
    }
    // Closes the program and starts it again in the same folder.
    void restart()
    {
        window.reset();
        window = std::make_unique<FMain>(kaleidra::ToolWindows{}, env.path().toStdString());
        record();
    }
    std::string handOff(const char* item)
    {
        recording->calls.clear();
        window->menus().action(item)->trigger();
        return recording->joined();
    }
    std::filesystem::path settingsFile() const { return std::filesystem::path(env.path().toStdString()) / "FltSet.dat"; }
    std::string bytesOnDisk() const
    {
        std::ifstream in(settingsFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    RecordingEngines* recording = nullptr;
};

} // namespace

// The first picture writes the default settings; settings saved in the file
// are what the Rank and Detect items use after the program starts again.
TEST_F(FilterSettingsTest, SavedSettingsSurviveARestart)
{
    EXPECT_FALSE(std::filesystem::exists(settingsFile())) << "nothing is written before a picture";
    load(kaleidra::testing::patterned(8, 6));
    ASSERT_TRUE(std::filesystem::exists(settingsFile()));
    EXPECT_EQ(std::filesystem::file_size(settingsFile()), 112u);
    EXPECT_EQ(handOff("mnuRank0"), "PictureFilter 4 3 0 0");

    picture::FilterSettings saved;
    saved.RankSteps = {2, 0, 5};
    saved.KernelSteps = {0, 0, 0, 1};
    saved.FilterPowers = {1, 1, 1, 4};
    ASSERT_TRUE(picture::SaveFilterSettings(settingsFile().parent_path(), saved));
    restart();
    load(kaleidra::testing::patterned(8, 6));
    EXPECT_EQ(handOff("mnuRank0"), "PictureFilter 4 7 0 0");
    EXPECT_EQ(handOff("mnuRank2"), "PictureFilter 6 13 0 0");
    EXPECT_EQ(handOff("mnuDetectEdges"), "PictureFilter 3 5 4 0");
    EXPECT_EQ(bytesOnDisk(), saved.bytes()) << "reading leaves the file as it is";
    EXPECT_TRUE(dialogs.asked().empty());
}

// A damaged file is read for what it holds, quietly, and kept as it is: a
// short one gives the defaults for the fields it lacks, and steps no filter
// has are held to the filter's sizes.
TEST_F(FilterSettingsTest, DamagedSettingsAreKeptAndDoNotStopThePicture)
{
    struct Case {
        const char* what;
        std::string bytes;
        const char* rankMedium; // the Rank > Medium hand-off
        const char* rankMax;
    };
    picture::FilterSettings extreme;
    extreme.RankSteps = {std::numeric_limits<std::int32_t>::max(), 0, -7};
    const Case kCases[] = {
        {"six stray bytes", std::string("\x01\x02\x03\xFF\xFE\x00", 6), "PictureFilter 4 3 0 0",
         "PictureFilter 6 3 0 0"},
        {"steps beyond any kernel", extreme.bytes(), "PictureFilter 4 101 0 0", "PictureFilter 6 3 0 0"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        {
            std::ofstream out(settingsFile(), std::ios::binary | std::ios::trunc);
            out << c.bytes;
        }
        restart();
        load(kaleidra::testing::patterned(8, 6));
        EXPECT_EQ(handOff("mnuRank0"), c.rankMedium);
        EXPECT_EQ(handOff("mnuRank2"), c.rankMax);
        window->SetPictureChanged(false);
        load(kaleidra::testing::patterned(8, 6));
        EXPECT_EQ(bytesOnDisk(), c.bytes);
    }
    EXPECT_TRUE(dialogs.asked().empty());

    // The program's own filters run with those sizes on a real picture.
    window.reset();
    window = std::make_unique<FMain>(kaleidra::ToolWindows{}, env.path().toStdString());
    const QImage start = kaleidra::testing::patterned(8, 6);
    load(start);
    window->menus().action("mnuRank0")->trigger();
    window->menus().action("mnuRank2")->trigger();
    EXPECT_EQ(pic().size(), start.size());
}

// Something in the file's place that cannot be read (here a folder) is
// told once and left alone; the defaults hold and the pictures still load.
TEST_F(FilterSettingsTest, AnUnreadableFileIsToldOnceAndLeftAlone)
{
    std::filesystem::create_directory(settingsFile());
    std::ofstream(settingsFile() / "inside.txt") << "kept";
    dialogs.answerMessage(platform::MsgResult::Ok);
    load(kaleidra::testing::patterned(8, 6));
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_TRUE(dialogs.asked()[0].text.contains("FltSet.dat")) << dialogs.asked()[0].text.toStdString();
    EXPECT_TRUE(dialogs.asked()[0].text.contains("a folder stands in its place")) << dialogs.asked()[0].text.toStdString();
    EXPECT_TRUE(dialogs.asked()[0].text.contains("left as it is")) << dialogs.asked()[0].text.toStdString();
    EXPECT_EQ(handOff("mnuRank0"), "PictureFilter 4 3 0 0");
    window->SetPictureChanged(false);
    load(kaleidra::testing::patterned(8, 6));
    EXPECT_EQ(dialogs.asked().size(), 1u);
    EXPECT_TRUE(std::filesystem::is_directory(settingsFile()));
    EXPECT_TRUE(std::filesystem::exists(settingsFile() / "inside.txt"));
}
