/*
 * Puts the puzzle on screen: a board with movable pieces, a menu window with buttons and the
 * target preview, a page of thumbnails and a print page. The board view shows a finished picture
 * and passes mouse and key input on as signals; the board window turns these into changes of one
 * shared TangramBoard and draws the whole picture anew. load() has to succeed before anything else
 * is used, as it creates the model and the menu window. After a successful removal or append the
 * shapes file is read again, so the targets follow what is on disk.
 */
#include "games/puzzles/tangrams/TangramWindows.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/common/AboutForm.h"
#include "controls/common/AskFileName.h"
#include "controls/common/HelpForm.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/printer.h"
#include "platform/qt_text.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/units.h"
#include "platform/window_place.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <ctime>

using namespace tangram;

namespace {

const QString kTitle = QStringLiteral("Tangrams");
// Red, green and blue are equal in this grey, so it reads the same in the 0x00BBGGRR order of
// Colour and in the QColor(192, 192, 192) used for the Qt backgrounds.
constexpr Colour kBoardBack = 0xC0C0C0;  // light grey board
constexpr Colour kMenuBack = 0xC0C0C0;
// At 15 twips a pixel, 3500 / 15 is 233 with the fraction dropped, and 3600 / 15 is 240.
constexpr int kPreviewW = 233;           // 3500 x 3600 twips
constexpr int kPreviewH = 240;

using platform::qs;
using platform::ss;

platform::Random& rng()
{
    // Made at the first call and kept until the program ends, so all random choices in these
    // windows draw on one generator.
    static platform::Random r;
    return r;
}

// A uniform tangram 1..count, after mixing the clock into the generator.
int randomTangram(int count)
{
    // With nothing to choose from the answer is 0, the number that stands for no current tangram.
    if (count < 1)
        return 0;
    // The remainder keeps the seed within the number of seconds in a day.
    rng().seed(static_cast<double>(std::time(nullptr) % 86400));
    // A draw of 0.5 with 10 tangrams gives 5 after the cut and 6 after the + 1. The clamp holds
    // the result in range even for a draw of exactly 1.
    return std::clamp(static_cast<int>(rng().next() * count) + 1, 1, count);
}

// A page of shapes (thumbnails or print page) drawn from the targets. With
// `centred` each shape stands in the middle of its cell, inside the cell's
// lines and clear of its number, made smaller than `scale` when it would not
// fit whole.
QImage drawPage(const TangramBoard& m, int width, int height, int rows, int cols, double scale, double stepX,
                double stepY, int frame, int first, Colour fill, Colour outline, bool numbers, bool centred = false)
{
    ColourImage img(width, height, kMenuBack);
    std::vector<std::pair<QPoint, int>> labels;
    // `first` is the number of tangrams skipped, not a tangram number: 0 starts the page with
    // tangram 1, and 8 with tangram 9. k is raised before use and stays 1-based, hence the k - 1
    // for the vector.
    int k = first;
    for (int row = 1; row <= rows; ++row) {
        for (int col = 1; col <= cols; ++col) {
            ++k;
            // Leaves both loops at once when the tangrams run out before the cells do. The picture
            // and the labels gathered so far are still finished at `done`.
            if (k > m.tangramCount())
                goto done;
            const Target& t = m.targets()[static_cast<std::size_t>(k - 1)];
            img.box((col - 1) * frame, 0, col * frame, row * frame, paletteColour(15));
            img.box((col - 1) * frame + 8, 8, col * frame + 8, row * frame + 8, paletteColour(8));
            double s = scale, left = (col - 1) * stepX + 7, top = (row - 1) * stepY + 7, fromX = 0, fromY = 0;
            if (centred) {
                // The box is taken over the four points that are drawn later, with the same offset
                // of 1 as there; a different set of points here would put the shape off its
                // middle. The start values are far outside any board, so the first point replaces
                // them.
                double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
                for (int p = 0; p < kPieces; ++p) {
                    const Outline& o = m.geometry().at(p, t.orient[p]);
                    for (int j = 0; j < 4; ++j) {
                        minX = std::min(minX, 1.0 + t.x[p] + o.points[j].x);
                        maxX = std::max(maxX, 1.0 + t.x[p] + o.points[j].x);
                        minY = std::min(minY, 1.0 + t.y[p] + o.points[j].y);
                        maxY = std::max(maxY, 1.0 + t.y[p] + o.points[j].y);
                    }
                }
                // Inside the cell's shaded lines (8 px in) with a margin, and
                // above the number in its lower right corner.
                constexpr int kInset = 8 + 8, kNumberRoom = 16;
                // For a cell of 144 px this leaves 144 - 16 - 8 = 120 px across and 144 - 16 - 16
                // = 112 px down.
                const double roomW = frame - kInset - 8, roomH = frame - kInset - kNumberRoom;
                // A shape 300 px wide and 200 px high in that cell gets min(0.54, 120 / 300, 112 /
                // 200) = 0.4 when the asked scale is 0.54. The lower bound of 1 on the extents
                // keeps the division away from zero.
                s = std::min({scale, roomW / std::max(1.0, maxX - minX), roomH / std::max(1.0, maxY - minY)});
                // Half of the room left over goes before the shape. In the example the width is
                // used up, while the height takes 80 of 112 px and the shape starts 16 px lower.
                left = (col - 1) * frame + kInset + (roomW - (maxX - minX) * s) / 2;
                top = (row - 1) * frame + kInset + (roomH - (maxY - minY) * s) / 2;
                // Takes the shape's own place on the board out of the sums below, so its smallest
                // corner lands on left and top. Without centring both stay 0, and the shape keeps
                // its offset within the cell.
                fromX = minX;
                fromY = minY;
            }
            for (int p = 0; p < kPieces; ++p) {
                const Outline& o = m.geometry().at(p, t.orient[p]);
                std::array<Pt, 5> pts;
                for (int j = 0; j < 5; ++j) {
                    // The scaled place depends on the board coordinate alone, not on the piece, so
                    // corners that two pieces share on the board fall on the same pixel and no gap
                    // opens between them.
                    const double x = std::floor((1 + t.x[p] + o.points[j].x - fromX) * s);
                    const double y = std::floor((1 + t.y[p] + o.points[j].y - fromY) * s);
                    pts[j] = {static_cast<int>(std::lround(left + x)), static_cast<int>(std::lround(top + y))};
                }
                img.polygon(pts.data(), 4, fill, outline);
            }
            if (numbers)
                labels.push_back({QPoint(col * frame - 27, row * frame - 13), k});
        }
    }
done:
    QImage out = toQImage(img);
    // Numbers are painted after the conversion because ColourImage draws no text. drawText takes
    // the baseline, so the ascent is added to have the stored point mean the top of the text.
    if (!labels.empty()) {
        QPainter painter(&out);
        painter.setFont(platform::screenFont(QStringLiteral("MS Sans Serif"), 8.25, false, false));
        painter.setPen(Qt::black);
        for (const auto& [at, n] : labels)
            painter.drawText(at + QPoint(0, painter.fontMetrics().ascent()), QStringLiteral(" ") + QString::number(n));
    }
    return out;
}

// The pictures on the menu buttons, drawn here.
QImage buttonPicture(MenuCommand command)
{
    QImage img(30, 30, QImage::Format_RGB32);
    img.fill(QColor(192, 192, 192));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(Qt::black);
    // x is the tip and dir the way it points: tri(19, 1) has its tip at 19 and its base at 11,
    // while tri(11, -1) has its tip at 11 and its base at 19.
    auto tri = [&](double x, double dir) {
        QPolygonF poly;
        poly << QPointF(x, 15) << QPointF(x - 8 * dir, 8) << QPointF(x - 8 * dir, 22);
        p.drawPolygon(poly);
    };
    if (command == MenuCommand::First) {
        p.drawRect(QRectF(6, 8, 2, 14));
        tri(9, -1);
        tri(17, -1);
    } else if (command == MenuCommand::Previous) {
        tri(11, -1);
    } else if (command == MenuCommand::Next) {
        tri(19, 1);
    } else if (command == MenuCommand::Last) {
        p.drawRect(QRectF(22, 8, 2, 14));
        tri(13, 1);
        tri(21, 1);
    } else if (command == MenuCommand::Random) {
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(5, 5, 20, 20), 3, 3);
        p.setBrush(Qt::black);
        for (QPointF d : {QPointF(10, 10), QPointF(15, 15), QPointF(20, 20)})
            p.drawEllipse(d, 1.8, 1.8);
    } else if (command == MenuCommand::ViewAll) {
        p.setBrush(Qt::NoBrush);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                p.drawRect(QRectF(5 + 7 * c, 5 + 7 * r, 5, 5));
    } else if (command == MenuCommand::RemoveTangram || command == MenuCommand::AppendTangram) {
        QPolygonF poly;
        poly << QPointF(4, 24) << QPointF(20, 24) << QPointF(4, 8);
        p.drawPolygon(poly);
        // Both pictures share the triangle and the level bar, a minus sign in red; for appending,
        // the upright stroke below makes it a plus in green.
        p.setPen(QPen(command == MenuCommand::RemoveTangram ? Qt::red : Qt::darkGreen, 3));
        p.drawLine(QPointF(16, 9), QPointF(27, 9));
        if (command == MenuCommand::AppendTangram)
            p.drawLine(QPointF(21.5, 3.5), QPointF(21.5, 14.5));
    } else if (command == MenuCommand::Reset) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 2.5));
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // The arc runs from 60 to 340 degrees, and the arrow head drawn next sits at its 60 degree
        // end.
        p.drawArc(QRectF(7, 7, 16, 16), 60 * 16, 280 * 16);
        p.setBrush(Qt::black);
        QPolygonF head;
        head << QPointF(19, 3) << QPointF(24, 9) << QPointF(16, 10);
        p.drawPolygon(head);
    } else if (command == MenuCommand::Copy) {
        p.drawRect(QRectF(5, 5, 12, 12));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(12, 12, 12, 12));
    } else if (command == MenuCommand::NormalPlay || command == MenuCommand::EasyPlay || command == MenuCommand::VeryEasyPlay) {
        // The picture hints at the play mode: one colour for normal, one piece set apart for easy,
        // and three different colours for very easy.
        const QColor a = command == MenuCommand::VeryEasyPlay ? QColor(255, 0, 255) : Qt::black;
        const QColor b = command == MenuCommand::NormalPlay ? Qt::black : (command == MenuCommand::EasyPlay ? QColor(0, 128, 128) : QColor(255, 255, 0));
        const QColor c = command == MenuCommand::VeryEasyPlay ? QColor(0, 128, 0) : Qt::black;
        p.setPen(QPen(QColor(192, 192, 192), 1));
        p.setBrush(a);
        p.drawPolygon(QPolygonF() << QPointF(3, 4) << QPointF(27, 4) << QPointF(15, 16));
        p.setBrush(b);
        p.drawPolygon(QPolygonF() << QPointF(3, 6) << QPointF(3, 27) << QPointF(13.5, 16.5));
        p.setBrush(c);
        p.drawPolygon(QPolygonF() << QPointF(27, 6) << QPointF(27, 27) << QPointF(16.5, 16.5));
    } else if (command == MenuCommand::Sound) {
        QPolygonF poly;
        poly << QPointF(5, 12) << QPointF(10, 12) << QPointF(16, 6) << QPointF(16, 24) << QPointF(10, 18)
             << QPointF(5, 18);
        p.drawPolygon(poly);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(12, 9, 8, 12), -50 * 16, 100 * 16);
        p.drawArc(QRectF(12, 5, 14, 20), -50 * 16, 100 * 16);
    }
    return img;
}

