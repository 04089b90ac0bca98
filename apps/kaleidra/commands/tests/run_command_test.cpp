// The dispatcher on the in-memory main window with a recording engine: what
// each kind of row records for Redo Last and hands over, with the exact
// values; the rows that must run nothing; the colour picker steps of Any
// Color and Find/Replace.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "apps/kaleidra/commands/menu_rows.h"
#include "apps/kaleidra/commands/tests/menu_bench.h"
#include "imaging/picture/filter.h"
#include "platform/dialogs.h"

namespace kaleidra {
namespace {


// Google Test builds a new fixture for each test, so the host, the engines and the dialog answers
// start afresh and tests do not depend on their order. MenuBench is a base class, so host already
// exists when original copies its picture.
struct RunFixture : ::testing::Test, testing::MenuBench {
    QImage original = host.Pic1().Image;

    // Stands for an earlier command: recorded, then its effect on Pic1.
    QImage earlierCommand()
    {
        // BeginAction has to come before the picture changes: the undo picture is the one Pic1
        // holds at that moment. With the two swapped, Undo Last would bring back the fill.
        host.BeginAction("mnuKill", 1);
        // The fill is 40 by 30, the size the expected values in this file are worked out for.
        QImage changed = testing::filled(40, 30, qRgb(9, 8, 7));
        host.Pic1().setPicture(changed);
        host.Pic1().cls();
        return host.Pic1().Image;
    }
};

// A row together with what must be seen after running it. Both expectations are plain text, so a
// wrong name, number or order shows up as a readable difference.
struct KindCase {
    // The row carries the control's name and, after the index, the name to record. They can differ
    // in letter case: control mnuLighten records mnulighten, and the expected record follows the
    // second one.
    MenuRow row;
    const char* record;   // LastAction afterwards (a number of 0 and up after a blank)
    const char* handOff;  // the recorder's lines
};

// One row of each kind, with the values written out for it.
const KindCase kKindCases[] = {
    {{"Colors", "", "Darken/Lighten", "mnuLighten", -1, "mnulighten", Kind::Options},
     "mnulighten,-999", "Options \"Darken/Lighten\" 75 200 -200"},
    {{"Intensity", "", "Fade", "mnuFadeAll", -1, "mnuFadeAll", Kind::Options},
     "mnuFadeAll,-999", "Options \"Fade Picture\" 72 200 -200 picx=9"},
    {{"Effects", "Blinds", "Horizontal", "mnuEffBlinds", 0, "mnuEffBlinds", Kind::Options},
     "mnuEffBlinds, 0", "Options \"Blinds\" 8 0 0 dummy"},
    {{"Colors", "", "Stretch", "mnuStretch", -1, "mnuStretch", Kind::NamedFilter, Op::None, 5},
     "mnuStretch,-999", "FilterAction 5"},
    {{"Colors", "", "Auto Balance", "mnuAutobalance", -1, "mnuAutoBalance", Kind::PictureOp, Op::None, 1},
     "mnuAutoBalance,-999", "PictureOperation 1"},
    {{"Colors", "Tones", "Ambient Light", "dnuAmbient", -1, "dnuAmbient", Kind::Outside, Op::None, 15},
     "dnuAmbient,-999", "Outside \"Ambient Light\" 15 0 255 255 colour"},
    {{"Colors", "Tones", "Sepia Effect", "dnuSepia", -1, "dnuSepia", Kind::Outside, Op::None, 11},
     "dnuSepia,-999", "Outside \"Sepia\" 11 -1 0 0"},
    {{"Colors", "Soft Colors", "Orange", "mnuSoft", 2, "mnuSoft", Kind::Procedure, Op::ColorEffect, 10},
     "mnuSoft, 2", "Procedure ColorEffect 0 0 39 29 10"},
    {{"Colors", "Kill Component", "Green", "mnuKill", 1, "mnuKill", Kind::Procedure, Op::KillComponent, 1},
     "mnuKill, 1", "Procedure KillComponent 0 0 39 29 1"},
    // A procedure without a mode passes none, whatever the row's value.
    {{"Filters", "Emboss Special Color", "Hold red", "mnuEmbossSpecial", 0, "mnuEmbossSpecial", Kind::Procedure,
      Op::HoldRed, 7},
     "mnuEmbossSpecial, 0", "Procedure HoldRed 0 0 39 29 -1"},
    {{"Colors", "Filter Color", "Red", "mnuFilterColor", 0, "mnuFilterColor", Kind::MainFilter, Op::RedFilter},
     "mnuFilterColor, 0", "MainFilter RedFilter 0 0"},
    {{"SpecialFilters", "", "X-Noise", "mnuxnoise", -1, "mnuxnoise", Kind::MainFilter, Op::XNoiseFilter},
     "mnuxnoise,-999", "MainFilter XNoiseFilter 0 0"},
    {{"Colors", "Filter Color", "Any Color", "mnuFilterColor", 6, "mnuFilterColor", Kind::MainFilter,
      Op::AnyColour},
     "mnuFilterColor, 6", "MainFilter AnyColour 255 0"},
    // Count: the picture's width less 2.
    {{"Filters", "Emboss Special Directional", "West", "mnuEmbossDirectional", 6, "mnuEmbossDirectional",
      Kind::Kernel, Op::None, 11, -1, "Emboss 11"},
     "mnuEmbossDirectional, 6", "Kernel 11 \"Emboss 11\" 38"},
    {{"Intensity", "Soften", "Light", "mnuSoften2", 2, "mnuSoften2", Kind::Kernel, Op::None, 19, -1, "Soften 2"},
     "mnuSoften2, 2", "Kernel 19 \"Soften 2\" 38"},
    // Default filter settings: rank size 3, enhance size 0 (kept), detect 3 at power 1.
    {{"Filters", "Rank", "Max", "mnuRank", 2, "mnuRank", Kind::PictureFilter, Op::RankFilter, 6},
     "mnuRank, 2", "PictureFilter 6 3 0 0"},
    {{"Filters", "", "Enhance Focus", "mnuenhanced", 2, "mnuEnhanced", Kind::PictureFilter, Op::EnhanceFilter, 9},
     "mnuEnhanced, 2", "PictureFilter 9 0 3 1"},
    {{"Edges", "", "Detect Normal", "mnuDetectEdges", -1, "mnuDetectEdges", Kind::PictureFilter, Op::DetectEdges, 3},
     "mnuDetectEdges,-999", "PictureFilter 3 3 1 0"},
    // The graded borders take (0, 0, W, H); the second pair reads the colours again.
    {{"Edges", "", "Increase Edges", "mnuEdge", 0, "mnuEdge", Kind::Graded, Op::IncreaseEdges},
     "mnuEdge, 0",
     "BeginEffect | KillColEdge XGrad1 0 0 40 30 | KillColEdge XGradRev1 0 0 40 30 | BeginEffect | "
     "KillColEdge YGrad1 0 0 40 30 | KillColEdge YGradRev1 0 0 40 30"},
    {{"Edges", "", "Increase Edges More", "mnuEdge", 1, "mnuEdge", Kind::Graded, Op::IncreaseEdges},
     "mnuEdge, 1",
     "BeginEffect | KillColEdge XGrad2 0 0 40 30 | KillColEdge XGradRev2 0 0 40 30 | BeginEffect | "
     "KillColEdge YGrad2 0 0 40 30 | KillColEdge YGradRev2 0 0 40 30"},
    {{"Edges", "Partly Increase Edge", "Left 1", "mnuPEdge", 0, "mnuPEdge", Kind::Graded, Op::PartlyEdge,
      static_cast<int>(effects::KillEdge::XGrad1)},
     "mnuPEdge, 0", "BeginEffect | KillColEdge XGrad1 0 0 40 30"},
    {{"Edges", "Partly Increase Edge", "Left Right 2", "mnuPEdge", 17, "mnuPEdge", Kind::Graded, Op::PartlyEdge,
      static_cast<int>(effects::KillEdge::XGrad2), static_cast<int>(effects::KillEdge::XGradRev2)},
     "mnuPEdge, 17", "BeginEffect | KillColEdge XGrad2 0 0 40 30 | KillColEdge XGradRev2 0 0 40 30"},
    {{"Image", "", "Flip Horizontal", "mnuFlipx", -1, "mnuFlipx", Kind::Image, Op::FlipX},
     "mnuFlipx,-999", "Image FlipX -1"},
    {{"Image", "Color Depth", "4 bit", "mnuColDepth", 1, "mnuColDepth", Kind::Image, Op::ColourDepth},
     "mnuColDepth, 1", "Image ColourDepth 1"},
};

// One host serves all the rows in turn, so whatever a row can leave behind is put back at the top
// of the loop. A new row that changes other host state needs its own reset there.
TEST_F(RunFixture, EachKindRecordsItsNameAndIndexAndHandsOverItsValues)
{
    for (const KindCase& c : kKindCases) {
        SCOPED_TRACE(actionName(c.row));
        // A known record goes in first. If a row failed to record, LastAction would still read
        // "before, 3" and not the previous row's name.
        host.BeginAction("before", 3);
        // The Fade row expects picx=9 and the Blinds row expects dummy. Resetting the caption and
        // the dummy picture keeps the marks of one row out of the lines of the next.
        host.SetTriggerCaption(Trigger::Picx, "TriggerPicx");
        host.Dummy().clearPicture();
        engines.calls.clear();
        RunMenuCommand(host, engines, c.row);
        // An index of -1 is recorded as -999 and written without a blank, as in "mnuStretch,-999".
        // Index 0 belongs to a control array item and is written with one, as in "mnuKill, 1" for
        // index 1.
        EXPECT_EQ(host.LastAction(), c.record);
        // Several calls are joined with " | ", so their order is checked too. For the 40 by 30
        // picture, procedures get the last pixel (39, 29), graded borders the full size (40, 30)
        // and kernels the count 40 - 2 = 38.
        EXPECT_EQ(engines.joined(), c.handOff);
    }
}

TEST_F(RunFixture, RowsThatOnlyOpenASubmenuRecordNothingAndKeepUndoLast)
{
    // The kind decides, not the control: mnuEdge with index 2 is a submenu here, while mnuEdge 0
    // and 1 in kKindCases are graded borders that do record.
    const MenuRow rows[] = {
        {"Effects", "", "Light", "mnuFade", -1, "mnuFade", Kind::Submenu},
        {"Edges", "", "Partly Increase Edge", "mnuEdge", 2, "mnuEdge", Kind::Submenu},
        {"Edges", "Partly Increase Edge", "-", "mnuPEdge", 3, "mnuPEdge", Kind::Separator},
    };
    for (const MenuRow& row : rows) {
        SCOPED_TRACE(actionName(row));
        // Taken before earlierCommand changes Pic1. The restore at the end of each pass puts this
        // picture back, so the next row starts from the same state.
        const QImage undoPicture = host.Pic1().Image;
        earlierCommand();
        RunMenuCommand(host, engines, row);
        EXPECT_EQ(host.LastAction(), "mnuKill, 1");
        // The calls are not cleared between rows, so this covers the rows run so far and not just
        // the current one.
        EXPECT_TRUE(engines.calls.empty());
        // Undo Last still goes back to the picture before the earlier command.
        host.RestoreUndoPicture();
        // Had the row begun an action of its own, the undo picture would have become the fill from
        // earlierCommand and this comparison would fail.
        EXPECT_EQ(host.Pic1().Image, undoPicture);
    }
}

TEST_F(RunFixture, KeepRecordRowsSaveTheUndoPictureButKeepRedo)
{
    // The name "?" is the one ActionRecord::record refuses, so the command runs and saves its undo
    // picture while Redo Last stays with the earlier command.
    const MenuRow rotate{"Image", "Rotate", "Right", "mnuRotate", 1, "?", Kind::Image, Op::Rotate};
    const QImage changed = earlierCommand();
    RunMenuCommand(host, engines, rotate);
    EXPECT_EQ(host.LastAction(), "mnuKill, 1");
    // Image commands get the row's index as it stands: 1 here, and -1 for the flip row in
    // kKindCases, not the -999 used in records.
    EXPECT_EQ(engines.joined(), "Image Rotate 1");
    // The undo picture is the one the "?" command started from.
    host.Pic1().setPicture(original);
    host.RestoreUndoPicture();
    // An undo picture left over from earlierCommand would be the original, since Pic1 held that
    // when mnuKill began. Getting the fill back shows that the "?" command saved a new one.
    EXPECT_EQ(host.Pic1().Image, changed);
}

TEST_F(RunFixture, ToolRowsLeaveRecordingToTheirOpener)
{
    // Two of these rows have a name to record and one has an empty name. The outcome is the same
    // for all three, because the kind alone keeps the dispatcher from recording.
    const MenuRow rows[] = {
        {"Colors", "", "Black and White", "mnuBlackWhite", -1, "mnuBlackWhite", Kind::Tool, Op::BlackWhite},
        {"Blending", "", "Blend with picture", "mnuMix", 8, "mnuMix", Kind::Tool, Op::MixPicture},
        {"Deformation", "", "Echo Picture", "mnuEcho", -1, "", Kind::Tool, Op::Echo},
    };
    // Matched to rows by position, so both lists have to be extended together. The number is the
    // row's index, with -1 passed on unchanged.
    const char* expected[] = {"Tool BlackWhite -1", "Tool MixPicture 8", "Tool Echo -1"};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        host.BeginAction("before", 3);
        engines.calls.clear();
        RunMenuCommand(host, engines, rows[i]);
        // The expected line is added to the failure message because this loop sets no trace that
        // names the row.
        EXPECT_EQ(host.LastAction(), "before, 3") << expected[i];
        EXPECT_EQ(engines.joined(), expected[i]);
    }
}

TEST_F(RunFixture, ARowWithoutItsTableEntryRunsNothing)
{
    // One row of each kind that depends on a table: an options row with an unknown control, and an
    // outside effect with both an unknown name and an unknown number.
    const MenuRow rows[] = {
        {"Colors", "", "Nothing", "mnuNoSuchControl", -1, "mnuNoSuchControl", Kind::Options},
        {"Colors", "", "Nothing", "dnuNoSuchEffect", -1, "dnuNoSuchEffect", Kind::Outside, Op::None, 999},
    };
    for (const MenuRow& row : rows) {
        host.BeginAction("before", 3);
        RunMenuCommand(host, engines, row);
        // The table entry has to be found before anything is recorded. Otherwise Redo Last would
        // name a command that had done nothing.
        EXPECT_EQ(host.LastAction(), "before, 3") << row.control;
    }
    EXPECT_TRUE(engines.calls.empty());
}

TEST_F(RunFixture, OutsideFlagsFollowEachRowAndNeverCarryOver)
{
    // The order of the three runs matters. Backdrop needs only the colour flag, Fish Eye only the
    // size flag and Gamma neither, so each flag is seen set once and then cleared by the next row.
    const MenuRow backdrop{"Colors", "", "Backdrop Removal", "mnuBackDropRemoval", -1, "mnuBackDropRemoval",
                           Kind::Outside, Op::None, 13};
    const MenuRow fishEye{"Deformation", "", "Fish Eye", "dnuFishEyeEx", -1, "dnuFishEyeEx", Kind::Outside,
                          Op::None, 62};
    const MenuRow gamma{"Colors", "", "Gamma Adjust", "dnuGamma", -1, "dnuGamma", Kind::Outside, Op::None, 5};
    RunMenuCommand(host, engines, backdrop);
    EXPECT_TRUE(host.Flags().ColourOption);
    EXPECT_FALSE(host.Flags().PictureSizeOption);
    RunMenuCommand(host, engines, fishEye);
    // Fish Eye asks for no colour, so the flag that Backdrop set one run earlier has to be gone.
    EXPECT_FALSE(host.Flags().ColourOption);
    EXPECT_TRUE(host.Flags().PictureSizeOption);
    RunMenuCommand(host, engines, gamma);
    EXPECT_FALSE(host.Flags().ColourOption);
    EXPECT_FALSE(host.Flags().PictureSizeOption);
    // The calls are kept over all three runs, so this checks their order as well. The word colour
    // ends only the first line, in step with the flag.
    EXPECT_THAT(engines.calls, ::testing::ElementsAre("Outside \"Backdrop Removal\" 13 0 255 0 colour",
                                                      "Outside \"FishEye Ex\" 62 1 1000 128",
                                                      "Outside \"Gamma\" 5 0 255 25"));
}

TEST_F(RunFixture, PictureFilterSizesComeFromTheSavedSettings)
{
    // A reference, so the values below are written into the host's own settings, which the
    // dispatcher reads when a row runs.
    picture::FilterSettings& saved = host.FilterFileSettings();
    // Only the middle step is set, so the Min row, index 1, must read that entry. Its step of 2
    // gives size 7, which fits 3 + 2 * 2.
    saved.RankSteps = {0, 2, 0};
    // An enhance size is handed over as stored: item 0 passes 0 and item 2 passes 5.
    saved.EnhanceSizes = {0, 0, 5};
    // Detect Normal has index -1, so its entry is found by the row's value, 3. The last step, 2,
    // gives size 7, and the last power, 3, follows it in "PictureFilter 3 7 3 0".
    saved.KernelSteps = {0, 0, 0, 2};
    saved.FilterPowers = {1, 1, 1, 3};
    const MenuRow rows[] = {
        {"Filters", "Rank", "Min", "mnuRank", 1, "mnuRank", Kind::PictureFilter, Op::RankFilter, 5},
        {"Filters", "", "Enhance Details", "mnuenhanced", 0, "mnuEnhanced", Kind::PictureFilter, Op::EnhanceFilter,
         7},
        {"Filters", "", "Enhance Focus", "mnuenhanced", 2, "mnuEnhanced", Kind::PictureFilter, Op::EnhanceFilter, 9},
        {"Edges", "", "Detect Normal", "mnuDetectEdges", -1, "mnuDetectEdges", Kind::PictureFilter,
         Op::DetectEdges, 3},
    };
    for (const MenuRow& row : rows)
        RunMenuCommand(host, engines, row);
    EXPECT_THAT(engines.calls, ::testing::ElementsAre("PictureFilter 5 7 0 0", "PictureFilter 7 0 1 1",
                                                      "PictureFilter 9 5 3 1", "PictureFilter 3 7 3 0"));
}

TEST_F(RunFixture, AnyColorStartsThePickerAfreshAndACancelRunsNoFilter)
{
    const MenuRow anyColour{"Colors", "Filter Color", "Any Color", "mnuFilterColor", 6, "mnuFilterColor",
                            Kind::MainFilter, Op::AnyColour};
    // A leftover tag from an earlier use of the picker. The command has to empty it before showing
    // the picker, which the check for "" below confirms.
    picker.tagIn = "12345";
    picker.answer = std::nullopt; // Cancel
    earlierCommand();
    // Counted after earlierCommand, so a difference later can come only from the cancelled
    // command.
    const std::size_t runsBefore = host.effect().runs().size();
    RunMenuCommand(host, engines, anyColour);
    EXPECT_EQ(picker.shows, 1);
    EXPECT_EQ(picker.tagIn, "");
    EXPECT_TRUE(engines.calls.empty());
    // The command records before it shows the picker, so a cancel still changes Redo Last and the
    // undo picture.
    EXPECT_EQ(host.LastAction(), "mnuFilterColor, 6");
    EXPECT_EQ(host.effect().runs().size(), runsBefore);
    // Undo Last goes back to the picture the cancelled command started from.
    const QImage atStart = host.Pic1().Image;
    host.Pic1().setPicture(original);
    host.RestoreUndoPicture();
    // The undo picture of the earlier command was the original. Getting atStart back shows that
    // the cancelled command had saved its own.
    EXPECT_EQ(host.Pic1().Image, atStart);

    // An answer with a fraction is rounded to a whole colour.
    picker.answer = "1234.5";
    RunMenuCommand(host, engines, anyColour);
    // A tie goes to the even neighbour: 1234.5 becomes 1234, where rounding halves up would give
    // 1235.
    EXPECT_EQ(engines.last(), "MainFilter AnyColour 1234 0");
}

TEST_F(RunFixture, FindReplaceTellsTheUserThenReplacesTheClickedColour)
{
    const MenuRow findReplace{"Colors", "", "Find/Replace Color", "mnuFind_Replace", -1, "mnuFind_Replace",
                              Kind::MainFilter, Op::FindReplace};
    // One answer for each of the three runs below, the cancelled one included, since each may show
    // the message.
    for (int i = 0; i < 3; ++i)
        dialogs.answerMessage(platform::MsgResult::Ok);
    picker.tagIn = "777";
    host.setClickedColor(0x00112233);
    RunMenuCommand(host, engines, findReplace);
    EXPECT_EQ(picker.tagIn, "777"); // the picker keeps its colour
    EXPECT_EQ(host.LastAction(), "mnuFind_Replace,-999");
    // The clicked colour comes first and the picked one second. 0x00112233 is 1122867 in decimal,
    // and 255 is the picker's answer when the test sets none, as in the Any Color row of
    // kKindCases.
    EXPECT_EQ(engines.joined(), "MainFilter FindReplace " + std::to_string(0x00112233) + " 255");
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text,
              QStringLiteral("Color to be replaced was selected with mouse click on image\r\nNow select the new color"));
    EXPECT_EQ(dialogs.asked()[0].buttons, platform::MsgButtons::Ok);

