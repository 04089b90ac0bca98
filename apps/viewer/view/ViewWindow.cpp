#include "apps/viewer/view/ViewWindow.h"

#include "apps/viewer/view/InfoForm.h"
#include "apps/viewer/view/art.h"
#include "apps/viewer/view/engine/basket_file.h"
#include "apps/viewer/view/engine/text_views.h"
#include "apps/viewer/view/text_fill.h"
#include "controls/combolist/ComboList.h"
#include "controls/combolist/ImageList.h"
#include "controls/common/AskFileName.h"
#include "controls/common/FreezeWindow.h"
#include "controls/common/ScrambleKeys.h"
#include "files/ViewerState.h"
#include "files/archive/cZip.h"
#include "files/archive/unzip.h"
#include "files/basket/basket.h"
#include "files/basket/copy.h"
#include "files/chart/grid_listing.h"
#include "files/tree/file_info.h"
#include <thread>
#include "files/paths.h"
#include "files/qt/dialog_talk.h"
#include "files/talk.h"
#include "files/tree/file_nodes.h"
#include "files/view_kinds.h"
#include "imaging/picture/pcx_reader.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/media.h"
#include "platform/node_tree_view.h"
#include "platform/shell.h"
#include "platform/text.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QDrag>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QScrollBar>
#include <QStatusBar>
#include <QStorageInfo>
#include <QSysInfo>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVideoWidget>
#include <QScreen>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace viewer {

namespace {

constexpr int kTwips = 15;
constexpr const char* kTitle = "Lookwise";
constexpr const char* kTextStopped = "stopped: only part of the file is shown";

int px(int twips)
{
    return twips / kTwips;
}

std::string n1(long long v)
{
    return " " + std::to_string(v);   // a number with its leading blank
}

void tell(const std::string& text, const std::string& title = {})
{
    files::tell(text, title);
}

bool yesNo(const std::string& text, const std::string& title, int defaultButton = 1,
           files::Icon icon = files::Icon::None)
{
    files::Question q;
    q.text = text;
    q.title = title;
    q.buttons = files::Buttons::YesNo;
    q.defaultButton = defaultButton;
    q.icon = icon;
    return files::talk().ask(q) == files::Answer::Yes;
}

QImage loadPicture(const std::string& path)
{
    if (files::GetExtension(path) == ".PCX") {
        const auto bytes = platform::readBytes(path);
        if (!bytes)
            return {};
        return picture::decodePcx(*bytes).image;
    }
    QImageReader reader(QString::fromStdString(path));
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

} // namespace

// ---------------------------------------------------------------- PageBox

PageBox::PageBox(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PageBox::setPage(const QImage& image)
{
    page_ = image;
    update();
}

void PageBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    if (!page_.isNull())
        p.drawImage(0, 0, page_);
}

void PageBox::mouseMoveEvent(QMouseEvent* e)
{
    emit mouseMoved(e->buttons(), e->position().toPoint().x() * kTwips, e->position().toPoint().y() * kTwips);
}

void PageBox::mousePressEvent(QMouseEvent* e)
{
    emit mousePressed(e->button(), e->position().toPoint().x() * kTwips, e->position().toPoint().y() * kTwips);
}

void PageBox::mouseReleaseEvent(QMouseEvent* e)
{
    emit mouseReleased(e->button(), e->position().toPoint().x() * kTwips, e->position().toPoint().y() * kTwips);
}

// ----------------------------------------------------------- PictureLabel

PictureLabel::PictureLabel(QWidget* parent) : QWidget(parent)
{
    setMouseTracking(true);
}

void PictureLabel::setPicture(const QImage& image)
{
    picture_ = image;
    update();
}

void PictureLabel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (!picture_.isNull())
        p.drawImage(rect(), picture_);   // stretched to the control's size
}

void PictureLabel::mousePressEvent(QMouseEvent* e)
{
    emit mousePressed(e->button(), e->position().toPoint());
}

void PictureLabel::mouseMoveEvent(QMouseEvent* e)
{
    emit mouseMoved(e->buttons(), e->position().toPoint());
}

void PictureLabel::mouseReleaseEvent(QMouseEvent* e)
{
    emit mouseReleased(e->button());
}

// --------------------------------------------------------------- FindForm

FindForm::FindForm(ViewWindow* owner) : QDialog(owner), owner_(owner)
{
    setWindowTitle("Find");
    setModal(false);
    setFixedSize(352, 104);
    auto* label = new QLabel("Find what:", this);
    label->setGeometry(8, 12, 64, 20);
    Text1 = new QLineEdit(this);
    Text1->setGeometry(76, 10, 180, 22);
    Command1 = new QPushButton("Find next", this);
    Command1->setGeometry(266, 8, 78, 26);
    Command2 = new QPushButton("Cancel", this);
    Command2->setGeometry(266, 40, 78, 26);
    Check1 = new QCheckBox("Match whole words only", this);
    Check1->setGeometry(8, 44, 170, 20);
    Check2 = new QCheckBox("Match case", this);
    Check2->setGeometry(8, 70, 120, 20);
    auto* frame = new QGroupBox("Direction", this);
    frame->setGeometry(182, 40, 78, 58);
    frame->setEnabled(false);
    auto* up = new QRadioButton("Up", frame);
    up->setGeometry(6, 16, 60, 18);
    auto* down = new QRadioButton("Down", frame);
    down->setGeometry(6, 34, 60, 18);
    down->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{label, Text1, Command1, Command2, Check1, Check2, frame, up, down})
        w->setFont(platform::screenFont("MS Sans Serif", 8.25));
    connect(Command1, &QPushButton::clicked, this, &FindForm::findNext);
    connect(Command2, &QPushButton::clicked, this, &QWidget::hide);
}

void FindForm::findNext()
{
    if (target == "vgrid") {
        auto& g = owner_->vgrid->model();
        if (!findInGrid(g, Text1->text().toStdString(), owner_->gridFindRow, owner_->gridFindCol)) {
            tell("text not found");
            return;
        }
        g.setCurrent(owner_->gridFindRow, owner_->gridFindCol);
        owner_->vgrid->sync();
        owner_->vgrid->setFocus();
        owner_->vgrid->scrollToItem(owner_->vgrid->item(owner_->gridFindRow, owner_->gridFindCol),
                                    QAbstractItemView::PositionAtTop);
        return;
    }
    if (target == "Wb1") {
        QTextDocument::FindFlags flags;
        if (Check1->isChecked())
            flags |= QTextDocument::FindWholeWords;
        if (Check2->isChecked())
            flags |= QTextDocument::FindCaseSensitively;
        if (!owner_->Wb1->find(Text1->text(), flags)) {
            owner_->Wb1->moveCursor(QTextCursor::Start);
            tell("text not found");
        }
        return;
    }
    QTextEdit* rtb = owner_->Rtb;
    const std::u16string text = rtb->document()->toPlainText().toStdU16String();
    const std::u16string needle = Text1->text().toStdU16String();
    const long at = findInText(text, needle, RtbFindStart, {Check1->isChecked(), Check2->isChecked()});
    if (at < 0) {
        RtbFindStart = 0;
        tell("text not found");
        return;
    }
    QTextCursor c(rtb->document());
    c.setPosition(static_cast<int>(at));
    c.setPosition(static_cast<int>(at + static_cast<long>(needle.size())), QTextCursor::KeepAnchor);
    rtb->setTextCursor(c);
    RtbFindStart = at + static_cast<long>(needle.size());
    rtb->setFocus();
}

// -------------------------------------------------------------- ViewWindow

