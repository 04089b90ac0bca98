/*
 * Builds the dialog that turns the main picture into black and white, and runs its commands.
 * Opening it loads the picture into buffers_ once. A method button then computes into those
 * buffers or has the host run a filter action, and a good result goes to both shownPicture_ and
 * the host's Pic1. The text of patternName_ doubles as state: darknessChanged reads it to learn
 * which method to run again. Commands that compute or open a dialog hold busy_, and return at once
 * if it is already held. RunBlackWhiteCommand fills Dummy before showing the window, because
 * reject and the host's methods take the untouched picture from there.
 */
#include "apps/kaleidra/tools/windows/bw/bw_window.h"

#include <exception>
#include <filesystem>

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "apps/kaleidra/tools/engines/bw/bw_files.h"
#include "apps/kaleidra/tools/windows/picture/colour_picker_window.h"
#include "apps/kaleidra/tools/windows/picture/release_button.h"
#include "apps/kaleidra/tools/windows/picture/tool_scroll_bar.h"
#include "controls/common/FNDialog.h"
#include "platform/colour.h"
#include "platform/dialogs.h"
#include "platform/fixed_window.h"
#include "platform/text.h"

namespace kaleidra {

// The windows' colours are plain 0x00BBGGRR values.
using platform::toQColor;

namespace {

// The window methods' buttons with their stored captions ("&&" shows one).
struct MethodButton {
    BwMethod method;
    const char* caption;
};
// The position ties a row to its button: methods_[i] is built from row i, and methodButton
// searches the rows to get back to i. The methods_ array in the header has 13 places as well, so a
// new row needs both counts raised.
constexpr std::array<MethodButton, 13> kMethodButtons{{
    {BwMethod::BlackWhite, "Black && White"},
    {BwMethod::FloydSteinbergA, " Floyd-SteinbergA"},
    {BwMethod::FloydSteinbergB, " Floyd-SteinbergB"},
    {BwMethod::Stucki, "Stucki"},
    {BwMethod::Burkes, "Burkes"},
    {BwMethod::Sierra, "Sierra"},
    {BwMethod::JarvisEtAl, "Jarvis et al"},
    {BwMethod::HalfTone1, "HalfTone"},
    {BwMethod::HalfTone2, "HalfTone 2"},
    {BwMethod::Line, "Line"},
    {BwMethod::Line2, "Line 2"},
    {BwMethod::Random, "Random"},
    {BwMethod::Contour, "Contour"},
}};

// The darkness value that belongs to a fresh result, inside the bar's range of 50 to 200.
constexpr int kBarStart = 128;

void say(QWidget* window, const std::string& text, const char* title)
{
    platform::msgBox(QString::fromStdString(text), platform::MsgButtons::Ok, QString::fromLatin1(title),
                     platform::MsgIcon::None, 1, window);
}

} // namespace

BlackAndWhiteWindow::BlackAndWhiteWindow(MainHost& host, QWidget* parent) : QDialog(parent), host_(host)
{
    setWindowTitle(QStringLiteral("Black & WhitePicture"));
    setModal(true);

    auto* frame1 = new QGroupBox(QStringLiteral("Action"), this);
    auto* frame1Layout = new QHBoxLayout(frame1);
    patternName_ = new QLabel(frame1);
    patternName_->setAlignment(Qt::AlignCenter);
    patternName_->setMinimumWidth(170);
    patternName_->setMinimumHeight(patternName_->fontMetrics().height() + 4);
    frame1Layout->addWidget(patternName_);

    // Every method button and Invert, ordered by caption in two columns.
    std::vector<std::pair<QString, QPushButton*>> buttons;
    for (std::size_t i = 0; i < kMethodButtons.size(); ++i) {
        const auto& b = kMethodButtons[i];
        methods_[i] = new QPushButton(QString::fromLatin1(b.caption), this);
        connect(methods_[i], &QPushButton::clicked, this, [this, m = b.method] { runMethod(m); });
        // The sort key is trimmed, so the leading space in the Floyd-Steinberg captions does not
        // move them to the front.
        buttons.emplace_back(QString::fromLatin1(b.caption).trimmed(), methods_[i]);
    }
    for (std::size_t i = 0; i < kBwMainMethods.size(); ++i) {
        const auto& info = kBwMainMethods[i];
        mainMethods_[i] = new QPushButton(QString::fromLatin1(info.name), this);
        connect(mainMethods_[i], &QPushButton::clicked, this, [this, m = info.method] { runMainMethod(m); });
        buttons.emplace_back(QString::fromLatin1(info.name), mainMethods_[i]);
    }
    invert_ = new QPushButton(QStringLiteral("Invert"), this);
    connect(invert_, &QPushButton::clicked, this, [this] { invert(); });
    buttons.emplace_back(QStringLiteral("Invert"), invert_);
    std::sort(buttons.begin(), buttons.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    auto* methodGrid = new QGridLayout;
    // Nine rows to a column: the 13 + 4 + 1 = 18 buttons fill two columns exactly, and index 10
    // lands in row 1 of column 1. A nineteenth button would open a third column.
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i].second->setMinimumSize(120, 24);
        methodGrid->addWidget(buttons[i].second, static_cast<int>(i % 9), static_cast<int>(i / 9));
    }

