#include "games/words/topic/TopicWindow.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/common/AboutForm.h"
#include "games/common/GameWindowServices.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/geometry.h"
#include "platform/pace.h"
#include "platform/printer.h"
#include "platform/qt_text.h"
#include "platform/text.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

using platform::twipsRect;

namespace {

const QString kTitle = QStringLiteral("Jestpick");
using platform::qs;

// Limb lines in twips inside the figure frame, pose 0, 1, 2.
struct Segment {
    int x1, y1, x2, y2;
};
constexpr Segment kLeftArm[3] = {{120, 396, 320, 396}, {120, 204, 320, 394}, {120, 586, 320, 396}};
constexpr Segment kRightArm[3] = {{456, 396, 656, 396}, {656, 204, 456, 394}, {656, 586, 456, 396}};
constexpr Segment kLeftLeg[3] = {{96, 804, 296, 804}, {96, 994, 296, 804}, {312, 1079, 312, 804}};
constexpr Segment kRightLeg[3] = {{456, 804, 656, 804}, {656, 994, 456, 804}, {456, 1079, 456, 804}};

} // namespace

ClockTicker::ClockTicker(int intervalMs, std::function<void()> tick, QObject* parent)
    : QObject(parent), interval_(intervalMs), tick_(std::move(tick)), poll_(new QTimer(this))
{
    poll_->setInterval(25);
    connect(poll_, &QTimer::timeout, this, &ClockTicker::check);
}

void ClockTicker::start()
{
    if (running_)
        return;
    running_ = true;
    last_ = platform::clock().nowMs();
    connect(&platform::clock(), &platform::Clock::advanced, this, &ClockTicker::check, Qt::UniqueConnection);
    poll_->start();
}

void ClockTicker::stop()
{
    running_ = false;
    poll_->stop();
    disconnect(&platform::clock(), &platform::Clock::advanced, this, &ClockTicker::check);
}

void ClockTicker::check()
{
    if (!running_)
        return;
    const qint64 now = platform::clock().nowMs();
    if (now - last_ >= interval_) {
        last_ = now;
        tick_();
    }
}

FigureFrame::FigureFrame(QWidget* parent) : QWidget(parent) {}

void FigureFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(1.0 / platform::kTwipsPerPixel, 1.0 / platform::kTwipsPerPixel);
    const QPen outline(Qt::black, 2 * platform::kTwipsPerPixel);
    p.setPen(outline);
    p.setBrush(Qt::black);
    p.drawEllipse(QRect(300, 240, 192, 156));
    p.setBrush(QColor(192, 0, 0));
    p.drawRect(QRect(312, 396, 156, 420));
    if (!shown_)
        return;
    auto segment = [&](const Segment& s) { p.drawLine(s.x1, s.y1, s.x2, s.y2); };
    segment(kLeftArm[pose_.leftArm]);
    segment(kRightArm[pose_.rightArm]);
    segment(kLeftLeg[pose_.leftLeg]);
    segment(kRightLeg[pose_.rightLeg]);
    p.setPen(QPen(Qt::black, platform::kTwipsPerPixel));
    p.setBrush(Qt::white);
    p.drawEllipse(pose_.eye == 0 ? QRect(408, 264, 60, 60) : QRect(312, 264, 60, 60));
}

void FigureFrame::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    emit clicked();
}

TopicWindow::TopicWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(kTitle);
    setFixedSize(platform::twipsToPixelsRounded(9090), platform::twipsToPixelsRounded(7800));
    runMenu_ = [](QMenu& menu, const QPoint& at) { return menu.exec(at); };

    buildFileBox();
    buildCommandFrame();
    buildItemColumns();
    buildTopicList();
    buildItemEditor();
    buildItemMenu();
    showTicker_ = new ClockTicker(5000, [this] { ComposeTopic(); }, this);
    figureTicker_ = new ClockTicker(400, [this] { figureTick(); }, this);
    help_ = std::make_unique<gamewindow::HelpPage>(QStringLiteral("Topic Help"), QStringLiteral("topic.htm"), this);
    connectCommands();
    showFirstTopic();
}