// `index` is the button's slot in buttons_ and has to be unique; runCommand also names slots 14,
// 15 and 16 directly. `frame` has to equal a caption in the menu window's constructor, where it is
// the key that finds the group box.
struct ButtonSpec {
    int index;
    MenuCommand command;
    const char* tip; // also the button's "Tag"
    const char* frame;
};

// Index, command and tip of each menu button, by frame.
constexpr ButtonSpec kButtons[] = {
    {6, MenuCommand::First, "First", "Select"},
    {7, MenuCommand::Previous, "Left", "Select"},
    {8, MenuCommand::Next, "Right", "Select"},
    {9, MenuCommand::Last, "Last", "Select"},
    {10, MenuCommand::Random, "Random", "Select"},
    {0, MenuCommand::ViewAll, "View All", "Select"},
    {2, MenuCommand::RemoveTangram, "Remove existing Tangram", "Shape"},
    {3, MenuCommand::AppendTangram, "Append existing Tangram", "Shape"},
    {4, MenuCommand::Reset, "Reset", "Shape"},
    {5, MenuCommand::Copy, "Copy", "Shape"},
    {14, MenuCommand::NormalPlay, "Normal", "Play difficulty"},
    {15, MenuCommand::EasyPlay, "Easy", "Play difficulty"},
    {16, MenuCommand::VeryEasyPlay, "Very easy", "Play difficulty"},
    {11, MenuCommand::Sound, "Sound", "Sound"},
};

} // namespace

QImage toQImage(const ColourImage& image)
{
    QImage out(image.width(), image.height(), QImage::Format_RGB32);
    const std::size_t width = static_cast<std::size_t>(image.width());
    const Colour* row = image.pixels().data();
    // Row by row through plain pointers, so the compiler can do many pixels a
    // step: three boards are turned at every start.
    for (int y = 0; y < image.height(); ++y, row += width) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (std::size_t x = 0; x < width; ++x) {
            // For example 0x00FF8000, full blue with half green, becomes 0xFF0080FF. Green stays
            // where it is, and the top byte is set to full.
            const Colour c = row[x];
            // 0x00BBGGRR becomes 0xFFRRGGBB: red and blue change places.
            line[x] = 0xFF000000u | ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
        }
    }
    return out;
}

// ---- BoardView -------------------------------------------------------------

BoardView::BoardView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));
    setFixedSize(kBoardWidth, kBoardHeight);
    setFocusPolicy(Qt::StrongFocus);
    // Moves then arrive while a mouse button is held down, which is all that dragging needs.
    setMouseTracking(false);
}

void BoardView::setPicture(const QImage& image, std::optional<std::array<Pt, 5>> frame)
{
    // The view keeps its own image. The drag frame is painted on that one, and Qt separates shared
    // image data on writing, so the caller's picture stays as it was.
    image_ = image;
    if (frame) {
        QPainter p(&image_);
        p.setPen(Qt::white);
        QPolygon poly;
        for (int j = 0; j < 4; ++j)
            poly << QPoint((*frame)[j].x, (*frame)[j].y);
        p.drawPolygon(poly);
    }
    update();
}

// QWidget::event would spend Tab on focus travel before keyPressEvent could see it, so the key is
// caught one step earlier. Returning true marks it as handled. Shift+Tab arrives as a different
// key, Key_Backtab, and is left to Qt.
bool BoardView::event(QEvent* e)
{
    // Tab turns the selected piece rather than moving the focus.
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Tab) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    return QWidget::event(e);
}

void BoardView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, image_);
}

void BoardView::mousePressEvent(QMouseEvent* e)
{
    // The picture is painted at (0, 0) without scaling, so a widget position is also a board pixel
    // and the receiver can test pieces with it directly.
    emit pressed(e->button(), e->position().toPoint());
}

void BoardView::mouseMoveEvent(QMouseEvent* e)
{
    emit moved(e->position().toPoint());
}

void BoardView::mouseReleaseEvent(QMouseEvent* e)
{
    emit released(e->button(), e->position().toPoint());
}

void BoardView::keyPressEvent(QKeyEvent* e)
{
    emit keyPressed(e->key(), e->modifiers());
}

// ---- TangramBoardWindow --------------------------------------------------------------

TangramBoardWindow::TangramBoardWindow(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(kTitle);
    board_ = new BoardView(this);
    board_->move(0, 0);
    pStandard_ = new QLabel(this);
    pStandard_->setObjectName(QStringLiteral("PStandard"));
    pStandard_->setAlignment(Qt::AlignCenter);
    pStandard_->setGeometry(0, kBoardHeight, kBoardWidth, 20);
    setFixedSize(kBoardWidth, kBoardHeight + 20);
    connect(board_, &BoardView::pressed, this, &TangramBoardWindow::onPressed);
    connect(board_, &BoardView::moved, this, &TangramBoardWindow::onMoved);
    connect(board_, &BoardView::released, this, &TangramBoardWindow::onReleased);
    connect(board_, &BoardView::keyPressed, this, &TangramBoardWindow::onKey);
}