ViewWindow::ViewWindow(MainWindowServices& main, std::unique_ptr<SoundDevice> sound, QWidget* parent)
    : QWidget(parent), main_(main), sound_(std::make_unique<Mp3Class>(std::move(sound))),
      markerKey_(ScrambleKeys::kDefaultMarkerKey)
{
    setObjectName("v");
    setWindowTitle("View Window");
    setFont(platform::screenFont("MS Sans Serif", 8.25));
    resize(640, 480);

    menuBar = new QMenuBar(this);
    QMenu* view = menuBar->addMenu("View");
    view->addAction("Rotate left")->setEnabled(false);
    view->addAction("Rotate right")->setEnabled(false);
    connect(view->addAction("System Information"), &QAction::triggered, this, [this] {
        showSystemInformation();
        files::viewerState().ViewMode = "INF";
        files::SetViewStatus2(*this, "");
        setStatusTip("");
    });
    connect(view->addAction("Options"), &QAction::triggered, this, [this] { main_.showOptions(); });
    showsizebarx = view->addAction("Show size bar");
    showsizebarx->setEnabled(false);
    connect(showsizebarx, &QAction::triggered, this, [this] { drawSizeChart(-1); });
    connect(view->addAction("Find Text"), &QAction::triggered, this, &ViewWindow::findText);
    connect(view->addAction("Copy"), &QAction::triggered, this, &ViewWindow::copyView);
    connect(view->addAction("Cancel"), &QAction::triggered, this, [this] {
        sound_->MP3Stop();
        stopVideo();
    });
    QMenu* window = menuBar->addMenu("Window");
    connect(window->addAction("Normal"), &QAction::triggered, this, [this] { showNormal(); });
    connect(window->addAction("Maximise"), &QAction::triggered, this, [this] {
        showMaximized();
        files::LayoutViewWindow(*this);
        while (freezes_ > 0)
            freeze(files::FrozenWindow::View, false);
    });
    window->addAction("Cancel");

    controls::ComboList::Behaviour history;
    history.menu = controls::ComboList::Behaviour::Menu::Never;
    history.topIndex = controls::ComboList::Behaviour::TopIndex::Absent;
    Filehistory = new controls::ComboList(this, history);
    Filehistory->setObjectName("Filehistory");
    Filehistory->setGeometry(0, 24, 400, 22);
    try {
        Filehistory->setMode(1);
    } catch (const controls::ComboListError&) {
    }
    connect(Filehistory, &controls::ComboList::MouseUp, this, [this](int, int, float, float) { reshowHistoryEntry(); });
    connect(Filehistory, &controls::ComboList::MouseMove, this, [this](int, int, float, float) { bringHistoryToFront(); });
    Filehistory->editBox()->installEventFilter(this);

    auto makeButton = [this](const char* name, const char* tip, const QImage& face) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setToolTip(tip);
        b->setIcon(QIcon(QPixmap::fromImage(face)));
        b->setIconSize(QSize(20, 18));
        b->setAutoRaise(true);
        b->resize(26, 22);
        return b;
    };
    Goback = makeButton("Goback", "Click to goback one display", art::goBackFace());
    connect(Goback, &QToolButton::clicked, this, &ViewWindow::goBack);
    FileBasketctrl = makeButton("FileBasketctrl", "Show/hide FileBasket", art::basketEmptyFace());
    FileBasketctrl->installEventFilter(this);
    FileBasketctrl->setAcceptDrops(true);
    BarChartctrl = makeButton("BarChartctrl", "Show/hide Sizebars", art::chartFace(false, true));
    connect(BarChartctrl, &QToolButton::clicked, this, &ViewWindow::chartButtonReleased);
    BarChartctrl->installEventFilter(this);
    BarChartctrl->setAcceptDrops(true);
    files::fileBasket().showFilledButton = [this] {
        FileBasketctrl->setIcon(QIcon(QPixmap::fromImage(art::basketFilledFace())));
    };
    line_ = new QFrame(this);
    static_cast<QFrame*>(line_)->setFrameShape(QFrame::HLine);
    static_cast<QFrame*>(line_)->setFrameShadow(QFrame::Sunken);

    Rtb = new QTextEdit(this);
    Rtb->setObjectName("Rtb");
    Rtb->setReadOnly(true);
    Rtb->setLineWrapMode(QTextEdit::WidgetWidth);
    textFill_ = new TextFill(Rtb);
    connect(textFill_, &TextFill::finished, this, [this](bool, bool byEscape) {
        if (byEscape)
            files::SetViewStatus2(*this, kTextStopped);
    });
    Wb1 = new QTextBrowser(this);
    Wb1->setObjectName("Wb1");
    Wb1->setOpenLinks(true);
    Wb1->setOpenExternalLinks(false);
    ppt = new QFrame(this);
    ppt->setObjectName("ppt");
    ppt->setFrameShape(QFrame::Box);
    auto* caption = new QLabel("First chart: double-click to view full presentation", ppt);
    caption->setGeometry(8, 2, 400, 18);
    pptPicture = new QLabel(ppt);
    pptPicture->setAlignment(Qt::AlignCenter);
    pptPicture->installEventFilter(this);
    ppt->installEventFilter(this);
    vgrid = new platform::Grid(this);
    vgrid->setObjectName("vgrid");
    vgrid->setMouseTracking(true);
    vgrid->viewport()->installEventFilter(this);
    connect(vgrid, &platform::Grid::mouseReleased, this, [this](Qt::MouseButton b, int, int) { gridReleased(b); });
    dbs = new QTreeWidget(this);
    dbs->setObjectName("dbs");
    dbs->setHeaderHidden(true);
    dbs->setMouseTracking(true);
    dbs->setFont(platform::screenFont("Courier New", 9));
    connect(dbs, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) {
        openTreeNode(platform::nodeIndexOf(infoTree_, item));
    });
    connect(dbs, &QTreeWidget::itemEntered, this, [this](QTreeWidgetItem* item, int) {
        const int node = platform::nodeIndexOf(infoTree_, item);
        std::string text = node ? infoTree_.node(node).tag : std::string();
        if (!text.empty() && node == 1)
            text = infoTree_.node(1).text;
        files::SetViewStatus1(*this, text);
    });
    FileBasket = new platform::Grid(this);
    FileBasket->setObjectName("FileBasket");
    FileBasket->setMouseTracking(true);
    FileBasket->viewport()->installEventFilter(this);
    FileBasket->viewport()->setAcceptDrops(true);
    connect(FileBasket, &platform::Grid::mouseReleased, this,
            [this](Qt::MouseButton b, int x, int y) { basketReleased(b, x, y); });
    ThumbPic = new PageBox(this);
    ThumbPic->setObjectName("ThumbPic");
    connect(ThumbPic, &PageBox::mouseMoved, this, [this](Qt::MouseButtons b, int x, int y) { pageMouseMoved(b, x, y); });
    connect(ThumbPic, &PageBox::mousePressed, this, [this](Qt::MouseButton b, int x, int y) { pageMousePressed(b, x, y); });
    connect(ThumbPic, &PageBox::mouseReleased, this, [this](Qt::MouseButton b, int, int) { pageMouseReleased(b); });
    Scrollthumb = new QScrollBar(Qt::Vertical, this);
    Scrollthumb->setObjectName("Scrollthumb");
    connect(Scrollthumb, &QScrollBar::valueChanged, this, &ViewWindow::scrollthumbChanged);
    FullPicture1 = new QWidget(this);
    FullPicture1->setObjectName("FullPicture1");
    FullPicture2 = new PictureLabel(FullPicture1);
    FullPicture2->setObjectName("FullPicture2");
    connect(FullPicture2, &PictureLabel::mousePressed, this, &ViewWindow::picturePressed);
    connect(FullPicture2, &PictureLabel::mouseMoved, this, &ViewWindow::pictureMoved);
    connect(FullPicture2, &PictureLabel::mouseReleased, this, [this](Qt::MouseButton) { pictureReleased(); });
    HscrollPic = new QScrollBar(Qt::Horizontal, this);
    VScrollPic = new QScrollBar(Qt::Vertical, this);
    connect(HscrollPic, &QScrollBar::valueChanged, this, [this](int v) { FullPicture2->move(-v, FullPicture2->y()); });
    connect(VScrollPic, &QScrollBar::valueChanged, this, [this](int v) { FullPicture2->move(FullPicture2->x(), -v); });
    Sizebartab = new QLabel("SIZE", this);
    Sizebartab->setObjectName("Sizebartab");
    Sizebartab->setFrameShape(QFrame::Box);
    Sizebartab->setAlignment(Qt::AlignCenter);
    Sizebartab->setCursor(Qt::SizeHorCursor);
    Sizebartab->resize(px(612), px(210));
    Sizebartab->installEventFilter(this);

    ViewName = new QStatusBar(this);
    ViewName->setSizeGripEnabled(false);
    panel1 = new QLabel(ViewName);
    panel2 = new QLabel(ViewName);
    panel1->setMinimumWidth(60);
    panel2->setMinimumWidth(40);
    ViewName->addWidget(panel1, 2);
    ViewName->addWidget(panel2, 1);
    ViewName->setMouseTracking(true);
    ViewName->installEventFilter(this);
    panel1->setMouseTracking(true);
    panel2->setMouseTracking(true);
    panel1->installEventFilter(this);
    panel2->installEventFilter(this);

    Command1 = new QPushButton("TriggerView", this);
    Command1->hide();
    connect(Command1, &QPushButton::clicked, this, &ViewWindow::triggerView);
    Command2 = new QPushButton("TriggerThumNail", this);
    Command2->hide();
    connect(Command2, &QPushButton::clicked, this, [this] { triggerThumbnail(Command2->property("Tag").toString().toStdString()); });
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &ViewWindow::soundTick);

    soundMenu_ = new QMenu("SoundMenu", this);
    for (const char* item : {"Stop", "Pause", "Resume", "Replay"}) {
        QAction* a = soundMenu_->addAction(item);
        connect(a, &QAction::triggered, this, [this, item] { soundMenu(item); });
    }

    basketMenu_ = new QMenu("BasketMenu", this);
    auto add = [this](QMenu* menu, const QString& name, const QString& text) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        basketActions_[name] = a;
        return a;
    };
    connect(add(basketMenu_, "BasketViewHidex", "Show/hide Filebasket"), &QAction::triggered, this, &ViewWindow::basketShowHide);
    connect(add(basketMenu_, "BasketClearx", "Clear FileBasket"), &QAction::triggered, this, &ViewWindow::basketClear);
    connect(add(basketMenu_, "deletebasketrowx", "Delete filename from Basket"), &QAction::triggered, this, &ViewWindow::basketDeleteRow);
    basketActions_["dash6"] = basketMenu_->addSeparator();
    QMenu* copy = basketMenu_->addMenu("Copy FileBasket to:");
    basketActions_["copybasketfilesx"] = copy->menuAction();
    QMenu* zip = basketMenu_->addMenu("Zip FileBasket to:");
    basketActions_["zipbasketfilesx"] = zip->menuAction();
    basketActions_["dash9"] = basketMenu_->addSeparator();
    QMenu* stamp = basketMenu_->addMenu("Timestamp FileBasket to:");
    basketActions_["copybasketfilesx_t"] = stamp->menuAction();
    basketActions_["dash8"] = basketMenu_->addSeparator();
    QMenu* save = basketMenu_->addMenu("Save FileBasket to");
    basketActions_["SaveBasketx"] = save->menuAction();
    connect(save, &QMenu::aboutToShow, this, &ViewWindow::prepareSaveDefault);
    basketActions_["dash7"] = basketMenu_->addSeparator();
    connect(add(basketMenu_, "BasketThumbNailsx", "Picture thumbnails"), &QAction::triggered, this, [this] {
        if (files::fileBasket().grid.rows() <= 1) {
            tell("FileBasket is empty");
            return;
        }
        collectBasketPictures();
        if (main_.pictureList().empty()) {
            tell("FileBasket has no picture files");
            return;
        }
        triggerThumbnail("VIEW");
    });
    connect(add(basketMenu_, "bpropx", "Properties"), &QAction::triggered, this, &ViewWindow::basketProperties);
    basketActions_["dash1"] = basketMenu_->addSeparator();
    connect(add(basketMenu_, "Cancelx", "Cancel"), &QAction::triggered, this, [this] {
        if (FileBasket->isVisible())
            FileBasket->setFocus();
        else
            Filehistory->setFocus();
    });
    for (const char* name : {"Defaultx", "Newdirx"}) {
        QAction* a = add(copy, name, name == std::string("Defaultx") ? "Default" : "Selected Directory");
        connect(a, &QAction::triggered, this, [this, name] { rangeCommand(name); });
    }
    for (const char* name : {"DefaultZx", "Selectzfilex"}) {
        QAction* a = add(zip, name, name == std::string("DefaultZx") ? "Default" : "Selected File");
        connect(a, &QAction::triggered, this, [this, name] { rangeCommand(name); });
    }
    for (const char* name : {"Defaultx_t", "Newdirx_t"}) {
        QAction* a = add(stamp, name, name == std::string("Defaultx_t") ? "Default" : "Selected Directory");
        connect(a, &QAction::triggered, this, [this, name] { rangeCommand(name); });
    }
    connect(add(save, "SBDefaultx", "Default"), &QAction::triggered, this, &ViewWindow::saveBasketDefault);
    connect(add(save, "SBFilex", "Selected File"), &QAction::triggered, this, &ViewWindow::saveBasketSelected);

    infoForm_ = new InfoForm(this);
    FileBasket->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    findForm_ = new FindForm(this);
    findForm_->setWindowFlag(Qt::Window);
    sheets_ = makeWorkbookSource();
    database_ = makeDatabaseSource();

    for (files::ViewPart p : {files::ViewPart::OleFrame, files::ViewPart::Vgrid, files::ViewPart::FileBasket,
                              files::ViewPart::Dbs, files::ViewPart::Wb1, files::ViewPart::HscrollPic,
                              files::ViewPart::VScrollPic, files::ViewPart::Scrollthumb, files::ViewPart::FullPicture1,
                              files::ViewPart::Sizebartab, files::ViewPart::Rtb})
        setVisible(p, false);
    files::InitBasketGrid(*this);
    refreshBasket();
    files::LayoutViewWindow(*this);
}

ViewWindow::~ViewWindow()
{
    files::fileBasket().showFilledButton = nullptr;
    if (video_)
        video_->deleteLater();
}

QAction* ViewWindow::basketAction(const QString& name) const
{
    auto it = basketActions_.find(name);
    return it == basketActions_.end() ? nullptr : it->second;
}

void ViewWindow::refreshBasket()
{
    FileBasket->model() = files::fileBasket().grid;
    FileBasket->sync();
    for (int c : {0, 1})
        FileBasket->setColumnHidden(c, true);
}

void ViewWindow::syncTable()
{
    vgrid->model() = files::tableGrid();
    vgrid->sync();
}

void ViewWindow::showTreeNodes()
{
    platform::showNodeTree(infoTree_, dbs);
    // The tree's pictures come from the folder tree's image list, by number.
    static const std::vector<art::Picture> pictures = art::imgDirTree();
    std::vector<QTreeWidgetItem*> stack;
    for (int i = 0; i < dbs->topLevelItemCount(); ++i)
        stack.push_back(dbs->topLevelItem(i));
    while (!stack.empty()) {
        QTreeWidgetItem* item = stack.back();
        stack.pop_back();
        for (int i = 0; i < item->childCount(); ++i)
            stack.push_back(item->child(i));
        const int node = platform::nodeIndexOf(infoTree_, item);
        const int n = node ? static_cast<int>(platform::leadingNumber(infoTree_.node(node).image)) : 0;
        if (n >= 1 && n <= static_cast<int>(pictures.size()))
            item->setIcon(0, QIcon(QPixmap::fromImage(pictures[static_cast<std::size_t>(n - 1)].image)));
    }
}

// ---------------------------------------------------------- the port

