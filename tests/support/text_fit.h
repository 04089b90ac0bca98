// Checks that a window shows every text whole: each visible label, button and
// group box under a widget has room for its text in its own font, and the
// text is not clipped by a parent's edge (a panel running past the window).
// A window test calls it in the states that show the longest texts:
//     EXPECT_THAT(testsupport::cutTexts(&window), ::testing::IsEmpty());
#pragma once

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

namespace testsupport {

namespace textfit {

inline QString describe(const QWidget* w, const QString& text, const QString& why)
{
    const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                   : w->objectName();
    return QStringLiteral("%1 \"%2\": %3").arg(name, text, why);
}

// Where `rect` (in w's coordinates) is cut by w or an ancestor up to `top`;
// empty when it shows whole.
inline QString clippedBy(const QWidget* w, QRect rect, const QWidget* top)
{
    const QWidget* at = w;
    while (at) {
        if (!at->rect().contains(rect))
            return at == w ? QStringLiteral("runs past its own edge")
                           : QStringLiteral("cut by the edge of %1").arg(at->objectName().isEmpty()
                                                                             ? QString::fromLatin1(at->metaObject()->className())
                                                                             : at->objectName());
        if (at == top || at->isWindow())
            break;
        rect.translate(at->pos());
        at = at->parentWidget();
    }
    return {};
}

inline QString plainText(const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

inline QString checkLabel(const QLabel* label, const QWidget* top)
{
    const QString text = label->text();
    if (text.trimmed().isEmpty())
        return {};
    const QRect box = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    QSize need;
    const bool rich = label->textFormat() == Qt::RichText
                      || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    if (rich) {
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setDocumentMargin(0);
        doc.setHtml(text);
        if (label->wordWrap())
            doc.setTextWidth(box.width());
        need = doc.size().toSize();
        if (label->wordWrap())
            need.setWidth(std::min(need.width(), box.width()));
    } else {
        const QFontMetrics fm(label->font());
        // Measured from the top left: centred in the wide measuring box, a
        // text would round half a pixel out on each side and a label fitted
        // to its text by adjustSize() would count as a pixel short.
        const int flags = Qt::AlignLeft | Qt::AlignTop | (label->wordWrap() ? Qt::TextWordWrap : 0)
                          | Qt::TextExpandTabs;
        const QRect bound(0, 0, label->wordWrap() ? box.width() : 100000, 100000);
        need = fm.boundingRect(bound, flags, text).size();
    }
    if (need.width() > box.width() || need.height() > box.height())
        return describe(label, text,
                        QStringLiteral("needs %1x%2 px, has %3x%4")
                            .arg(need.width()).arg(need.height()).arg(box.width()).arg(box.height()));
    const QRect shown = QStyle::alignedRect(label->layoutDirection(), label->alignment(), need, box);
    const QString clip = clippedBy(label, shown, top);
    return clip.isEmpty() ? QString() : describe(label, text, clip);
}

inline QString checkButton(const QAbstractButton* button, const QWidget* top)
{
    const QString text = plainText(button->text());
    if (text.trimmed().isEmpty())
        return {};
    QStyleOptionButton opt;
    opt.initFrom(button);
    opt.text = button->text();
    QStyle::SubElement element = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button))
        element = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton*>(button))
        element = QStyle::SE_RadioButtonContents;
    else if (!qobject_cast<const QPushButton*>(button))
        return {};
    const QRect box = button->style()->subElementRect(element, &opt, button);
    const QFontMetrics fm(button->font());
    const QSize need = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, text).size();
    if (need.width() > box.width() || fm.height() > box.height() + 2)
        return describe(button, text,
                        QStringLiteral("needs %1x%2 px, has %3x%4")
                            .arg(need.width()).arg(fm.height()).arg(box.width()).arg(box.height()));
    const QString clip = clippedBy(button, QStyle::alignedRect(button->layoutDirection(), Qt::AlignCenter,
                                                               QSize(need.width(), fm.height()), box), top);
    return clip.isEmpty() ? QString() : describe(button, text, clip);
}

inline QString checkGroupBox(const QGroupBox* group, const QWidget* top)
{
    const QString text = plainText(group->title());
    if (text.trimmed().isEmpty())
        return {};
    const QFontMetrics fm(group->font());
    const int need = fm.horizontalAdvance(text) + 8;
    if (need > group->width())
        return describe(group, text, QStringLiteral("title needs %1 px, has %2").arg(need).arg(group->width()));
    const QString clip = clippedBy(group, QRect(0, 0, need, fm.height()), top);
    return clip.isEmpty() ? QString() : describe(group, text, clip);
}

} // namespace textfit

// Every visible text under `top` (itself included) that does not show whole,
// each described as "<object name> "<text>": <why>".
inline QStringList cutTexts(QWidget* top)
{
    QStringList cut;
    QList<QWidget*> all = top->findChildren<QWidget*>();
    all.prepend(top);
    for (QWidget* w : all) {
        if (!w->isVisibleTo(top) || (w != top && w->isWindow()))
            continue;
        QString why;
        if (const auto* label = qobject_cast<const QLabel*>(w))
            why = textfit::checkLabel(label, top);
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            why = textfit::checkButton(button, top);
        else if (const auto* group = qobject_cast<const QGroupBox*>(w))
            why = textfit::checkGroupBox(group, top);
        if (!why.isEmpty())
            cut << why;
    }
    return cut;
}

// Every visible control under `top` that runs past the edge of a parent
// (a strip wider than its window loses its far frame), described as
// "<object name>: <why>". Scrolled contents and the parts of a scrolled
// view are the view's own business and are left out.
inline QStringList cutControls(QWidget* top)
{
    QStringList cut;
    for (QWidget* w : top->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(top) || w->isWindow())
            continue;
        bool scrolled = false;
        for (const QWidget* at = w->parentWidget(); at && at != top && !scrolled; at = at->parentWidget())
            scrolled = qobject_cast<const QAbstractScrollArea*>(at) != nullptr;
        if (scrolled)
            continue;
        const QString why = textfit::clippedBy(w, w->rect(), top);
        if (!why.isEmpty())
            cut << QStringLiteral("%1: %2").arg(w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                                            : w->objectName(),
                                                why);
    }
    return cut;
}

} // namespace testsupport
