/*
 * Checks which libraries showing a window brings into the process, and what platform::installLook
 * does to icons and to the locale. The first test reads the process's memory map in a child
 * process; the other two call installLook and compare its effects in the test process itself.
 */
#include "platform/widget_style.h"

#include "tests/support/user_locale.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyle>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// The picture readers (Qt's image format plugins) this process has mapped.
std::string pictureReadersMapped()
{
    std::ifstream maps("/proc/self/maps");
    std::string line, found;
    while (std::getline(maps, line)) {
        const std::string name = line.substr(line.rfind('/') + 1) + " ";
        // A library is usually mapped in several pieces, one line each, so a name already found is
        // skipped. The space added to each name separates them and ends the comparison.
        if (line.find("/imageformats/") != std::string::npos && found.find(name) == std::string::npos)
            found += name;
    }
    return found;
}

TEST(WidgetStyle, AWindowWithAMenuBarShowsWithoutLoadingThePictureReaders)
{
    // A fresh process: the tests before this one may have read pictures.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The threadsafe style starts the test program anew for the child, where a plain fork would
    // inherit the libraries already mapped. Exit code 2 means a reader was there before the
    // window, 1 that showing it loaded one, and 0 that none came.
    EXPECT_EXIT(
        {
            if (!pictureReadersMapped().empty())
                std::_Exit(2);
            QMainWindow window;
            window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Exit"));
            window.menuBar()->addMenu(QStringLiteral("Help"));
            window.show();
            QApplication::processEvents();
            const std::string mapped = pictureReadersMapped();
            std::cerr << "picture readers mapped: " << (mapped.empty() ? "none" : mapped) << std::endl;
            std::_Exit(mapped.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "picture readers mapped: none");
}

TEST(WidgetStyle, TheExtensionIconsDrawAsTheDesktopStylesOwn)
{
    platform::installLook();
    auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
    ASSERT_NE(proxy, nullptr);
    // The style under the proxy gives the reference icons, so the comparison holds whichever
    // desktop style is in use.
    const QStyle* desktop = proxy->baseStyle();
    for (QStyle::StandardPixmap which : {QStyle::SP_ToolBarHorizontalExtensionButton,
                                         QStyle::SP_ToolBarVerticalExtensionButton, QStyle::SP_MessageBoxWarning}) {
        const QIcon icon = QApplication::style()->standardIcon(which);
        const QIcon own = desktop->standardIcon(which);
        ASSERT_FALSE(own.isNull()) << which;
        EXPECT_FALSE(icon.isNull()) << which;
        EXPECT_EQ(icon.availableSizes(), own.availableSizes()) << which;
        // Icons cannot be compared directly, so each is drawn and the pixels are compared, in both
        // modes and at two sizes.
        for (int size : {16, 32})
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
                EXPECT_EQ(icon.pixmap(size, mode).toImage(), own.pixmap(size, mode).toImage())
                    << which << " at " << size << " mode " << mode;
        // A copy made before the first drawing draws the same.
        const QIcon copy = QApplication::style()->standardIcon(which);
        // A fresh icon is fetched because the one above has already been drawn. Copies of a QIcon
        // share their data, so this covers drawing through a copy first.
        QIcon copied = copy;
        EXPECT_EQ(copied.pixmap(16).toImage(), own.pixmap(16).toImage()) << which;
    }
}

TEST(WidgetStyle, StartUpKeepsThePointInNumbersAndTheRestOfTheUserLocale)
{
    // German writes a decimal comma: under its number rules 8.25 would print as 8,25, and strtod
    // would stop at the point in 7.8 and return 7.
    testsupport::UserLocale user("de_DE.UTF-8");
    if (!user.available())
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    platform::installLook();
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", 8.25);
    EXPECT_STREQ(text, "8.25");
    EXPECT_EQ(std::strtod("7.8", nullptr), 7.8);
    // Passing a null pointer only asks for the current setting. Numbers must be back at C while
    // LC_CTYPE stays with the user's locale, so resetting every category would fail the second
    // check.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
    EXPECT_STRNE(std::setlocale(LC_CTYPE, nullptr), "C");
}

} // namespace