QWidget* ViewWindow::part(files::ViewPart p) const
{
    using files::ViewPart;
    switch (p) {
    case ViewPart::OleFrame: return ppt;
    case ViewPart::Vgrid: return vgrid;
    case ViewPart::FileBasket: return FileBasket;
    case ViewPart::Dbs: return dbs;
    case ViewPart::Wb1: return Wb1;
    case ViewPart::HscrollPic: return HscrollPic;
    case ViewPart::VScrollPic: return VScrollPic;
    case ViewPart::Scrollthumb: return Scrollthumb;
    case ViewPart::PicIcon: return nullptr;
    case ViewPart::FullPicture1: return FullPicture1;
    case ViewPart::Sizebartab: return Sizebartab;
    case ViewPart::FullPicture2: return FullPicture2;
    case ViewPart::Rtb: return Rtb;
    }
    return nullptr;
}

void ViewWindow::freeze(files::FrozenWindow w, bool on)
{
    if (w != files::FrozenWindow::View)
        return;
    if (on) {
        ++freezes_;
        FreezeWindow(this, 1);
    } else if (freezes_ > 0) {
        freezes_ = 0;
        FreezeWindow(this, 0);
    }
}

void ViewWindow::stopSound()
{
    sound_->MP3Stop();
}

void ViewWindow::setSoundFile(const std::string& path)
{
    sound_->MP3File = path;
}

void ViewWindow::playSound()
{
    sound_->MP3Play();
}

void ViewWindow::setSoundTimer(int intervalMs)
{
    if (intervalMs <= 0) {
        Timer1->stop();
    } else {
        Timer1->setInterval(intervalMs);
        Timer1->start();
    }
}

void ViewWindow::hideThumbPages()
{
    ThumbPic->hide();
}

void ViewWindow::enableSizeBarCommand(bool on)
{
    showsizebarx->setEnabled(on);
}

void ViewWindow::setVisible(files::ViewPart p, bool visible)
{
    if (QWidget* w = part(p))
        w->setVisible(visible);
}

bool ViewWindow::isVisible(files::ViewPart p) const
{
    QWidget* w = part(p);
    return w && !w->isHidden();
}

void ViewWindow::sendTreeToBack()
{
    dbs->lower();
}

void ViewWindow::bringToFront(files::ViewPart p)
{
    if (QWidget* w = part(p))
        w->raise();
}

void ViewWindow::focus(files::ViewPart p)
{
    if (QWidget* w = part(p))
        w->setFocus();
}

void ViewWindow::bringHistoryToFront()
{
    Filehistory->raise();
}

std::string ViewWindow::statusText(int panel) const
{
    return (panel == 2 ? panel2 : panel1)->text().toStdString();
}

void ViewWindow::setStatusText(int panel, const std::string& text)
{
    (panel == 2 ? panel2 : panel1)->setText(QString::fromStdString(text));
}

void ViewWindow::setStatusTip(const std::string& text)
{
    ViewName->setToolTip(QString::fromStdString(text));
}

void ViewWindow::setStatusBarVisible(bool on)
{
    ViewName->setVisible(on);
}

int ViewWindow::statusBarHeight() const
{
    return 22 * kTwips;
}

int ViewWindow::statusPanelWidth(int panel) const
{
    return (panel == 2 ? panel2 : panel1)->width() * kTwips;
}

void ViewWindow::setStatusPanelWidth(int, int) {}

void ViewWindow::clearThumbTags()
{
    thumbTag_.clear();
    thumbImageTag_.clear();
    ThumbPic->setToolTip({});
}

void ViewWindow::setStretchPicture(bool) {}

void ViewWindow::stopVideo()
{
    if (!video_)
        return;
    if (auto* playback = video_->findChild<platform::MediaPlayback*>())
        playback->stop();
    video_->hide();
}

void ViewWindow::clearText()
{
    textFill_->stop();
    textNote_.clear();
    Rtb->clear();
}

int ViewWindow::innerWidth() const
{
    return width() * kTwips;
}

int ViewWindow::innerHeight() const
{
    return height() * kTwips;
}

int ViewWindow::toolLineY() const
{
    return (menuBar->sizeHint().height() + 26) * kTwips;
}

int ViewWindow::toolButtonWidth(int) const
{
    return 28 * kTwips;
}

void ViewWindow::layoutToolRow(int historyWidth)
{
    const int top = menuBar->sizeHint().height() + 2;
    menuBar->setGeometry(0, 0, width(), menuBar->sizeHint().height());
    int x = 0;
    for (QToolButton* b : {Goback, FileBasketctrl, BarChartctrl}) {
        b->move(x + 1, top);
        x += 28;
    }
    Filehistory->setGeometry(x, top, std::max(80, px(historyWidth) - 2), 22);
    ViewName->setGeometry(0, height() - px(statusBarHeight()), width(), px(statusBarHeight()));
}

void ViewWindow::setLinesEnd(int x)
{
    line_->setGeometry(0, px(toolLineY()) - 2, px(x), 3);
}

void ViewWindow::setGeometry(files::ViewPart p, const files::PartRect& r)
{
    if (QWidget* w = part(p))
        w->setGeometry(px(r.left), px(r.top), std::max(0, px(r.width)), std::max(0, px(r.height)));
}

void ViewWindow::setOleGeometry(const files::PartRect& r)
{
    pptPicture->setGeometry(px(r.left), 22 + px(r.top), std::max(0, px(r.width)), std::max(0, px(r.height)));
}

int ViewWindow::scrollBarWidth() const
{
    return 16 * kTwips;
}

std::vector<int> ViewWindow::columnWidths(files::ViewPart grid) const
{
    const platform::GridModel& m = (grid == files::ViewPart::FileBasket ? FileBasket : vgrid)->model();
    std::vector<int> out;
    for (int c = 0; c < m.cols(); ++c)
        out.push_back(m.colWidth(c));
    return out;
}

void ViewWindow::setColumnWidths(files::ViewPart grid, const std::vector<int>& widths)
{
    platform::Grid* g = grid == files::ViewPart::FileBasket ? FileBasket : vgrid;
    for (std::size_t c = 0; c < widths.size(); ++c)
        g->model().setColWidth(static_cast<int>(c), widths[c]);
    if (grid == files::ViewPart::FileBasket)
        for (std::size_t c = 0; c < widths.size(); ++c)
            files::fileBasket().grid.setColWidth(static_cast<int>(c), widths[c]);
    g->sync();
    if (grid == files::ViewPart::FileBasket)
        for (int c : {0, 1})
            FileBasket->setColumnHidden(c, true);
}

void ViewWindow::setViewFont(const std::string& name, float size)
{
    const QFont f = platform::screenFont(QString::fromStdString(name), size);
    Rtb->setFont(f);
    vgrid->setFont(f);
    FileBasket->setFont(f);
}

void ViewWindow::drawSizeChart(float barStart)
{
    files::DrawSizeChart(*this, *this, barStart);
}

void ViewWindow::setScrollThumb(int minimum, int value)
{
    if (minimum < 0) {
        scrollTag_ = "NO";
        Scrollthumb->setMinimum(minimum);
        Scrollthumb->setValue(value);
        scrollTag_.clear();
        return;
    }
    Scrollthumb->setMinimum(minimum);
    Scrollthumb->setValue(value);
    if (files::viewerState().ViewMode == "ICON")
        drawIconPage(value);
}

void ViewWindow::setFirstPageSize(int width, int height)
{
    ThumbPic->resize(px(width), px(height));
}

void ViewWindow::pressThumbnailTrigger(const std::string& tag)
{
    triggerThumbnail(tag);
}

int ViewWindow::fileTreeNodeCount() const
{
    return main_.port().fileTree().count();
}

void ViewWindow::focusFileTree() {}

void ViewWindow::showChartPages(const files::SizeChart& chart)
{
    pages_.clear();
    for (std::size_t i = 0; i < chart.pages.size(); ++i)
        pages_[static_cast<int>(i)] = chart.pages[i];
    const auto& area = files::viewerState().ViewArea;
    ThumbPic->setGeometry(px(area.Left), px(area.Top), px(area.Width - scrollBarWidth()), px(area.Height));
    ThumbPic->setPage(pages_.empty() ? QImage() : pages_[0]);
    ThumbPic->show();
    ThumbPic->raise();
    scrollTag_ = "NO";
    Scrollthumb->setRange(0, std::max(0, static_cast<int>(chart.pages.size()) - 1));
    Scrollthumb->setValue(0);
    scrollTag_.clear();
    Scrollthumb->setGeometry(px(area.Left + area.Width - scrollBarWidth()), px(area.Top), 16, px(area.Height));
    Scrollthumb->show();
    Scrollthumb->raise();
    Sizebartab->move(px(static_cast<int>(chart.barStart)), px(area.Top));
    Sizebartab->show();
    Sizebartab->raise();
}

QFont ViewWindow::pageFont() const
{
    return font();
}

void ViewWindow::resizeEvent(QResizeEvent*)
{
    files::LayoutViewWindow(*this);
}

// ---------------------------------------------------------- dispatch

void ViewWindow::triggerView()
{
    auto& st = files::viewerState();
    files::talk().busyPointer(true);
    files::ClearViewWindow(*this);
    std::string folder = request.folder;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    const std::string path = folder + request.name;
    if (request.extension == "VI") {
        st.CurrentViewFile = path;
        showIcons();
        thumbTag_ = "ICONS";
        files::talk().busyPointer(false);
        st.IconSaveCount = -1;
        return;
    }
    const int kind = static_cast<int>(platform::leadingNumber(request.kind));
    dispatch(viewForKind(kind, false), folder, request.name, request.extension, false);
    const ShownFile shown = shownFile(folder, request.name, st.Options.TempFolder);
    if (shown.toHistory) {
        history_.record(path);
        Filehistory->Additem(QString::fromStdString(path), -1, 1);
        for (int i = 1; i < Filehistory->ListCount(); ++i)
            if (Filehistory->List(i).toStdString() == path) {
                Filehistory->RemoveItem(i);
                break;
            }
        bringHistoryToFront();
    }
    st.CurrentViewFile = path;
    files::SetViewStatus2(*this, textNote_);
    files::SetViewStatus1(*this, shown.status1);
}

void ViewWindow::dispatch(View view, const std::string& folder, const std::string& name, const std::string& extension,
                          bool fromHistory)
{
    const std::string path = folder + name;
    switch (view) {
    case View::BasketFile: {
        int node = 0;
        if (!fromHistory) {
            auto& tree = main_.port().fileTree();
            node = tree.find(path);
        }
        if (ShowBasketFile(*this, fromHistory ? nullptr : &main_.port(), path, node, markerKey_) == BasketShown::AsText)
            showTextFile(path);
        refreshBasket();
        break;
    }
    case View::Ole: showOleDocument(extension, path); break;
    case View::Video: showVideo(path); break;
    case View::Sheets:
        listWorkbookSheets(folder, name);
        files::viewerState().ViewMode = "XLS" + path;
        break;
    case View::Font: showFontSample(path); break;
    case View::Document: showDocumentText(path); break;
    case View::Text: showTextFile(path); break;
    case View::Picture: showPicture(path); break;
    case View::Web: showWebPage(path); break;
    case View::Sound: files::PlayOrStopSound(*this, path, 0); break;
    case View::Database: showDatabaseTree(folder, name); break;
    case View::None: break;
    }
}

