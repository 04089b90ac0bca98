#include "combolist_fixture.h"

#include "platform/dialogs.h"
#include "platform/property_bag.h"

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

using namespace combotest;

using ComboInput = ComboFixture;
using controls::KeyEvent;
using controls::KeyPressEvent;
using controls::MouseEvent;

namespace {

// Acts on the right-click menu once it is up, as a user would.
void whenMenuOpens(std::function<void(QMenu*)> act)
{
    QTimer::singleShot(0, [act] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            ADD_FAILURE() << "no menu opened";
            return;
        }
        act(menu);
    });
}

void clickEntry(QMenu* menu, const QString& caption)
{
    for (QAction* a : menu->actions())
        if (a->text() == caption) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
            return;
        }
    ADD_FAILURE() << "no menu entry " << caption.toStdString();
    menu->close();
}

QStringList captions(QMenu* menu)
{
    QStringList out;
    for (QAction* a : menu->actions())
        out << a->text();
    return out;
}

} // namespace

TEST_F(ComboInput, ClicksMoveTheBandInListMode)
{
    make(0);
    addTexts({"a", "b", "c", "d", "e", "f"});
    QSignalSpy up(combo, &ComboList::MouseUp);
    clickRow(2);
    EXPECT_TRUE(banded(2));
    clickRow(5);
    EXPECT_FALSE(banded(2));
    EXPECT_TRUE(banded(5));
    clickRow(5);
    EXPECT_TRUE(banded(5));
    EXPECT_EQ(combo->ListIndex(), 5);
    EXPECT_EQ(combo->Text(), "f");
    ASSERT_EQ(up.count(), 3);
    EXPECT_EQ(up.at(0).at(0).value<MouseEvent>().button, 1);
    EXPECT_FLOAT_EQ(up.at(0).at(0).value<MouseEvent>().y, (2 * kRowPixels + 10) * 15.0f);
}

TEST_F(ComboInput, ClicksBelowTheItemsDoNothing)
{
    make(0);
    QSignalSpy up(combo, &ComboList::MouseUp);
    clickRow(0); // empty list
    addTexts({"a", "b"});
    const QImage before = combo->parts().listAreaImage();
    clickRow(2);
    clickRow(9);
    EXPECT_EQ(up.count(), 0);
    EXPECT_EQ(combo->Text(), "");
    EXPECT_EQ(combo->parts().listAreaImage(), before);
}

TEST_F(ComboInput, UnsetTopItemMeansItemOneIsOnTop)
{
    make(0);
    addTexts({"first", "second"});
    ASSERT_EQ(combo->parts().viewState().topItem, -1); // the resize while all items fit
    clickRow(0);
    EXPECT_EQ(combo->ListIndex(), 0);
    EXPECT_EQ(combo->Text(), "first");
}

TEST_F(ComboInput, ComboSelectionClosesBeforeMouseUp)
{
    make(1);
    addTexts({"one", "two", "three"});
    QTest::mouseClick(combo->parts().dropButton(), Qt::LeftButton);
    ASSERT_FALSE(combo->parts().listArea()->isHidden());
    EXPECT_EQ(combo->height(), combo->parts().editBox()->height() + combo->parts().listArea()->height());
    int heightAtMouseUp = -1;
    QObject::connect(combo, &ComboList::MouseUp, combo, [&] { heightAtMouseUp = combo->height(); });
    clickRow(1);
    EXPECT_EQ(combo->Text(), "two");
    EXPECT_EQ(combo->ListIndex(), 1);
    EXPECT_TRUE(combo->parts().listArea()->isHidden());
    EXPECT_EQ(heightAtMouseUp, combo->parts().editBox()->height());
}

TEST_F(ComboInput, DropButtonOpensOnItemOneAndTogglesClosed)
{
    make(1);
    QTest::mouseClick(combo->parts().dropButton(), Qt::LeftButton); // empty: nothing
    EXPECT_TRUE(combo->parts().listArea()->isHidden());
    for (int i = 1; i <= 30; ++i)
        combo->Additem(QString("entry %1").arg(i));
    QTest::mouseClick(combo->parts().dropButton(), Qt::LeftButton);
    EXPECT_FALSE(combo->parts().listArea()->isHidden());
    EXPECT_EQ(combo->parts().viewState().topItem, 1);
    EXPECT_EQ(combo->parts().viewState().lastPaintedItem, combo->parts().viewState().visibleRows);
    key(Qt::Key_Down); // shows the band on row 0
    EXPECT_TRUE(banded(0));
    QTest::mouseClick(combo->parts().dropButton(), Qt::LeftButton); // closes and removes the band
    EXPECT_TRUE(combo->parts().listArea()->isHidden());
    EXPECT_EQ(combo->parts().viewState().highlightedRow, -1);
    EXPECT_FALSE(banded(0));
    EXPECT_EQ(combo->height(), combo->parts().editBox()->height());
}

