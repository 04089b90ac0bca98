/*
 * Drives the help window, the about window and the clipboard copy with Qt mouse, key and focus
 * events, then reads the result from the widgets. Most window tests first set up the form and then
 * call activate(), because the help window loads its page on activation and the about window's
 * keys depend on focus. Questions are answered either by scripted dialogs or by a timer that fills
 * in the real input window. Pages and texts come from the test data directory found by dataFile().
 */
#include "controls/common/AboutForm.h"
#include "controls/common/HelpForm.h"
#include "controls/common/SavePic.h"
#include "platform/dialogs.h"
#include "platform/surface.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QInputDialog>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The root comes from SUITE_TEST_DATA, or is the working directory when that is not set. Tags and
// expected addresses are both built from this path, so they agree even if it is relative.
QString dataFile(const QString& name)
{
    const QString root = qEnvironmentVariableIsSet("SUITE_TEST_DATA") ? qEnvironmentVariable("SUITE_TEST_DATA")
                                                                     : QStringLiteral(".");
    return root + QStringLiteral("/tests/data/") + name;
}

std::string location(const HelpForm& help)
{
    return help.browser()->source().toString().toStdString();
}

// ASSERT_TRUE returns from this helper only: after a failure here the calling test still runs on.
// It also needs the helper to return void.
void activate(QWidget& w)
{
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The widget hears of its activation through a posted event.
    QApplication::processEvents();
}

// Another window of the program takes the focus away from the help window.
void leave(QWidget& other)
{
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
}

TEST(HelpForm, ActivationShowsTheTagsPage)
{
    // Setting the tag names the page; the checks on the browser come after activation, which is
    // what brings the page up.
    HelpForm help("Sample Help");
    help.SetTag(dataFile("sample_help.htm"));
    activate(help);
    EXPECT_EQ(help.windowTitle(), "Sample Help");
    EXPECT_EQ(location(help), QUrl::fromLocalFile(dataFile("sample_help.htm")).toString().toStdString());
    EXPECT_TRUE(help.browser()->toPlainText().contains("stands in for a program's own help page"));
}

TEST(HelpForm, BackAndForwardWorkOnlyOnAnAnchor)
{
    HelpForm help("Sample Help");
    const QUrl page = QUrl::fromLocalFile(dataFile("sample_help.htm"));
    const QUrl more = QUrl::fromLocalFile(dataFile("sample_more.htm"));
    help.SetTag(page.toLocalFile());
    activate(help);

    // A page reached without an anchor: Back does nothing though there is history.
    help.browser()->setSource(more);
    // Without this check the test could pass merely because there was no history to go back to.
    ASSERT_TRUE(help.browser()->isBackwardAvailable());
    QTest::mouseClick(help.backButton(), Qt::LeftButton);
    EXPECT_EQ(location(help), more.toString().toStdString());

    // In-page links: Back returns, Forward goes on again.
    QUrl rules = page;
    rules.setFragment("rules");
    QUrl keys = page;
    keys.setFragment("keys");
    // The history is now page, more, page#rules, page#keys. Back from the last entry gives
    // page#rules, which is itself an anchor, so Forward works from there as well.
    help.browser()->setSource(rules);
    help.browser()->setSource(keys);
    QTest::mouseClick(help.backButton(), Qt::LeftButton);
    EXPECT_EQ(location(help), rules.toString().toStdString());
    QTest::mouseClick(help.forwardButton(), Qt::LeftButton);
    EXPECT_EQ(location(help), keys.toString().toStdString());
    // Forward at the end of the history is harmless.
    QTest::mouseClick(help.forwardButton(), Qt::LeftButton);
    EXPECT_EQ(location(help), keys.toString().toStdString());
}