void TopicWindow::buildFileBox()
{
    auto* frame2 = new QGroupBox(QStringLiteral("FILES"), this);
    frame2->setGeometry(twipsRect(120, 60, 2835, 675));
    fileBox_ = new QComboBox(frame2);
    fileBox_->setEditable(true);
    fileBox_->setGeometry(twipsRect(120, 270, 2595, 315));
    connect(fileBox_, &QComboBox::activated, this, [this](int index) { pickFile(fileBox_->itemText(index)); });
}

// The stick figure and the command buttons, in their order of creation.
void TopicWindow::buildCommandFrame()
{
    auto* frame1 = new QGroupBox(QStringLiteral("COMMANDS"), this);
    frame1->setGeometry(twipsRect(120, 780, 2835, 2805));
    figure_ = new FigureFrame(frame1);
    figure_->setGeometry(twipsRect(120, 240, 780, 1185));
    struct Command {
        Cellpane* TopicWindow::*button;
        const char* caption;
        int left, top, width;
    };
    static constexpr Command kCommands[] = {
        {&TopicWindow::saveButton_, "Save all Items", 1020, 240, 1695},
        {&TopicWindow::printButton_, "Print all Topics", 1020, 600, 1695},
        {&TopicWindow::cellpane2_, "Clear", 1020, 960, 1695},
        {&TopicWindow::aboutButton_, "About", 1020, 1320, 1695},
        {&TopicWindow::cellpane1_, "Help", 1020, 1680, 1695},
        {&TopicWindow::exitButton_, "Exit", 120, 1560, 780},
        {&TopicWindow::showTopicButton_, "Show a Topic", 120, 2040, 2595},
        {&TopicWindow::continuousButton_, "Show Topics continuously", 120, 2400, 2595},
    };
    for (const Command& c : kCommands) {
        auto* b = new Cellpane(frame1);
        b->setGeometry(twipsRect(c.left, c.top, c.width, 330));
        b->setFont(platform::screenFont(QStringLiteral("MS Sans Serif"), 8.25, true));
        gamewindow::setCaption(b, QString::fromLatin1(c.caption));
        this->*c.button = b;
    }
}

void TopicWindow::buildItemColumns()
{
    const QColor backs[5] = {QColor(192, 192, 255), QColor(192, 192, 192), QColor(128, 255, 128),
                             QColor(255, 192, 255), QColor(255, 192, 128)};
    const QRect places[5] = {twipsRect(3060, 60, 2835, 3525), twipsRect(6000, 60, 2835, 3525),
                             twipsRect(120, 3660, 2835, 3525), twipsRect(3060, 3660, 2835, 3525),
                             twipsRect(6000, 3660, 2835, 3525)};
    for (int i = 0; i < 5; ++i) {
        auto* f = new QGroupBox(this);
        f->setGeometry(places[i]);
        auto* l = new QListWidget(f);
        l->setGeometry(twipsRect(120, 360, 2595, 2955));
        QPalette pal = l->palette();
        pal.setColor(QPalette::Base, backs[i]);
        l->setPalette(pal);
        l->setMouseTracking(true);
        l->viewport()->setMouseTracking(true);
        l->viewport()->installEventFilter(this);
        connect(l, &QListWidget::currentRowChanged, this, [this] { hideEditor(); });
        connect(l, &QListWidget::itemClicked, this, [this] { hideEditor(); });
        frames_[static_cast<std::size_t>(i)] = f;
        lists_[static_cast<std::size_t>(i)] = l;
    }
}

void TopicWindow::buildTopicList()
{
    topicList_ = new QComboBox(this);
    topicList_->setEditable(true);
    topicList_->setGeometry(twipsRect(120, 7260, 8620, 315));
    QPalette pal = topicList_->palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, Qt::white);
    topicList_->setPalette(pal);
}

// The line edit laid over an item while it is edited; hidden until then.
void TopicWindow::buildItemEditor()
{
    editor_ = new QLineEdit(lists_[0]->viewport());
    editor_->setFrame(false);
    editor_->setTextMargins(1, 0, 0, 0);
    editor_->hide();
    editor_->installEventFilter(this);
    connect(editor_, &QLineEdit::textChanged, this, &TopicWindow::editorChanged);
}

