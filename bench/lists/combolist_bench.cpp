// The picture list as a moves log: 400 lines added one at a time to a shown
// list in list mode with grid lines, each followed by "show the last page"
// (TopIndex -1) and the window's repaint, as a game with no pause between
// computer moves fills its log. Beside it a plain log: a widget over an image
// that scrolls its picture up a row, draws the one new line and repaints only
// that line. Real time for the 400 lines; compare the pair as a ratio. Runs
// under X when DISPLAY is set, else offscreen.
#include "controls/combolist/ComboList.h"
#include "platform/colour.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kLines = 400;
constexpr QSize kLogSize(256, 523);
const platform::Colour kColours[] = {platform::rgb(0, 0, 160), platform::rgb(0, 128, 0), platform::rgb(160, 140, 0),
                                     platform::rgb(170, 0, 0)};

QString lineText(int i)
{
    return i % 2 == 0 ? QStringLiteral("Dice throw :  %1").arg(i % 6 + 1)
                      : QStringLiteral("Move piece %1 by %2").arg(i % 4 + 1).arg(i % 6 + 1);
}

void ComboListLog(benchmark::State& state)
{
    using B = controls::ComboList::Behaviour;
    for (auto _ : state) {
        state.PauseTiming();
        QWidget host;
        host.resize(kLogSize + QSize(10, 30));
        auto* log = new controls::ComboList(&host, B{.menu = B::Menu::Never,
                                                     .topIndex = B::TopIndex::ItemNumberOrLastPage,
                                                     .firstPictureIsOne = false,
                                                     .sortWhatSortsByData = false});
        log->setMode(0);
        log->look().setGridLines(true);
        log->look().setFontSize(8);
        log->setGeometry(QRect(QPoint(3, 18), kLogSize));
        log->look().setDropDownHeight(kLogSize.height() * 15);
        const QFontMetrics metrics(log->font());
        log->look().setRowHeight(static_cast<int>(std::lround(metrics.height() * 15 * 1.2)));
        host.show();
        QApplication::processEvents();
        state.ResumeTiming();
        for (int i = 0; i < kLines; ++i) {
            log->Additem(lineText(i), 0, -1, QString(), static_cast<qint32>(kColours[i % 4]));
            log->setTopIndex(-1);
            QApplication::processEvents();
        }
        state.PauseTiming();
        host.hide();
        state.ResumeTiming();
    }
}

// The plain log: its picture scrolls up one row; the new row is drawn alone.
class PlainLog : public QWidget {
public:
    explicit PlainLog(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        image_ = QImage(kLogSize, QImage::Format_RGB32);
        image_.fill(Qt::white);
        row_ = QFontMetrics(font()).height() * 6 / 5;
    }
    void add(const QString& text, QRgb colour)
    {
        const int y = std::min(count_, image_.height() / row_ - 1) * row_;
        if (count_ * row_ >= image_.height() - row_) {
            const qsizetype bpl = image_.bytesPerLine();
            std::memmove(image_.bits(), image_.constBits() + bpl * row_, static_cast<std::size_t>(bpl * (y)));
            scroll(0, -row_, QRect(0, 0, width(), y + row_));
        }
        QPainter p(&image_);
        p.fillRect(0, y, image_.width(), row_, Qt::white);
        p.setPen(QColor(colour));
        p.drawText(QRect(3, y, image_.width() - 3, row_ - 1), Qt::AlignVCenter, text);
        p.setPen(Qt::black);
        p.drawLine(0, y + row_ - 1, image_.width(), y + row_ - 1);
        ++count_;
        update(0, y, width(), row_);
    }

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPainter p(this);
        p.drawImage(e->rect(), image_, e->rect());
    }

private:
    QImage image_;
    int row_ = 16;
    int count_ = 0;
};

void PlainLogReference(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QWidget host;
        host.resize(kLogSize + QSize(10, 30));
        auto* log = new PlainLog(&host);
        log->setGeometry(QRect(QPoint(3, 18), kLogSize));
        host.show();
        QApplication::processEvents();
        state.ResumeTiming();
        for (int i = 0; i < kLines; ++i) {
            log->add(lineText(i), platform::toQColor(kColours[i % 4]).rgb());
            QApplication::processEvents();
        }
        state.PauseTiming();
        host.hide();
        state.ResumeTiming();
    }
}

BENCHMARK(ComboListLog)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);
BENCHMARK(PlainLogReference)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

} // namespace