void ViewWindow::reshowHistoryEntry()
{
    const std::string path = Filehistory->Text().toStdString();
    if (path.empty())
        return;
    const std::string problem = historyProblem(path);
    if (!problem.empty()) {
        tell(problem, kTitle);
        return;
    }
    auto& st = files::viewerState();
    st.CurrentViewFile = path;
    const std::string ext = files::GetExtension(path);
    const int kind = files::ViewTypeOfExtension(ext);
    if (kind == files::kUnknownKind) {
        files::ClearViewWindow(*this);
        return;
    }
    files::talk().busyPointer(true);
    try {
        const View view = viewForKind(kind, true);
        if (view == View::Sheets || view == View::Database) {
            // An empty folder and the whole path as the name.
            if (view == View::Sheets) {
                listWorkbookSheets("", path);
                st.ViewMode = "XLS" + path;
            } else {
                showDatabaseTree("", path);
            }
        } else {
            dispatch(view, files::FileNameOf(path) == path ? "" : path.substr(0, path.size() - files::FileNameOf(path).size()),
                     files::FileNameOf(path), ext, true);
        }
    } catch (const std::exception&) {
        files::talk().busyPointer(false);
        tell("error in displaying file:\r\n" + path, kTitle);
        return;
    }
    files::SetViewStatus2(*this, textNote_);
    files::SetViewStatus1(*this, path);
    files::talk().busyPointer(false);
}

void ViewWindow::goBack()
{
    sound_->MP3Stop();
    sound_->MP3File.clear();
    Timer1->stop();
    stopVideo();
    Goback->setChecked(false);
    if (Wb1->isVisible())
        Wb1->backward();
    files::GoBackToInfoTree(*this);
}

// ---------------------------------------------------------- text views

void ViewWindow::showTextFile(const std::string& path)
{
    files::viewerState().ViewMode = "TXT";
    const auto& o = files::viewerState().Options;
    Rtb->setReadOnly(true);
    Rtb->setFont(platform::screenFont(QString::fromStdString(o.ViewFontName), o.ViewFontSize));
    clearText();
    Rtb->raise();
    Rtb->show();
    // Only the file's start is read, whatever its size; the box takes it a
    // slice at a time (textFill_), so the window keeps drawing.
    const auto start = platform::readStart(path, kTextViewBytes);
    if (!start)
        return;
    if (start->cut())
        textNote_ = cutNote(start->bytes.size(), start->size);
    if (files::looksLikeRtf(start->bytes) || files::GetExtension(path) == ".RTF") {
        auto rtf = files::readRtf(start->bytes);
        if (rtf.ok) {
            textFill_->start(std::make_shared<const files::RtfDocument>(std::move(rtf.document)),
                             textNote_.empty() ? QString() : QString::fromStdString("\n\n" + textNote_));
            return;
        }
    }
    const std::string text = platform::decodeUserText(start->bytes, start->cut());
    textFill_->start(QString::fromStdString(text),
                     textNote_.empty() ? QString() : QString::fromStdString("\n\n" + textNote_));
}

void ViewWindow::showDocumentText(const std::string& path)
{
    files::viewerState().ViewMode = "DOC";
    clearText();
    const auto start = platform::readStart(path, kTextViewBytes);
    if (!start)
        throw std::runtime_error("cannot read");
    if (start->cut())
        textNote_ = cutNote(start->bytes.size(), start->size);
    textFill_->start(QString::fromStdString(documentText(start->bytes)),
                     textNote_.empty() ? QString() : QString::fromStdString("\n\n" + textNote_));
    Rtb->raise();
    Rtb->show();
}

void ViewWindow::showWebPage(const std::string& path)
{
    files::ClearViewWindow(*this);
    Rtb->hide();
    dbs->hide();
    dbs->lower();
    // Local files only: the browser follows no address off this machine and
    // runs no scripts.
    Wb1->setSearchPaths({QString::fromStdString(std::filesystem::path(path).parent_path().string())});
    Wb1->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    Wb1->raise();
    Wb1->show();
    files::viewerState().ViewMode = "WEB";
}

void ViewWindow::showOleDocument(const std::string& extension, const std::string& path)
{
    for (QWidget* w : std::initializer_list<QWidget*>{vgrid, FileBasket, dbs, Rtb, Wb1})
        w->hide();
    oleExtension_ = extension;
    olePath_ = path;
    pptPicture->clear();
    if (extension == ".PCX") {
        const QImage img = loadPicture(path);
        if (img.isNull()) {
            files::ClearViewWindow(*this);
            return;
        }
        pptPicture->setPixmap(QPixmap::fromImage(
            img.size().boundedTo(pptPicture->size()) == img.size() ? img
                                                                    : img.scaled(pptPicture->size(), Qt::KeepAspectRatio)));
    } else {
        pptPicture->setText(QString::fromStdString(files::FileNameOf(path)));
    }
    ppt->show();
    ppt->raise();
    files::viewerState().ViewMode = "OLE";
}

void ViewWindow::showVideo(const std::string& path)
{
    stopVideo();
    if (!video_) {
        video_ = new QWidget(nullptr, Qt::Window);
        video_->setWindowTitle("video");
        video_->resize(480, 360);
        // The playback first: it picks the media back end the screen uses.
        // Heard only where there is an audio device; shown either way.
        auto* playback = new platform::MediaPlayback(video_);
        auto* screen = new QVideoWidget(video_);
        screen->setGeometry(0, 0, 480, 360);
        playback->setVideoOutput(screen);
    }
    auto* playback = video_->findChild<platform::MediaPlayback*>();
    playback->open(QString::fromStdString(path));
    video_->show();
    playback->play();
}

void ViewWindow::showFontSample(const std::string& path)
{
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(path));
    QRawFont raw(QString::fromStdString(path), 16);
    const QString face = raw.isValid() ? raw.familyName() : QString();
    files::ClearViewWindow(*this);
    Rtb->clear();
    QTextCursor c(Rtb->document());
    QTextCharFormat head;
    head.setFont(platform::screenFont("Arial", 10));
    QString name = face;
    if (name.size() < 36)
        name += QString(36 - name.size(), ' ');
    c.insertText(name + "\n", head);
    QTextCharFormat sample;
    QFont f = (id >= 0 && !face.isEmpty()) ? QFont(face) : platform::screenFont("Arial", 16);
    f.setPointSizeF(16);
    sample.setFont(f);
    c.insertText("ABCSDEFGHIJKLMNOPQRSTUVWXYZ\nabcdefghijklmnopqrstuvwxyz\n!@#$%^&*()_+{}:?><~/.,-=][';\n1234567890",
                 sample);
    Rtb->moveCursor(QTextCursor::Start);
    Rtb->show();
    Rtb->raise();
    // The glyphs stay in the shown text; the face leaves the font table.
    Rtb->document()->adjustSize();
    Rtb->viewport()->repaint();
    if (id >= 0)
        QFontDatabase::removeApplicationFont(id);
    files::viewerState().ViewMode = "FONT";
}

// ---------------------------------------------------------- picture view

void ViewWindow::showPicture(const std::string& path)
{
    files::ClearViewWindow(*this);
    Rtb->hide();
    Rtb->setReadOnly(false);
    Rtb->clear();
    const auto& a = files::viewerState().ViewArea;
    const int bar = 16;
    HscrollPic->setGeometry(px(a.Left), px(a.Top + a.Height) - bar, px(a.Width) - bar, bar);
    VScrollPic->setGeometry(px(a.Width) - bar, px(a.Top), bar, px(a.Height) - bar);
    HscrollPic->show();
    VScrollPic->show();
    FullPicture1->setGeometry(px(a.Left), px(a.Top), px(a.Width) - bar, px(a.Height) - bar);
    const QImage img = loadPicture(path);
    FullPicture2->setPicture(img);
    FullPicture2->setGeometry(0, 0, img.width(), img.height());
    FullPicture2->show();
    FullPicture1->show();
    FullPicture1->raise();
    auto setBar = [](QScrollBar* b, int excess) {
        b->setMinimum(0);
        b->setEnabled(excess >= 0);
        if (excess >= 0) {
            b->setMaximum(excess);
            if (excess / 100 > 0)
                b->setSingleStep(excess / 100);
            if (excess / 10 > 0)
                b->setPageStep(excess / 10);
        }
        b->setValue(0);
        b->raise();
    };
    setBar(VScrollPic, FullPicture2->height() - FullPicture1->height());
    setBar(HscrollPic, FullPicture2->width() - FullPicture1->width());
    files::viewerState().ViewMode = "PIC";
}

void ViewWindow::picturePressed(Qt::MouseButton button, QPoint at)
{
    if (files::viewerState().ViewMode != "PIC")
        return;
    if (button == Qt::LeftButton) {
        const double r = fitRatio(FullPicture2->width(), FullPicture2->height(), FullPicture1->width(),
                                  FullPicture1->height());
        FullPicture2->resize(static_cast<int>(FullPicture2->width() / r), static_cast<int>(FullPicture2->height() / r));
    } else if (button == Qt::RightButton) {
        panStart_ = at;
    }
}

void ViewWindow::pictureMoved(Qt::MouseButtons buttons, QPoint at)
{
    if (buttons == Qt::RightButton)
        FullPicture2->move(FullPicture2->pos() + at - panStart_);
}

void ViewWindow::pictureReleased()
{
    const std::string& mode = files::viewerState().ViewMode;
    if (mode == "PIC") {
        const QImage& img = FullPicture2->picture();
        FullPicture2->setGeometry(0, 0, img.width(), img.height());
        HscrollPic->setValue(0);
        VScrollPic->setValue(0);
    } else if (mode == "THUMB") {
        FullPicture1->hide();
        ThumbPic->show();
        ThumbPic->raise();
        Scrollthumb->show();
        Scrollthumb->raise();
    }
}

// ---------------------------------------------------------- sheets and tables

void ViewWindow::listWorkbookSheets(const std::string& folder, const std::string& name)
{
    const std::string path = folder + name;
    const auto& temp = files::viewerState().Options.TempFolder;
    std::vector<std::string> sheets;
    if (sheets_->open(path))
        sheets = sheets_->sheetNames();
    fillSheetTree(infoTree_, treeRootText(folder, name, temp), sheets);
    dbsMode_ = false;
    showTreeNodes();
    dbs->show();
    dbs->raise();
}

void ViewWindow::showDatabaseTree(const std::string& folder, const std::string& name)
{
    const std::string path = folder + name;
    auto& st = files::viewerState();
    vgrid->hide();
    FileBasket->hide();
    files::talk().busyPointer(true);
    const std::string copy = st.Options.TempFolder + "TempMdbs.mdb";
    st.ViewMode = "MDB" + copy;
    files::ForceDeleteFile(copy);
    files::tableGrid() = platform::GridModel();
    syncTable();
    std::string error;
    std::error_code ec;
    const bool copied = !st.Options.TempFolder.empty() &&
                        std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, ec);
    if (copied)
        std::filesystem::permissions(copy, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add, ec);
    if (!copied || !database_->open(copy, error)) {
        files::talk().busyPointer(false);
        infoTree_.clear();
        showTreeNodes();
        tell(error.empty() ? "unable to copy:\r\n" + path : error, kTitle);
        st.ViewMode.clear();
        return;
    }
    fillDatabaseTree(infoTree_, treeRootText(folder, name, st.Options.TempFolder), *database_);
    dbsMode_ = true;
    showTreeNodes();
    dbs->raise();
    dbs->show();
    vgrid->hide();
    files::talk().busyPointer(false);
}

void ViewWindow::openTreeNode(int node)
{
    auto& st = files::viewerState();
    if (st.ViewMode == "INF" || node <= 1 || node > infoTree_.count())
        return;
    if (st.ViewMode.rfind("XLS", 0) == 0) {
        const std::string sheet = infoTree_.node(node).text;
        TableData data;
        const bool ok = sheets_->open(st.CurrentViewFile) && sheets_->readSheet(sheet, data);
        st.ViewMode = "XLS" + st.CurrentViewFile;
        if (!ok) {
            tell("unable to open:\r\n" + st.CurrentViewFile + "[" + sheet + "]", kTitle);
            files::tableGrid().tag.clear();
            syncTable();
            dbs->show();
            dbs->raise();
            files::SetViewStatus1(*this, "");
            return;
        }
        fillSheetGrid(files::tableGrid(), data);
        syncTable();
        vgrid->raise();
        vgrid->show();
        vgrid->setFocus();
        Rtb->hide();
        files::SetViewStatus1(*this, openedStatus(st.CurrentViewFile, st.Options.TempFolder, sheet));
        return;
    }
    if (infoTree_.childCount(node) == 0)
        return;
    const std::string table = infoTree_.node(node).text;
    TableData data;
    std::string error;
    if (database_->open(st.ViewMode.substr(3), error) && database_->readTable(table, data)) {
        fillTableGrid(files::tableGrid(), data);
        files::tableGrid().tag = "MDB";
    }
    syncTable();
    vgrid->raise();
    vgrid->show();
    files::SetViewStatus1(*this, openedStatus(st.CurrentViewFile, st.Options.TempFolder, table));
    dbs->hide();
}

