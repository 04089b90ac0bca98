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
using Behaviour = ComboList::Behaviour;
using Menu = Behaviour::Menu;
using TopIndex = Behaviour::TopIndex;

inline constexpr int kRowPixels = 20; // RowHeight 300 twips

// The behaviours hosts set, by what they do.
inline const Behaviour kFull{};
inline const Behaviour kAlwaysMenu{.menu = Menu::Always,
                                   .descendingFirstMenu = true,
                                   .clearHidesList = true,
                                   .topIndex = TopIndex::ItemNumber,
                                   .sortWhatSortsByData = false};
inline const Behaviour kPlainLog{.menu = Menu::Never,
                                 .topIndex = TopIndex::Absent,
                                 .firstPictureIsOne = false,
                                 .sortWhatSortsByData = false};
inline const Behaviour kPaintGatedLog{.menu = Menu::Never,
                                      .topIndex = TopIndex::Absent,
                                      .firstPictureIsOne = false,
                                      .sortWhatSortsByData = false,
                                      .releasesNeedPaintedRows = true};
inline const Behaviour kEnabledGatedLog{.menu = Menu::Never,
                                        .topIndex = TopIndex::ItemNumberOrLastPage,
                                        .sortWhatSortsByData = false,
                                        .enabledGatesList = true};

// The list's texts, first to last.
inline QStringList textsOf(const ComboList& c)
{
    QStringList out;
    for (int i = 0; i < c.ListCount(); ++i)
        out << c.List(i);
    return out;
}

class ComboFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        host.resize(400, 500);
        host.show();
    }

    ComboList* make(int mode, const Behaviour& behaviour = kFull, bool fixedRows = true)
    {
        combo = new ComboList(&host, behaviour);
        combo->setGeometry(10, 10, 200, 300);
        combo->show();
        combo->look().setDropDownHeight(4300); // before the mode, which lays the list area out
        combo->setMode(mode);
        if (fixedRows)
            combo->look().setRowHeight(300);
        return combo;
    }

    void addTexts(std::initializer_list<const char*> texts)
    {
        for (const char* t : texts)
            combo->Additem(QString::fromLatin1(t));
    }

    QRgb ground() const { return platform::toQColor(platform::sys::WindowBackground).rgb() | 0xFF000000u; }
    QRgb at(int x, int y) const { return combo->parts().listAreaImage().pixel(x, y) | 0xFF000000u; }
    // The left edge of a row: always ground (text starts 3 pixels in), or
    // its inverse when the row's band is shown.
    bool banded(int row) const { return at(0, row * kRowPixels + 10) == (~ground() | 0xFF000000u); }

    void clickRow(int row, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(combo->parts().listArea(), button, {}, QPoint(20, row * kRowPixels + 10));
    }
    void key(Qt::Key k) { QTest::keyClick(combo->parts().listArea(), k); }

    QWidget host;
    ComboList* combo = nullptr;
};

} // namespace combotest