TEST(HelpForm, CancelHidesAndShowingAgainStartsAtTheTagsPage)
{
    HelpForm help("Sample Help");
    const QUrl page = QUrl::fromLocalFile(dataFile("sample_help.htm"));
    help.SetTag(page.toLocalFile());
    activate(help);
    QUrl keys = page;
    keys.setFragment("keys");
    help.browser()->setSource(keys);

    // Cancel hides the window and leaves the browser alone; it is the next activation that returns
    // to the tag's page.
    QTest::mouseClick(help.cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(help.isVisible());
    EXPECT_TRUE(help.browser()->isBackwardAvailable()); // kept while hidden
    activate(help);
    EXPECT_EQ(location(help), page.toString().toStdString());

    // Coming back from another window of the program shows the start again.
    help.browser()->setSource(keys);
    // A bare widget is enough here: what counts is that the focus goes to a window of the same
    // program.
    QWidget other;
    leave(other);
    activate(help);
    EXPECT_EQ(location(help), page.toString().toStdString());

    // Coming back from another program does not: the window system reports
    // the focus leaving the program, then returning to the help window.
    help.browser()->setSource(keys);
    // No real focus moves in this step. The signal is emitted by hand, and the null window means
    // that no window of the program has the focus.
    emit qGuiApp->focusWindowChanged(nullptr);
    emit qGuiApp->focusWindowChanged(help.windowHandle());
    EXPECT_EQ(location(help), keys.toString().toStdString());
}

TEST(HelpForm, CloseBoxHidesAndDropsTheHistory)
{
    HelpForm help("Sample Help");
    const QUrl page = QUrl::fromLocalFile(dataFile("sample_help.htm"));
    help.SetTag(page.toLocalFile());
    activate(help);
    QUrl keys = page;
    keys.setFragment("keys");
    help.browser()->setSource(keys);
    ASSERT_TRUE(help.browser()->isBackwardAvailable());
    // Unlike Cancel, closing the window also clears the history, so Back has nowhere to go
    // afterwards.
    help.close();
    EXPECT_FALSE(help.isVisible());
    EXPECT_FALSE(help.browser()->isBackwardAvailable());
}

TEST(HelpForm, BrowserFollowsTheWindowSizeButNeverBelowZero)
{
    HelpForm help("Sample Help");
    help.resize(600, 500);
    help.show();
    QApplication::processEvents();
    // The expected sizes are taken from the outer size, window frame included, not from the 600 x
    // 500 asked for.
    const QSize outer = help.frameGeometry().size();
    // 120 twips narrower than the window; 480 twips and its top shorter.
    EXPECT_EQ(help.browser()->width(), outer.width() - 8);
    // At 15 twips to the pixel, 480 twips are 32 pixels, and the browser's top is at 28. An outer
    // size of 600 x 500 would give a browser of 592 x 440.
    EXPECT_EQ(help.browser()->height(), outer.height() - 32 - 28);

    const QSize last = help.browser()->size();
    help.resize(1, 1);
    QApplication::processEvents();
    // The outer width must really be under 8, so that width - 8 would be negative; otherwise the
    // next check would not test the case. The browser then keeps its last size.
    ASSERT_LT(help.frameGeometry().width(), 8);
    EXPECT_EQ(help.browser()->size(), last);
}

TEST(HelpForm, FindSelectsTheTextAskedFor)
{
    platform::ScriptedDialogs dialogs;
    platform::ScopedDialogs scoped(dialogs);
    HelpForm help("Sample Help", HelpForm::Variant::WithFind);
    ASSERT_NE(help.findButton(), nullptr);
    EXPECT_EQ(help.findButton()->text(), "Find");
    help.SetTag(dataFile("sample_help.htm"));
    activate(help);

    // The answer has to be queued before the click, because the question is asked while the click
    // is being handled.
    dialogs.answerInput(QString("Section Two"));
    QTest::mouseClick(help.findButton(), Qt::LeftButton);
    EXPECT_EQ(help.browser()->textCursor().selectedText(), "Section Two");
    // Asked again, it goes round from the top and finds it once more.
    dialogs.answerInput(QString("section two"));
    // The case of the question does not matter, and the selection shows the page's own spelling.
    QTest::mouseClick(help.findButton(), Qt::LeftButton);
    EXPECT_EQ(help.browser()->textCursor().selectedText(), "Section Two");
    // A question left without an answer is still counted as asked, which makes three.
    dialogs.answerInput(std::nullopt);
    QTest::mouseClick(help.findButton(), Qt::LeftButton);
    EXPECT_EQ(dialogs.asked().size(), 3u);
    EXPECT_EQ(dialogs.unexpected(), 0);

    // The default variant has no Find button and returns null for it, so callers must check the
    // pointer.
    HelpForm plain("Sample Help");
    EXPECT_EQ(plain.findButton(), nullptr);
}

TEST(HelpForm, FindResultStaysInViewAfterTheQuestionCloses)
{
    // A page far longer than the window, the text to find near its end.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString html = "<html><body>";
    for (int i = 0; i < 300; ++i)
        html += QString("<p>Line %1 of the rules.</p>").arg(i);
    html += "<p>Closing words</p></body></html>";
    const QString path = dir.filePath("long.htm");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(html.toUtf8());
    // Closing writes out the buffered text; the help window must find the whole page on disk when
    // it opens it.
    f.close();

    HelpForm help("Sample Help", HelpForm::Variant::WithFind);
    help.SetTag(path);
    help.resize(400, 300);
    activate(help);
    // Starting at the top makes a scroll value above 0 at the end proof that the search moved the
    // view.
    ASSERT_EQ(help.browser()->verticalScrollBar()->value(), 0);

    // The real question window: typed into and accepted as a user would.
    QTimer::singleShot(50, [] {
        // This runs from the event loop of the open question. The click below does not return
        // until the question closes, so the timer must be started before it.
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* box = qobject_cast<QInputDialog*>(w); box && box->isVisible()) {
                box->setTextValue("Closing words");
                box->accept();
            }
        }
    });
    QTest::mouseClick(help.findButton(), Qt::LeftButton);
    // The window manager hands the activation back once the question closes.
    activate(help);
    EXPECT_EQ(help.browser()->textCursor().selectedText(), "Closing words");
    EXPECT_GT(help.browser()->verticalScrollBar()->value(), 0);
}