TangramBoardWindow::~TangramBoardWindow() = default;

void TangramBoardWindow::message(const QString& text, const QString& title)
{
    platform::msgBox(text, platform::MsgButtons::Ok, title, platform::MsgIcon::None, 1, this);
}

void TangramBoardWindow::playsound(const QString& name)
{
    // `name` comes without folder or ending. appFolder_ is set at the start of load() and ends in
    // a separator, so the parts can simply be joined.
    if (soundOn_)
        platform::Sound::play(appFolder_ + name + QStringLiteral(".wav"));
}

// Runs once, before the window is shown. False comes back after a message, when no usable shapes
// file or no readable piece geometry was found; model_ and menuWindow_ are then still unset.
// Trouble with the settings alone does not stop the start.
bool TangramBoardWindow::load()
{
    appFolder_ = qs(platform::withSlash(platform::programFolder().string()));
    const platform::OwnFile cfg(platform::programFolder(), "Tangrams.cfg");
    const platform::OwnFileRead found = cfg.read();
    const std::vector<std::string> lines = found.whole() ? platform::splitTextLines(found.bytes) : std::vector<std::string>{};
    std::string problem = found.whole() ? settingsProblem(lines) : found.reason;
    Settings settings;
    // Damaged settings are moved aside and the defaults stay in force. When the move fails,
    // settingsBlocked_ remains true, and neither the rewrite below nor writeSettings touches the
    // file.
    if (!problem.empty()) {
        cfg.damaged();
        // Kept aside before anything is written in its place; the defaults go on.
        settingsBlocked_ = !platform::setDamagedFileAside(cfg.path(), qs(problem), QStringLiteral("Tangrams"), this);
    } else {
        settings = parseSettings(lines);
    }
    // Missing, empty or set aside: made anew with the defaults.
    if (!settingsBlocked_ && (lines.empty() || !problem.empty()))
        tellSettingsNotWritten(platform::writeFileAtomic(cfg.path(),
                                                         platform::joinTextLines({Settings{}.shapesName, "-1,-1,-1,-1"})));
    // The shapes file is a data file of the program folder, named by its base name.
    const std::optional<std::filesystem::path> named = platform::dataFileNamed(platform::programFolder(), settings.shapesName);
    shapesPath_ = appFolder_ + qs(platform::nameOf(settings.shapesName));
    const QString shown = appFolder_ + qs(platform::printableText(platform::nameOf(settings.shapesName), 80));
    if (!named || fileLength(*named) == 0) {
        const QString what = shapesFileProblem(named, platform::findFile(platform::programFolder(), platform::nameOf(settings.shapesName)));
        const QString fallback = appFolder_ + QStringLiteral("TANGRAM.tan");
        // The standard file steps in when another name was remembered and the standard file has
        // content. If the standard file is itself the one in trouble, there is nothing left to
        // fall back on.
        if (settings.shapesName != "TANGRAM.tan" && fileLength(ss(fallback)) > 0) {
            // A file opened elsewhere is remembered by name only: play on with ours.
            message(QStringLiteral("Tangram shapes file ") + what + QStringLiteral(":\r\n") + shown
                    + QStringLiteral("\r\nThe shapes file TANGRAM.tan is used instead."));
            shapesPath_ = fallback;
        } else {
            message(QStringLiteral("Tangram shapes file ") + what + QStringLiteral(":\r\n") + shown);
            return false;
        }
    }
    pStandard_->setText(QStringLiteral("Play difficulty: NORMAL"));
    const std::filesystem::path shapesFile = ss(shapesPath_);
    const auto shapeLines =
        platform::readLines(platform::findFile(shapesFile.parent_path(), shapesFile.filename().string()));
    // Lines that could not be read are passed on as an empty list, so readGeometry words the
    // refusal: 63 lines needed, 0 there.
    const GeometryRead geo = readGeometry(shapeLines ? *shapeLines : std::vector<std::string>{});
    if (!geo.geometry) {
        message(QStringLiteral("The pieces cannot be read from the shapes file:\r\n") + shapesPath_
                + QStringLiteral("\r\n") + qs(geo.error));
        return false;
    }
    model_ = std::make_unique<TangramBoard>(*geo.geometry);
    model_->setBackColour(kBoardBack);
    model_->setOrigin(10, 10);
    // Has to exist before drawTarget, which hands the preview to it.
    menuWindow_ = std::make_unique<TangramMenuWindow>(this);
    // The targets go in before the random choice, because that choice needs their count.
    readShapesFile(shapesPath_);
    model_->setCurrentTangram(randomTangram(model_->tangramCount()));
    // The board is drawn once, after the orientations are checked.
    drawTarget(false);
    // Comes after drawTarget, which clears the orientation checks as its first step; checks made
    // earlier would be lost.
    model_->checkAllOrientations();
    model_->markUnsolved();
    drawAllPieces();

    // -1 in the first place stands for positions never saved, as in the default file. Entries 0
    // and 1 belong to the menu window, 2 and 3 to the board, the same order writeSettings uses.
    if (settings.places[0] != -1) {
        // Cut toward zero, as the places were always read.
        const auto at = [&](int i) { return static_cast<int>(platform::twipsToPixels(settings.places[static_cast<std::size_t>(i)])); };
        menuWindow_->move(QPoint(at(0), at(1)));
        move(QPoint(at(2), at(3)));
        // Places written on another screen layout: back onto a screen.
        for (QWidget* w : {static_cast<QWidget*>(menuWindow_.get()), static_cast<QWidget*>(this)}) {
            // The point tested lies 20 px inside the window's corner. A corner just off the edge
            // therefore still counts as on screen, and a window whose point lies on no screen goes
            // to the primary one.
            if (!QGuiApplication::screenAt(w->pos() + QPoint(20, 20)) && QGuiApplication::primaryScreen())
                w->move(QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(20, 20));
        }
    } else if (QGuiApplication::primaryScreen()) {
        // First start: the board stands 40 px in from the corner of the free area, with the menu
        // window beside it after a gap of 24 px.
        const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
        move(avail.topLeft() + QPoint(40, 40));
        menuWindow_->move(avail.topLeft() + QPoint(40 + width() + 24, 40));
    }
    return true;
}

void TangramBoardWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // The menu window comes up with the board, once the board is there to
    // be its parent.
    if (menuWindow_ && !menuShown_) {
        // Set at the first show, so showing the board again later does not bring the menu window
        // up a second time.
        menuShown_ = true;
        menuWindow_->show();
    }
}

bool TangramBoardWindow::readShapesFile(const QString& path)
{
    // The targets are replaced after a successful read. On a refusal the user is told and the
    // model keeps the targets it had, so callers can carry on with the former file.
    const ShapesRead read = readShapes(ss(path));
    if (!read.ok) {
        if (read.error == kTooMany)
            message(qs(read.error), QString());
        else
            message(QStringLiteral("The shapes file cannot be used:\r\n") + path + QStringLiteral("\r\n")
                    + qs(read.error));
        return false;
    }
    model_->setTargets(read.targets);
    return true;
}

void TangramBoardWindow::drawAllPieces()
{
    // Before load() has made the model there is nothing to draw.
    if (!model_)
        return;
    ColourImage img(kBoardWidth, kBoardHeight, kBoardBack);
    model_->drawBoard(img);
    std::optional<std::array<Pt, 5>> frame;
    // During a drag the model still holds the old place. The frame is a copy of the piece's
    // outline moved by the way the mouse has gone: from (100, 100) to (130, 90) it stands 30 px
    // right and 10 px up.
    if (dragPiece_ >= 0 && dragStarted_) {
        auto pts = model_->placed(dragPiece_);
        for (Pt& q : pts)
            q = {q.x + lastMove_.x() - firstMove_.x(), q.y + lastMove_.y() - firstMove_.y()};
        frame = pts;
    }
    board_->setPicture(toQImage(img), frame);
}

void TangramBoardWindow::resetPieces()
{
    playsound(QStringLiteral("whoosh1"));
    model_->resetPieces();
    drawAllPieces();
}