TEST_F(ComboInput, KeysStepUnderAFixedBand)
{
    make(0);
    for (int i = 1; i <= 20; ++i)
        combo->Additem(QString("line %1").arg(i));
    QSignalSpy keyDown(combo, &ComboList::KeyDown);
    key(Qt::Key_Down); // first: only the band
    EXPECT_TRUE(banded(0));
    EXPECT_EQ(keyDown.count(), 0);
    EXPECT_EQ(combo->parts().scrollBar()->value(), 0);
    key(Qt::Key_Down); // second: scrolls one item under the band
    EXPECT_EQ(combo->parts().scrollBar()->value(), 1);
    EXPECT_EQ(combo->parts().viewState().topItem, 2);
    EXPECT_TRUE(banded(0));
    ASSERT_EQ(keyDown.count(), 1);
    EXPECT_EQ(keyDown.at(0).at(0).value<KeyEvent>().keyCode, 40);
    key(Qt::Key_Up);
    EXPECT_EQ(combo->parts().scrollBar()->value(), 0);
    key(Qt::Key_Up); // at 0: nothing, no event
    EXPECT_EQ(keyDown.count(), 2);
    key(Qt::Key_End); // the repaint removes the band, so the step only shows it again
    EXPECT_EQ(combo->parts().scrollBar()->value(), 19);
    EXPECT_TRUE(banded(0));
    key(Qt::Key_Down); // at the last position: nothing
    EXPECT_EQ(keyDown.count(), 2);
    key(Qt::Key_Return);
    EXPECT_EQ(combo->Text(), "line 20");
    EXPECT_EQ(combo->ListIndex(), 19);
    ASSERT_EQ(keyDown.count(), 3);
    EXPECT_EQ(keyDown.at(2).at(0).value<KeyEvent>().keyCode, 13);
    key(Qt::Key_Escape); // removes the band
    EXPECT_FALSE(banded(0));
    EXPECT_EQ(combo->parts().viewState().highlightedRow, -1);
}

TEST_F(ComboInput, HomeTwiceAtTheTopShowsThenRemovesTheBand)
{
    make(0);
    addTexts({"a", "b", "c"});
    key(Qt::Key_Home);
    EXPECT_TRUE(banded(0));
    key(Qt::Key_Home);
    EXPECT_FALSE(banded(0));
}

TEST_F(ComboInput, EscapeClosesTheComboAndEnterSelects)
{
    make(1);
    addTexts({"x", "y"});
    QTest::mouseClick(combo->parts().dropButton(), Qt::LeftButton);
    key(Qt::Key_Escape);
    EXPECT_TRUE(combo->parts().listArea()->isHidden());
    QTest::mouseClick(combo->parts().dropButton(), Qt::LeftButton);
    key(Qt::Key_Return);
    EXPECT_EQ(combo->Text(), "x");
    EXPECT_TRUE(combo->parts().listArea()->isHidden());
}

TEST_F(ComboInput, OtherEventsReachTheHost)
{
    make(1);
    addTexts({"x"});
    QSignalSpy keyDown(combo, &ComboList::KeyDown);
    QSignalSpy keyPress(combo, &ComboList::KeyPress);
    QSignalSpy keyUp(combo, &ComboList::KeyUp);
    QSignalSpy move(combo, &ComboList::MouseMove);
    QTest::keyClicks(combo->parts().editBox(), "ab");
    EXPECT_EQ(combo->Text(), "ab"); // typing changes only the edit box
    ASSERT_EQ(keyDown.count(), 2);
    EXPECT_EQ(keyDown.at(0).at(0).value<KeyEvent>().keyCode, 65);
    QTest::mouseClick(combo->parts().dropButton(), Qt::LeftButton);
    QTest::keyClick(combo->parts().listArea(), Qt::Key_Q);
    ASSERT_EQ(keyPress.count(), 1);
    EXPECT_EQ(keyPress.at(0).at(0).value<KeyPressEvent>().keyAscii, 'q');
    EXPECT_EQ(keyUp.count(), 1);
    QTest::mouseMove(combo->parts().dropButton(), QPoint(3, 4));
    ASSERT_GE(move.count(), 1);
    EXPECT_FLOAT_EQ(move.last().at(0).value<MouseEvent>().x, 45.0f);
}

