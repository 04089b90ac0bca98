/*
 * Checks how an action record turns a recorded name and number into the last-action text and the
 * redo caption. One test fills a fresh record from each table row; the other shows that the name
 * "?" is refused and leaves the earlier record in place.
 */
#include <gtest/gtest.h>

#include "apps/kaleidra/engine/action_record.h"

using kaleidra::ActionRecord;
using kaleidra::RedoRecord;

TEST(ActionRecord, RecordsAndCaptionsAsTheTableShows)
{
    struct Case {
        const char* name;
        int number;
        const char* last;
        const char* caption;
    };
    // The number 0 or 2 gets a blank after the comma and -999 gets none. The caption drops the
    // three-letter prefix and keeps the case of the rest.
    const Case cases[] = {
        {"mnuKill", 0, "mnuKill, 0", "Redo - Kill"},
        {"mnuKill", 2, "mnuKill, 2", "Redo - Kill"},
        {"dnuFog", -999, "dnuFog,-999", "Redo - Fog"},
        {"mnulighten", -999, "mnulighten,-999", "Redo - lighten"},
    };
    for (const auto& c : cases) {
        ActionRecord r;
        EXPECT_TRUE(r.record(c.name, c.number));
        EXPECT_EQ(r.last(), (RedoRecord{c.name, c.number}));
        EXPECT_EQ(r.LastAction(), c.last);
        EXPECT_EQ(r.RedoCaption(), c.caption);
    }
}

TEST(ActionRecord, QuestionMarkRecordsNothing)
{
    ActionRecord r;
    EXPECT_FALSE(r.record("?", -999));
    EXPECT_FALSE(r.last().has_value());
    EXPECT_EQ(r.LastAction(), "");
    EXPECT_EQ(r.RedoCaption(), "Redo Last");
    r.record("mnuKill", 1);
    EXPECT_FALSE(r.record("?", -999));
    EXPECT_EQ(r.last(), (RedoRecord{"mnuKill", 1}));
    EXPECT_EQ(r.LastAction(), "mnuKill, 1");
    EXPECT_EQ(r.RedoCaption(), "Redo - Kill");
    // The comparison is exact: "??" is a name like any other.
    EXPECT_TRUE(r.record("??", 3));
}