void TopicWindow::buildItemMenu()
{
    popup_ = new QMenu(this);
    editx_ = popup_->addAction(QStringLiteral("Edit"));
    addx_ = popup_->addAction(QStringLiteral("Add item"));
    delx_ = popup_->addAction(QStringLiteral("Delete item:"));
    cancelx_ = popup_->addAction(QStringLiteral("Cancel"));
}

void TopicWindow::connectCommands()
{
    connect(saveButton_, &Cellpane::Click, this, [this] {
        StopContinuousShow();
        SaveItemFile();
    });
    connect(showTopicButton_, &Cellpane::Click, this, [this] {
        StopContinuousShow();
        ComposeTopic();
    });
    connect(continuousButton_, &Cellpane::Click, this, &TopicWindow::toggleContinuous);
    connect(cellpane2_, &Cellpane::MouseUp, this, [this](const BoxMouseEvent&) { clearTopics(); });
    connect(printButton_, &Cellpane::Click, this, &TopicWindow::printTopics);
    connect(cellpane1_, &Cellpane::Click, this, [this] { help_->show(); });
    connect(aboutButton_, &Cellpane::Click, this, [this] {
        AboutForm about(kTitle, QStringLiteral("Jestpick - November 2002"), QImage(), AboutForm::Closing::Standard,
                        this);
        about.setObjectName(QStringLiteral("TopicAbout"));
        about.exec();
    });
    connect(exitButton_, &Cellpane::Click, this, &QWidget::close);
    connect(figure_, &FigureFrame::clicked, this, [this] {
        if (figureTicker_->running())
            figureTicker_->stop();
        else
            figureTicker_->start();
    });
}

void TopicWindow::showFirstTopic()
{
    figure_->HideFigure();
    fillFileList();
    if (!LoadItemFile(currentItemFile_))
        message(QStringLiteral("error reading file: ") + qs(currentItemFile_));
    ComposeTopic();
    figureTicker_->start();
}

TopicWindow::~TopicWindow()
{
    showTicker_->stop();
    figureTicker_->stop();
}

void TopicWindow::message(const QString& text, const QString& title)
{
    platform::msgBox(text, platform::MsgButtons::Ok, title, platform::MsgIcon::None, 1, this);
}

void TopicWindow::fillFileList()
{
    fileBox_->clear();
    for (const auto& name : topic::itemFileNames(platform::currentFolder()))
        fileBox_->addItem(qs(name));
    currentItemFile_ = fileBox_->count() > 0 ? fileBox_->itemText(0).toStdString() : std::string();
    fileBox_->setEditText(qs(currentItemFile_));
}

bool TopicWindow::LoadItemFile(const std::string& name)
{
    hideEditor();
    const auto loaded = name.empty() ? std::nullopt : topic::loadItemFile(platform::currentFolder() / name);
    if (!loaded)
        return false;
    columns_ = *loaded;
    showColumns();
    return true;
}

void TopicWindow::showColumns()
{
    for (int i = 0; i < 5; ++i) {
        frames_[static_cast<std::size_t>(i)]->setTitle(qs(columns_[static_cast<std::size_t>(i)].caption));
        QListWidget* l = lists_[static_cast<std::size_t>(i)];
        const QSignalBlocker block(l);
        l->clear();
        for (const auto& item : columns_[static_cast<std::size_t>(i)].items)
            l->addItem(qs(item));
    }
}

bool TopicWindow::SaveItemFile()
{
    const platform::WriteResult written = currentItemFile_.empty()
                                              ? platform::WriteResult{platform::WriteError::NotAFile, 0}
                                              : topic::saveItemFile(platform::currentFolder() / currentItemFile_, columns_);
    if (!written) {
        message(QStringLiteral("error writing file: ") + qs(platform::printableText(currentItemFile_, 80)) +
                QStringLiteral(" (") + qs(written.reason()) +
                QStringLiteral(") - the items are kept and the file is left as it was."));
        return false;
    }
    // The file now holds the columns: nothing is left to ask about.
    itemsChanged_ = false;
    message(qs(currentItemFile_) + QStringLiteral(" updated"));
    return true;
}

