/*
 * Tries cutTexts() on a small window with fixed child geometry and no layout, so a text that
 * outgrows its widget stays cut instead of being given more room. The window is never shown:
 * cutTexts() asks isVisibleTo(), which counts a child as visible unless it was hidden itself. Each
 * test builds a fresh Fixture, changes it, then reads the list of reports, which is empty when
 * every text fits.
 */
#include "tests/support/text_fit.h"

#include "platform/fonts.h"

#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A window of 200 x 100 px with one label and one button in it.
struct Fixture {
    // Declared before its children because their initialisers take its address; as their parent it
    // also deletes them.
    QWidget window;
    QLabel* label = new QLabel(&window);
    QPushButton* button = new QPushButton(&window);
    Fixture()
    {
        // The children inherit this font, and the checks measure with each widget's own font.
        window.setFont(platform::defaultFont());
        window.resize(200, 100);
        label->setObjectName(QStringLiteral("Caption"));
        button->setObjectName(QStringLiteral("Go"));
        label->setGeometry(10, 10, 120, 17);
        button->setGeometry(10, 40, 80, 25);
        button->setText(QStringLiteral("&Go"));
    }
};

TEST(TextFit, WholeTextsPass)
{
    Fixture f;
    f.label->setText(QStringLiteral("Your move"));
    EXPECT_TRUE(testsupport::cutTexts(&f.window).isEmpty()) << testsupport::cutTexts(&f.window).join('\n').toStdString();
}

// A label that adjustSize() fitted to its text shows it whole, however it
// aligns it.
TEST(TextFit, LabelsFittedToTheirTextPass)
{
    for (const Qt::Alignment align : {Qt::Alignment(Qt::AlignLeft | Qt::AlignTop), Qt::Alignment(Qt::AlignCenter),
                                      Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter)}) {
        for (const char* text : {"Help", "YOUR MOVE NOW", "Undo last move", "x"}) {
            Fixture f;
            f.label->setAlignment(align);
            f.label->setText(QString::fromLatin1(text));
            // Needed after setText(), since the size comes from the text and would otherwise stay
            // 120 x 17.
            f.label->adjustSize();
            EXPECT_TRUE(testsupport::cutTexts(&f.window).isEmpty())
                << text << ": " << testsupport::cutTexts(&f.window).join('\n').toStdString();
        }
    }
}

TEST(TextFit, FindsEachWayATextIsCut)
{
    struct Case {
        const char* what;
        std::function<void(Fixture&)> setUp;
        // Stops before the pixel counts, which depend on the font.
        const char* expected; // start of the one report
    };
    const Case kCases[] = {
        {"label too narrow", [](Fixture& f) { f.label->setText(QStringLiteral("Game over - no moves left for you")); },
         "Caption \"Game over"},
        {"label too low", [](Fixture& f) { f.label->setText(QStringLiteral("One\nTwo")); }, "Caption \"One"},
        {"wrapped label too low",
         [](Fixture& f) {
             // Wrapping holds the measured width to the label's 120 px, so the text fails by
             // height, running to more lines than 17 px can hold.
             f.label->setWordWrap(true);
             f.label->setText(QStringLiteral("Computer moves from pot 3, click to continue"));
         },
         "Caption \"Computer"},
        {"label past the window's edge",
         [](Fixture& f) {
             f.label->setText(QStringLiteral("Score"));
             // The label now spans y 90 to 107 in a window 100 px high: the text fits its own
             // label, and only the walk up through the parents finds the cut.
             f.label->move(10, 90);
         },
         "Caption \"Score\": cut by the edge"},
        {"button too narrow", [](Fixture& f) { f.button->setText(QStringLiteral("Start a new game now")); },
         "Go \"Start a new game now"},
    };
    for (const Case& c : kCases) {
        Fixture f;
        if (f.label->text().isEmpty())
            f.label->setText(QStringLiteral("ok"));
        c.setUp(f);
        const QStringList cut = testsupport::cutTexts(&f.window);
        // Exactly one report shows that the untouched widget passes, and stops the test before
        // cut[0] could read an empty list.
        ASSERT_EQ(cut.size(), 1) << c.what << ": " << cut.join('\n').toStdString();
        EXPECT_TRUE(cut[0].startsWith(QString::fromLatin1(c.expected))) << c.what << ": " << cut[0].toStdString();
    }
}

TEST(TextFit, HiddenWidgetsAreNotChecked)
{
    Fixture f;
    f.label->setText(QStringLiteral("Game over - no moves left for you"));
    // The same text is reported as too narrow when the label is not hidden.
    f.label->hide();
    EXPECT_TRUE(testsupport::cutTexts(&f.window).isEmpty());
}

} // namespace