void ViewWindow::showSystemInformation()
{
    infoTree_.clear();
    infoTree_.add("", "R", QSysInfo::machineHostName().toStdString(), "8");
    infoTree_.add("R", "R1", "System Sofware/Hardware", "8");
    infoTree_.add("R", "R2", "Memory", "3");
    infoTree_.add("R", "R3", "Drives", "5");
    infoTree_.ensureVisible(infoTree_.find("R3"));
    const QString user = qEnvironmentVariable("USER");
    const std::string lines[12] = {
        "User Name            = " + user.toStdString(),
        "Computer Name        = " + QSysInfo::machineHostName().toStdString(),
        "Registered User      = ",
        "Registered Company   = ",
        "Operating System     = " + QSysInfo::prettyProductName().toStdString(),
        "Version              = " + QSysInfo::kernelVersion().toStdString(),
        "Minor Version No     = " + QSysInfo::productVersion().toStdString(),
        "OS Build             = " + QSysInfo::buildAbi().toStdString(),
        "Processor Type       = " + QSysInfo::currentCpuArchitecture().toStdString(),
        "Processors Installed = " + std::to_string(std::max(1u, std::thread::hardware_concurrency())),
        "Keyboard Type        = ",
        "No. of Function Keys = ",
    };
    for (int i = 0; i < 12; ++i)
        infoTree_.add("R1", "R1" + std::to_string(i), lines[i], "9");
    const QSize screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->size() : QSize();
    infoTree_.add("R1", "R112",
                  "Screen Resolution    =" + n1(screen.width()) + " x" + n1(screen.height()), "12");
    std::uint64_t total = 0, free = 0;
    if (const auto meminfo = platform::readBytes("/proc/meminfo"))
        parseMemInfo(*meminfo, total, free);
    infoTree_.add("R2", "R21", memoryLine("Total RAM            = ", total, " Kb"), "3");
    infoTree_.add("R2", "R22", memoryLine("Free RAM             = ", free, " Kb"), "3");
    const std::uint64_t load = total ? (total - free) * 100 / total : 0;
    infoTree_.add("R2", "R23", "RAM used             = " + std::to_string(load) + " %", "3");
    int counts[5] = {0, 0, 0, 0, 0};   // removable, fixed, CD, RAM, network
    std::vector<std::pair<QStorageInfo, int>> drives;
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
        if (!s.isValid() || !s.isReady())
            continue;
        const QByteArray fs = s.fileSystemType();
        int type = 2;
        if (fs == "tmpfs" || fs == "ramfs")
            type = 5;
        else if (fs == "nfs" || fs == "nfs4" || fs == "cifs" || fs == "smbfs" || fs.startsWith("fuse.sshfs"))
            type = 3;
        else if (fs == "iso9660" || fs == "udf")
            type = 4;
        else if (s.device().startsWith("/dev/sd") && s.rootPath().startsWith("/media"))
            type = 1;
        const int slot[] = {0, 0, 1, 4, 2, 3};
        ++counts[slot[type]];
        drives.push_back({s, type});
    }
    const char* countLines[] = {"Removable drives     = ", "Fixed drives         = ", "CD-ROM drives        = ",
                                "RAM drives           = ", "Network drives       = "};
    const char* countKeys[] = {"R31", "R32", "R33", "R34", "R36"};
    const char* countPictures[] = {"4", "5", "6", "4", "7"};
    for (int i = 0; i < 5; ++i)
        infoTree_.add("R3", countKeys[i], countLines[i] + std::to_string(counts[i]), countPictures[i]);
    int picture = 0, n = 0;
    for (const auto& [s, type] : drives) {
        const std::string key = "Rd" + std::to_string(++n);
        const std::string typeText = driveTypeText(type);
        picture = drivePicture(typeText, picture);
        infoTree_.add("R", key, "Disk " + s.rootPath().toStdString(), picture ? std::to_string(picture) : "");
        const std::uint64_t total64 = static_cast<std::uint64_t>(std::max<qint64>(0, s.bytesTotal()));
        const std::uint64_t used64 = total64 - std::min<std::uint64_t>(total64, static_cast<std::uint64_t>(std::max<qint64>(0, s.bytesFree())));
        const std::string name = s.name().isEmpty() ? "NoName" : s.name().toStdString();
        const std::string lines5[] = {
            "Drive Type           = " + typeText,
            "Total disk space     = " + files::FormatSize(static_cast<double>(total64)),
            "Used disk space      = " + files::FormatSize(static_cast<double>(used64)),
            "Volumelabel          = " + name,
            "Serial Number        = " + (s.device().isEmpty() ? std::string("0000-0000") : s.device().toStdString()),
        };
        for (int i = 0; i < 5; ++i)
            infoTree_.add(key, key + std::to_string(i + 2), lines5[i], "3");
    }
    dbsMode_ = false;
    showTreeNodes();
    dbs->raise();
    dbs->show();
}

// ---------------------------------------------------------- page views

void ViewWindow::triggerThumbnail(const std::string& tag)
{
    auto& st = files::viewerState();
    if (tag == "VIEW") {
        const int n = static_cast<int>(main_.pictureList().size());
        if (n == 0) {
            tell("no pictures found");
            return;
        }
        st.PageItemCount = n;
        const int last = (n - 1) / kThumbsPerPage;
        st.ViewMode = "THUMB";
        thumbTag_ = "PICTURES";
        pages_.clear();
        scrollTag_ = "NO";
        Scrollthumb->setRange(0, last);
        Scrollthumb->setValue(0);
        scrollTag_.clear();
        buildThumbnailPage(0);
        Scrollthumb->setEnabled(true);
        tell(n1(n) + " pictures\r\n" + n1(last + 1) + " pages");
    } else if (tag == "SIZING") {
        buildThumbnailPage(Scrollthumb->value());
        Scrollthumb->show();
        Scrollthumb->setEnabled(true);
        Scrollthumb->raise();
    }
}

void ViewWindow::buildThumbnailPage(int page)
{
    auto& st = files::viewerState();
    const auto& list = main_.pictureList();
    int last = kThumbsPerPage * page + kThumbsPerPage - 1;
    const int first = last - (kThumbsPerPage - 1);
    last = std::min(last, static_cast<int>(list.size()) - 1);
    files::talk().busyPointer(true);
    const int keep = Scrollthumb->value();
    files::ClearViewWindow(*this);
    const auto& a = st.ViewArea;
    const int w = a.Width - scrollBarWidth(), h = a.Height;
    ThumbPic->setGeometry(px(a.Left), px(a.Top), px(w), px(h));
    Scrollthumb->setGeometry(px(a.Left + w), px(a.Top), px(scrollBarWidth()), px(h));
    thumbGeometry_ = thumbGeometry(w, h);
    QImage img(std::max(1, px(w)), std::max(1, px(h)), QImage::Format_RGB32);
    img.fill(Qt::white);
    files::StartLongWork();
    {
        QPainter p(&img);
        int k = 0;
        for (int i = first; i <= last; ++i) {
            if (files::PollCancel())
                break;
            const auto [x, y] = thumbCellOrigin(thumbGeometry_, ++k);
            const QRect cell(px(x), px(y), px(thumbGeometry_.cellWidth), px(thumbGeometry_.cellHeight));
            const QImage pic = loadPicture(list[static_cast<std::size_t>(i)]);
            if (!pic.isNull())
                p.drawImage(cell, pic);   // stretched to the cell
            p.setPen(palette().windowText().color());
            p.drawRect(cell);
        }
    }
    pages_[page] = img;
    ThumbPic->setPage(img);
    ThumbPic->show();
    ThumbPic->raise();
    scrollTag_ = "NO";
    Scrollthumb->setValue(keep);
    scrollTag_.clear();
    Scrollthumb->show();
    Scrollthumb->raise();
    thumbTag_ = "PICTURES";
    st.ViewMode = "THUMB";
    Rtb->hide();
    files::talk().busyPointer(false);
}

void ViewWindow::collectBasketPictures()
{
    const std::string pattern = platform::toUpper(
        files::ExtListToPattern(files::viewerState().FilterTab[1].Extensions, 1));
    auto& list = main_.pictureList();
    list.clear();
    const auto& g = files::fileBasket().grid;
    for (int r = 1; r < g.rows(); ++r) {
        const std::string t = g.text(r, 2).toStdString();
        const auto dot = t.rfind('.');
        if (dot == std::string::npos)
            continue;
        if (pattern.find(platform::toUpper(t.substr(dot + 1))) != std::string::npos)
            list.push_back(t);
    }
    std::sort(list.begin(), list.end(), [](const std::string& x, const std::string& y) {
        return platform::compareNoCase(x, y) < 0;
    });
}

void ViewWindow::scrollthumbChanged(int value)
{
    if (value == -1 || scrollTag_ == "NO")
        return;
    const std::string& mode = files::viewerState().ViewMode;
    if (mode == "THUMB") {
        buildThumbnailPage(value);
    } else if (mode == "ICON") {
        drawIconPage(value);
    } else if (thumbTag_.rfind("BAR", 0) == 0) {
        auto it = pages_.find(value);
        if (it != pages_.end()) {
            ThumbPic->setPage(it->second);
            ThumbPic->show();
            ThumbPic->raise();
            files::SetViewStatus2(*this, "");
        }
    }
    Scrollthumb->show();
    Scrollthumb->setEnabled(true);
    Scrollthumb->raise();
    if (!Sizebartab->isHidden())
        Sizebartab->raise();
}

QImage ViewWindow::iconPicture(int index) const
{
    const auto bytes = icons_.iconFile(index + 1);
    if (!bytes)
        return {};
    return QImage::fromData(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())), "ICO");
}

void ViewWindow::showIcons()
{
    auto& st = files::viewerState();
    files::ClearViewWindow(*this);
    pages_.clear();
    ThumbPic->setToolTip({});
    const auto load = icons_.load(st.CurrentViewFile);
    iconCount_ = load == IconFile::Load::Ok ? static_cast<int>(icons_.images().size()) : 0;
    if (iconCount_ < 1) {
        files::ClearViewWindow(*this);
        tell("no icons in this files");
        return;
    }
    st.PageItemCount = iconCount_;
    Sizebartab->hide();
    files::SetViewStatus1(*this, st.CurrentViewFile);
    files::SetViewStatus2(*this, n1(iconCount_) + " icons");
    drawIconPage(0);
    const int pages = iconPageCount(iconCount_, iconGeometry_);
    tell(n1(iconCount_) + " icons\r\n" + n1(pages) + " pages");
    st.ViewMode = "ICON";
    thumbTag_ = "ICONS";
}