void TangramBoardWindow::showSolution()
{
    playsound(QStringLiteral("whoosh1"));
    model_->showSolution();
    drawAllPieces();
}

// Rebuilds the preview, its caption and the window title for the current tangram. Orientation
// checks are cleared here and made again for easy play only, so callers that need them in other
// modes call checkAllOrientations afterwards.
void TangramBoardWindow::drawTarget(bool drawBoard)
{
    TangramBoard& m = *model_;
    m.clearOrientationChecks();
    QImage preview(kPreviewW, kPreviewH, QImage::Format_RGB32);
    preview.fill(QColor(192, 192, 192));
    if (const Target* t = m.current()) {
        // Twice the preview's size, so that a shape larger than the preview is drawn in full and
        // measured before it is centred.
        ColourImage img(kPreviewW * 2, kPreviewH * 2, kMenuBack);
        int maxX = 0, maxY = 0;
        for (int p = 0; p < kPieces; ++p) {
            const auto pts = m.placedAt(p, 5 + t->x[p], 14 + t->y[p], t->orient[p]);
            for (Pt q : pts) {
                maxX = std::max(maxX, q.x);
                maxY = std::max(maxY, q.y);
            }
            // Fill and outline get the same colour, so the seams between pieces vanish into one
            // silhouette. In very easy play each piece has its own colour and the solution shows.
            const Colour c = m.difficulty() == Difficulty::VeryEasy ? hitColour(p) : paletteColour(0);
            img.polygon(pts.data(), 4, c, c);
        }
        // A shape reaching to x = 183 is moved by (233 - 183) / 2 = 25 px. A shape wider than the
        // preview gets a negative offset and loses part of both sides.
        const int offX = (kPreviewW - maxX) / 2, offY = (kPreviewH - maxY) / 2;
        QPainter painter(&preview);
        painter.drawImage(QPoint(offX, offY), toQImage(img));
    }
    menuWindow_->showTarget(preview, QStringLiteral("Tangram (") + QString::number(m.currentTangram())
                                         + QStringLiteral(" of ") + QString::number(m.tangramCount())
                                         + QStringLiteral(")"));
    setWindowTitle(QStringLiteral("File: ") + shapesPath_);
    if (m.difficulty() == Difficulty::Easy)
        m.checkAllOrientations();
    m.markUnsolved();
    if (drawBoard)
        drawAllPieces();
}

void TangramBoardWindow::afterChange(bool solvedNow)
{
    if (solvedNow)
        solvedSequence();
}

// Shared by the right mouse button and Tab. While the solution is shown the checks are left out,
// so a turn then cannot count as solving the puzzle.
void TangramBoardWindow::turnPiece(int p)
{
    TangramBoard& m = *model_;
    m.turn(p);
    m.raise(p);
    bool solvedNow = false;
    if (!m.solutionShown()) {
        m.markUnsolved();
        solvedNow = m.checkOrientation(p);
    }
    // Painted before the sound and before any congratulation, so the turned piece is on the board
    // when the message appears.
    drawAllPieces();
    playsound(QStringLiteral("Click"));
    afterChange(solvedNow);
}

// Shows the finished shape, congratulates, puts the pieces back and moves on to the next tangram.
// The pieces are reset before the new target is checked, so the old solution is not measured
// against the new shape.
void TangramBoardWindow::solvedSequence()
{
    TangramBoard& m = *model_;
    ColourImage img(kBoardWidth, kBoardHeight, kBoardBack);
    m.drawSolved(img);
    board_->setPicture(toQImage(img));
    // The message box runs its own event loop. Until the next tangram is set up, the disabled
    // board takes no mouse or key input that could change the pieces.
    board_->setEnabled(false);
    playsound(QStringLiteral("clap4"));
    message(QStringLiteral("You got it - congratulations"));
    m.resetPieces();
    playsound(QStringLiteral("whoosh1"));
    // After the last tangram it starts over: with 10 tangrams, 10 becomes 11 and then 1. With none
    // loaded the number goes back to 0.
    m.setCurrentTangram(m.currentTangram() + 1);
    if (m.currentTangram() > m.tangramCount())
        m.setCurrentTangram(m.tangramCount() > 0 ? 1 : 0);
    drawTarget();
    m.checkAllOrientations();
    m.markUnsolved();
    drawAllPieces();
    board_->setEnabled(true);
    // A disabled widget gives up the keyboard focus, so it is handed back for Tab and the arrow
    // keys.
    board_->setFocus();
}

void TangramBoardWindow::onPressed(Qt::MouseButton button, QPoint at)
{
    TangramBoard& m = *model_;
    // A right click in the middle of a drag is ignored; going on would reset the drag state below
    // while the left button is still held.
    if (button == Qt::RightButton && dragPiece_ != -1)
        return;
    dragPiece_ = -1;
    dragStarted_ = false;
    const int p = m.pieceAt(at.x(), at.y());
    if (p < 0)
        return;
    if (button == Qt::LeftButton) {
        dragPiece_ = p;
        // Kept so that onReleased can tell a plain click from a drag.
        downAt_ = at;
    } else if (button == Qt::RightButton) {
        turnPiece(p);
    }
    // Other buttons pick nothing: no drag follows them.
}

void TangramBoardWindow::onMoved(QPoint at)
{
    if (dragPiece_ < 0)
        return;
    // A drag begins with the first move, not with the press. That first position is the anchor for
    // the frame and for the final drop, so both must be measured from firstMove_.
    if (!dragStarted_) {
        dragStarted_ = true;
        firstMove_ = at;
        // The piece stays marked as active for the length of the drag; each way out of onReleased
        // sets the mark back to -1.
        model_->setActivePiece(dragPiece_);
    }
    lastMove_ = at;
    drawAllPieces();
}

void TangramBoardWindow::onReleased(Qt::MouseButton, QPoint at)
{
    TangramBoard& m = *model_;
    // Released where it was pressed, with no move between: a click, which selects the piece under
    // the pointer for the keyboard. A click beside the pieces leaves the selection as it was.
    if (at == downAt_ && !dragStarted_) {
        const int p = m.pieceAt(at.x(), at.y());
        dragPiece_ = -1;
        m.setActivePiece(-1);
        if (p >= 0)
            selected_ = p;
        return;
    }
    if (dragPiece_ < 0 || !dragStarted_) {
        dragPiece_ = -1;
        m.setActivePiece(-1);
        return;
    }
    // The number is saved before the drag state is cleared. With dragPiece_ at -1 the redraw below
    // shows no frame any more.
    const int p = dragPiece_;
    dragPiece_ = -1;
    dragStarted_ = false;
    m.setActivePiece(-1);
    // A piece at x = 100, first moved at 210 and let go at 245, goes to 135.
    const int x = m.pieceX()[p] + at.x() - firstMove_.x();
    const int y = m.pieceY()[p] + at.y() - firstMove_.y();
    const bool refused = dropRefused(x, y, m.outlineOf(p));
    // A refused drop leaves the piece at its old place, yet it is still raised and selected, and
    // the checks and the redraw run as for any other drop.
    if (!refused) {
        m.placePiece(p, x, y);
    }
    m.raise(p);
    selected_ = p;
    m.markUnsolved();
    if (!m.solutionShown())
        m.checkAllOrientations();
    drawAllPieces();
    // Tested after painting, so the last piece is seen in place first. A solved board gets its own
    // sounds instead of the slide or error sound.
    if (m.solved())
        solvedSequence();
    else
        playsound(refused ? QStringLiteral("Error") : QStringLiteral("Slide"));
}

void TangramBoardWindow::onKey(int key, Qt::KeyboardModifiers modifiers)
{
    if (key == Qt::Key_Tab) {
        turnPiece(selected_);
        return;
    }
    // Drops flags such as the keypad one, which would make the exact comparisons with Shift and
    // Ctrl below fail for keypad keys.
    const Qt::KeyboardModifiers mods = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool pad = modifiers & Qt::KeypadModifier;
    // Shift alone gives steps of 5 px. With Ctrl and Shift together neither exact comparison
    // holds, so the selected piece alone moves, by 1 px.
    const int step = mods == Qt::ShiftModifier ? 5 : 1;
    int dx = 0, dy = 0;
    if (key == Qt::Key_Left || (pad && key == Qt::Key_4))
        dx = -step;
    else if (key == Qt::Key_Right || (pad && key == Qt::Key_6))
        dx = step;
    else if (key == Qt::Key_Down || (pad && key == Qt::Key_2))
        dy = step;
    else if (key == Qt::Key_Up || (pad && key == Qt::Key_8))
        dy = -step;
    else
        return;
    TangramBoard& m = *model_;
    for (int p = 0; p < kPieces; ++p) {
        // Ctrl shifts all pieces by the same amount and so keeps the figure together.
        if (mods == Qt::ControlModifier || p == selected_) {
            m.placePiece(p, m.pieceX()[p] + dx, m.pieceY()[p] + dy);
        }
    }
    drawAllPieces();
}

