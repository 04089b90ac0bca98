/*
 * Draws and scrolls a list of coloured text lines held in one vector. SudokuLogPage paints a page
 * of it from topLine_, while SudokuLogTrack paints the thumb from thumbTop_ and turns mouse
 * positions into twips. Adding a line, scrolling by button and dragging the thumb can change
 * topLine_ and then ask for a repaint. The first two derive thumbTop_ from topLine_, but a drag
 * derives topLine_ from thumbTop_. Property setters also note their key, which takeChangedKeys()
 * hands over once.
 */
#include "games/sudoku/window/SudokuLogBox.h"

#include "platform/fonts.h"
#include "platform/property_bag.h"
#include "platform/units.h"
#include "platform/text.h"

#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

#include <cmath>

namespace {

// Each row holds red, green and blue in the order paletteColour() passes them to QColor, and the
// row number is the colour number of a stored line.
constexpr int Console[16][3] = {{0, 0, 0},       {0, 0, 128},     {0, 128, 0},   {0, 128, 128},
                                {128, 0, 0},     {128, 0, 128},   {128, 128, 0}, {192, 192, 192},
                                {128, 128, 128}, {0, 0, 255},     {0, 255, 0},   {0, 255, 255},
                                {255, 0, 0},     {255, 0, 255},   {255, 255, 0}, {255, 255, 255}};

} // namespace

// The text area: draws the page from the store.
class SudokuLogPage : public QWidget {
public:
    explicit SudokuLogPage(SudokuLogBox* box) : QWidget(box), box_(box) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), platform::toQColor(box_->backColor_, palette()));
        p.setFont(box_->font_);
        const QFontMetrics fm(box_->font_);
        const int n = box_->pageSize();
        for (int i = 1; i <= n; ++i) {
            const int line = box_->topLine_ + i - 1;
            if (line < 1 || line > box_->TotalLines()) continue;
            const std::string& stored = box_->lines_[static_cast<std::size_t>(line - 1)];
            // The first two characters are the colour number. One that cannot be read gives 0, and
            // paletteColour() turns 16 to 99 into 0 as well.
            p.setPen(SudokuLogBox::paletteColour(platform::leadingNumberInRange<int>(stored.substr(0, 2), 0, 99).value.value_or(0)));
            p.drawText(static_cast<int>(std::lround(100 / double(platform::kTwipsPerPixel))), (i - 1) * fm.height() + fm.ascent(),
                       QString::fromStdString(stored.size() > 2 ? stored.substr(2) : std::string()));
        }
    }

private:
    SudokuLogBox* box_;
};

// The scroll track with its thumb.
class SudokuLogTrack : public QWidget {
public:
    explicit SudokuLogTrack(SudokuLogBox* box) : QWidget(box), box_(box) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), platform::toQColor(box_->scrollColor_, palette()));
        if (box_->thumbVisible_)
            p.fillRect(QRectF(0, box_->thumbTop_ / double(platform::kTwipsPerPixel), width(), SudokuLogBox::ThumbHeight / double(platform::kTwipsPerPixel)),
                       platform::toQColor(box_->barColor_, palette()));
    }
    void mousePressEvent(QMouseEvent* e) override { box_->trackPressed(e->position().y() * double(platform::kTwipsPerPixel)); }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        // A move with a button held is handled like a release, so the text scrolls while the thumb
        // is dragged.
        if (e->buttons() != Qt::NoButton) box_->trackReleased(e->position().y() * double(platform::kTwipsPerPixel));
    }
    void mouseReleaseEvent(QMouseEvent* e) override { box_->trackReleased(e->position().y() * double(platform::kTwipsPerPixel)); }

private:
    SudokuLogBox* box_;
};