void ViewWindow::drawIconPage(int page)
{
    auto& st = files::viewerState();
    const auto& a = st.ViewArea;
    const double w = a.Width - scrollBarWidth();
    iconGeometry_ = iconGeometry(w, a.Height, kTwips, kTwips);
    st.PageColumns = iconGeometry_.columns;
    st.PageRows = iconGeometry_.rows;
    st.PageCellWidth = st.PageCellHeight = iconGeometry_.cell;
    QImage img(std::max(1, static_cast<int>(w) / kTwips), std::max(1, px(a.Height)), QImage::Format_RGB32);
    img.fill(Rtb->palette().base().color());
    {
        QPainter p(&img);
        int i = page * iconGeometry_.perPage() - 1;
        for (int r = 1; r <= iconGeometry_.rows; ++r)
            for (int c = 1; c <= iconGeometry_.columns; ++c) {
                if (++i >= iconCount_)
                    goto done;
                const auto [x, y] = iconCellOrigin(iconGeometry_, c, r);
                const QImage icon = iconPicture(i);
                if (!icon.isNull())
                    p.drawImage(x, y, icon);
            }
    done:;
    }
    pages_[page] = img;
    ThumbPic->setGeometry(px(a.Left) + 1, px(a.Top) + 1, static_cast<int>(w) / kTwips, px(a.Height));
    ThumbPic->setPage(img);
    ThumbPic->show();
    ThumbPic->raise();
    Scrollthumb->setGeometry(px(a.Left + a.Width - scrollBarWidth()), px(a.Top), px(scrollBarWidth()), px(a.Height));
    const int pages = iconPageCount(iconCount_, iconGeometry_);
    scrollTag_ = "NO";
    Scrollthumb->setRange(0, std::max(0, pages - 1));
    Scrollthumb->setValue(page);
    scrollTag_.clear();
    Scrollthumb->setEnabled(pages > 1);
    Scrollthumb->show();
    Scrollthumb->raise();
    st.ViewMode = "ICON";
    thumbTag_ = "ICONS";
    Rtb->hide();
}

void ViewWindow::pageMouseMoved(Qt::MouseButtons, int x, int y)
{
    auto& st = files::viewerState();
    if (thumbTag_ == "ICONS") {
        const int icon = iconAt(iconGeometry_, x, y, Scrollthumb->value(), kTwips, kTwips);
        if (icon <= st.PageItemCount - 1 && x < iconGeometry_.columns * (kTwips * iconGeometry_.cell + 10)) {
            thumbImageTag_ = n1(icon + 1);
            files::SetViewStatus2(*this, "icon" + n1(icon + 1) + " of" + n1(st.PageItemCount));
            files::SetViewStatus1(*this, st.CurrentViewFile);
        } else {
            files::SetViewStatus2(*this, "");
            thumbImageTag_.clear();
        }
    } else if (thumbTag_ == "PICTURES") {
        const int i = thumbPictureAt(thumbGeometry_, x, y, Scrollthumb->value());
        const auto& list = main_.pictureList();
        if (i > st.PageItemCount - 1 || i >= static_cast<int>(list.size()) || i < 0) {
            files::SetViewStatus1(*this, "");
            files::SetViewStatus2(*this, "");
            thumbImageTag_.clear();
        } else {
            thumbImageTag_ = list[static_cast<std::size_t>(i)];
            files::SetViewStatus1(*this, thumbImageTag_);
            files::SetViewStatus2(*this, "picture" + n1(i + 1) + " of" + n1(st.PageItemCount));
        }
    }
}

void ViewWindow::pageMousePressed(Qt::MouseButton button, int, int)
{
    if (thumbTag_ != "PICTURES")
        return;
    if (button == Qt::RightButton) {
        thumbRightClick();
    } else if (button == Qt::LeftButton && !thumbImageTag_.empty()) {
        const QImage img = loadPicture(thumbImageTag_);
        FullPicture2->setPicture(img);
        if (img.isNull())
            return;
        const QRect area = Rtb->geometry();
        const double rw = double(img.width()) / std::max(1, area.width());
        const double rh = double(img.height()) / std::max(1, area.height());
        FullPicture1->setGeometry(ThumbPic->x(), ThumbPic->y(), area.width(), area.height());
        FullPicture2->setGeometry(0, 0, static_cast<int>(area.width() / rh), static_cast<int>(area.height() / rw));
        FullPicture2->show();
        FullPicture1->show();
        FullPicture1->raise();
    }
}

void ViewWindow::pageMouseReleased(Qt::MouseButton button)
{
    if (thumbTag_ == "ICONS" && button == Qt::RightButton) {
        const int n = static_cast<int>(platform::leadingNumber(thumbImageTag_));
        if (thumbImageTag_.empty())
            return;
        iconRightClick(n);
    } else if (thumbTag_ == "PICTURES" && button == Qt::LeftButton && FullPicture1->isVisible()) {
        FullPicture1->hide();
        ThumbPic->show();
        ThumbPic->raise();
        Scrollthumb->raise();
    }
}

void ViewWindow::iconRightClick(int n)
{
    auto& st = files::viewerState();
    if (st.IconSaveCount == -1) {
        // The pages were drawn from this scan; read again in case the file changed.
        const auto load = icons_.load(st.CurrentViewFile);
        if (load != IconFile::Load::Ok) {
            tellIconLoad(load);
            return;
        }
        if (icons_.images().empty())
            return;
    }
    QString folder = QString::fromStdString(main_.port().currentFolder());
    const QString target = AskFileName(this, 1, QString::fromStdString("Select file to save icon#" + n1(n)),
                                       QString("Icon Files (*.ico)") + QChar(0) + "*.ico" + QChar(0), "", folder);
    if (!target.isEmpty())
        SaveIconImage(icons_, n, target.toStdString());
    ++st.IconSaveCount;
}

void ViewWindow::thumbRightClick()
{
    // Nothing under the pointer: nothing to ask about.
    if (thumbImageTag_.empty())
        return;
    const std::string path = thumbImageTag_;
    if (!yesNo(path + "\r\ncopy to clipboard (use CTRL-V to paste)?", kTitle))
        return;
    const QImage img = loadPicture(path);
    if (img.isNull()) {
        tell("unable to load:\r\n" + path);
        return;
    }
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setImage(img);
    tell(path + "\r\ncopied, use CTRL-V to paste");
}

// ---------------------------------------------------------- the basket

std::pair<int, int> ViewWindow::scopeRows() const
{
    const auto& g = files::fileBasket().grid;
    if (basketScope_ == "ALL")
        return {1, g.rows() - 1};
    const int row = static_cast<int>(platform::leadingNumber(basketScope_));
    return {row, row};
}

void ViewWindow::basketButtonReleased(Qt::MouseButton button)
{
    FileBasketctrl->setDown(false);
    Filehistory->setFocus();
    const auto& g = files::fileBasket().grid;
    if (g.rows() == 1) {
        tell("FileBasket is empty");
        return;
    }
    if (button == Qt::LeftButton) {
        FileBasket->setVisible(FileBasket->isHidden());
        return;
    }
    auto& st = files::viewerState();
    std::string d = main_.port().currentFolder();
    if (d.empty())
        d = st.Options.TempFolder;
    if (defaultCopy == "Default")
        defaultCopy = d;
    if (defaultStamp == "Default")
        defaultStamp = d;
    if (defaultZip == "Default")
        defaultZip = d + "temp.zip";
    basketActions_["copybasketfilesx"]->setText("Copy FileBasket to:");
    basketActions_["zipbasketfilesx"]->setText("Zip FileBasket to:");
    basketScope_ = "ALL";
    for (const char* name : {"copybasketfilesx", "zipbasketfilesx", "BasketThumbNailsx", "bpropx", "BasketViewHidex",
                             "BasketClearx", "dash1"})
        basketActions_[name]->setVisible(true);
    basketActions_["deletebasketrowx"]->setVisible(false);
    basketActions_["Defaultx"]->setText(QString::fromStdString(defaultCopy));
    basketActions_["Defaultx_t"]->setText(QString::fromStdString(defaultStamp));
    basketActions_["DefaultZx"]->setText(QString::fromStdString(defaultZip));
    if (!property("noPopup").toBool())
        basketMenu_->popup(QCursor::pos());
}

void ViewWindow::basketRowMenu(int row)
{
    const auto& g = files::fileBasket().grid;
    if (g.rows() <= 1 || row <= 0 || row >= g.rows())
        return;
    FileBasket->model().setCurrent(row, FileBasket->model().col());
    auto& st = files::viewerState();
    std::string d = main_.port().currentFolder();
    if (d.empty())
        d = st.Options.TempFolder;
    if (defaultCopy.empty() || defaultCopy == "Default")
        defaultCopy = d;
    if (defaultStamp.empty() || defaultStamp == "Default")
        defaultStamp = d;
    if (defaultZip == "Default")
        defaultZip = d + "temp.zip";
    basketActions_["copybasketfilesx"]->setText("Copy one file to:");
    basketActions_["zipbasketfilesx"]->setText("Zip one file to:");
    basketScope_ = n1(row);
    for (const char* name : {"BasketViewHidex", "BasketClearx", "BasketThumbNailsx"})
        basketActions_[name]->setVisible(false);
    for (const char* name : {"deletebasketrowx", "copybasketfilesx", "zipbasketfilesx", "bpropx", "dash1"})
        basketActions_[name]->setVisible(true);
    basketActions_["Defaultx"]->setText(QString::fromStdString(defaultCopy));
    basketActions_["Defaultx_t"]->setText(QString::fromStdString(defaultStamp));
    basketActions_["DefaultZx"]->setText(QString::fromStdString(defaultZip));
    if (!property("noPopup").toBool())
        basketMenu_->popup(QCursor::pos());
}

void ViewWindow::rangeCommand(const QString& name)
{
    auto& g = files::fileBasket().grid;
    const bool zip = name == "DefaultZx" || name == "Selectzfilex";
    if (g.rows() <= 1) {
        tell(zip ? "nothing to zip" : "nothing to copy");
        return;
    }
    const auto [first, last] = scopeRows();
    const int n = last - first + 1;
    auto paths = [&, first = first, last = last] {
        std::vector<std::string> out;
        for (int r = first; r <= last; ++r)
            out.push_back(g.text(r, 0).toStdString());
        return out;
    };
    files::StartLongWork();
    if (name == "Defaultx" || name == "Defaultx_t") {
        std::string text = "copy" + n1(n) + " files in FileBasket to:\r\n" + defaultCopy;
        if (name == "Defaultx_t")
            text += "\r\n(destination filename will be the creation date-time of the source file)";
        if (!yesNo(text, kTitle))
            return;
        std::string folder = name == "Defaultx" ? defaultCopy : defaultStamp;
        if (name == "Defaultx")
            files::CopyFileSet(folder, first, last);
        else
            files::TimestampCopyFileSet(folder, first, last);
    } else if (name == "DefaultZx") {
        files::ZipFileSet(defaultZip, paths(), this);
    } else if (name == "Newdirx" || name == "Newdirx_t") {
        files::SetBrowseDefaults();
        files::BrowseForFolderPath("Select folder");
        if (!files::FolderChosen)
            files::BrowsedFolder.clear();
        files::viewerState().ScratchText.clear();
        if (files::BrowsedFolder.empty())
            return;
        std::string folder = files::BrowsedFolder;
        files::viewerState().ScratchText = folder;
        if (name == "Newdirx")
            files::CopyFileSet(folder, first, last);
        else
            files::TimestampCopyFileSet(folder, first, last);
        defaultCopy = defaultStamp = folder;
    } else if (name == "Selectzfilex") {
        QString folder = QString::fromStdString(main_.port().currentFolder());
        const QString path = AskFileName(this, 1, "Select destination file ",
                                         QString("Zip Files (*.zip)") + QChar(0) + "*.zip" + QChar(0), "", folder);
        if (path.isEmpty())
            return;
        defaultZip = path.toStdString();
        files::ZipFileSet(defaultZip, paths(), this);
    }
    refreshBasket();
}

void ViewWindow::basketClear()
{
    if (files::fileBasket().grid.rows() < 2)
        return;
    if (!yesNo("clear FileBasket?", "FileBasket"))
        return;
    files::InitBasketGrid(*this);
    FileBasket->hide();
    auto& tree = main_.port().fileTree();
    if (tree.count() > 0 && tree.node(1).text == "FileBasket") {
        tree.clear();
        main_.port().setFileTypeCaption(" no files");
    }
    FileBasketctrl->setIcon(QIcon(QPixmap::fromImage(art::basketEmptyFace())));
    files::fileBasket().filledButtonShown = false;
    refreshBasket();
}