void TangramBoardWindow::openTangramFile()
{
    playsound(QStringLiteral("click2"));
    QString folder = appFolder_;
    const QString path = AskFileName(this, 0, kTitle, QStringLiteral("Tangram files|*.tan|"),
                                     QStringLiteral("*.tan"), folder);
    // Getting the bare pattern back means that no file was chosen, the same as an empty answer.
    if (path.isEmpty() || path == QStringLiteral("*.tan"))
        return;
    board_->setEnabled(false);
    playsound(QStringLiteral("shsh-dot"));
    // The path is taken over after a successful read. A refused file leaves shapesPath_, the
    // targets and the current tangram as they were, so later removals and appends still go to the
    // former file.
    if (readShapesFile(path)) {
        shapesPath_ = path;
        model_->setCurrentTangram(randomTangram(model_->tangramCount()));
        model_->setSolutionShown(false);
        drawTarget();
        model_->checkAllOrientations();
        model_->markUnsolved();
    }
    board_->setEnabled(true);
}

void TangramBoardWindow::removeTangram()
{
    TangramBoard& m = *model_;
    if (m.tangramCount() == 0 || m.currentTangram() < 1)
        return;
    if (platform::msgBox(QStringLiteral("Remove this Tangram ( ") + QString::number(m.currentTangram())
                             + QStringLiteral(") ?"),
                         platform::MsgButtons::YesNo, kTitle, platform::MsgIcon::None, 1, this)
        != platform::MsgResult::Yes)
        return;
    std::string error;
    // The file is changed first and the model follows by reading it again. If the write fails, the
    // tangram stays both on disk and on screen.
    if (!removeShown(ss(shapesPath_), m.currentTangram(), &error)) {
        message(QStringLiteral("The tangram was not removed: the shapes file\r\n") + shapesPath_
                + QStringLiteral("\r\n") + qs(error));
        return;
    }
    // When the last one goes, the number steps back: 10 of 10 becomes 9, and 1 of 1 becomes 0.
    // This has to happen before the file is read again, while the count is still the old one.
    if (m.tangramCount() == m.currentTangram())
        m.setCurrentTangram(m.currentTangram() - 1);
    readShapesFile(shapesPath_);
    drawTarget();
    m.checkAllOrientations();
    m.markUnsolved();
    drawAllPieces();
}

void TangramBoardWindow::saveTangramFileAs()
{
    playsound(QStringLiteral("click2"));
    QString folder = appFolder_;
    const QString path = AskFileName(this, 1, kTitle, QStringLiteral("*.tan|*.tan|"), QStringLiteral("*.tan"), folder);
    if (path.isEmpty())
        return;
    const QFileInfo target(path);
    const auto real = platform::findFile(ss(target.absolutePath()), ss(target.fileName()));
    const auto loaded = platform::findFile(std::filesystem::path(ss(shapesPath_)).parent_path(),
                                           ss(QFileInfo(shapesPath_).fileName()));
    // An absent or empty file raises no question; from one byte on, both the test for the loaded
    // file and the overwrite question apply.
    if (fileLength(ss(path)) >= 1) {
        std::error_code ec;
        // Two tests, because the loaded file can be named in two ways: by the same path in other
        // letter case, or by a different path to the same file. The error code form of
        // equivalent() reports trouble without throwing.
        if (platform::equalsNoCase(ss(path), ss(shapesPath_)) || std::filesystem::equivalent(real, loaded, ec)) {
            platform::msgBox(QStringLiteral("file:") + shapesPath_
                                 + QStringLiteral("\r\nalready loaded and saved, use another filename to save as"),
                             platform::MsgButtons::Ok, QString(), platform::MsgIcon::None, 1, this);
            return;
        }
        if (platform::msgBox(path + QStringLiteral("\r\n file already exists, overwrite?"), platform::MsgButtons::YesNo,
                             kTitle, platform::MsgIcon::Exclamation, 2, this)
            != platform::MsgResult::Yes)
            return;
    }
    std::string error;
    // Copies the file on disk rather than writing out the model. shapesPath_ does not change, so
    // play and later appends go on with the original file.
    if (!copyShapes(ss(shapesPath_), real, &error)) {
        message(QStringLiteral("The shapes file was not copied to\r\n") + path + QStringLiteral("\r\n") + qs(error));
        return;
    }
    platform::msgBox(shapesPath_ + QStringLiteral("\r\ncopied as:\r\n") + path, platform::MsgButtons::Ok, QString(),
                     platform::MsgIcon::None, 1, this);
}

void TangramBoardWindow::appendTangram()
{
    TangramBoard& m = *model_;
    // The questions below are asked over other pictures, the coloured pieces or the silhouette, so
    // giving up has to bring the normal board back.
    auto cancel = [&] { drawAllPieces(); };
    // Size and number are hard limits and end the append with a message. The isolated blocks and
    // the sparse shape after them are warnings that the user may overrule.
    const auto box = m.outlineBox();
    if (box.maxX - box.minX > kMaxBox || box.maxY - box.minY > kMaxBox) {
        platform::msgBox(QStringLiteral("Tangram is too wide or too tall"), platform::MsgButtons::Ok, QString(),
                         platform::MsgIcon::None, 1, this);
        return cancel();
    }
    if (m.tangramCount() >= kMaxTangrams) {
        platform::msgBox(qs(kTooMany), platform::MsgButtons::Ok, QString(), platform::MsgIcon::None, 1, this);
        return cancel();
    }
    auto ask = [&](const QString& text) {
        return platform::msgBox(text, platform::MsgButtons::OkCancel, kTitle, platform::MsgIcon::Information, 1, this)
               == platform::MsgResult::Ok;
    };
    // A result from 0 up is an isolated piece and -99 an isolated cluster. Other negative values
    // raise no question.
    const int r = m.findIsolated(m.hitSurface());
    if (r >= 0) {
        // Very easy play is borrowed for the redraw so that the pieces show in their colours while
        // the question stands. The mode is put back before the answer is looked at, so both ways
        // out leave it as it was.
        const Difficulty kept = m.difficulty();
        m.setDifficulty(Difficulty::VeryEasy);
        drawAllPieces();
        const bool go = ask(QStringLiteral("A block appears isolated !\r\nProceed anyway ?"));
        m.setDifficulty(kept);
        if (!go)
            return cancel();
    } else if (r == -99) {
        if (!ask(QStringLiteral("A cluster of blocks appear isolated !\r\nProceed anyway ?")))
            return cancel();
    }
    ColourImage sil(kBoardWidth, kBoardHeight, kBoardBack);
    for (int p = 0; p < kPieces; ++p) {
        const auto pts = m.placed(p);
        sil.polygon(pts.data(), 4, m.fillOf(p), paletteColour(0));
    }
    // The frame drawn here is the box the density is measured in, so the user sees what the next
    // question is about.
    sil.box(box.minX, box.minY, box.maxX, box.maxY, paletteColour(14));
    board_->setPicture(toQImage(sil));
    // The question comes up below 20 and is skipped otherwise, as && stops at the first false
    // part.
    if (m.density(box) < 20
        && !ask(QStringLiteral("Tangram appears sparse; may be too easy to solve !\r\nAppend anyway ?")))
        return cancel();
    if (!ask(QStringLiteral("Append this Tangram to file:\r\n") + shapesPath_ + QStringLiteral(" ?")))
        return cancel();
    std::string error;
    // The new record takes the number after the last one. On failure the model has not been
    // touched yet, so a redraw is enough.
    if (!appendRecord(ss(shapesPath_), m.record(m.tangramCount() + 1), &error)) {
        message(QStringLiteral("The tangram was not appended to\r\n") + shapesPath_ + QStringLiteral("\r\n")
                + qs(error));
        return cancel();
    }
    readShapesFile(shapesPath_);
    // The new record stands last in the file, so after reading it again the new count is also its
    // number.
    m.setCurrentTangram(m.tangramCount());
    drawTarget();
    drawAllPieces();
}