    auto* frame2 = new QGroupBox(QStringLiteral("Darkness and Color"), this);
    auto* frame2Layout = new QHBoxLayout(frame2);
    bar_ = new ToolScrollBar(Qt::Horizontal, frame2);
    bar_->setRange(50, 200);
    bar_->setValue(kBarStart);
    bar_->setSmallChange(1);
    bar_->setLargeChange(1);
    bar_->setMinimumWidth(170);
    tintLabel_ = new QLabel(frame2);
    tintLabel_->setFixedSize(40, 20);
    tintLabel_->setAutoFillBackground(true);
    tintLabel_->setFrameShape(QFrame::Box);
    tintLabel_->setToolTip(QStringLiteral("Color of the white parts"));
    tintLabel_->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so eventFilter watches its mouse releases instead.
    tintLabel_->installEventFilter(this);
    QPalette p = tintLabel_->palette();
    p.setColor(QPalette::Window, toQColor(tint_));
    tintLabel_->setPalette(p);
    frame2Layout->addWidget(bar_, 1);
    frame2Layout->addWidget(tintLabel_);
    // Connected after the range and start value are set, so that setting them cannot run
    // darknessChanged on a half-built window.
    connect(bar_, &ToolScrollBar::Change, this, [this](int v) { darknessChanged(v); });

    savePic_ = new QPushButton(QStringLiteral("Save 8bpp"), this);
    savePic_->setToolTip(QStringLiteral("Save B&W image in 8b format"));
    save32_ = new QPushButton(QStringLiteral("Save 32bpp"), this);
    save32_->setToolTip(QStringLiteral("Save B&W image in 32b format"));
    connect(savePic_, &QPushButton::clicked, this, [this] { saveTwoColour(); });
    connect(save32_, &QPushButton::clicked, this, [this] { save32(); });
    apply_ = new ReleaseButton(QStringLiteral("Apply"), this);
    apply_->setToolTip(QStringLiteral("Apply B&W effect"));
    cancel_ = new ReleaseButton(QStringLiteral("Cancel"), this);
    cancel_->setToolTip(QStringLiteral("Exit without applying B&W effect"));
    connect(apply_, &ReleaseButton::released, this, [this] { apply(); });
    connect(cancel_, &ReleaseButton::released, this, [this] { reject(); });

    auto* saves = new QHBoxLayout;
    saves->addWidget(savePic_);
    saves->addWidget(save32_);
    auto* ends = new QHBoxLayout;
    ends->addWidget(apply_);
    ends->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addLayout(methodGrid);
    layout->addWidget(frame2);
    layout->addLayout(saves);
    layout->addLayout(ends);

    InitDitherTables(constants_);
    platform::makeWindowFixed(*this);   // one size, from the layout, as every tool window has
}

// Gives null for a method that has no row in kMethodButtons.
QPushButton* BlackAndWhiteWindow::methodButton(BwMethod method) const
{
    for (std::size_t i = 0; i < kMethodButtons.size(); ++i)
        if (kMethodButtons[i].method == method)
            return methods_[i];
    return nullptr;
}

QPushButton* BlackAndWhiteWindow::mainMethodButton(BwMainMethod method) const
{
    // Indexes by the enum value, so kBwMainMethods must list its rows in the order of
    // BwMainMethod; runMainMethod relies on the same order.
    return mainMethods_[static_cast<std::size_t>(method)];
}

void BlackAndWhiteWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A spontaneous show comes from the window system, such as a restore after minimizing. Taking
    // the picture again then would throw away the result being worked on.
    if (!event->spontaneous())
        takePicture();
}

