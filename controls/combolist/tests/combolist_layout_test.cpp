// Where the list's constituents lie: the combo's drop-down stands under its
// edit box inside the border, and folds back to the edit box alone.
#include "combolist_fixture.h"

#include <functional>

using namespace combotest;

using ComboLayout = ComboFixture;

TEST_F(ComboLayout, DropDownStandsUnderTheEditBoxInsideTheBorder)
{
    // make() fits 14 rows of 300 twips into 4300, less the unframed margin:
    // 4170 twips of rows under the 252-twip edit box, plus 48 for a border.
    struct Case {
        const char* how;
        int border;
        std::function<void(ComboList&)> open;
        int openHeight, inset;
    };
    const Case cases[] = {
        {"drop button", 0, [](ComboList& c) { QTest::mouseClick(c.parts().dropButton(), Qt::LeftButton); }, 295, 0},
        {"drop button", 1, [](ComboList& c) { QTest::mouseClick(c.parts().dropButton(), Qt::LeftButton); }, 298, 2},
        {"ShowItem", 0, [](ComboList& c) { c.ShowItem(9); }, 295, 0},
        {"ShowItem", 1, [](ComboList& c) { c.ShowItem(9); }, 298, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.how) + " border " + std::to_string(c.border));
        make(1);
        combo->look().setBorderStyle(c.border);
        for (int i = 1; i <= 30; ++i)
            combo->Additem(QString("entry %1").arg(i));
        const auto& parts = combo->parts();
        ASSERT_TRUE(parts.listArea()->isHidden());
        c.open(*combo);
        ASSERT_FALSE(parts.listArea()->isHidden());
        EXPECT_FALSE(parts.scrollBar()->isHidden());
        EXPECT_EQ(combo->height(), c.openHeight);
        EXPECT_EQ(parts.editBox()->pos(), QPoint(c.inset, c.inset));
        EXPECT_EQ(parts.listArea()->pos(), QPoint(c.inset, c.inset + parts.editBox()->height()));
        EXPECT_EQ(parts.listArea()->height(), 278); // 4170 twips
        EXPECT_EQ(parts.scrollBar()->y(), parts.listArea()->y());
        QTest::mouseClick(parts.dropButton(), Qt::LeftButton);
        EXPECT_TRUE(parts.listArea()->isHidden());
        EXPECT_TRUE(parts.scrollBar()->isHidden());
        EXPECT_EQ(combo->height(), 17); // the edit box alone: 252 twips
        delete combo;
    }
}
