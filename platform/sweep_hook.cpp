// The programs' side of the suite's damage sweep (tests/sweep). When the
// environment names a log file in SUITE_SWEEP, a program started offscreen
// runs unattended: every question is answered with its default button, every
// other modal window with its default push button (else it is rejected), and
// once start-up has settled every window is closed through its normal close
// path. Each title and text asked or shown is logged, one record a line, its
// fields percent-encoded UTF-8 so the sweep sees exactly what the user would.
// Every program links this library, so the hook reaches every program without
// a line in its main(); without the variable nothing here runs.
//
// A program that does not end after its windows were closed, or keeps asking,
// is ended here with a distinct exit code after logging why, so the sweep can
// say what went wrong instead of waiting for its own bound.

#include "platform/dialogs.h"
#include "platform/pace.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <initializer_list>

namespace platform {

namespace {

constexpr int kTickMs = 10;
constexpr qint64 kSettleMs = 150;    // no modal window for this long: start-up is over
constexpr qint64 kEndBoundMs = 2500; // after closing, the program must have ended
constexpr int kMaxQuestions = 60;    // more means the program asks in a loop
constexpr int kMaxTries = 4;         // a modal that stays after this many answers is rejected

// Exit codes the sweep reads.
constexpr int kExitStillOpen = 70;
constexpr int kExitAsksEndlessly = 72;

int g_log = -1;

void logRecord(std::initializer_list<QString> fields)
{
    if (g_log < 0)
        return;
    QByteArray line;
    for (const QString& field : fields) {
        if (!line.isEmpty())
            line += '\t';
        line += field.toUtf8().toPercentEncoding();
    }
    line += '\n';
    const char* p = line.constData();
    qsizetype left = line.size();
    while (left > 0) {
        const ssize_t n = ::write(g_log, p, static_cast<size_t>(left));
        if (n <= 0)
            return;
        p += n;
        left -= n;
    }
}

int g_questions = 0;

void countQuestion()
{
    if (++g_questions > kMaxQuestions) {
        logRecord({QStringLiteral("endless"), QString::number(g_questions)});
        std::_Exit(kExitAsksEndlessly);
    }
}

QString buttonsName(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok: return QStringLiteral("Ok");
    case MsgButtons::OkCancel: return QStringLiteral("OkCancel");
    case MsgButtons::AbortRetryIgnore: return QStringLiteral("AbortRetryIgnore");
    case MsgButtons::YesNoCancel: return QStringLiteral("YesNoCancel");
    case MsgButtons::YesNo: return QStringLiteral("YesNo");
    case MsgButtons::RetryCancel: return QStringLiteral("RetryCancel");
    }
    return {};
}

// Answers as Enter would: the message box the production seam would build,
// with its default button pressed.
class SweepDialogs final : public Dialogs {
public:
    MsgResult message(const MessageRequest& request, QWidget* parent) override
    {
        countQuestion();
        const auto box = makeMessageBox(request, parent);
        if (QPushButton* button = box->defaultButton())
            button->click();
        const MsgResult answer = messageBoxResult(*box);
        logRecord({QStringLiteral("message"), request.title, request.text, buttonsName(request.buttons),
                   QString::number(static_cast<int>(answer))});
        return answer;
    }

    std::optional<QString> input(const InputRequest& request, QWidget*) override
    {
        countQuestion();
        logRecord({QStringLiteral("input"), request.title, request.prompt});
        return request.defaultText;
    }

    // Choosing a file, a folder or a printer needs a user: cancelled.
    FileAnswer openFile(const FileRequest& request, QWidget*) override
    {
        countQuestion();
        logRecord({QStringLiteral("open"), request.title});
        return {};
    }

    FileAnswer saveFile(const FileRequest& request, QWidget*) override
    {
        countQuestion();
        logRecord({QStringLiteral("save"), request.title});
        return {};
    }

    QString folder(const QString& title, const QString&, QWidget*) override
    {
        countQuestion();
        logRecord({QStringLiteral("folder"), title});
        return {};
    }