SudokuLogBox::SudokuLogBox(QWidget* parent) : QWidget(parent)
{
    // makeFont() runs before page_ exists and tests for that. ArrangeParts() must come last, since
    // it uses the page, the track and the size of the buttons.
    makeFont();
    page_ = new SudokuLogPage(this);
    track_ = new SudokuLogTrack(this);
    upBut_ = new QToolButton(this);
    upBut_->setArrowType(Qt::UpArrow);
    dnBut_ = new QToolButton(this);
    dnBut_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {upBut_, dnBut_}) {
        b->setFixedSize(19, 19); // 285 twips
        b->installEventFilter(this);
    }
    ArrangeParts();
}

QColor SudokuLogBox::paletteColour(int index)
{
    if (index < 0 || index > 15) index = 0;
    return QColor(Console[index][0], Console[index][1], Console[index][2]);
}

void SudokuLogBox::makeFont()
{
    font_ = platform::screenFont(fontName_, fontPoints_, fontBold_, fontItalic_);
    font_.setUnderline(fontUnderline_);
    if (page_) page_->update();
}

void SudokuLogBox::changed(const QString& key)
{
    // A key is listed once however often its property changes, in the order of first change.
    if (!changed_.contains(key)) changed_.append(key);
}

QStringList SudokuLogBox::takeChangedKeys()
{
    QStringList out;
    out.swap(changed_);
    return out;
}

int SudokuLogBox::pageSize() const
{
    // Held to the 16-bit range, so that the page arithmetic with line counts
    // cannot overflow whatever number the property was given.
    constexpr int lo = -32768, hi = 32767;
    const std::string text = linesPerPage_.toString().toStdString();
    const platform::CheckedNumber<int> lines = platform::leadingNumberInRange<int>(text, lo, hi);
    // A number outside the range becomes the nearer bound: 40000 gives 32767 and -40000 gives
    // -32768.
    return lines ? *lines : platform::leadingNumber(text) < 0 ? lo : hi;
}

void SudokuLogBox::SetLinesPerPage(const QVariant& lines) { linesPerPage_ = lines; changed(QStringLiteral("LinesPerPage")); DrawPage(); }
void SudokuLogBox::SetBackColor(platform::Colour c) { backColor_ = c; changed(QStringLiteral("BackColor")); DrawPage(); }
void SudokuLogBox::Setbarcolor(platform::Colour c) { barColor_ = c; changed(QStringLiteral("barcolor")); track_->update(); }
void SudokuLogBox::SetScrollColor(platform::Colour c)
{
    scrollColor_ = c;
    changed(QStringLiteral("ScrollColor"));
    const QString sheet = QStringLiteral("background-color: %1").arg(platform::toQColor(c, palette()).name());
    upBut_->setStyleSheet(sheet);
    dnBut_->setStyleSheet(sheet);
    track_->update();
}
void SudokuLogBox::SetFONTSIZE(double size) { fontPoints_ = size; makeFont(); changed(QStringLiteral("FontSize")); }
void SudokuLogBox::SetFontItalic(bool on) { fontItalic_ = on; makeFont(); changed(QStringLiteral("FontItalic")); }
void SudokuLogBox::SetFontUnderline(bool on) { fontUnderline_ = on; makeFont(); changed(QStringLiteral("FontUnderline")); }
void SudokuLogBox::SetFontBold(bool on) { fontBold_ = on; makeFont(); changed(QStringLiteral("FontBold")); }
void SudokuLogBox::SetFontName(const QString& name) { fontName_ = name; makeFont(); changed(QStringLiteral("FontName")); }
// Changes the saved number alone; TotalLines() still counts the stored lines.
void SudokuLogBox::SetTotalLines(int saved) { savedTotal_ = saved; changed(QStringLiteral("TotalLines")); }

void SudokuLogBox::AddItem(int colour, const QString& text)
{
    char prefix[8];
    // The prefix must be exactly two characters, since readers cut it off by position; a colour
    // outside 0 to 99 is stored as "00".
    std::snprintf(prefix, sizeof prefix, "%02d", colour < 0 || colour > 99 ? 0 : colour);
    lines_.push_back(prefix + text.toStdString());
    // The view keeps its distance from the newest line.
    if (TotalLines() > pageSize()) ++topLine_;
    DrawPage();
    if (TotalLines() <= pageSize()) {
        thumbVisible_ = false;
        track_->update();
    } else {
        UpdateThumb();
    }
}

