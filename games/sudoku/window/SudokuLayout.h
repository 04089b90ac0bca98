// Layout helpers of the sudoku window and its parts: twips to pixels for the
// layout tables, the number format of the captions, and small control makers.
#pragma once

#include "platform/geometry.h"
#include "platform/qt_text.h"
#include "platform/text.h"
#include "platform/units.h"

#include "platform/colour.h"

#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QString>

#include <span>
#include <string>

namespace sudokuwin {

using platform::px;
inline QRect twips(int left, int top, int width, int height) { return platform::twipsRect(left, top, width, height); }

using platform::numberText;
using platform::qs;

// Offset of grid column or row n (1 to 9): the 3 by 3 blocks are 45 twips apart.
inline int gap(int n) { return n <= 3 ? 0 : (n <= 6 ? 45 : 90); }

inline QGroupBox* makeFrame(QWidget* parent, const QString& caption, QRect geometry)
{
    auto* f = new QGroupBox(caption, parent);
    f->setGeometry(geometry);
    return f;
}

inline QPushButton* makeButton(QWidget* parent, const QString& caption, QRect geometry, const QString& tip = {})
{
    auto* b = new QPushButton(caption, parent);
    b->setGeometry(geometry);
    if (!tip.isEmpty()) b->setToolTip(tip);
    return b;
}

// A command button of a frame's row: every button of one row shares its top
// and width, and its click runs a slot of the part that keeps it. A plain
// row of a constant table, read only by addFrameCommands: no rule ties its
// fields together.
template <class Owner>
struct FrameCommand {
    QPushButton* Owner::*kept;
    const char* caption;
    int left;
    const char* tip;
    void (Owner::*slot)();
};

template <class Owner>
void addFrameCommands(Owner* owner, QWidget* frame, int top, int width, std::span<const FrameCommand<Owner>> row)
{
    for (const FrameCommand<Owner>& c : row) {
        QPushButton* b = makeButton(frame, QString::fromLatin1(c.caption), twips(c.left, top, width, 375),
                                    QString::fromLatin1(c.tip));
        QObject::connect(b, &QPushButton::clicked, owner, c.slot);
        owner->*c.kept = b;
    }
}

// Fills `w` with `c` behind its text, buttons and boxes alike.
inline void paintBack(QWidget* w, platform::Colour c)
{
    QPalette p = w->palette();
    const QColor q = platform::toQColor(c, p);
    p.setColor(QPalette::Window, q);
    p.setColor(QPalette::Button, q);
    p.setColor(QPalette::Base, q);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// 1 for the left mouse button, 2 for the right one.
inline int buttonNumber(const QMouseEvent* e) { return e->button() == Qt::RightButton ? 2 : 1; }

} // namespace sudokuwin
