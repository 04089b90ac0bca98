// A picture list on a shown host window, as the hosts set it up at run
// time: a presentation, a drop-down height and (optionally) a row height.
#pragma once

#include "controls/combolist/ComboList.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace combotest {

using controls::ComboList;
using controls::ComboListBuild;

inline constexpr int kRowPixels = 20; // RowHeight 300 twips

class ComboFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.resize(400, 500);
        host.show();
    }

    ComboList* make(int mode, ComboListBuild build = ComboListBuild::Current, bool fixedRows = true)
    {
        combo = new ComboList(&host, build);
        combo->setGeometry(10, 10, 200, 300);
        combo->show();
        combo->setDropDownHeight(4300); // before the mode, which lays the list area out
        combo->setMode(mode);
        if (fixedRows)
            combo->setRowHeight(300);
        return combo;
    }

    void addTexts(std::initializer_list<const char*> texts)
    {
        for (const char* t : texts)
            combo->Additem(QString::fromLatin1(t));
    }

    QRgb ground() const { return platform::toQColor(platform::sys::WindowBackground).rgb() | 0xFF000000u; }
    QRgb at(int x, int y) const { return combo->listAreaImage().pixel(x, y) | 0xFF000000u; }
    // The left edge of a row: always ground (text starts 3 pixels in), or
    // its inverse when the row's band is shown.
    bool banded(int row) const { return at(0, row * kRowPixels + 10) == (~ground() | 0xFF000000u); }

    void clickRow(int row, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(combo->listArea(), button, {}, QPoint(20, row * kRowPixels + 10));
    }
    void key(Qt::Key k) { QTest::keyClick(combo->listArea(), k); }

    QWidget host;
    ComboList* combo = nullptr;
};

} // namespace combotest
