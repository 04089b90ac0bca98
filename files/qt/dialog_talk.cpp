#include "files/qt/dialog_talk.h"

#include "files/ViewerState.h"
#include "files/view_window.h"
#include "platform/dialogs.h"
#include "platform/qt_text.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QTreeWidget>
#include <QWidget>

using platform::qs;

namespace files {

namespace {

platform::MsgButtons toButtons(Buttons b)
{
    switch (b) {
    case Buttons::Ok: return platform::MsgButtons::Ok;
    case Buttons::YesNo: return platform::MsgButtons::YesNo;
    case Buttons::RetryCancel: return platform::MsgButtons::RetryCancel;
    case Buttons::YesNoCancel: return platform::MsgButtons::YesNoCancel;
    }
    return platform::MsgButtons::Ok;
}

platform::MsgIcon toIcon(Icon i)
{
    switch (i) {
    case Icon::None: return platform::MsgIcon::None;
    case Icon::Critical: return platform::MsgIcon::Critical;
    case Icon::Question: return platform::MsgIcon::Question;
    case Icon::Exclamation: return platform::MsgIcon::Exclamation;
    }
    return platform::MsgIcon::None;
}

QPointer<QWidget>& talkOwner()
{
    static QPointer<QWidget> owner;
    return owner;
}

} // namespace

void setDialogTalkOwner(QWidget* window)
{
    talkOwner() = window;
}

Answer DialogTalk::ask(const Question& question)
{
    const auto r = platform::msgBox(qs(question.text), toButtons(question.buttons), qs(question.title),
                                    toIcon(question.icon), question.defaultButton, talkOwner());
    return static_cast<Answer>(static_cast<int>(r));
}

std::optional<std::string> DialogTalk::password(const std::string& prompt, const std::string& title)
{
    platform::InputRequest request{qs(prompt), qs(title), {}};
    request.masked = true;
    const auto r = platform::dialogs().input(request, talkOwner());
    if (!r)
        return std::nullopt;
    return platform::ss(*r);
}

std::string DialogTalk::chooseFolder(const std::string& title)
{
    QString chosen = platform::dialogs().folder(qs(title), {}, talkOwner());
    if (chosen.isEmpty())
        return {};
    if (!chosen.endsWith('/'))
        chosen += '/';
    return platform::ss(chosen);
}

void DialogTalk::busyPointer(bool busy)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++busyDepth_;
    } else {
        while (busyDepth_ > 0) {
            QApplication::restoreOverrideCursor();
            --busyDepth_;
        }
    }
}

void DialogTalk::pumpEvents()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

void installDialogTalk()
{
    static DialogTalk talkImpl;
    setTalk(&talkImpl);
    static EscapeWatcher* watcher = nullptr;
    if (!watcher && QCoreApplication::instance()) {
        watcher = new EscapeWatcher(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(watcher);
    }
}

bool EscapeWatcher::eventFilter(QObject* watched, QEvent* event)
{
    // A key press reaches its top-level window once before Qt hands it to the
    // focus widget (and maybe its parents), so count it at the window.
    if (event->type() == QEvent::KeyPress && watched->isWindowType()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && !key->isAutoRepeat())
            noteEscapePress();
    }
    return QObject::eventFilter(watched, event);
}

LongWork::LongWork(QWidget* window, platform::BusyGuard& guard) : window_(window), hold_(guard.hold())
{
    StartLongWork();
    if (window)
        window->installEventFilter(this);
}

LongWork::~LongWork()
{
    if (window_)
        window_->removeEventFilter(this);
}

bool LongWork::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && (event->type() == QEvent::Close || event->type() == QEvent::Hide))
        RequestStopLongWork();
    return QObject::eventFilter(watched, event);
}

int NodeDepth(const QTreeWidgetItem* node)
{
    int depth = 0;
    if (!node)
        return 0;
    for (auto* p = node->parent(); p; p = p->parent())
        ++depth;
    return depth;
}

void AppendNodeTexts(const QTreeWidgetItem* node, std::string& out)
{
    if (!node)
        return;
    const QTreeWidgetItem* parent = node->parent();
    const std::string indent(static_cast<std::size_t>(8 * NodeDepth(parent)), ' ');
    // The node and its following siblings.
    const int start = parent ? parent->indexOfChild(const_cast<QTreeWidgetItem*>(node))
                             : (node->treeWidget() ? node->treeWidget()->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(node)) : 0);
    const int count = parent ? parent->childCount() : (node->treeWidget() ? node->treeWidget()->topLevelItemCount() : 1);
    for (int i = start; i < count; ++i) {
        const QTreeWidgetItem* n = parent ? parent->child(i) : (node->treeWidget() ? node->treeWidget()->topLevelItem(i) : node);
        out += indent + platform::ss(n->text(0)) + "\r\n";
        if (n->childCount() > 0)
            AppendNodeTexts(n->child(0), out);
    }
}

void CopyTreeToClipboard(ViewerState& state, const QTreeWidget* tree)
{
    auto& scratch = state.ScratchText;
    scratch.clear();
    if (!tree)
        return;
    const QTreeWidgetItem* root = nullptr;
    for (int i = 0; i < tree->topLevelItemCount() && !root; ++i)
        if (tree->topLevelItem(i)->data(0, Qt::UserRole).toString() == QLatin1String("R"))
            root = tree->topLevelItem(i);
    if (!root && tree->topLevelItemCount() > 0)
        root = tree->topLevelItem(0);
    AppendNodeTexts(root, scratch);
    if (auto* clip = QGuiApplication::clipboard()) {
        clip->clear();
        clip->setText(platform::qs(scratch));
    }
}

} // namespace files