bool TangramBoardWindow::writeSettings()
{
    if (settingsBlocked_)
        return true; // told at start: what stands there is left as it is
    Settings s;
    // The base name alone is stored. load() looks for it in the program folder, and for a file
    // opened elsewhere it falls back to the standard one.
    s.shapesName = ss(QFileInfo(shapesPath_).fileName());
    s.places = {platform::pixelsToTwips(menuWindow_->x()), platform::pixelsToTwips(menuWindow_->y()),
                platform::pixelsToTwips(x()), platform::pixelsToTwips(y())};
    return tellSettingsNotWritten(platform::writeFileAtomic(platform::findFile(platform::programFolder(), "Tangrams.cfg"),
                                                            platform::joinTextLines(settingsLines(s))));
}

bool TangramBoardWindow::tellSettingsNotWritten(const platform::WriteResult& written)
{
    // The user is told once in a run, however often writing fails. The result still reports each
    // failure to the caller.
    if (!written && !settingsToldNotWritten_) {
        settingsToldNotWritten_ = true;
        platform::tellNotWritten(platform::findFile(platform::programFolder(), "Tangrams.cfg"), written,
                                 QStringLiteral("Tangrams"), this);
    }
    return static_cast<bool>(written);
}

// Called when no data file could be named or the one named has length 0. The order matters: a
// folder is ruled out first, then a name that cannot be used, then an absent file, which leaves
// the empty file as the last case.
QString TangramBoardWindow::shapesFileProblem(const std::optional<std::filesystem::path>& named, const std::filesystem::path& where)
{
    // "not found" only where nothing is there.
    std::error_code ec;
    if (std::filesystem::is_directory(where, ec))
        return QStringLiteral("cannot be used (a folder stands in its place)");
    if (!named)
        return QStringLiteral("cannot be used (it is not a shapes file)");
    if (!std::filesystem::exists(std::filesystem::symlink_status(*named, ec)))
        return QStringLiteral("not found");
    return QStringLiteral("cannot be used (it is empty)");
}

void TangramBoardWindow::closeEvent(QCloseEvent* e)
{
    // The two windows close each other: the board closes the menu window, whose closeEvent closes
    // the board while that is still visible. The flag lets the second round pass straight through,
    // so the sound plays once.
    if (!closing_) {
        closing_ = true;
        playsound(QStringLiteral("thank"));
        if (menuWindow_)
            menuWindow_->close();
    }
    e->accept();
}

// ---- TangramMenuWindow -----------------------------------------------------

// The menu window belongs to the board, so the desktop keeps the two together.
TangramMenuWindow::TangramMenuWindow(TangramBoardWindow* board) : QWidget(board, Qt::Window), board_(board)
{
    setWindowTitle(kTitle);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    menuBar_ = new QMenuBar(this);
    QMenu* menu = menuBar_->addMenu(QStringLiteral("Tangrams"));
    menu->addAction(QStringLiteral("Print"), this, [this] { printCommand(); });
    menu->addAction(QStringLiteral("Save as"), this, [this] { board_->saveTangramFileAs(); });
    menu->addAction(QStringLiteral("Open"), this, [this] { board_->openTangramFile(); });
    menu->addAction(QStringLiteral("Help"), this, [this] {
        board_->playsound(QStringLiteral("click2"));
        // Built at the first request and then reused, so the program starts without it and a
        // second call brings the same window forward.
        if (!help_)
            help_ = std::make_unique<HelpForm>(QStringLiteral("Tangrams Help"), HelpForm::Variant::Standard, this);
        help_->SetTag(board_->appFolder() + QStringLiteral("tangrams.htm"));
        platform::bringForward(*help_);
    });
    menu->addAction(QStringLiteral("About"), this, [this] {
        board_->playsound(QStringLiteral("click2"));
        AboutForm about(kTitle,
                        QStringLiteral("Tangrams\n\nLay the seven pieces over the shape shown.\n\n"
                                       "Drag a piece with the left button, turn it with the right button or Tab, "
                                       "and nudge it with the arrow keys."),
                        buttonPicture(MenuCommand::NormalPlay), AboutForm::Closing::OkOrText, this);
        about.setVersion(QStringLiteral("Version 1.1"));
        // When a hook is set it receives the finished form, and no modal loop is entered here.
        if (aboutHook_)
            aboutHook_(about);
        else
            about.exec();
    });
    menu->addSeparator();
    menu->addAction(QStringLiteral("Exit"), this, [this] { exitProgram(); });
    layout->setMenuBar(menuBar_);

    auto* body = new QWidget(this);
    layout->addWidget(body);
    // Captions are the keys by which kButtons finds its group box. The button frames are 36 px per
    // button plus 14 px for the edges, so six buttons need 230 px.
    struct FrameSpec {
        const char* caption;
        QRect rect;
    };
    const FrameSpec frames[] = {
        {"Select", QRect(4, 4, 6 * 36 + 14, 58)},
        {"Shape", QRect(4, 66, 4 * 36 + 14, 58)},
        {"Sound", QRect(4 + 4 * 36 + 20, 66, 64, 58)},
        {"Play difficulty", QRect(4, 128, 3 * 36 + 14, 58)},
    };
    std::map<QString, QGroupBox*> boxes;
    std::map<QString, int> filled;
    for (const auto& f : frames) {
        auto* g = new QGroupBox(QString::fromLatin1(f.caption), body);
        g->setObjectName(QStringLiteral("MFrame"));
        g->setGeometry(f.rect);
        boxes[QString::fromLatin1(f.caption)] = g;
    }
    for (const auto& b : kButtons) {
        const QString frame = QString::fromLatin1(b.frame);
        const QString tip = QString::fromLatin1(b.tip);
        const MenuCommand command = b.command;
        auto* c = new Cellpane(boxes[frame]);
        c->setObjectName(QStringLiteral("MenuButx"));
        c->setProperty("Tag", tip);
        // Buttons fill their frame from the left in table order: the third one stands at 7 + 36 *
        // 2 = 79. At 34 px wide they leave 2 px between them, so the order of kButtons is the
        // order on screen.
        const int i = filled[frame]++;
        c->setGeometry(7 + 36 * i, 20, 34, 34);
        c->SetCaption(QString());
        c->SetPicture(buttonPicture(command));
        c->SetToolTipText(tip);
        buttons_[static_cast<std::size_t>(b.index)] = c;
        // `command` is captured by value because the loop variable is gone when the click comes.
        // Focus then returns to the board, so Tab and the arrow keys work on the pieces at once.
        connect(c, &Cellpane::MouseUp, this, [this, command](const BoxMouseEvent&) {
            runCommand(command);
            board_->activateWindow();
            board_->board()->setFocus();
        });
    }
    tarTan_ = new QGroupBox(QStringLiteral("Tangram (0 of 0)"), body);
    tarTan_->setObjectName(QStringLiteral("TarTan"));
    tarTan_->setGeometry(4, 190, kPreviewW + 12, kPreviewH + 24);
    targetTan_ = new QLabel(tarTan_);
    targetTan_->setObjectName(QStringLiteral("TargetTan"));
    targetTan_->setGeometry(6, 18, kPreviewW, kPreviewH);
    // A QLabel has no signal for mouse releases, so the right click on the preview is caught in
    // eventFilter.
    targetTan_->installEventFilter(this);
    body->setFixedSize(kPreviewW + 20, 190 + kPreviewH + 28);
    setFixedSize(sizeHint());
}

TangramMenuWindow::~TangramMenuWindow() = default;

// Looks the slot up through the table, since slots do not follow the order of the commands. A
// command without an entry gives null.
Cellpane* TangramMenuWindow::button(MenuCommand command) const
{
    for (const ButtonSpec& b : kButtons)
        if (b.command == command)
            return buttons_[static_cast<std::size_t>(b.index)];
    return nullptr;
}