// Resets what the last use left behind, as the same window object can be shown again. An empty
// main picture leaves shownPicture_ null, which invert checks for.
void BlackAndWhiteWindow::takePicture()
{
    result_ = ToolResult::Cancelled;
    buffers_.clear();
    shownPicture_ = QImage();
    bufferShown_ = false;
    const QImage picture = host_.Pic1().Image;
    buffers_.BitmapToDibArrays(picture);
    const int w = picture.width(), h = picture.height();
    if (w > 0 && h > 0) {
        // The result box before any method: its background, as a 32-bit save writes it.
        shownPicture_ = QImage(w, h, QImage::Format_RGB32);
        shownPicture_.fill(Qt::white);
    }
    // These three need a result, which does not exist yet; showResult and pressMainMethod enable
    // Invert and Apply once there is one.
    savePic_->setEnabled(false);
    invert_->setEnabled(false);
    apply_->setEnabled(false);
    InitDitherTables(constants_);
    // Only a message: a picture of 3 x 100 is reported, but its buffers stay loaded and the method
    // buttons stay usable.
    if (!isMinimized() && (w < 4 || h < 4))
        say(this, "Very small or thin picture", "Dither");
}

// The callbacks capture this, so the returned object must not outlive the window. It has no
// callback for the end: callers call EndProgress themselves.
BwProgress BlackAndWhiteWindow::progress()
{
    BwProgress p;
    p.start = [this](int rows, std::string_view caption) { host_.StartProgress(rows, caption); };
    p.value = [this](int row) { host_.SetProgressValue(row); };
    return p;
}

// Shared by the window's own methods and the tint. A null picture is reported and changes nothing,
// so the earlier result stays both on screen and in shownPicture_.
bool BlackAndWhiteWindow::showResult(const QImage& picture)
{
    if (picture.isNull()) {
        say(this, "Blit Error", "Dither");
        return false;
    }
    shownPicture_ = picture;
    invert_->setEnabled(true);
    apply_->setEnabled(true);
    host_.Pic1().setPicture(shownPicture_);
    host_.RefreshPic1();
    setBarQuietly(kBarStart);
    return true;
}

// With quiet_ set, darknessChanged returns at once, so moving the bar from code does not run the
// method again.
void BlackAndWhiteWindow::setBarQuietly(int value)
{
    quiet_ = true;
    bar_->setValue(value);
    quiet_ = false;
}

void BlackAndWhiteWindow::runMethod(BwMethod method)
{
    if (busy_.busy())
        return;
    // The guard is held until the function returns. computeAndShow does not test busy_ itself,
    // because darknessChanged calls it with the guard already held.
    auto hold = busy_.hold();
    computeAndShow(method);
}

void BlackAndWhiteWindow::computeAndShow(BwMethod method)
{
    const auto& info = bwMethodInfo(method);
    host_.SetBusyPointer(true);
    bar_->setEnabled(true);
    savePic_->setEnabled(true);
    // A new result starts as plain black and white, so a tint or inversion left in the colour
    // table must not reach its two-colour file.
    table_.setBlackWhite();
    // darknessChanged looks the method up by this text through bwMethodByName, so the label has to
    // show displayName unaltered.
    patternName_->setText(QString::fromUtf8(info.displayName.data(), static_cast<int>(info.displayName.size())));
    QImage result;
    std::string failure;
    try {
        RunBwMethod(buffers_, method, constants_, progress());
        result = buffers_.resultImage();
    } catch (const std::exception& e) {
        // If the message is empty, failure stays empty and result stays null; showResult then
        // reports the error instead.
        failure = e.what();
    }
    if (!failure.empty()) {
        // The picture shown before stays.
        say(this, std::string(info.displayName) + " could not be made: " + failure, "Dither");
    } else if (showResult(result)) {
        bufferShown_ = true;
    }
    // Contour has no darkness re-run. The bar was enabled above for all methods, so it is switched
    // off again here.
    if (method == BwMethod::Contour)
        bar_->setEnabled(false);
    // Reached after a failure too, since the exception was caught above; otherwise the progress
    // display and busy pointer would stay on.
    host_.EndProgress();
    host_.SetBusyPointer(false);
}

void BlackAndWhiteWindow::runMainMethod(BwMainMethod method)
{
    if (busy_.busy())
        return;
    auto hold = busy_.hold();
    pressMainMethod(kBwMainMethods[static_cast<std::size_t>(method)]);
}