TEST_F(ComboInput, TooltipShowsOnlyTextsWiderThanTheList)
{
    make(0);
    combo->look().setToolTipFlag(true);
    combo->Additem("short");
    combo->Additem(QString(80, 'W'));
    QTest::mouseMove(combo->parts().listArea(), QPoint(20, 10));
    EXPECT_EQ(combo->parts().listArea()->toolTip(), "");
    QTest::mouseMove(combo->parts().listArea(), QPoint(20, kRowPixels + 10));
    EXPECT_EQ(combo->parts().listArea()->toolTip(), QString(80, 'W'));
    QTest::mouseMove(combo->parts().listArea(), QPoint(20, 5 * kRowPixels + 10));
    EXPECT_EQ(combo->parts().listArea()->toolTip(), "");

    // With ToolTip off the tooltip is left as it was.
    QTest::mouseMove(combo->parts().listArea(), QPoint(20, kRowPixels + 10));
    combo->look().setToolTipFlag(false);
    QTest::mouseMove(combo->parts().listArea(), QPoint(20, 10));
    EXPECT_EQ(combo->parts().listArea()->toolTip(), QString(80, 'W'));
}

TEST_F(ComboInput, MenuSortsAndCancelRunsNothing)
{
    make(0);
    combo->setRightClickMenu(true);
    addTexts({"pear", "apple"});
    QSignalSpy up(combo, &ComboList::MouseUp);

    whenMenuOpens([](QMenu* m) {
        EXPECT_EQ(captions(m), (QStringList{"Clear", "Sort Ascending", "Sort Descending", "Cancel"}));
        clickEntry(m, "Sort Ascending");
    });
    clickRow(0, Qt::RightButton);
    EXPECT_EQ(textsOf(*combo), (QStringList{"apple", "pear"}));

    combo->Additem("fig");
    whenMenuOpens([](QMenu* m) { clickEntry(m, "Cancel"); });
    clickRow(0, Qt::RightButton);
    whenMenuOpens([](QMenu* m) { QTest::keyClick(m, Qt::Key_Escape); });
    clickRow(0, Qt::RightButton);
    EXPECT_EQ(textsOf(*combo), (QStringList{"apple", "pear", "fig"})); // the earlier sort is not run again

    whenMenuOpens([](QMenu* m) { clickEntry(m, "Sort Descending"); });
    clickRow(0, Qt::RightButton);
    EXPECT_EQ(textsOf(*combo), (QStringList{"pear", "fig", "apple"}));
    EXPECT_EQ(up.count(), 0); // the right button never selected
    EXPECT_EQ(combo->Text(), "");
}

TEST_F(ComboInput, MenuClearAsksFirst)
{
    platform::ScriptedDialogs dialogs;
    platform::ScopedDialogs scoped(dialogs);
    make(0);
    combo->setRightClickMenu(true);
    addTexts({"a", "b"});

    dialogs.answerMessage(platform::MsgResult::No);
    whenMenuOpens([](QMenu* m) { clickEntry(m, "Clear"); });
    clickRow(0, Qt::RightButton);
    EXPECT_EQ(combo->ListCount(), 2);
    ASSERT_EQ(dialogs.asked().size(), 1u);
    EXPECT_EQ(dialogs.asked()[0].text, "do you wish to clear contents?");
    EXPECT_EQ(dialogs.asked()[0].buttons, platform::MsgButtons::YesNo);
    EXPECT_EQ(dialogs.asked()[0].defaultButton, 2);

    dialogs.answerMessage(platform::MsgResult::Yes);
    whenMenuOpens([](QMenu* m) { clickEntry(m, "Clear"); });
    clickRow(0, Qt::RightButton);
    EXPECT_EQ(combo->ListCount(), 0);
    for (int y = 0; y < 40; ++y)
        ASSERT_EQ(at(30, y), ground()) << y;
    EXPECT_EQ(dialogs.unexpected(), 0);
}