    bool printer(QPrinter&, QWidget*) override
    {
        countQuestion();
        logRecord({QStringLiteral("printer")});
        return false;
    }
};

// Every text a window shows the user in labels and buttons, and its title.
void logWindow(const char* kind, QWidget* window)
{
    logRecord({QString::fromLatin1(kind), QString::fromLatin1(window->metaObject()->className()),
               window->windowTitle()});
    for (const QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisibleTo(window))
            logRecord({QStringLiteral("label"), window->windowTitle(), label->text()});
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (button->isVisibleTo(window))
            logRecord({QStringLiteral("label"), window->windowTitle(), button->text()});
}

QPushButton* defaultPushButton(QWidget* dialog)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->isDefault() && button->isVisible() && button->isEnabled())
            return button;
    if (auto* focused = qobject_cast<QPushButton*>(dialog->focusWidget()))
        if (focused->autoDefault() && focused->isVisible() && focused->isEnabled())
            return focused;
    return nullptr;
}

bool userWindow(const QWidget* w)
{
    const Qt::WindowType type = w->windowType();
    return w->isVisible() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen;
}

class SweepDriver final : public QObject {
public:
    explicit SweepDriver(QObject* parent) : QObject(parent)
    {
        quietSince_ = clock().nowMs();
        connect(&tick_, &QTimer::timeout, this, [this] { step(); });
        tick_.start(kTickMs);
    }

private:
    void step()
    {
        const qint64 now = clock().nowMs();
        if (QWidget* modal = QApplication::activeModalWidget()) {
            answer(modal);
            quietSince_ = now;
            return;
        }
        if (closingSince_ < 0) {
            if (now - quietSince_ >= kSettleMs)
                closeAll(now);
            return;
        }
        if (now - closingSince_ >= kEndBoundMs) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (userWindow(w))
                    logRecord({QStringLiteral("stillopen"), QString::fromLatin1(w->metaObject()->className()),
                               w->windowTitle()});
            logRecord({QStringLiteral("notended")});
            std::_Exit(kExitStillOpen);
        }
    }

    void answer(QWidget* modal)
    {
        if (modal != current_) {
            current_ = modal;
            tries_ = 0;
            countQuestion();
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                logRecord({QStringLiteral("qtmessage"), box->windowTitle(), box->text()});
            logWindow("modal", modal);
        }
        ++tries_;
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        QAbstractButton* button = nullptr;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            button = box->defaultButton() ? box->defaultButton() : box->escapeButton();
        else
            button = defaultPushButton(dialog);
        if (button && tries_ < kMaxTries) {
            logRecord({QStringLiteral("pressed"), modal->windowTitle(), button->text()});
            button->click();
        } else {
            logRecord({QStringLiteral("rejected"), modal->windowTitle()});
            dialog->reject();
        }
    }

    void closeAll(qint64 now)
    {
        closingSince_ = now;
        logRecord({QStringLiteral("close")});
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* w : windows)
            if (userWindow(w))
                logWindow("window", w);
        for (const QPointer<QWidget> w : windows)
            if (w && userWindow(w))
                w->close();
        // A program that hid all its windows, or shows none, ends here too.
        bool anyOpen = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            anyOpen = anyOpen || userWindow(w);
        if (!anyOpen)
            QCoreApplication::quit();
    }

    QTimer tick_;
    qint64 quietSince_ = 0;
    qint64 closingSince_ = -1;
    QPointer<QWidget> current_;
    int tries_ = 0;
};

void startSweep()
{
    const QByteArray path = qgetenv("SUITE_SWEEP");
    if (path.isEmpty())
        return;
    g_log = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    logRecord({QStringLiteral("start"), QString::number(::getpid())});
    static SweepDialogs answers;
    setDialogs(&answers);
    // Widgets exist only once the application's constructor has finished:
    // the driver starts with the first event loop, a modal one included.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
                new SweepDriver(app);
        },
        Qt::QueuedConnection);
}

Q_COREAPP_STARTUP_FUNCTION(startSweep)

} // namespace

} // namespace platform