bool TopicWindow::askToSave()
{
    if (!itemsChanged_)
        return true;
    const platform::MsgResult answer =
        platform::msgBox(QStringLiteral("save changes to: ") + qs(currentItemFile_), platform::MsgButtons::YesNoCancel,
                         kTitle, platform::MsgIcon::None, 1, this);
    if (answer == platform::MsgResult::Cancel)
        return false;
    if (answer == platform::MsgResult::Yes)
        return SaveItemFile();
    return true;
}

void TopicWindow::pickFile(const QString& name)
{
    if (!askToSave()) {
        fileBox_->setEditText(qs(currentItemFile_));
        return;
    }
    const std::string picked = name.toStdString();
    const bool ok = LoadItemFile(picked);
    if (ok) {
        currentItemFile_ = picked;
        itemsChanged_ = false;
    } else {
        // The columns still hold the old file's items: keep its name, so a
        // later save cannot write them over the file that failed to load.
        message(QStringLiteral("error reading file: ") + name);
        fileBox_->setEditText(qs(currentItemFile_));
    }
    ComposeTopic();
    if (ok)
        message(QStringLiteral("file: ") + name + QStringLiteral(" loaded"));
}

void TopicWindow::ComposeTopic()
{
    std::array<std::string, 5> draws;
    for (std::size_t c = 0; c < 5; ++c)
        draws[c] = topic::randomItem(columns_[c].items, platform::rng(), true);
    const std::string line = topic::topicLine(topicList_->count() + 1, topic::composeSentence(draws));
    topicList_->insertItem(0, qs(line));
    topicList_->setCurrentIndex(0);
    topicList_->setEditText(qs(line));
}

void TopicWindow::StopContinuousShow()
{
    if (!showTicker_->running())
        return;
    showTicker_->stop();
    gamewindow::setCaption(continuousButton_, QStringLiteral("Show Topics"));
}

void TopicWindow::toggleContinuous()
{
    if (!showTicker_->running()) {
        showTicker_->start();
        ComposeTopic();
        gamewindow::setCaption(continuousButton_, QStringLiteral("Stop showing Topics"));
    } else {
        showTicker_->stop();
        gamewindow::setCaption(continuousButton_, QStringLiteral("Show Topics continuously"));
    }
}

void TopicWindow::clearTopics()
{
    if (platform::msgBox(QStringLiteral("Clear topics gnerated?"), platform::MsgButtons::YesNo, {},
                         platform::MsgIcon::None, 1, this) != platform::MsgResult::Yes)
        return;
    topicList_->clear();
    topicList_->setEditText(QString());
}

void TopicWindow::printTopics()
{
    StopContinuousShow();
    const int n = topicList_->count();
    const QString count = qs(platform::numberText(n));
    if (platform::msgBox(QStringLiteral("do you want to print") + count + QStringLiteral(" Topics"),
                         platform::MsgButtons::YesNo, kTitle, platform::MsgIcon::None, 1,
                         this) != platform::MsgResult::Yes)
        return;
    const auto target = platform::choosePrintTarget(this, qs(platform::currentFolder().string()),
                                                    QStringLiteral("topics.pdf"), pdfForTests_);
    if (!target)
        return;
    platform::PrinterObject printer;
    if (!target->isEmpty())
        printer.setPdfOutput(*target);
    printer.setFontName(QStringLiteral("Arial"));
    printer.setFontSize(10);
    for (int i = 0; i < n; ++i)
        printer.print(qs(topic::printLine(i + 1, topicList_->itemText(i).toStdString())));
    if (!printer.endDoc()) {
        message(QStringLiteral("error while printing"));
        return;
    }
    message(count + QStringLiteral(" Topics printed"));
}