void ViewWindow::basketDeleteRow()
{
    auto& g = files::fileBasket().grid;
    const int row = FileBasket->model().row();
    if (g.rows() <= 1 || row <= 0)
        return;
    if (g.rows() == 2) {
        files::InitBasketGrid(*this);
        auto& tree = main_.port().fileTree();
        if (tree.count() > 0 && tree.node(1).text == "FileBasket") {
            tree.clear();
            main_.port().setFileTypeCaption(" no files");
        }
        const bool shown = !FileBasket->isHidden();
        refreshBasket();
        FileBasket->setVisible(shown);
        files::LayoutViewWindow(*this);
        return;
    }
    g.removeRow(row);
    refreshBasket();
    files::SetViewStatus2(*this, "FileBasket:" + n1(g.rows() - 1) + " files");
}

void ViewWindow::basketShowHide()
{
    auto& g = files::fileBasket().grid;
    if (g.rows() <= 1) {
        tell("FileBasket is empty");
        return;
    }
    if (!FileBasket->isHidden()) {
        FileBasket->hide();
        files::SetViewStatus2(*this, "");
        files::SetViewStatus1(*this, "");
        Filehistory->setFocus();
        showsizebarx->setEnabled(false);
        return;
    }
    files::viewerState().ViewMode.clear();
    thumbTag_.clear();
    showsizebarx->setEnabled(true);
    const double k = files::viewerState().ViewArea.Width * 0.975 / std::max(1, g.colWidth(2) + g.colWidth(3));
    if (k > 0.01) {
        g.setColWidth(2, static_cast<int>(platform::roundHalfEven(g.colWidth(2) * k)));
        g.setColWidth(3, static_cast<int>(platform::roundHalfEven(g.colWidth(3) * k)));
    }
    refreshBasket();
    FileBasket->show();
    FileBasket->raise();
    files::SetViewStatus2(*this, "FileBasket:" + n1(g.rows() - 1) + " files");
    for (const char* name : {"deletebasketrowx", "copybasketfilesx", "zipbasketfilesx", "bpropx"})
        basketActions_[name]->setVisible(false);
    FileBasket->setFocus();
}

void ViewWindow::basketProperties()
{
    const auto& g = files::fileBasket().grid;
    // Over size bars as elsewhere the menu's scope says which rows: the whole
    // basket or the one row, never a path taken from a Tag.
    if (g.rows() < 2)
        return;
    if (basketScope_ == "ALL" || basketScope_.empty()) {
        double total = 0;
        for (int r = 1; r < g.rows(); ++r)
            total += std::max(0.0, platform::leadingNumber(g.text(r, 3).toStdString()));
        files::Question q;
        q.text = n1(g.rows() - 1) + " files, " + files::FormatSize(total);
        q.title = "FileBasket";
        files::talk().ask(q);
        return;
    }
    const int row = scopeRows().first;
    const std::string path = g.text(row, 0).toStdString();
    files::talk().busyPointer(true);
    infoForm_->activate("F");
    infoForm_->setWindowTitle(QString::fromStdString(path));
    files::GetFileProperties(path, 0);
    infoForm_->fillFromProperties();
    files::talk().busyPointer(false);
    if (!property("noPopup").toBool())
        infoForm_->exec();
}

void ViewWindow::prepareSaveDefault()
{
    defaultBasketSave = defaultBasketCaption(defaultBasketSave, main_.port().currentFolder(),
                                             files::viewerState().Options.TempFolder);
    basketActions_["SBDefaultx"]->setText(QString::fromStdString(defaultBasketSave));
}

void ViewWindow::saveBasketDefault()
{
    prepareSaveDefault();
    if (SaveBasketFile(defaultBasketSave, markerKey_))
        basketActions_["SBDefaultx"]->setText(QString::fromStdString(defaultBasketSave));
}

void ViewWindow::saveBasketSelected()
{
    if (files::fileBasket().fileCount() == 0) {
        tell("nothing to save");
        return;
    }
    QString folder = QString::fromStdString(main_.port().currentFolder());
    const QString path = AskFileName(this, 1, "Select file to save FileBasket",
                                     QString("Basket Files (*.bsk)") + QChar(0) + "*.bsk" + QChar(0), "", folder);
    if (path.isEmpty())
        return;
    if (SaveBasketFile(path.toStdString(), markerKey_)) {
        defaultBasketSave = path.toStdString();
        basketActions_["SBDefaultx"]->setText(path);
    }
}

void ViewWindow::basketHeaderClicked(int col)
{
    auto& m = FileBasket->model();
    m.setCurrent(0, col);
    // Generic order: numbers as numbers (a column of sizes), other text as text.
    bool numbers = true;
    for (int r = 1; r < m.rows() && numbers; ++r)
        numbers = platform::wholeNumber(m.text(r, col).toStdString(), 18).has_value();
    using Sort = platform::GridModel::Sort;
    if (basketSortMemo_ == 1)
        m.sort(col, numbers ? Sort::NumericAscending : Sort::TextAscending);
    else if (basketSortMemo_ == 2)
        m.sort(col, numbers ? Sort::NumericDescending : Sort::TextDescending);
    basketSortMemo_ = basketSortMemo_ == 1 ? 2 : 1;
    files::fileBasket().grid = m;
    refreshBasket();
}

void ViewWindow::basketMouseMoved(int row)
{
    const auto& g = files::fileBasket().grid;
    if (g.rows() < 2)
        return;
    files::SetViewStatus1(*this, row > 0 ? g.text(row, 2).toStdString() : std::string());
    files::viewerState().BasketDragRow = std::max(0, row);
}

void ViewWindow::basketReleased(Qt::MouseButton button, int xTwips, int yTwips)
{
    const auto [row, col] = FileBasket->cellAt(QPoint(xTwips / kTwips, yTwips / kTwips));
    if (button == Qt::LeftButton && row == 0 && col >= 0)
        basketHeaderClicked(col);
    else if (button == Qt::RightButton && row > 0)
        basketRowMenu(row);
}

void ViewWindow::dropOnBasket(const std::string& source, int mouseRow)
{
    auto& st = files::viewerState();
    st.BasketDropRow = mouseRow;
    files::MainWindowPort& w = main_.port();
    auto& tree = w.fileTree();
    if (source == "File1t") {
        const int node = main_.pressedFileNode();
        if (node <= 0 || node > tree.count())
            return;
        const auto& n = tree.node(node);
        if (IsBasketFile(n.text, n.key, markerKey_) || n.text == "FileBasket")
            return;
        main_.endFileTreeDrag();
        if (node == 1) {
            files::AddNodeToBasket(*this, w, 1);
        } else if (tree.parentIndex(node) == 1 && main_.fileTreeGrouping() != 0) {
            files::AddNodeToBasket(*this, w, node);
        } else if (tree.node(1).text != "FileBasket") {
            auto loc = files::NodeFilePath(tree, node, w.currentFolder());
            std::string folder = loc.folder;
            if (files::ViewTypeOfExtension(files::GetExtension(folder)) == 3) {
                std::string archive = folder;
                if (!archive.empty() && archive.back() == '/')
                    archive.pop_back();
                files::UnzipFiles(archive, st.Options.TempFolder, loc.name, loc.occurrence);
                folder = st.Options.TempFolder;
            } else if (files::ViewTypeOfExtension(files::GetExtension(loc.name)) == 3 && tree.childCount(node) == 0) {
                std::error_code ec;
                std::filesystem::copy_file(folder + loc.name, st.Options.TempFolder + loc.name,
                                           std::filesystem::copy_options::overwrite_existing, ec);
            }
            files::AddFileToBasket(*this, w, folder, loc.name, loc.kind, loc.extra, "Y");
            main_.clearPressedFileNode();
        }
    } else if (source == "tvwDirTree") {
        const std::string key = main_.openingFolderKey();
        if (key.empty() || key.rfind("root", 0) == 0 || key.rfind("desk", 0) == 0 ||
            key.rfind("SpecialFolders", 0) == 0 || main_.pathLabelx().empty())
            return;
        std::string folder = key;
        if (folder.back() != '/')
            folder += '/';
        w.setPathLabels(key);
        files::AddFolderToBasket(*this, w, folder);
        main_.clearOpeningFolderNode();
    } else if (source == "FileBasket") {
        auto& g = files::fileBasket().grid;
        const int row = FileBasket->model().row();
        if (row <= 0 || mouseRow == row || row >= g.rows())
            return;
        std::vector<QString> cells;
        for (int c = 0; c < 4; ++c)
            cells.push_back(g.text(row, c));
        g.insertRow(mouseRow + 1);
        for (int c = 0; c < 4; ++c)
            g.setText(mouseRow + 1, c, cells[static_cast<std::size_t>(c)]);
        g.removeRow(mouseRow > row ? row : row + 1);
    }
    refreshBasket();
}

void ViewWindow::dropOnBasketButton(const std::string& source)
{
    if (source == "tvwDirTree") {
        const std::string key = main_.openingFolderKey();
        if (key.rfind("root", 0) == 0 || key.rfind("desk", 0) == 0 || key.rfind("SpecialFolders", 0) == 0)
            return;
    }
    if (source == "FileBasketctrl") {
        basketButtonReleased(Qt::NoButton);
        return;
    }
    // A drop on the button adds where no row was dropped on: at the end.
    dropOnBasket(source, -1);
}

void ViewWindow::chartButtonReleased()
{
    BarChartctrl->setChecked(false);
    auto& st = files::viewerState();
    if (thumbTag_.rfind("BAR", 0) != 0) {
        st.ChartBarStart = static_cast<float>(Sizebartab->x() * kTwips);
        drawSizeChart(st.ChartBarStart);
        return;
    }
    ThumbPic->hide();
    if (thumbTag_ == "BARV") {
        vgrid->show();
        vgrid->raise();
        vgrid->setFocus();
    } else if (thumbTag_ == "BARB") {
        if (files::fileBasket().grid.rows() > 1) {
            FileBasket->show();
            FileBasket->raise();
            FileBasket->setFocus();
        } else {
            FileBasket->hide();
        }
    }
    thumbTag_.clear();
    Sizebartab->hide();
    showsizebarx->setEnabled(true);
}

void ViewWindow::dropOnChartButton(const std::string& source)
{
    auto& tree = main_.port().fileTree();
    if (source == "File1t") {
        main_.endFileTreeDrag();
        const int node = main_.pressedFileNode();
        if (node <= 0 || node > tree.count())
            return;
        if (tree.node(node).text == "FileBasket") {
            thumbTag_ = "BARB";
            drawSizeChart(-1);
            files::tableGrid().tag.clear();
            syncTable();
            return;
        }
        if (!(node == 1 || (main_.fileTreeGrouping() != 0 && tree.parentIndex(node) == 1))) {
            main_.clearPressedFileNode();
            return;
        }
        main_.triggerFileSizes();
        thumbTag_ = "BARV";
        drawSizeChart(-1);
    } else if (source == "tvwDirTree") {
        const std::string key = main_.openingFolderKey();
        if (key.empty() || main_.pathLabelx().empty())
            return;
        main_.port().setPathLabels(key);
        std::string folder = key;
        if (folder.back() != '/')
            folder += '/';
        files::ListFolderInGrid(*this, folder, "");
        syncTable();
        if (vgrid->model().rows() > 1) {
            thumbTag_ = "BARV";
            drawSizeChart(-1);
        }
        main_.clearOpeningFolderNode();
    }
}

// ---------------------------------------------------------- find, copy, sound

