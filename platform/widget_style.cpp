#include "platform/widget_style.h"

#include "platform/fonts.h"

#include <QApplication>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>

#include <clocale>
#include <optional>

namespace platform {

namespace {

// Stands in for a standard icon until something needs its pictures.
class IconReadWhenDrawn final : public QIconEngine {
public:
    IconReadWhenDrawn(const QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    // Asking whether it is there must not read it: the style's extension
    // icons always are.
    bool isNull() override { return read_ ? read_->isNull() : false; }
    QString key() const override { return QStringLiteral("platform.iconReadWhenDrawn"); }
    QIconEngine* clone() const override
    {
        auto* copy = new IconReadWhenDrawn(style_, which_);
        copy->read_ = read_;
        return copy;
    }

private:
    const QIcon& icon()
    {
        if (!read_) {
            const QStyle* style = style_ ? style_.data() : QApplication::style();
            read_ = style->standardIcon(which_);
        }
        return *read_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    std::optional<QIcon> read_;
};

bool readWhenDrawn(QStyle::StandardPixmap icon)
{
    return icon == QStyle::SP_ToolBarHorizontalExtensionButton || icon == QStyle::SP_ToolBarVerticalExtensionButton;
}

// The desktop's style, with the extension icons read when first drawn.
class SuiteStyle final : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (readWhenDrawn(icon) && !option)
            return QIcon(new IconReadWhenDrawn(baseStyle(), icon));
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

} // namespace

void installLook()
{
    // The application object has just set the C library's locale from the
    // environment; numbers read and written with the C library keep ".".
    std::setlocale(LC_NUMERIC, "C");
    installFonts();
    // The proxy takes the style the desktop would have given the program.
    QApplication::setStyle(new SuiteStyle);
}

} // namespace platform