void SudokuLogBox::Cls()
{
    lines_.clear();
    topLine_ = 1;
    thumbVisible_ = false;
    DrawPage();
    track_->update();
}

QString SudokuLogBox::Text(const QVariant& line) const
{
    const platform::CheckedNumber<int> n = platform::leadingNumberInRange<int>(line.toString().toStdString(), 1, TotalLines());
    if (!n) return QString();
    return QString::fromStdString(lines_[static_cast<std::size_t>(*n - 1)]);
}

QStringList SudokuLogBox::pageTexts() const
{
    QStringList out;
    for (int i = 1; i <= pageSize(); ++i) {
        const int n = topLine_ + i - 1;
        out.append(n >= 1 && n <= TotalLines() ? Text(n).mid(2) : QString());
    }
    return out;
}

double SudokuLogBox::trackHeight() const { return track_->height() * double(platform::kTwipsPerPixel); }

void SudokuLogBox::DrawPage() { page_->update(); }

void SudokuLogBox::UpdateThumb()
{
    thumbVisible_ = true;
    const double H = trackHeight(), h = ThumbHeight;
    const int span = TotalLines() - pageSize();
    // With a track of 3000, 26 lines and a page of 16, topLine_ 5 gives a ratio of 0.5 and a top
    // of 1500 - 204 = 1296. At topLine_ 1 the result 96 is less than the thumb's height, so 300 is
    // used; at 11 the top is held to 2796, the end of the track.
    const float ratio = span > 0 ? static_cast<float>(topLine_) / static_cast<float>(span) : 1.0f;
    double top = std::floor(H * ratio) - h;
    if (top < h) top = std::floor(ratio * H);
    if (top + h > H) top = H - h;
    thumbTop_ = top;
    track_->update();
}

void SudokuLogBox::scrollDown(int button)
{
    const int page = pageSize();
    // Stops once the last line is in view: 26 lines with a page of 16 stop at topLine_ 11, as 11 +
    // 16 passes 26.
    if (TotalLines() <= page || topLine_ + page > TotalLines()) return;
    topLine_ = button == 2 ? topLine_ + page - 1 : topLine_ + 1;
    DrawPage();
    UpdateThumb();
}

void SudokuLogBox::scrollUp(int button)
{
    const int page = pageSize();
    if (TotalLines() <= page || topLine_ == 1) return;
    if (button == 2) {
        topLine_ = topLine_ - page + 1;
        if (topLine_ <= 0) topLine_ = 1;
    } else {
        topLine_ -= 1;
    }
    DrawPage();
    UpdateThumb();
}

void SudokuLogBox::trackPressed(double y)
{
    if (TotalLines() <= pageSize()) return;
    // Where in the thumb the mouse took hold, in twips: a press at 1100 on a thumb at 1000 keeps
    // 100, which trackReleased() subtracts so that the thumb does not jump.
    grabOffset_ = static_cast<int>(platform::roundHalfEven(y - thumbTop_));
}

void SudokuLogBox::trackReleased(double y)
{
    const int page = pageSize();
    if (TotalLines() <= page) return;
    const double H = trackHeight(), h = ThumbHeight;
    // A position off the thumb drops the offset, and the thumb's top then goes to the mouse.
    if (y < thumbTop_ || y > thumbTop_ + h) grabOffset_ = 0;
    const double t = y - grabOffset_;
    if (t <= 0) {
        thumbTop_ = 0;
        topLine_ = 1;
    } else if (t + h > H) {
        thumbTop_ = H - h;
        topLine_ = TotalLines() - page + 1;
    } else {
        thumbTop_ = t;
        // The reverse of UpdateThumb(): with the same 3000, 26 and 16, a top of 1296 gives 10 *
        // 1500 / 3000 = 5, so topLine_ is 5 again.
        topLine_ = static_cast<int>(std::floor((TotalLines() - page) * (h + t) / H + 0.5));
    }
    DrawPage();
    track_->update();
}