// Latin-1 turns each byte into one character. Line ends become a single newline because
// toPlainText() returns them that way, and the comparison would fail on CR LF.
QString sampleAbout()
{
    QFile f(dataFile("sample_about.txt"));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return QString::fromLatin1(f.readAll()).replace("\r\n", "\n");
}

TEST(AboutForm, ShowsTheProgramsTextIconAndVersion)
{
    QImage icon(32, 32, QImage::Format_RGB32);
    icon.fill(Qt::blue);
    AboutForm about("Sample", sampleAbout(), icon);
    activate(about);
    EXPECT_EQ(about.windowTitle(), "About Sample");
    EXPECT_EQ(about.aboutText()->toPlainText(), sampleAbout());
    EXPECT_EQ(about.versionLabel()->text(), "Version 1.0");
    // Point (5, 5) lies inside the 32 x 32 icon, so blue there shows that the icon was drawn.
    EXPECT_EQ(about.picture()->pixmap().toImage().pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_TRUE(about.okButton()->hasFocus());
}

TEST(AboutForm, HostSetsItsOwnVersionLine)
{
    AboutForm about("Sample", "text", QImage());
    // Replaces the "Version 1.0" that the form shows when the host sets nothing.
    about.setVersion("Version 1.1");
    activate(about);
    EXPECT_EQ(about.versionLabel()->text(), "Version 1.1");
    EXPECT_TRUE(about.versionLabel()->isVisible());
}

TEST(AboutForm, EachVariantClosesOnItsOwnGestures)
{
    // TextDown and WindowDown press without releasing, and TextUpOnly releases without a press, so
    // each shows which half of a click closes the form.
    enum Gesture { Ok, TextDown, TextUpOnly, WindowDown, Escape, CloseBox };
    using C = AboutForm::Closing;
    struct Case {
        C closing;
        Gesture gesture;
        bool visibleAfter;
        // Kept apart from visibility because a form can be hidden without being unloaded: Escape
        // in the Standard variant gives false, false.
        bool unloaded;
    };
    const Case cases[] = {
        {C::Standard, Ok, false, true},       {C::Standard, TextDown, false, true},
        {C::Standard, Escape, false, false},  {C::Standard, WindowDown, true, false},
        {C::OkOrText, TextDown, false, true}, {C::OkOrText, Escape, true, false},
        {C::OkWindowOrText, WindowDown, false, true}, {C::OkWindowOrText, TextUpOnly, false, true},
        {C::OkWindowOrText, Escape, true, false},
        {C::OkOnly, Ok, false, true},         {C::OkOnly, TextDown, true, false},
        {C::OkOnly, Escape, true, false},          {C::OkOnly, CloseBox, false, true},
    };
    for (const auto& c : cases) {
        // Each row needs a new form, since an earlier gesture may have hidden or unloaded the last
        // one.
        AboutForm about("Sample", "text", QImage(), c.closing);
        activate(about);
        // A text edit receives its mouse events on the viewport, not on the outer widget.
        QWidget* text = about.aboutText()->viewport();
        switch (c.gesture) {
        case Ok:
            QTest::mouseClick(about.okButton(), Qt::LeftButton);
            break;
        case TextDown:
            QTest::mousePress(text, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
            break;
        case TextUpOnly:
            QTest::mouseRelease(text, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
            break;
        case WindowDown:
            // The press goes to the form itself, not to the label whose position it uses.
            QTest::mousePress(&about, Qt::LeftButton, Qt::NoModifier, about.versionLabel()->geometry().center());
            break;
        case Escape:
            QTest::keyClick(about.okButton(), Qt::Key_Escape);
            break;
        case CloseBox:
            about.close();
            break;
        }
        // The message gives the enum values as numbers; gesture 4, for example, is Escape.
        EXPECT_EQ(about.isVisible(), c.visibleAfter) << int(c.closing) << " gesture " << c.gesture;
        EXPECT_EQ(about.unloaded(), c.unloaded) << int(c.closing) << " gesture " << c.gesture;
    }
}

TEST(AboutForm, EscapeHidesWhicheverPartHasTheFocus)
{
    AboutForm about("Sample", "text", QImage());
    activate(about);
    // The focus starts on OK, so it is moved to the text to show that Escape typed there still
    // reaches the form.
    about.aboutText()->setFocus();
    ASSERT_TRUE(about.aboutText()->hasFocus());
    QTest::keyClick(about.aboutText(), Qt::Key_Escape);
    EXPECT_FALSE(about.isVisible());
    EXPECT_FALSE(about.unloaded());
}

TEST(AboutForm, EnterOrSpaceOnTheFocusedOkButtonClosesInEveryVariant)
{
    using C = AboutForm::Closing;
    for (C closing : {C::Standard, C::OkOrText, C::OkWindowOrText, C::OkOnly}) {
        // Qt tells the main Return key from the keypad's Enter key, so both are tried.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            AboutForm about("Sample", "text", QImage(), closing);
            activate(about);
            ASSERT_TRUE(about.okButton()->hasFocus());
            QTest::keyClick(about.okButton(), key);
            EXPECT_FALSE(about.isVisible()) << int(closing) << " key " << key;
            EXPECT_TRUE(about.unloaded()) << int(closing) << " key " << key;
        }
    }
}

TEST(CopyPictureToClipboard, CopiesTheInnerAreaInPixels)
{
    platform::Surface box;
    box.resize(200, 100); // 3000 x 1500 twips inside
    ASSERT_DOUBLE_EQ(box.scaleWidth(), 3000);
    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The temporary painter ends with this statement, so the drawing is finished before the
    // picture is handed on.
    QPainter(&picture).fillRect(0, 0, 50, 20, Qt::red);
    box.setPicture(picture);

    // A return of 0 means that the copy was made. The image must measure 200 x 100 pixels, not the
    // 3000 x 1500 of the twip scale.
    EXPECT_EQ(CopyPictureToClipboard(box), 0);
    QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(200, 100));
    EXPECT_EQ(copied.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(copied.pixelColor(100, 50), QColor(Qt::white));

    // A second copy replaces the first.
    platform::Surface small;
    small.resize(30, 40);
    // The scale now counts pixels already. Dividing by 15 as for twips would shrink the width of
    // 30 to 2.
    small.setScaleMode(platform::ScaleMode::Pixels);
    QImage green(30, 40, QImage::Format_RGB32);
    green.fill(Qt::green);
    small.setPicture(green);
    EXPECT_EQ(CopyPictureToClipboard(small), 0);
    copied = QGuiApplication::clipboard()->image();
    ASSERT_EQ(copied.size(), QSize(30, 40));
    EXPECT_EQ(copied.pixelColor(0, 0), QColor(Qt::green));
}

} // namespace