void ViewWindow::findText()
{
    gridFindRow = 1;
    gridFindCol = 0;
    findForm_->target.clear();
    const std::string& mode = files::viewerState().ViewMode;
    if (!Wb1->isHidden() && mode == "WEB") {
        // The page is searched with the same find window.
        findForm_->target = "Wb1";
    } else if (mode.empty() || mode == "PIC") {
        return;
    } else if (!Rtb->isHidden()) {
        // A new text is searched from its start.
        findForm_->RtbFindStart = 0;
    } else if (!vgrid->isHidden()) {
        findForm_->target = "vgrid";
    } else {
        return;
    }
    findForm_->show();
    findForm_->raise();
}

void ViewWindow::copyView()
{
    CopyState s;
    s.viewMode = files::viewerState().ViewMode;
    s.thumbTag = thumbTag_;
    s.gridVisible = !vgrid->isHidden();
    s.basketVisible = !FileBasket->isHidden();
    s.textVisible = !Rtb->isHidden();
    QClipboard* cb = QApplication::clipboard();
    auto copyPicture = [&](const std::string& path) {
        const QImage img = loadPicture(path);
        if (img.isNull()) {
            tell("unable to load:\r\n" + path);
            return;
        }
        cb->clear();
        cb->setImage(img);
        tell(path + "\r\ncopied, use CTRL-V to paste");
    };
    switch (copyRuleFor(s)) {
    case CopyRule::ThumbHint: tell("right-click on picture to copy"); break;
    case CopyRule::ThumbPicture: copyPicture(thumbImageTag_); break;
    case CopyRule::Picture: copyPicture(files::viewerState().CurrentViewFile); break;
    case CopyRule::InfoTree:
        files::CopyTreeToClipboard(dbs);
        tell("information tree copied to clipboard, use CTRL-V to paste");
        break;
    case CopyRule::Grid: {
        const auto& m = vgrid->model();
        const auto sel = vgrid->selectedRanges();
        int r0 = m.row(), c0 = m.col(), r1 = r0, c1 = c0;
        if (!sel.isEmpty()) {
            r0 = sel.first().topRow();
            r1 = sel.first().bottomRow();
            c0 = sel.first().leftColumn();
            c1 = sel.first().rightColumn();
        }
        cb->clear();
        cb->setText(QString::fromStdString(gridBlockText(m, r1, c1, r0, c0)));
        tell("grid cells copied to clipboard");
        tell("grid copied to clipboard, use CTRL-V to paste");
        break;
    }
    case CopyRule::Basket:
        cb->clear();
        cb->setText(QString::fromStdString(wholeGridText(files::fileBasket().grid)));
        tell("grid copied to clipboard");
        tell("grid copied to clipboard, use CTRL-V to paste");
        break;
    case CopyRule::Text:
        // The text as shown, never its rich text source.
        cb->clear();
        cb->setText(Rtb->textCursor().hasSelection() ? Rtb->textCursor().selection().toPlainText()
                                                     : Rtb->document()->toPlainText());
        tell("copied to clipboard, use CTRL-V to paste");
        break;
    case CopyRule::Nothing: cb->clear(); break;
    }
}

void ViewWindow::gridReleased(Qt::MouseButton button)
{
    if (button == Qt::RightButton)
        return;
    const auto sel = vgrid->selectedRanges();
    if (sel.isEmpty() || sel.first().topRow() != 1 || sel.first().bottomRow() <= 1)
        return;
    const int col = vgrid->currentColumn();
    const int v = (gridSortState_ == 3 || gridSortState_ == 4) ? gridSortState_ : 3;
    gridSortState_ = v == 3 ? 4 : 3;
    platform::GridModel::Sort how = v == 3 ? platform::GridModel::Sort::NumericAscending
                                           : platform::GridModel::Sort::NumericDescending;
    if (col == 1)
        how = v == 3 ? platform::GridModel::Sort::TextAscending : platform::GridModel::Sort::TextDescending;
    files::tableGrid().sort(col, how);
    syncTable();
}

void ViewWindow::soundMenu(const QString& item)
{
    if (item == "Stop") {
        sound_->MP3Stop();
        sound_->MP3File.clear();
        files::SetViewStatus2(*this, "");
        setStatusTip("");
        Timer1->stop();
    } else if (item == "Pause") {
        sound_->MP3Pause();
        Timer1->stop();
    } else if (item == "Resume") {
        sound_->MP3Resume();
        Timer1->start();
    } else if (item == "Replay") {
        sound_->MP3Play();
        Timer1->start();
    }
}

void ViewWindow::soundTick()
{
    if (sound_->MP3File.empty())
        return;
    const std::string text = remainingText(sound_->durationMs(), sound_->positionMs());
    files::SetViewStatus2(*this, text);
    if (text.empty())
        setStatusTip("");
}

void ViewWindow::statusMouseMoved(int x)
{
    const bool over1 = x >= panel1->x() && x < panel1->x() + panel1->width();
    const bool over2 = x >= panel2->x() && x < panel2->x() + panel2->width();
    std::string tip = ViewName->toolTip().toStdString();
    if (over1) {
        if (statusText(1).rfind("icon", 0) == 0 || statusText(2).rfind("icon", 0) == 0) {
            if (tip == "right click on icon to save")
                return;
            tip = "right click on icon to save";
        }
        if (!sound_->MP3File.empty()) {
            if (remainingText(sound_->durationMs(), sound_->positionMs()).empty()) {
                files::SetViewStatus2(*this, "");
                tip.clear();
            } else {
                tip = "Playing: " + sound_->MP3File + ", duration = " +
                      files::FormatDuration(static_cast<int>(sound_->MP3DurationInSec()));
            }
        }
    } else if (over2) {
        tip = statusText(2);
    } else {
        return;
    }
    if (tip != ViewName->toolTip().toStdString())
        setStatusTip(tip);
}

void ViewWindow::startBasketDrag(QWidget* from, bool wholeBasket)
{
    auto* drag = new QDrag(from);
    auto* mime = new QMimeData;
    mime->setData(kDragSourceFormat, from == FileBasketctrl ? "FileBasketctrl" : "FileBasket");
    drag->setMimeData(mime);
    drag->setPixmap(QPixmap::fromImage(wholeBasket ? art::dragWholeBasket() : art::dragOneRow()));
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

bool ViewWindow::dropOnto(QObject* target, QEvent* event)
{
    const auto type = event->type();
    if (type == QEvent::DragEnter || type == QEvent::DragMove) {
        auto* e = static_cast<QDropEvent*>(event);
        if (!e->mimeData()->hasFormat(kDragSourceFormat))
            return false;
        e->acceptProposedAction();
        return true;
    }
    if (type != QEvent::Drop)
        return false;
    auto* e = static_cast<QDropEvent*>(event);
    if (!e->mimeData()->hasFormat(kDragSourceFormat))
        return false;
    const std::string source = e->mimeData()->data(kDragSourceFormat).toStdString();
    e->acceptProposedAction();
    if (target == FileBasket->viewport()) {
        const auto [row, col] = FileBasket->cellAt(e->position().toPoint());
        (void)col;
        dropOnBasket(source, row < 0 ? files::fileBasket().grid.rows() - 1 : row);
    } else if (target == FileBasketctrl) {
        dropOnBasketButton(source);
    } else if (target == BarChartctrl) {
        dropOnChartButton(source);
    }
    return true;
}

bool ViewWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (!findForm_)   // still being built
        return QWidget::eventFilter(watched, event);
    const auto type = event->type();
    if ((watched == FileBasket->viewport() || watched == FileBasketctrl || watched == BarChartctrl) &&
        dropOnto(watched, event))
        return true;
    if (watched == FileBasket->viewport() && type == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(event);
        basketPress_ = m->position().toPoint();
        const auto [row, col] = FileBasket->cellAt(basketPress_);
        if (row >= 0)
            FileBasket->model().setCurrent(row, std::max(col, 0));
    }
    if (watched == FileBasket->viewport() && type == QEvent::MouseMove) {
        auto* m = static_cast<QMouseEvent*>(event);
        if (m->buttons() == Qt::LeftButton && files::fileBasket().fileCount() > 0 &&
            (m->position().toPoint() - basketPress_).manhattanLength() >= QApplication::startDragDistance()) {
            startBasketDrag(FileBasket, files::viewerState().BasketDragRow == 0);
            return true;
        }
    }
    if (watched == FileBasketctrl && type == QEvent::MouseMove &&
        (static_cast<QMouseEvent*>(event)->buttons() == Qt::LeftButton) && files::fileBasket().fileCount() > 0) {
        FileBasketctrl->setDown(false);
        startBasketDrag(FileBasketctrl, true);
        return true;
    }
    if (watched == FileBasketctrl && type == QEvent::MouseButtonRelease) {
        basketButtonReleased(static_cast<QMouseEvent*>(event)->button());
        return true;
    }
    if (watched == FileBasketctrl && type == QEvent::MouseMove) {
        if (!(static_cast<QMouseEvent*>(event)->buttons() & Qt::LeftButton)) {
            const int files = files::fileBasket().fileCount();
            const QString tip = files == 0 ? "FileBasket is empty"
                                           : QString::fromStdString(n1(files) + " files in FileBasket");
            if (FileBasketctrl->toolTip() != tip)
                FileBasketctrl->setToolTip(tip);
        }
    }
    if (watched == vgrid->viewport() && type == QEvent::MouseMove && files::viewerState().ViewMode.empty()) {
        const auto [row, col] = vgrid->cellAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        (void)col;
        const auto& m = vgrid->model();
        files::SetViewStatus1(*this, row > 0 ? (m.tag + m.text(row, 1)).toStdString() : std::string());
    }
    if (watched == FileBasket->viewport() && type == QEvent::MouseMove) {
        const auto [row, col] = FileBasket->cellAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        (void)col;
        basketMouseMoved(row);
    }
    if ((watched == ppt || watched == pptPicture) && type == QEvent::MouseButtonDblClick) {
        if (oleExtension_ == ".PPT" || oleExtension_ == ".VSD" || oleExtension_ == ".MPP")
            platform::openWithDesktop(QString::fromStdString(olePath_));
        return true;
    }
    if ((watched == ViewName || watched == panel1 || watched == panel2) && type == QEvent::MouseMove) {
        auto* w = static_cast<QWidget*>(watched);
        const int x = w == ViewName ? static_cast<QMouseEvent*>(event)->position().toPoint().x()
                                    : w->x() + static_cast<QMouseEvent*>(event)->position().toPoint().x();
        statusMouseMoved(x);
    }
    if ((watched == ViewName || watched == panel1 || watched == panel2) && type == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton && !sound_->MP3File.empty() &&
            !property("noPopup").toBool())
            soundMenu_->popup(QCursor::pos());
    }
    if (watched == Sizebartab && (type == QEvent::MouseButtonPress || type == QEvent::MouseMove ||
                                  type == QEvent::MouseButtonRelease)) {
        auto* m = static_cast<QMouseEvent*>(event);
        const int x = m->position().toPoint().x() * kTwips;
        if (type == QEvent::MouseButtonPress) {
            sizeTabTag_ = platform::numberText(Sizebartab->x() * kTwips);
        } else if (type == QEvent::MouseMove) {
            if (!sizeTabTag_.empty() && m->buttons() == Qt::LeftButton) {
                const int left = x + static_cast<int>(platform::leadingNumber(sizeTabTag_));
                Sizebartab->move(px(left), Sizebartab->y());
                sizeTabTag_ = platform::numberText(left);
            }
        } else {
            const int left = x + static_cast<int>(platform::leadingNumber(sizeTabTag_));
            const int page = Scrollthumb->value();
            drawSizeChart(static_cast<float>(left));
            if (page > 0)
                Scrollthumb->setValue(page);
            sizeTabTag_.clear();
            Sizebartab->show();
            Sizebartab->raise();
        }
        return true;
    }
    if (watched == Filehistory->editBox() && type == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            reshowHistoryEntry();
            return true;   // the key itself does not reach the combo
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace viewer