// Finds an entry by its exact text, one menu level deep, and gives null when there is none.
// Changing a menu text therefore changes what callers must ask for.
QAction* TangramMenuWindow::action(const QString& text) const
{
    for (QAction* menu : menuBar_->actions())
        for (QAction* a : menu->menu()->actions())
            if (a->text() == text)
                return a;
    return nullptr;
}

void TangramMenuWindow::showTarget(const QImage& image, const QString& caption)
{
    targetTan_->setPixmap(QPixmap::fromImage(image));
    tarTan_->setTitle(caption);
}

// Expects the current number to be set already. The preview comes first, then the shown solution
// is called off, and resetPieces puts the pieces back and paints the board.
void TangramMenuWindow::newTangram()
{
    board_->drawTarget();
    board_->model().setSolutionShown(false);
    board_->resetPieces();
}

void TangramMenuWindow::runCommand(MenuCommand command)
{
    TangramBoard& m = board_->model();
    const int count = m.tangramCount();
    if (command == MenuCommand::First || command == MenuCommand::Last) {
        if (count == 0)
            return;
        m.setCurrentTangram(command == MenuCommand::First ? 1 : count);
        newTangram();
    } else if (command == MenuCommand::Previous) {
        // At tangram 1 nothing happens: stepping back stops at the first one and does not wrap,
        // and Next stops at the last in the same way.
        if (m.currentTangram() - 1 > 0) {
            m.setCurrentTangram(m.currentTangram() - 1);
            newTangram();
        }
    } else if (command == MenuCommand::Next) {
        // At 10 of 10 this asks 11 < 11 and stays. An empty file, 0 of 0, asks 1 < 1 and stays
        // too.
        if (m.currentTangram() + 1 < count + 1) {
            m.setCurrentTangram(m.currentTangram() + 1);
            newTangram();
        }
    } else if (command == MenuCommand::Random) {
        if (count == 0)
            return;
        m.setCurrentTangram(randomTangram(count));
        newTangram();
    } else if (command == MenuCommand::Reset) {
        board_->resetPieces();
    } else if (command == MenuCommand::Copy) {
        if (m.current())
            board_->showSolution();
    } else if (command == MenuCommand::NormalPlay || command == MenuCommand::EasyPlay || command == MenuCommand::VeryEasyPlay) {
        // The three play buttons work as a group: all are released first, then the chosen one is
        // pressed, so one is down at a time. The numbers are the `index` values in kButtons.
        for (int i : {14, 15, 16})
            buttons_[static_cast<std::size_t>(i)]->KeepUp();
        button(command)->KeepDown();
        if (command == MenuCommand::NormalPlay)
            normalPlay();
        else if (command == MenuCommand::EasyPlay)
            easyPlay();
        else
            veryEasyPlay();
    } else if (command == MenuCommand::Sound) {
        // The setting is switched first and then read back, so the button shows the state that now
        // holds.
        board_->setSoundOn(!board_->soundOn());
        if (board_->soundOn())
            button(command)->KeepDown();
        else
            button(command)->KeepUp();
    } else if (command == MenuCommand::AppendTangram) {
        board_->playsound(QStringLiteral("click2"));
        board_->appendTangram();
    } else if (command == MenuCommand::RemoveTangram) {
        board_->removeTangram();
    } else if (command == MenuCommand::ViewAll) {
        // Opened from the button, the page starts at tangram 1 and does not block the board; the
        // right click on the preview opens it modally at the page last shown.
        AllShapes* a = prepareAllShapes(true);
        platform::bringForward(*a);
    }
}

void TangramMenuWindow::normalPlay()
{
    TangramBoard& m = board_->model();
    if (m.difficulty() == Difficulty::Normal)
        return;
    // Read before the mode changes. The preview differs only in very easy play, where the pieces
    // are coloured, so it has to be redrawn when that mode is left and not between normal and
    // easy.
    const bool wasVeryEasy = m.difficulty() == Difficulty::VeryEasy;
    m.setDifficulty(Difficulty::Normal);
    if (wasVeryEasy)
        board_->drawTarget();
    board_->status()->setText(QStringLiteral("Play difficulty: NORMAL"));
    board_->playsound(QStringLiteral("click2"));
    board_->drawAllPieces();
    board_->board()->setEnabled(true);
}

void TangramMenuWindow::easyPlay()
{
    TangramBoard& m = board_->model();
    if (m.difficulty() == Difficulty::Easy)
        return;
    const bool wasVeryEasy = m.difficulty() == Difficulty::VeryEasy;
    m.setDifficulty(Difficulty::Easy);
    if (wasVeryEasy)
        board_->drawTarget();
    // Coming from normal play no preview is redrawn, so the checks that easy play needs are made
    // here.
    m.checkAllOrientations();
    m.markUnsolved();
    board_->status()->setText(QStringLiteral("Play difficulty: EASY"));
    board_->playsound(QStringLiteral("click2"));
    board_->drawAllPieces();
    board_->board()->setEnabled(true);
}

void TangramMenuWindow::veryEasyPlay()
{
    TangramBoard& m = board_->model();
    if (m.difficulty() == Difficulty::VeryEasy)
        return;
    m.setDifficulty(Difficulty::VeryEasy);
    board_->status()->setText(QStringLiteral("Play difficulty: VERY EASY"));
    board_->playsound(QStringLiteral("GiveUp"));
    board_->drawAllPieces();
    // The mode is already very easy at this point, so the preview is now built with one colour for
    // each piece.
    board_->drawTarget();
    board_->board()->setEnabled(true);
}

PrintShapes* TangramMenuWindow::preparePrint()
{
    // The dialog is kept for later use, so the page must be set back to the start each time; this
    // also draws it from the current targets.
    if (!printShapes_)
        printShapes_ = std::make_unique<PrintShapes>(board_, this);
    printShapes_->setPageFirst(0);
    return printShapes_.get();
}

void TangramMenuWindow::printCommand()
{
    preparePrint()->exec();
}

AllShapes* TangramMenuWindow::prepareAllShapes(bool fromStart)
{
    if (!allShapes_)
        allShapes_ = std::make_unique<AllShapes>(board_, this);
    // Passing the old page number is not idle: it draws the page again, as tangrams may have been
    // added, removed or loaded since it was last shown.
    allShapes_->setPageFirst(fromStart ? 0 : allShapes_->pageFirst());
    return allShapes_.get();
}

void TangramMenuWindow::exitProgram()
{
    // Written before closing, while both windows still stand where the user left them. Closing
    // goes on whether or not the write worked.
    board_->writeSettings(); // says so when it cannot
    board_->close();
}

void TangramMenuWindow::closeEvent(QCloseEvent* e)
{
    if (allShapes_)
        allShapes_->close();
    if (printShapes_)
        printShapes_->close();
    if (help_)
        help_->close();
    e->accept();
    // Closing the menu window ends the whole game. When the board started the closing, its
    // closing_ flag lets this second call through without further steps.
    if (board_->isVisible())
        board_->close();
}

bool TangramMenuWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A right-button release on the target opens the page last shown, modally.
    if (watched == targetTan_ && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        prepareAllShapes(false)->exec();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// ---- AllShapes -------------------------------------------------------------

AllShapes::AllShapes(TangramBoardWindow* board, QWidget* owner) : QDialog(owner), board_(board)
{
    setWindowTitle(QStringLiteral("Click to select, right-click to close"));
    setFixedSize(401, 385);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    pageBar_ = new QScrollBar(Qt::Vertical, this);
    pageBar_->setGeometry(387, 0, 13, 385);
    // Eight is one row of thumbnails, so a step moves the page by a row.
    pageBar_->setSingleStep(8);
    pageBar_->setPageStep(8);
    // The lambda uses numberLabel_, which is made a few lines further down, so the bar's value
    // must not be changed before that. The number under the pointer is cleared because it belongs
    // to the old page.
    connect(pageBar_, &QScrollBar::valueChanged, this, [this](int v) {
        numberLabel_->clear();
        setPageFirst(v);
        numberLabel_->clear();
    });
    numberLabel_ = new QLabel(this);
    numberLabel_->setObjectName(QStringLiteral("Label1"));
    numberLabel_->setAutoFillBackground(true);
    numberLabel_->installEventFilter(this);
    // Unlike the board, this page needs moves without a pressed button, to show the number under
    // the pointer.
    setMouseTracking(true);
}

// 64 thumbnails fill one page. With 100 tangrams, 100 / 8 gives 12 rows, raised to 13 for the
// remaining four, and the greatest first value is 13 * 8 - 64 = 40, so the last page starts with
// tangram 41.
void AllShapes::setUpScrollBar()
{
    const int count = board_->model().tangramCount();
    if (count <= 64) {
        pageBar_->setEnabled(false);
        return;
    }
    pageBar_->setEnabled(true);
    int rows = count / 8;
    if (rows * 8 < count)
        ++rows;
    pageBar_->setMaximum(rows * 8 - 64);
}

void AllShapes::setPageFirst(int first)
{
    pageFirst_ = first;
    TangramBoard& m = board_->model();
    m.clearOrientationChecks();
    // Fill and outline are both black, so the thumbnails are silhouettes that give no solution
    // away. Shapes keep their place from the board, as centring is left off.
    page_ = drawPage(m, 387, 385, 8, 8, 0.18, 49.5, 48, 48, first, paletteColour(0), paletteColour(0), false);
    update();
}

void AllShapes::showEvent(QShowEvent* e)
{
    // Done at each show, because the number of tangrams may have changed while the dialog was
    // hidden.
    setUpScrollBar();
    QDialog::showEvent(e);
}

void AllShapes::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, page_);
}