// Runs one of the host's methods on Pic1. The caller must hold busy_, and Dummy must contain the
// untouched picture.
void BlackAndWhiteWindow::pressMainMethod(const BwMainMethodInfo& info)
{
    patternName_->setText(QString::fromLatin1(info.name));
    if (info.method == BwMainMethod::PhotoCopy)
        bar_->setEnabled(true);
    host_.FreezeWindow(true);
    // Starts again from the kept picture, so pressing several methods in turn does not stack their
    // effects.
    host_.Pic1().setPicture(host_.Dummy().Picture);
    std::string failure;
    try {
        host_.Run(FilterActionRequest{info.operation, std::to_string(number(info.operation))});
    } catch (const std::exception& e) {
        failure = e.what();
        // An empty failure means success below, so an exception without a message needs a text of
        // its own.
        if (failure.empty())
            failure = "unknown error";
    }
    host_.FreezeWindow(false);
    if (!failure.empty()) {
        host_.Pic1().setPicture(host_.Dummy().Picture);
        host_.RefreshPic1();
        say(this, std::string(info.name) + " could not be made: " + failure, "Dither");
        return;
    }
    host_.RefreshPic1();
    // Nearest Color puts the bar back to its start, Photo Copy leaves it where it is, and the two
    // others switch it off because darknessChanged has no branch for them.
    if (info.method == BwMainMethod::NearestColor)
        setBarQuietly(kBarStart);
    else if (info.method != BwMainMethod::PhotoCopy)
        bar_->setEnabled(false);
    // What shows is the main window's result: Invert, the 32-bit save and
    // Apply act on it; the two-colour file only holds the window's own
    // methods' results.
    shownPicture_ = host_.Pic1().Image;
    bufferShown_ = false;
    invert_->setEnabled(true);
    apply_->setEnabled(true);
    savePic_->setEnabled(false);
}

void BlackAndWhiteWindow::darknessChanged(int value)
{
    // Stops changes made by setBarQuietly, and those that arrive while another command is still
    // working.
    if (quiet_ || busy_.busy())
        return;
    auto hold = busy_.hold();
    const float factor = darknessFactor(value);
    constants_.bwThreshold = value;
    const std::string name = patternName_->text().toStdString();
    // Only the first two host methods can be run again from the bar. Any other name is looked up
    // among the window's own methods, and if none matches, just the bar value is set.
    if (name == kBwMainMethods[0].name) {
        pressMainMethod(kBwMainMethods[0]);
    } else if (name == kBwMainMethods[1].name) {
        pressMainMethod(kBwMainMethods[1]);
    } else if (const auto method = bwMethodByName(name)) {
        if (ScaleForDarkness(constants_, *method, factor)) {
            computeAndShow(*method);
            // Brings the unscaled constants back, so factors do not pile up: moving to 150 and
            // then to 160 scales the start values each time, not the result of the step before.
            InitDitherTables(constants_);
        }
    }
    // The re-run may have put the bar back to 128. After a move to 150 it would jump away from the
    // user's choice, so 150 is set again.
    setBarQuietly(value);
}