TEST_F(ComboInput, RightButtonOpensTheMenuOnlyWhereTheBehaviourSays)
{
    // Without RightClickMenu, and in the behaviours without a menu, every button selects.
    for (const Behaviour& b : {kFull, kPaintGatedLog, kEnabledGatedLog}) {
        make(0, b);
        combo->setEnabledFlag(true);
        addTexts({"a", "b"});
        combo->setTopIndex(0); // where TopIndex exists, paints a range
        combo->parts().scrollBar()->setValue(1);
        combo->parts().scrollBar()->setValue(0);
        clickRow(1, Qt::RightButton);
        EXPECT_EQ(combo->Text(), "b") << static_cast<int>(b.menu);
        delete combo;
    }
    // A menu that always opens, sorts listed descending first.
    make(0, kAlwaysMenu);
    addTexts({"b", "a"});
    whenMenuOpens([](QMenu* m) {
        EXPECT_EQ(captions(m), (QStringList{"Clear", "Sort descending", "Sort ascending", "Cancel"}));
        clickEntry(m, "Sort ascending");
    });
    clickRow(0, Qt::RightButton);
    EXPECT_EQ(textsOf(*combo), (QStringList{"a", "b"}));
    EXPECT_EQ(combo->Text(), "");
}

TEST_F(ComboInput, GatedBehavioursIgnoreReleases)
{
    make(0, kPaintGatedLog);
    addTexts({"a", "b"});
    ASSERT_EQ(combo->parts().viewState().topItem, -1);
    clickRow(0); // no range painted yet: ignored
    EXPECT_EQ(combo->Text(), "");
    delete combo;

    make(0, kEnabledGatedLog);
    addTexts({"a", "b"});
    clickRow(0); // Enabled is False: the list is disabled
    EXPECT_EQ(combo->Text(), "");
    combo->setEnabledFlag(true);
    clickRow(0);
    EXPECT_EQ(combo->Text(), "a");
}

TEST_F(ComboInput, LosingTheFocusClosesTheDropDown)
{
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    make(1);
    addTexts({"x", "y"});
    QTest::mouseClick(combo->parts().dropButton(), Qt::LeftButton);
    ASSERT_FALSE(combo->parts().listArea()->isHidden());
    ASSERT_TRUE(combo->parts().listArea()->hasFocus());
    combo->parts().editBox()->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(combo->parts().listArea()->isHidden());
    EXPECT_EQ(combo->height(), combo->parts().editBox()->height());
}

TEST_F(ComboInput, MenuClearHidesTheListWhereTheBehaviourSays)
{
    platform::ScriptedDialogs dialogs;
    platform::ScopedDialogs scoped(dialogs);
    make(0, kAlwaysMenu);
    addTexts({"a", "b"});
    dialogs.answerMessage(platform::MsgResult::Yes);
    whenMenuOpens([](QMenu* m) { clickEntry(m, "Clear"); });
    clickRow(0, Qt::RightButton);
    EXPECT_EQ(combo->ListCount(), 0);
    EXPECT_TRUE(combo->parts().listArea()->isHidden());
    EXPECT_TRUE(combo->parts().scrollBar()->isHidden());
}

TEST_F(ComboInput, BehaviourSetAfterCreationTakesEffectAtOnce)
{
    make(0);
    combo->setRightClickMenu(true);
    ASSERT_TRUE(combo->RightClickMenu());
    combo->setBehaviour(kEnabledGatedLog);
    EXPECT_FALSE(combo->RightClickMenu()); // no such property here: back to its default
    addTexts({"a", "b"});
    clickRow(0);
    EXPECT_EQ(combo->Text(), ""); // Enabled is False: the list takes no clicks
    combo->setEnabledFlag(true);
    clickRow(0);
    EXPECT_EQ(combo->Text(), "a");

    combo->setBehaviour(kAlwaysMenu);
    whenMenuOpens([](QMenu* m) {
        EXPECT_EQ(captions(m), (QStringList{"Clear", "Sort descending", "Sort ascending", "Cancel"}));
        clickEntry(m, "Cancel");
    });
    clickRow(1, Qt::RightButton);
    EXPECT_EQ(combo->Text(), "a"); // the menu opened; the right button selected nothing
    EXPECT_EQ(combo->ListCount(), 2);

    combo->setTopIndex(2);
    combo->setBehaviour(kPlainLog);
    EXPECT_EQ(combo->TopIndex().toInt(), 0);
    platform::PropertyBag bag;
    combo->WriteProperties(bag);
    EXPECT_FALSE(bag.contains("TopIndex"));
    EXPECT_FALSE(bag.contains("RightClickMenu"));
}