bool SudokuLogBox::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && (watched == upBut_ || watched == dnBut_)) {
        const auto* me = static_cast<QMouseEvent*>(event);
        const int button = me->button() == Qt::RightButton ? 2 : 1;
        if (watched == dnBut_) scrollDown(button);
        else scrollUp(button);
    }
    // The event is passed on, so the button still gets its release.
    return QWidget::eventFilter(watched, event);
}

void SudokuLogBox::resizeEvent(QResizeEvent*) { ArrangeParts(); }

void SudokuLogBox::ArrangeParts()
{
    const int W = width(), Hc = height();
    const int bw = dnBut_->width(), bh = dnBut_->height();
    // At 15 twips a pixel the 60 twips are 4 pixels, by which the track starts under the up
    // button. In a height of 237 it runs from 15 to 218, where the down button begins and fills
    // the last 19.
    const int trackTop = bh - static_cast<int>(60 / double(platform::kTwipsPerPixel));
    page_->setGeometry(0, 0, std::max(0, W - bw - 1), Hc);
    const int trackH = std::max(0, Hc - 2 * bh + static_cast<int>(60 / double(platform::kTwipsPerPixel)));
    upBut_->move(W - bw, 0);
    track_->setGeometry(W - bw, trackTop, bw, trackH);
    dnBut_->move(W - bw, bh + trackH - static_cast<int>(60 / double(platform::kTwipsPerPixel)));
    // The thumb stays hidden until an added line or a button scroll works out its place for the
    // new height.
    thumbVisible_ = false;
    track_->update();
}

void SudokuLogBox::ReadProperties(const platform::PropertyBag& bag)
{
    linesPerPage_ = bag.read(QStringLiteral("LinesPerPage"), 0);
    backColor_ = bag.read(QStringLiteral("BackColor"), platform::sys::ButtonFace).toUInt();
    barColor_ = bag.read(QStringLiteral("barcolor"), 0).toUInt();
    // Goes through the setter because the buttons need their style sheet. The key this notes is
    // why changed_ is cleared at the end: loading does not count as a change.
    SetScrollColor(bag.read(QStringLiteral("ScrollColor"), 0).toUInt());
    fontName_ = bag.read(QStringLiteral("FontName"), QStringLiteral("Arial")).toString();
    fontPoints_ = bag.read(QStringLiteral("FontSize"), 9.0).toDouble();
    fontItalic_ = bag.read(QStringLiteral("FontItalic"), false).toBool();
    fontUnderline_ = bag.read(QStringLiteral("FontUnderline"), false).toBool();
    fontBold_ = bag.read(QStringLiteral("FontBold"), false).toBool();
    makeFont();
    ArrangeParts();
    savedTotal_ = bag.read(QStringLiteral("TotalLines"), 0).toInt();
    changed_.clear();
}

void SudokuLogBox::WriteProperties(platform::PropertyBag& bag) const
{
    // The third arguments repeat the defaults of ReadProperties(); the two lists must stay the
    // same.
    bag.write(QStringLiteral("LinesPerPage"), linesPerPage_, 0);
    bag.write(QStringLiteral("BackColor"), backColor_, platform::sys::ButtonFace);
    bag.write(QStringLiteral("barcolor"), barColor_, 0u);
    bag.write(QStringLiteral("ScrollColor"), scrollColor_, 0u);
    bag.write(QStringLiteral("FontName"), fontName_, QStringLiteral("Arial"));
    bag.write(QStringLiteral("FontSize"), fontPoints_, 9.0);
    bag.write(QStringLiteral("FontItalic"), fontItalic_, false);
    bag.write(QStringLiteral("FontUnderline"), fontUnderline_, false);
    bag.write(QStringLiteral("FontBold"), fontBold_, false);
    bag.write(QStringLiteral("TotalLines"), savedTotal_, 0);
}