bool TopicWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == editor_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down) {
            editorStep(1);
            return true;
        }
        if (key == Qt::Key_Up) {
            editorStep(-1);
            return true;
        }
    }
    for (int i = 0; i < 5; ++i) {
        QListWidget* l = lists_[static_cast<std::size_t>(i)];
        if (watched != l->viewport())
            continue;
        if (event->type() == QEvent::MouseMove) {
            auto* me = static_cast<QMouseEvent*>(event);
            if (me->buttons() == Qt::NoButton) {
                activeList_ = i;
                const QModelIndex index = l->indexAt(me->position().toPoint());
                hoverIndex_ = index.isValid() ? index.row() : -1;
            }
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto* me = static_cast<QMouseEvent*>(event);
            hideEditor();
            if (me->button() == Qt::RightButton) {
                itemMenu(i, me->globalPosition().toPoint());
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TopicWindow::itemMenu(int i, const QPoint& globalPos)
{
    QListWidget* l = lists_[static_cast<std::size_t>(i)];
    // The entry under the pointer, at any index; none when the index names
    // no entry of this list.
    const bool onItem = activeList_ == i && hoverIndex_ >= 0 && hoverIndex_ < l->count();
    editx_->setEnabled(onItem);
    delx_->setEnabled(onItem);
    delx_->setText(onItem ? QStringLiteral("Delete: ") + l->item(hoverIndex_)->text() : QStringLiteral("Delete:"));
    itemsChanged_ = true;
    QAction* chosen = runMenu_(*popup_, globalPos);
    if (chosen == addx_) {
        activeList_ = i;
        BeginAddItem(i);
    } else if (chosen == delx_ && onItem) {
        auto& items = columns_[static_cast<std::size_t>(i)].items;
        items.erase(items.begin() + hoverIndex_);
        delete l->takeItem(hoverIndex_);
    } else if (chosen == editx_ && onItem) {
        openEditor(i, hoverIndex_);
    }
}

void TopicWindow::BeginAddItem(int i)
{
    QListWidget* l = lists_[static_cast<std::size_t>(i)];
    if (hoverIndex_ < 0 || hoverIndex_ > l->count())
        hoverIndex_ = 0;
    auto& items = columns_[static_cast<std::size_t>(i)].items;
    items.insert(items.begin() + hoverIndex_, std::string(8, ' '));
    {
        const QSignalBlocker block(l);
        l->insertItem(hoverIndex_, QString(8, QLatin1Char(' ')));
    }
    openEditor(i, hoverIndex_);
    editorMark_ = true;
    editor_->setText(QString(5, QLatin1Char(' ')));
    editorMark_ = false;
}

void TopicWindow::openEditor(int i, int index)
{
    QListWidget* l = lists_[static_cast<std::size_t>(i)];
    editor_->setParent(l->viewport());
    editor_->setTextMargins(1, 0, 0, 0);
    editor_->setGeometry(l->visualItemRect(l->item(index)));
    editIndex_ = index;
    editorList_ = i;
    editorMark_ = true;
    editor_->setText(l->item(index)->text());
    editorMark_ = false;
    editor_->show();
    editor_->raise();
    editor_->setFocus();
}

void TopicWindow::hideEditor()
{
    if (editor_)
        editor_->hide();
}

void TopicWindow::editorChanged(const QString& text)
{
    if (editorMark_ || editorList_ < 0)
        return;
    QListWidget* l = lists_[static_cast<std::size_t>(editorList_)];
    auto& items = columns_[static_cast<std::size_t>(editorList_)].items;
    if (editIndex_ < 0 || editIndex_ >= l->count() || editIndex_ >= static_cast<int>(items.size()))
        return;
    l->item(editIndex_)->setText(text);
    items[static_cast<std::size_t>(editIndex_)] = text.toStdString();
}

void TopicWindow::editorStep(int delta)
{
    QListWidget* l = lists_[static_cast<std::size_t>(activeList_)];
    const int n = l->count();
    if (n > 0) {
        int next = l->currentRow() + delta;
        if (next >= n)
            next = 0;
        if (next < 0)
            next = n - 1;
        l->setCurrentRow(next);
    }
    hideEditor();
}

void TopicWindow::figureTick()
{
    figure_->showPose(topic::nextPose(platform::rng(), true));
}

void TopicWindow::closeEvent(QCloseEvent* event)
{
    if (!closing_ && !askToSave()) {
        event->ignore();
        return;
    }
    closing_ = true;
    showTicker_->stop();
    figureTicker_->stop();
    gamewindow::closeOtherWindows(this);
    event->accept();
}
