#include "apps/viewer/mainlib/OptionsForm.h"

#include "apps/viewer/mainlib/form_places.h"
#include "apps/viewer/mainlib/engine/options_values.h"
#include "apps/viewer/mainlib/engine/temp_folders.h"
#include "files/ViewerState.h"
#include "platform/colour.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"
#include "platform/text.h"
#include "platform/units.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <functional>

namespace viewer {

namespace {

const char* const kSampleText = "0123456789\r\nabcdefghijklmnopqrstuvwxyz\r\nABCDEFGHIJKLMNOPQRSTUVWXYZ";

QString sampleText() { return QString(kSampleText).replace("\r\n", "\n"); }

void fill(QWidget* w, std::uint32_t colour)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, platform::toQColor(colour));
    w->setPalette(p);
}

// Sixteen colour boxes of 300 x 250 twips in two rows of eight, bordered in
// the button-face colour, on the picture's own background.
class ColourBoxes : public QFrame {
public:
    // What the form hears of the pointer over the boxes.
    struct Calls {
        std::function<void(int box)> boxUnderPointer;   // the box the pointer moved over
        std::function<void(int x, int y)> picked;       // a release at (x, y), pixels
        std::function<void()> pointerLeft;
    };
    ColourBoxes(int picture, QWidget* parent) : QFrame(parent), picture_(picture) { setMouseTracking(true); }
    void setCalls(Calls calls) { calls_ = std::move(calls); }
    // The boxes outlive the form's own part of its teardown, and a box under
    // the mouse still gets its leave event then: the form drops its calls first.
    void clearCalls() { calls_ = {}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        const QColor border = platform::toQColor(viewer::colourBoxValue(28), palette());
        for (int i = 0; i < 16; ++i) {
            const QRectF r((i % 8) * 20.0, (i / 8) * (250.0 / 15), 20.0, 250.0 / 15);
            p.fillRect(r, platform::toQColor(viewer::colourBoxValue(i + 16 * picture_), palette()));
            p.setPen(border);
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (calls_.boxUnderPointer)
            calls_.boxUnderPointer(viewer::colourBoxAt(picture_, e->position().x() * 15, e->position().y() * 15));
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (calls_.picked)
            calls_.picked(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
    }
    void leaveEvent(QEvent*) override
    {
        if (calls_.pointerLeft)
            calls_.pointerLeft();
    }

private:
    int picture_;
    Calls calls_;
};

std::uint32_t& colourOfTarget(files::ViewerOptions& o, int i)
{
    switch (i) {
    case 0: return o.DirTreeBackColor;
    case 1: return o.DirTreeForeColor;
    case 2: return o.FileTreeBackColor;
    case 3: return o.FileTreeForeColor;
    case 4: return o.ViewBackColor;
    default: return o.ViewForeColor;
    }
}

} // namespace

OptionsForm::OptionsForm(files::ViewerOptions& options, OptionsHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      options_(options),
      host_(host)
{
    setWindowTitle("Options");
    pageMenu_ = new QMenuBar(this);
    QAction* colours = pageMenu_->addAction("Colors");
    QAction* fonts = pageMenu_->addAction("Fonts");
    QAction* other = pageMenu_->addAction("Other");
    QAction* exitAction = pageMenu_->addAction("Exit");
    connect(colours, &QAction::triggered, this, &OptionsForm::showColours);
    connect(fonts, &QAction::triggered, this, &OptionsForm::showFonts);
    connect(other, &QAction::triggered, this, &OptionsForm::showOther);
    connect(exitAction, &QAction::triggered, this, &QWidget::hide);
    const int menuHeight = pageMenu_->sizeHint().height();
    using platform::pixelsTruncated;
    pageMenu_->setGeometry(0, 0, pixelsTruncated(6225), menuHeight);
    setFixedSize(pixelsTruncated(6225), pixelsTruncated(60 + 3600) + menuHeight + 6);

    const QFont pageFont = platform::screenFont("Arial", 8.25);
    auto page = [&](const char* name) {
        auto* f = new QFrame(this);
        f->setObjectName(name);
        f->setGeometry(QRect(pixelsTruncated(40), pixelsTruncated(60) + menuHeight, pixelsTruncated(6135),
                             pixelsTruncated(3600)));
        f->setFont(pageFont);
        f->setAutoFillBackground(true);
        return f;
    };
    coloursPage_ = page("ColFrame");
    fontsPage_ = page("FonFrame");
    otherPage_ = page("OthFrame");

    buildColoursPage();
    buildFontsPage();
    buildOtherPage();
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{defaultColoursButton_, applyColourButton_, sizeButton_, resetFontsButton_, applyFontButton_, clearHistoriesButton_, applyOtherButton_})
        if (auto* p = qobject_cast<QPushButton*>(b))
            p->setAutoDefault(false);
}

// The Colors page: the six targets, the colour boxes, the RGB bars and the
// default and apply buttons.
void OptionsForm::buildColoursPage()
{
    const char* const targets[6] = {"Directory Tree BG", "Directory Tree FG", "Files List BG",
                                    "Files List FG",     "View Window BG",    "View Window FG"};
    const int tops[6] = {405, 816, 1227, 1638, 2049, 2460};
    for (int i = 0; i < 6; ++i) {
        colourTargets_[static_cast<std::size_t>(i)] = place(new QRadioButton(targets[i], coloursPage_), tw(135, tops[i], 1995, 300));
        connect(colourTargets_[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { selectTarget(i); });
    }
    previewBox_ = place(new QFrame(coloursPage_), tw(2616, 312, 1770, 300));
    previewBox_->setFrameShape(QFrame::Box);
    colourBoxName_ = place(new QLabel(coloursPage_), tw(2208, 690, 2532, 230));
    colourBoxName_->setAlignment(Qt::AlignCenter);
    const char* const frames[2] = {"VB Colors", "System Colors"};
    const int frameTops[2] = {984, 1896};
    for (int k = 0; k < 2; ++k) {
        auto* box = place(new QGroupBox(frames[k], coloursPage_), tw(2172, frameTops[k], 2595, 825));
        auto* pic = new ColourBoxes(k, box);
        pic->setGeometry(tw(84, k == 0 ? 240 : 244, 2415, 510));
        pic->setCalls({.boxUnderPointer = [this](int b) { colourBoxName_->setText(kColourBoxNames[static_cast<std::size_t>(b)]); },
                       .picked = [this, k](int x, int y) { pickColour(k, x, y); },
                       .pointerLeft = [this] { colourBoxName_->clear(); }});
        colourBoxes_[static_cast<std::size_t>(k)] = pic;
    }
    auto* rgb = place(new QGroupBox("RGB", coloursPage_), tw(4836, 216, 1215, 2505));
    const char* const letters[3] = {"R", "G", "B"};
    QScrollBar** bars[3] = {&redBar_, &greenBar_, &blueBar_};
    QLabel** degrees[3] = {&redDegree_, &greenDegree_, &blueDegree_};
    const int xs[3] = {210, 495, 780};
    for (int i = 0; i < 3; ++i) {
        auto* letter = place(new QLabel(letters[i], rgb), tw(xs[i] - 60, 200, 315, 250));
        letter->setFont(platform::screenFont("Arial", 9, true));
        letter->setAlignment(Qt::AlignCenter);
        QScrollBar* bar = place(new QScrollBar(Qt::Vertical, rgb), tw(xs[i], 465, 195, 1500));
        bar->setRange(0, 255);
        bar->setInvertedAppearance(true); // 255 at the top
        bar->setValue(255);
        *bars[i] = bar;
        auto* swatch = place(new QFrame(rgb), tw(xs[i], 2010, 195, 150));
        fill(swatch, viewer::joinColour({i == 0 ? 255 : 0, i == 1 ? 255 : 0, i == 2 ? 255 : 0}));
        swatch->setObjectName(QString("PicRGB%1").arg(i));
        channelSwatches_[static_cast<std::size_t>(i)] = swatch;
        *degrees[i] = place(new QLabel("255", rgb), tw(xs[i] - 45, 2190, 285, 240));
        (*degrees[i])->setAlignment(Qt::AlignCenter);
        (*degrees[i])->setFont(platform::screenFont("Arial", 6.75)); // three values side by side under narrow bars
        connect(bar, &QScrollBar::valueChanged, this, [this, i] { barsChanged(i); });
    }
    defaultColoursButton_ = place(new QPushButton("Set default colors", coloursPage_), tw(690, 3000, 1956, 400));
    defaultColoursButton_->setToolTip("Set all items to current Windows default colors");
    applyColourButton_ = place(new QPushButton("Apply", coloursPage_), tw(3150, 3000, 1950, 400));
    applyColourButton_->setToolTip("Apply the selected options");
    connect(applyColourButton_, &QPushButton::clicked, this, &OptionsForm::applyColourTarget);
    connect(defaultColoursButton_, &QPushButton::clicked, this, [this] {
        if (platform::msgBox("do you wish to reset all colors?", platform::MsgButtons::YesNo, "Colors",
                             platform::MsgIcon::None, 2, this) != platform::MsgResult::Yes)
            return;
        host_.applyDefaultColours();
        hide();
    });
}

// The Fonts page: the size button, the font box and its sample, the three
// targets and the default and apply buttons.
void OptionsForm::buildFontsPage()
{
    sizeButton_ = place(new QPushButton("FSize", fontsPage_), tw(210, 300, 1095, 300));
    sizeButton_->setToolTip("Left/Right-click to change size");
    sizeButton_->installEventFilter(this);
    fontNames_ = place(new QComboBox(fontsPage_), tw(1350, 300, 2715, 315));
    fontNames_->setEditable(true); // shows a tree font the system lacks too
    auto* sample = place(new QGroupBox("Sample", fontsPage_), tw(210, 780, 3840, 1830));
    fontSample_ = place(new QLabel(sampleText(), sample), tw(120, 210, 3630, 1500));
    fontSample_->setAlignment(Qt::AlignCenter);
    directoryFontChoice_ = place(new QRadioButton("Directory", fontsPage_), tw(4410, 1140, 1500, 300));
    fileListFontChoice_ = place(new QRadioButton("FileList", fontsPage_), tw(4410, 1485, 1500, 300));
    viewsFontChoice_ = place(new QRadioButton("Views", fontsPage_), tw(4410, 1815, 1500, 300));
    connect(directoryFontChoice_, &QRadioButton::clicked, this, [this] { selectFontTarget(0); });
    connect(fileListFontChoice_, &QRadioButton::clicked, this, [this] { selectFontTarget(1); });
    connect(viewsFontChoice_, &QRadioButton::clicked, this, [this] { selectFontTarget(2); });
    connect(fontNames_, &QComboBox::textActivated, this, [this](const QString& name) {
        fontSample_->setFont(platform::screenFont(name, sampleSize_));
        fontSample_->setText(sampleText());
    });
    resetFontsButton_ = place(new QPushButton("Set Default Fonts", fontsPage_), tw(660, 2880, 2280, 400));
    resetFontsButton_->setToolTip("Set all fonts to default");
    applyFontButton_ = place(new QPushButton("Apply", fontsPage_), tw(3210, 2880, 2250, 400));
    applyFontButton_->setToolTip("Apply the selected font");
    connect(applyFontButton_, &QPushButton::clicked, this, &OptionsForm::applyFont);
    connect(resetFontsButton_, &QPushButton::clicked, this, [this] {
        files::ViewerOptions& o = options_;
        o.ViewFontName = "MS Sans Serif";
        o.ViewFontSize = 8.25f;
        fontNames_->setCurrentText("MS Sans Serif");
        sampleSize_ = 8.25;
        sizeButton_->setText(platform::qs(sizeCaption(8.25, 1)));
        fontSample_->setFont(platform::screenFont("MS Sans Serif", 8.25));
        fontSample_->setText(sampleText());
    });
}

// The Other page: the flags, the view choices, the temporary folder and the
// history and apply buttons.
void OptionsForm::buildOtherPage()
{
    extensionNames_ = place(new QCheckBox("Use names for file extensions", otherPage_), tw(210, 300, 3500, 300));
    unknownAsText_ = place(new QCheckBox("Treat unknown file type as a text file", otherPage_), tw(210, 780, 3500, 300));
    nextVersion_ = place(new QCheckBox("Use next file version number\nwhen over writing files", otherPage_), tw(210, 1140, 3500, 450));
    systemAndHidden_ = place(new QCheckBox("Show System and Hidden Files", otherPage_), tw(210, 1650, 3500, 300));
    filteredOnHover_ = place(new QCheckBox("Show Filtered files when\nMouseOver a FilterTab", otherPage_), tw(210, 2190, 3500, 450));
    auto* views = place(new QFrame(otherPage_), tw(3780, 270, 2235, 1545));
    views->setFrameShape(QFrame::Box);
    const char* const viewCaptions[3] = {"Single-click to view file", "Multi-select files", "None above"};
    for (int i = 0; i < 3; ++i)
        viewChoices_[static_cast<std::size_t>(i)] = place(new QRadioButton(viewCaptions[i], views), tw(120, 180 + 420 * i, 2040, 300));
    auto* folder = place(new QGroupBox("Temporary directory", otherPage_), tw(150, 2820, 5850, 650));
    tempFolderBox_ = place(new QLineEdit(folder), tw(120, 270, 5595, 300));
    tempFolderBox_->setToolTip("Note that this temporary folder will be deleted on exit from the program");
    clearHistoriesButton_ = place(new QPushButton("Clear File/Folder History", otherPage_), tw(3840, 1890, 2040, 400));
    clearHistoriesButton_->setToolTip("Apply options and exit");
    applyOtherButton_ = place(new QPushButton("Apply", otherPage_), tw(3840, 2400, 2040, 400));
    applyOtherButton_->setToolTip("Apply options and exit");
    connect(applyOtherButton_, &QPushButton::clicked, this, &OptionsForm::applyOther);
    connect(clearHistoriesButton_, &QPushButton::clicked, this, [this] {
        if (platform::msgBox("clear file and folder histories?", platform::MsgButtons::YesNo, "Lookwise",
                             platform::MsgIcon::None, 2, this) == platform::MsgResult::Yes)
            host_.clearHistories();
    });
}

OptionsForm::~OptionsForm()
{
    for (QFrame* boxes : colourBoxes_)
        static_cast<ColourBoxes*>(boxes)->clearCalls();
}

void OptionsForm::activate()
{
    options_.OptionsChanged = 1;
    fontNames_->clear();
    QStringList families = QFontDatabase::families();
    families.sort();
    fontNames_->addItems(families);
    fontNames_->setCurrentText(platform::qs(host_.dirTreeFont().Name));
    // Every page holds the options before any is chosen, so an Apply on
    // whichever page is in front keeps what the user did not change.
    showFonts();
    showOther();
    target_ = -1;
    showColours();
    colourTargets_[0]->setChecked(true);
    selectTarget(0);
}

int OptionsForm::showModal()
{
    activate();
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    return exec();
}

void OptionsForm::showColours()
{
    coloursPage_->raise();
    coloursPage_->update();
}

void OptionsForm::showFonts()
{
    fontsPage_->raise();
    directoryFontChoice_->setChecked(true);
    selectFontTarget(0);
    fontSample_->setFont(platform::screenFont(fontNames_->currentText(), sampleSize_));
    fontSample_->setText(sampleText());
}

void OptionsForm::showOther()
{
    otherPage_->raise();
    const files::ViewerOptions& o = options_;
    unknownAsText_->setChecked(o.UnknownAsText == 1);
    viewChoices_[2]->setChecked(true);
    if (o.SingleClickView == 1)
        viewChoices_[0]->setChecked(true);
    if (o.MultiSelect == 1)
        viewChoices_[1]->setChecked(true);
    nextVersion_->setChecked(o.NextVersionOnOverwrite == 1);
    extensionNames_->setChecked(o.ExtensionNames == 1);
    systemAndHidden_->setChecked(o.ShowSystemHidden == 1);
    filteredOnHover_->setChecked(o.FilteredOnTabHover == 1);
    // The folder the user chose, not the private folder made inside it.
    std::string shown = host_.tempFolders().chosen();
    if (shown.empty())
        shown = o.TempFolder;
    tempFolderBox_->setText(shown.empty() ? QDir::tempPath() + "/QavView" : platform::qs(shown));
}

void OptionsForm::selectTarget(int i)
{
    colourTargets_[static_cast<std::size_t>(i)]->setChecked(true);
    preview_ = colourOfTarget(options_, i);
    const std::uint32_t c = platform::resolveColour(preview_, palette());
    const Rgb rgb = splitColour(c);
    redBar_->setValue(rgb.red);
    greenBar_->setValue(rgb.green);
    blueBar_->setValue(rgb.blue);
    fill(previewBox_, preview_);
    target_ = i;
}

void OptionsForm::barsChanged(int which)
{
    const Rgb rgb{redBar_->value(), greenBar_->value(), blueBar_->value()};
    preview_ = joinColour(rgb);
    redDegree_->setText(QString::number(rgb.red));
    greenDegree_->setText(QString::number(rgb.green));
    blueDegree_->setText(QString::number(rgb.blue));
    const int value = which == 0 ? rgb.red : which == 1 ? rgb.green : rgb.blue;
    if (QFrame* swatch = channelSwatches_.at(static_cast<std::size_t>(which)))
        fill(swatch, joinColour({which == 0 ? value : 0, which == 1 ? value : 0, which == 2 ? value : 0}));
    fill(previewBox_, preview_);
}

void OptionsForm::pickColour(int picture, int x, int y)
{
    QWidget* pic = colourBoxes_[static_cast<std::size_t>(picture)];
    if (!pic->rect().contains(x, y))
        return;
    const QImage image = pic->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    const QColor c = image.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
    if (!c.isValid())
        return;
    preview_ = platform::fromQColor(c);
    const Rgb rgb = splitColour(preview_);
    redBar_->setValue(rgb.red);
    greenBar_->setValue(rgb.green);
    blueBar_->setValue(rgb.blue);
    fill(previewBox_, preview_);
}

void OptionsForm::applyColourTarget()
{
    if (target_ < 0 || target_ > 5)
        return;
    colourOfTarget(options_, target_) = applicableColour(preview_);
    host_.applyColour(target_);
}

void OptionsForm::selectFontTarget(int which)
{
    fontTarget_ = which;
    TreeFont f;
    if (which == 0)
        f = host_.dirTreeFont();
    else if (which == 1)
        f = host_.fileTreeFont();
    else
        f = {options_.ViewFontName, options_.ViewFontSize};
    sampleSize_ = f.Size;
    if (which == 0)
        sizeButton_->setText(platform::qs(sizeCaption(f.Size, 1)));
    fontSample_->setFont(platform::screenFont(platform::qs(f.Name), f.Size));
    fontNames_->setCurrentText(platform::qs(f.Name));
}

void OptionsForm::releaseSizeButton(bool leftButton)
{
    const double s = stepFontSize(sampleSize_, leftButton);
    if (s == sampleSize_)
        return;
    sampleSize_ = s;
    fontSample_->setFont(platform::screenFont(fontNames_->currentText(), s));
    sizeButton_->setText(platform::qs(sizeCaption(s, 2)));
}

void OptionsForm::applyFont()
{
    const TreeFont f{platform::ss(fontNames_->currentText()), static_cast<float>(sampleSize_)};
    if (directoryFontChoice_->isChecked())
        host_.setDirTreeFont(f);
    else if (fileListFontChoice_->isChecked())
        host_.setFileTreeFont(f);
    else if (viewsFontChoice_->isChecked()) {
        options_.ViewFontName = f.Name;
        options_.ViewFontSize = f.Size;
        host_.applyViewFont();
    }
}

void OptionsForm::applyOther()
{
    files::ViewerOptions& o = options_;
    o.UnknownAsText = unknownAsText_->isChecked() ? 1 : 0;
    if (o.MultiSelect == 1 && !viewChoices_[1]->isChecked())
        host_.unmarkFileNodes();
    o.SingleClickView = viewChoices_[0]->isChecked() ? 1 : 0;
    o.MultiSelect = viewChoices_[1]->isChecked() ? 1 : 0;
    o.NextVersionOnOverwrite = nextVersion_->isChecked() ? 1 : 0;
    o.ExtensionNames = extensionNames_->isChecked() ? 1 : 0;
    o.FilteredOnTabHover = filteredOnHover_->isChecked() ? 1 : 0;
    o.ShowSystemHidden = systemAndHidden_->isChecked() ? 1 : 0;

    std::string t = platform::trim(platform::ss(tempFolderBox_->text()));
    if (checkTempFolderText(t) == TempFolderCheck::TooShort) {
        platform::msgBox("incorrect directory name", platform::MsgButtons::Ok, "Lookwise", platform::MsgIcon::None, 1, this);
        return;
    }
    if (!t.empty() && t.back() != '/')
        t += '/';
    TempFolders& temp = host_.tempFolders();
    if (t == temp.chosen() && !temp.path().empty())
        return; // unchanged: keep the private folder in use
    if (temp.choose(t)) {
        o.TempFolder = temp.path();
        return;
    }
    platform::msgBox(platform::qs("could not create temporary directory:\r\n" + t), platform::MsgButtons::Ok,
                     "Lookwise", platform::MsgIcon::None, 1, this);
}

} // namespace viewer

namespace viewer {

bool OptionsForm::eventFilter(QObject* watched, QEvent* e)
{
    // The size button steps up on a left release and down on a right one.
    if (watched == sizeButton_ && e->type() == QEvent::MouseButtonRelease) {
        const auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton || m->button() == Qt::RightButton)
            releaseSizeButton(m->button() == Qt::LeftButton);
        return m->button() == Qt::RightButton;
    }
    return QDialog::eventFilter(watched, e);
}

} // namespace viewer