// Gives the 1-based tangram under a point, or 0 for none. On the first page (100, 50) is column
// 100 / 48 = 2 and row 50 / 48 = 1, counted from 0, so the result is 2 + 8 + 1 = 11. Points from x
// = 384 on lie right of the last column and give 0.
int AllShapes::numberAt(QPoint at) const
{
    // 720-twip cells: 48 pixels.
    const int n = pageFirst_ + at.x() / 48 + 8 * (at.y() / 48) + 1;
    if (n > board_->model().tangramCount() || n < 1 || at.x() >= 48 * 8)
        return 0;
    return n;
}

void AllShapes::mouseMoveEvent(QMouseEvent* e)
{
    const QPoint at = e->position().toPoint();
    const int n = numberAt(at);
    if (n == 0) {
        numberLabel_->clear();
        return;
    }
    // The label is put right at the pointer, so it can take the next click itself; eventFilter
    // deals with that.
    numberLabel_->move(at);
    const QString text = QStringLiteral("   ") + QString::number(n);
    // Text and size are renewed when the number changes, not at each move within a cell.
    if (numberLabel_->text() != text) {
        numberLabel_->setText(text);
        numberLabel_->adjustSize();
    }
    numberLabel_->show();
}

// Makes tangram n the current one, in the same way as the menu buttons do; n has to be in
// 1..count. The dialog stays open, so several can be tried one after another.
void AllShapes::pick(int n)
{
    TangramBoard& m = board_->model();
    m.setCurrentTangram(n);
    board_->drawTarget();
    m.setSolutionShown(false);
    board_->resetPieces();
}

void AllShapes::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::RightButton) {
        // Hiding keeps the dialog and its page for the next time. If it was opened with exec(),
        // hiding also ends that modal loop.
        hide();
        return;
    }
    const int n = numberAt(e->position().toPoint());
    if (n == 0) {
        numberLabel_->clear();
        return;
    }
    pick(n);
}

bool AllShapes::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == numberLabel_ && event->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        // The number is read back from the label's own text, as the release has no cell position
        // here: "   12" is trimmed to 12. Empty text reads as 0 and closes the page.
        const int n = numberLabel_->text().trimmed().toInt();
        if (numberLabel_->text().isEmpty() || me->button() == Qt::RightButton || n < 1)
            hide();
        else
            pick(n);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void AllShapes::keyPressEvent(QKeyEvent* e)
{
    // Escape hides the dialog just as a right click does; other keys go on to QDialog.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        hide();
        return;
    }
    QDialog::keyPressEvent(e);
}

// ---- PrintShapes -----------------------------------------------------------

PrintShapes::PrintShapes(TangramBoardWindow* board, QWidget* owner) : QDialog(owner), board_(board)
{
    setWindowTitle(QStringLiteral("Print Shapes"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    menuBar_ = new QMenuBar(this);
    QMenu* menu = menuBar_->addMenu(QStringLiteral("Print"));
    menu->addAction(QStringLiteral("Show Solution"), this, [this] { setSolutions(true); });
    menu->addAction(QStringLiteral("Show Shape"), this, [this] { setSolutions(false); });
    menu->addAction(QStringLiteral("Print this page"), this, [this] { printPage(); });
    menu->addSeparator();
    menu->addAction(QStringLiteral("Exit"), this, [this] { hide(); });
    layout->setMenuBar(menuBar_);
    auto* body = new QWidget(this);
    // 728 px for the page and 13 px for the scroll bar beside it.
    body->setFixedSize(741, 579);
    layout->addWidget(body);
    pageBar_ = new QScrollBar(Qt::Vertical, body);
    pageBar_->setGeometry(728, 0, 13, 577);
    pageBar_->setSingleStep(5);
    pageBar_->setPageStep(5);
    connect(pageBar_, &QScrollBar::valueChanged, this, [this](int v) { setPageFirst(v); });
    setFixedSize(sizeHint());
}

QAction* PrintShapes::action(const QString& text) const
{
    for (QAction* menu : menuBar_->actions())
        for (QAction* a : menu->menu()->actions())
            if (a->text() == text)
                return a;
    return nullptr;
}

void PrintShapes::setUpScrollBar()
{
    const int count = board_->model().tangramCount();
    // Four rows of five make a page, so up to 20 tangrams need no scrolling.
    if (count <= 20) {
        pageBar_->setEnabled(false);
        return;
    }
    pageBar_->setEnabled(true);
    int m = count / 4;
    if (m * 4 < count)
        ++m;
    pageBar_->setMaximum(m * 4 - 20);
}

void PrintShapes::draw()
{
    TangramBoard& m = board_->model();
    m.clearOrientationChecks();
    const Colour grey = 0x646464;
    // The outline colour makes the difference between the two modes: white lines show how the
    // pieces lie, while lines in the fill's grey leave a plain silhouette. 0.54 is the largest
    // scale here, as centring shrinks shapes that do not fit their cell.
    page_ = drawPage(m, 728, 579, 4, 5, 0.54, 148.5, 144, 144, pageFirst_, grey,
                     solutions_ ? paletteColour(15) : grey, true, true);
    update();
}

void PrintShapes::setPageFirst(int first)
{
    // The scroll bar's value is used directly as the number of tangrams to skip.
    pageFirst_ = first;
    draw();
}

void PrintShapes::setSolutions(bool on)
{
    solutions_ = on;
    draw();
}

void PrintShapes::showEvent(QShowEvent* e)
{
    // The page on show keeps its mode; later redraws show silhouettes.
    solutions_ = false;
    setUpScrollBar();
    QDialog::showEvent(e);
}

void PrintShapes::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The page is moved down by the height of the menu bar, which would otherwise cover its top.
    p.drawImage(0, menuBar_->height(), page_);
}

void PrintShapes::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        hide();
        return;
    }
    QDialog::keyPressEvent(e);
}

void PrintShapes::printPage()
{
    if (platform::msgBox(QStringLiteral("Print this page?"), platform::MsgButtons::YesNo, kTitle,
                         platform::MsgIcon::None, 1, this)
        != platform::MsgResult::Yes)
        return;
    const std::optional<QString> pdf = platform::choosePrintTarget(
        this, qs(platform::currentFolder().string()), QStringLiteral("Tangrams.pdf"), pdfForTests_);
    // No value means the choice was called off. An empty text goes to the printer, and a path
    // sends the page to that PDF file.
    if (!pdf)
        return;
    platform::PrinterObject printer;
    if (!pdf->isEmpty())
        printer.setPdfOutput(*pdf);
    // Prints the picture as last drawn, so paper and screen agree on the page and on whether
    // solutions are shown.
    printer.paintPicture(page_, 0, 0);
    // Trouble with the print job is reported here, after the page has been handed over, and the
    // reason comes from the printer object.
    if (!printer.endDoc())
        platform::msgBox(QStringLiteral("The page could not be printed: ") + printer.errorText(),
                         platform::MsgButtons::Ok, kTitle, platform::MsgIcon::Exclamation, 1, this);
}