bool BlackAndWhiteWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The label receives the release even when the pointer has left it, as the press gave it the
    // mouse. The rect test lets the user drag off the swatch to call the click off.
    if (watched == tintLabel_ && event->type() == QEvent::MouseButtonRelease) {
        // A click: the left button released over the swatch.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && tintLabel_->rect().contains(mouse->position().toPoint()))
            chooseTint();
        // Releases of other buttons are swallowed too; none of them reaches the label.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void BlackAndWhiteWindow::chooseTint()
{
    if (busy_.busy())
        return;
    auto hold = busy_.hold();
    // Plain RGB from the picker: no system-colour code reaches a pixel.
    const auto picked = PickColour(host_.Tools(), tint_, "Color");
    if (!picked)
        return;
    tint_ = *picked & 0xFFFFFF;
    QPalette p = tintLabel_->palette();
    p.setColor(QPalette::Window, toQColor(tint_));
    tintLabel_->setPalette(p);
    // Black changes the swatch only: with black as the light colour, both colours of the picture
    // would be the same.
    if (tint_ == 0)
        return;
    // The bytes are passed from the top down, blue, green, red: a tint of 0xFF8000 gives 255, 128,
    // 0.
    const BwColour colour{static_cast<std::uint8_t>((tint_ >> 16) & 0xFF), static_cast<std::uint8_t>((tint_ >> 8) & 0xFF),
                          static_cast<std::uint8_t>(tint_ & 0xFF)};
    // After a host method the buffer does not match what is shown, so the picture is left alone
    // and just the table's light colour changes.
    if (bufferShown_) {
        host_.SetBusyPointer(true);
        // Only the shown picture takes the tint; the result buffer stays
        // black and white for the two-colour file and later tints.
        showResult(buffers_.tinted(colour));
        host_.SetBusyPointer(false);
        table_.dark = BwColour{0, 0, 0};   // the buffer is shown as it is, not inverted
    }
    table_.light = colour;
}

void BlackAndWhiteWindow::invert()
{
    if (busy_.busy() || shownPicture_.isNull())
        return;
    auto hold = busy_.hold();
    // Each colour channel v becomes 255 - v, so 200 turns into 55. QImage detaches before writing,
    // so other copies that share these pixels keep theirs.
    shownPicture_.invertPixels();
    table_.invert();
    host_.Pic1().setPicture(shownPicture_);
    host_.RefreshPic1();
    // A darkness re-run would compute a fresh, uninverted result. The bar stays off until a method
    // enables it again.
    bar_->setEnabled(false);
}

std::string BlackAndWhiteWindow::askSaveName(const char* title)
{
    FNDialog gf1(this);
    gf1.hide();
    gf1.SetFileTypes(QStringLiteral("Bitmap File (*.bmp)|*.bmp|"));
    gf1.SetFileTypesName(QString());
    gf1.SetDefaultDir(QString::fromStdString(host_.ProgramFolder()));
    gf1.SetTitle(QString::fromLatin1(title));
    const std::string name = gf1.GetFileName(QStringLiteral("SAVE")).toStdString();
    // Cancelling the dialog and refusing to overwrite both give an empty name, which the callers
    // take as a silent stop.
    if (name.empty() || !host_.ConfirmOverwrite(name))
        return {};
    return name;
}

void BlackAndWhiteWindow::reportSaved(const std::string& path)
{
    std::error_code ec;
    // The error_code form does not throw; if the size cannot be read, the message says 0 bytes.
    const auto length = std::filesystem::file_size(path, ec);
    say(this, "Saved to file:" + path + "\n" + platform::numberText(ec ? 0.0 : static_cast<double>(length)) + " bytes",
        "");
}

void BlackAndWhiteWindow::saveTwoColour()
{
    if (busy_.busy())
        return;
    auto hold = busy_.hold();
    const std::string name = askSaveName("Save to 8BPP");
    if (name.empty())
        return;
    // The colours come from table_ and the dots from buffers_, so tint and inversion reach this
    // file through the table, not through the pixels.
    if (const platform::WriteResult written = SaveTwoColourBmp(name, buffers_, table_, progress()))
        reportSaved(name);
    else
        say(this, "Error in saving: " + written.reason(), "BlackandWhite");
    host_.EndProgress();
}

void BlackAndWhiteWindow::save32()
{
    if (busy_.busy())
        return;
    auto hold = busy_.hold();
    const std::string name = askSaveName("Save to 32BPP");
    if (name.empty())
        return;
    // Writes the pixels as shown, with tint and inversion already in them. Before any method has
    // run, that is the white picture from takePicture.
    if (const platform::WriteResult written = Save32BitBmp(name, shownPicture_))
        reportSaved(name);
    else
        say(this, "Error in saving: " + written.reason(), "BlackandWhite");
}

// The result is already in the host's Pic1, so nothing is copied here; the buffers are emptied and
// the dialog closes.
void BlackAndWhiteWindow::apply()
{
    if (busy_.busy())
        return;
    buffers_.clear();
    result_ = ToolResult::Applied;
    accept();
}

// Escape and the close box end up here as well, through QDialog, so returning while busy keeps the
// window open for them too.
void BlackAndWhiteWindow::reject()
{
    if (busy_.busy())
        return;
    if (!host_.Dummy().Picture.isNull())
        host_.Pic1().setPicture(host_.Dummy().Picture);
    host_.RefreshPic1();
    result_ = ToolResult::Cancelled;
    QDialog::reject();
}

void RunBlackWhiteCommand(MainHost& host, ToolWindow& window)
{
    host.BeginAction("mnuBlackWhite", kNoItemIndex);
    // Must come before ShowModal: Dummy is both the source for the host's methods and the picture
    // that a cancel puts back.
    host.Dummy().setPicture(host.Pic1().Image);
    window.ShowModal();
    if (window.Result() == ToolResult::Cancelled && host.PreviewVisible())
        host.SetPreviewPicture(host.Pic1().Image);
}

} // namespace kaleidra