    // Before any click the colour replaced is black; a cancel replaces nothing.
    host.setClickedColor(0);
    RunMenuCommand(host, engines, findReplace);
    EXPECT_EQ(engines.last(), "MainFilter FindReplace 0 255");
    picker.answer = std::nullopt; // Cancel
    engines.calls.clear();
    RunMenuCommand(host, engines, findReplace);
    EXPECT_TRUE(engines.calls.empty());
    // Zero means that no message came up without an answer waiting for it.
    EXPECT_EQ(dialogs.unexpected(), 0);
}

// Every row of the program's menus: submenus, separators and tool rows
// record nothing here; every other row records its name with its index.
TEST_F(RunFixture, EveryMenuRowRecordsAsItsKindSays)
{
    picker.answer = std::nullopt; // Cancel
    // A generous supply, so that the test need not know how many rows show a message.
    for (int i = 0; i < 400; ++i)
        dialogs.answerMessage(platform::MsgResult::Ok);
    for (const MenuRow& row : menuRows()) {
        SCOPED_TRACE(actionName(row));
        host.BeginAction("before", 3);
        engines.calls.clear();
        RunMenuCommand(host, engines, row);
        const std::string recorded = row.recorded;
        // Besides the three kinds, a row keeps the old record when its name is "?" or empty. Such
        // rows may still run something, which is checked separately below.
        const bool keeps = row.kind == Kind::Submenu || row.kind == Kind::Separator || row.kind == Kind::Tool ||
                           recorded == "?" || recorded.empty();
        if (keeps) {
            EXPECT_EQ(host.LastAction(), "before, 3");
        } else {
            // Builds the text by hand instead of calling ActionRecord::numberText, so a mistake
            // there cannot hide itself. Index 2 gives ", 2" and index -1 gives ",-999".
            EXPECT_EQ(host.LastAction(), recorded + (row.index >= 0 ? ", " + std::to_string(row.index) : ",-999"));
        }
        if (row.kind == Kind::Submenu || row.kind == Kind::Separator) {
            EXPECT_TRUE(engines.calls.empty());
        } else if (row.kind != Kind::MainFilter || (row.op != Op::AnyColour && row.op != Op::FindReplace)) {
            // Any Color and Find/Replace are left out because the cancelled picker stops them
            // before an engine is called. Tool rows and "?" rows are included: they record nothing
            // but must still hand over.
            EXPECT_FALSE(engines.calls.empty()) << "a row whose table entry is missing";
        }
    }
}

} // namespace
} // namespace kaleidra
