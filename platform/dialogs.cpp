/*
 * Puts the program's modal questions to the user through Qt and hands back plain answers, or takes
 * those answers from a script. A call goes through dialogs(), which picks the installed
 * replacement or the shared QtDialogs; QtDialogs finds a visible owner window, has a builder make
 * the box, runs it and translates the outcome. The builders are separate functions, so a box can
 * be made and inspected without running it. The table of button sets ties both routes together: it
 * decides the buttons and the Escape answer of a real box and the reply ScriptedDialogs gives when
 * its queue is empty.
 */
#include "platform/dialogs.h"

#include "platform/files.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>

namespace platform {

namespace {

// One row describes a box completely: which buttons it has, in the order that a request's
// defaultButton counts them, and which of them stands for Escape.
struct ButtonSet {
    MsgButtons buttons;
    std::array<QMessageBox::StandardButton, 3> order; // NoButton pads the list
    QMessageBox::StandardButton escape; // NoButton: Escape and the close button do nothing
};

// An escape entry other than NoButton has to appear in the same row's order as well, because
// makeMessageBox looks it up among the buttons it has just added. The first entry of a row must be
// a real button, since it is the fallback default. The Ok row comes first because buttonSet falls
// back to it.
constexpr ButtonSet kButtonSets[] = {
    {MsgButtons::Ok, {QMessageBox::Ok, QMessageBox::NoButton, QMessageBox::NoButton}, QMessageBox::Ok},
    {MsgButtons::OkCancel, {QMessageBox::Ok, QMessageBox::Cancel, QMessageBox::NoButton}, QMessageBox::Cancel},
    {MsgButtons::AbortRetryIgnore, {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore}, QMessageBox::Abort},
    {MsgButtons::YesNoCancel, {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel}, QMessageBox::Cancel},
    {MsgButtons::YesNo, {QMessageBox::Yes, QMessageBox::No, QMessageBox::NoButton}, QMessageBox::NoButton},
    {MsgButtons::RetryCancel, {QMessageBox::Retry, QMessageBox::Cancel, QMessageBox::NoButton}, QMessageBox::Cancel},
};

// The reference points into the constant table, so callers may keep it as long as they like.
const ButtonSet& buttonSet(MsgButtons buttons)
{
    for (const ButtonSet& set : kButtonSets)
        if (set.buttons == buttons)
            return set;
    // Reached for a value without a row, such as a number cast to MsgButtons; the box then has a
    // lone OK.
    return kButtonSets[0];
}

// The default branch takes in Cancel itself and also NoButton, which Qt reports for a button that
// is not a standard one.
MsgResult resultOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok: return MsgResult::Ok;
    case QMessageBox::Abort: return MsgResult::Abort;
    case QMessageBox::Retry: return MsgResult::Retry;
    case QMessageBox::Ignore: return MsgResult::Ignore;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    default: return MsgResult::Cancel;
    }
}

QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::Information: return QMessageBox::Information;
    // None leaves the switch and shares the return below with any value outside the enumeration.
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QString plainLines(QString text)
{
    // The pairs must go first: if lone CRs were replaced before them, "a\r\nb" would become
    // "a\n\nb" and show an empty line. In this order "a\r\nb\rc" gives three lines, "a", "b" and
    // "c".
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

QString titleOrAppName(const QString& title)
{
    return title.isEmpty() ? QApplication::applicationName() : title;
}

// Both boxes size themselves to their layout's minimum when shown, overriding
// a minimum set on the box itself; their button row spans the whole layout, so
// holding that row wide holds the box wide.
void holdWideForTitle(QDialog& dialog)
{
    // The row is looked up among the dialog's children, so it must exist by now, and the window
    // title must be set already because the width is measured from it. Without a row the dialog
    // keeps its own width.
    auto* row = dialog.findChild<QDialogButtonBox*>();
    if (!row)
        return;
    // The wanted width is that of the whole box while the row lies inside the layout's margins, so
    // these come off. With 400 wanted and margins of 10 on both sides the row is held at 380.
    const QMargins margins = dialog.layout() ? dialog.layout()->contentsMargins() : QMargins();
    row->setMinimumWidth(titleBarWidth(dialog.windowTitle(), &dialog) - margins.left() - margins.right());
}

// Qt takes a lone No as the Escape answer of a box that names none; a box
// with Yes and No alone has none, so the user has to choose one of them.
class MessageBox final : public QMessageBox {
public:
    MessageBox(QWidget* parent, bool escapable) : QMessageBox(parent), escapable_(escapable) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        // Accepting the key without passing it on ends its handling here, so neither QMessageBox
        // nor a parent acts on it. Other keys, Enter among them, take the usual path.
        if (!escapable_ && event->matches(QKeySequence::Cancel)) {
            event->accept();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }

    void closeEvent(QCloseEvent* event) override
    {
        // An ignored close event leaves the box open, and the exec() that shows it goes on waiting
        // for a button.
        if (!escapable_) {
            event->ignore();
            return;
        }
        QMessageBox::closeEvent(event);
    }

private:
    bool escapable_;
};

// A box is parented to the top-level window, so the desktop keeps it with
// that window and centres it there.
QWidget* ownerOf(QWidget* parent)
{
    // window() gives the widget itself when it is already a top-level window, so callers may pass
    // a window or any control inside one.
    return parent ? parent->window() : nullptr;
}

// Ends `loop` once `window` has been put up by the desktop.
class ExposeWatcher : public QObject {
public:
    explicit ExposeWatcher(QEventLoop& loop) : loop_(loop) {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cast holds because shownOwner installs this filter on a QWindow and nothing else. An
        // expose event is also sent when a window stops being visible, hence the extra question to
        // isExposed().
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            loop_.quit();
        // The event is passed on, not swallowed: the window needs it to paint itself.
        return QObject::eventFilter(watched, event);
    }

private:
    // Held by reference, so the loop must outlive the watcher; shownOwner declares the loop first,
    // which destroys it last.
    QEventLoop& loop_;
};

// The window a box is shown over: the owner once it is up. A box asked for
// while its program window is still being built comes after that window
// shows; one asked for by a hidden second window goes over the nearest
// window that shows. A window just shown is waited for (at most a second)
// until the desktop has put it up, so the box centres on where it stands.
QWidget* shownOwner(QWidget* parent)
{
    QWidget* owner = ownerOf(parent);
    // Climbs from a hidden window to the top-level window of its parent until one is visible or
    // has no parent. The result can therefore still be hidden, which the next steps deal with.
    while (owner && !owner->isVisible() && owner->parentWidget())
        owner = owner->parentWidget()->window();
    if (!owner)
        return nullptr;
    // Qt sets this attribute once a widget has been shown or hidden by an explicit call. A window
    // still under construction lacks it and is shown here; one that was hidden on purpose stays
    // hidden.
    if (!owner->isVisible() && !owner->testAttribute(Qt::WA_WState_ExplicitShowHide))
        owner->show();
    // Fetched after show(), because a widget that has not been shown yet may have no native window
    // and would give null.
    QWindow* handle = owner->windowHandle();
    if (owner->isVisible() && handle && !handle->isExposed()) {
        QEventLoop loop;
        ExposeWatcher watcher(loop);
        handle->installEventFilter(&watcher);
        // The timer ends the wait if no expose event arrives. With the loop as its context object
        // it is dropped when the loop is destroyed, so a late timeout has nothing to call.
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
        // Clicks and keys are held back until the wait is over, so the user cannot work the
        // half-shown window. Timers and other events still run, and with them any code of the
        // program connected to them.
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        handle->removeEventFilter(&watcher);
    }
    return owner;
}

// Holds no state of its own, so one instance serves the whole program. Its methods block in a
// nested event loop until the user has answered.
class QtDialogs final : public Dialogs {
public:
    MsgResult message(const MessageRequest& request, QWidget* parent) override
    {
        const auto box = makeMessageBox(request, shownOwner(parent));
        box->exec();
        return messageBoxResult(*box);
    }

    std::optional<QString> input(const InputRequest& request, QWidget* parent) override
    {
        const auto dialog = makeInputDialog(request, shownOwner(parent));
        // Cancel gives nullopt, whereas OK on an emptied field gives a present but empty string,
        // so callers can tell the two apart.
        if (dialog->exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog->textValue();
    }

    FileAnswer openFile(const FileRequest& request, QWidget* parent) override
    {
        return runFileDialog(request, false, parent);
    }

    FileAnswer saveFile(const FileRequest& request, QWidget* parent) override
    {
        return runFileDialog(request, true, parent);
    }

    QString folder(const QString& title, const QString& startFolder, QWidget* parent) override
    {
        return QFileDialog::getExistingDirectory(shownOwner(parent), title, startFolder);
    }

    bool printer(QPrinter& printer, QWidget* parent) override
    {
        // The dialog works on the caller's printer object, so the choices the user accepts are
        // found there and the return value only says whether to go on.
        QPrintDialog dialog(&printer, shownOwner(parent));
        return dialog.exec() == QDialog::Accepted;
    }

private:
    static FileAnswer runFileDialog(const FileRequest& request, bool save, QWidget* parent)
    {
        const auto dialog = makeFileDialog(request, save, shownOwner(parent));
        FileAnswer answer;
        // Set before the dialog runs, so that a cancelled answer carries the filter index of the
        // request and a caller that remembers the index loses nothing.
        answer.filterIndex = request.filterIndex;
        if (dialog->exec() != QDialog::Accepted)
            return answer;
        const QStringList files = dialog->selectedFiles();
        if (files.isEmpty())
            return answer;
        // makeFileDialog uses file modes that select a single file, so the first entry is the
        // whole selection.
        answer.path = files.first();
        answer.filterIndex = selectedFilterIndex(*dialog);
        return answer;
    }
};

QtDialogs& qtDialogs()
{
    static QtDialogs instance;
    return instance;
}

// Null means Qt's dialogs. The object is not owned: whoever installs one keeps it alive until it
// is replaced or reset.
Dialogs* installed = nullptr;

// "*.a; *.b" as a list of patterns, "*.*" read as "*".
QStringList patternsOf(const QString& text, QChar separator)
{
    QStringList out;
    for (QString p : text.split(separator, Qt::SkipEmptyParts)) {
        p = p.trimmed();
        if (p.isEmpty())
            continue;
        if (p == QLatin1String("*.*"))
            p = QStringLiteral("*");
        // Drops repeats while keeping the order of first appearance: "*.a; *.*; *" split at ";"
        // gives "*.a" and "*". The comparison in withoutOwnPatterns relies on lists without
        // repeats.
        if (!out.contains(p))
            out << p;
    }
    return out;
}

// The description without a bracketed pattern list at its end that names the
// same patterns as `patterns` ("Text (*.txt)" with "*.txt" gives "Text").
QString withoutOwnPatterns(const QString& description, const QStringList& patterns)
{
    const QString d = description.trimmed();
    if (!d.endsWith(u')'))
        return d;
    // Taking the last bracket keeps earlier ones in the name: "Data (old) (*.dat)" with "*.dat"
    // gives "Data (old)".
    const qsizetype open = d.lastIndexOf(u'(');
    if (open < 0)
        return d;
    // The length leaves out both brackets. For "Text (*.txt)" the size is 12 and the bracket is at
    // 5, so 5 characters from position 6 give "*.txt".
    QString inner = d.mid(open + 1, d.size() - open - 2);
    inner.replace(u';', u' ');
    inner.replace(u',', u' ');
    QStringList listed = patternsOf(inner, u' ');
    QStringList wanted = patterns;
    // Sorting both copies makes the order of the patterns irrelevant, so "(*.b, *.a)" matches
    // "*.a;*.b". The caller's list keeps its order.
    listed.sort();
    wanted.sort();
    if (listed != wanted)
        return d;
    return d.left(open).trimmed();
}

} // namespace

Dialogs& dialogs()
{
    // Looked up on each call, so a replacement takes effect with the next question; a reference
    // kept from an earlier call still names the former object.
    return installed ? *installed : qtDialogs();
}

void setDialogs(Dialogs* replacement)
{
    installed = replacement;
}

MsgResult msgBox(const QString& text, MsgButtons buttons, const QString& title, MsgIcon icon,
                 int defaultButton, QWidget* parent)
{
    MessageRequest request;
    request.text = text;
    request.title = title;
    request.buttons = buttons;
    request.icon = icon;
    request.defaultButton = defaultButton;
    return dialogs().message(request, parent);
}

QString inputBox(const QString& prompt, const QString& title, const QString& defaultText, QWidget* parent)
{
    // Cancel and an emptied field both come back as "" here; a caller that must distinguish them
    // uses dialogs().input() instead.
    return dialogs().input({prompt, title, defaultText}, parent).value_or(QString());
}

bool setDamagedFileAside(const std::filesystem::path& path, const QString& problem,
                         const QString& title, QWidget* parent, bool tell)
{
    std::error_code ec;
    const QString name = QString::fromStdString(path.filename().string());
    const QString what = QString::fromStdString(printableText(problem.toStdString(), 200));
    // The move is tried whether or not the user is to be told; `tell` only governs the messages.
    if (const std::optional<std::filesystem::path> kept = keepDamagedFile(path)) {
        // The texts go into one arg() call, which fills the places in a single pass. Chained calls
        // would also replace a "%2" that happened to be part of the file's name.
        if (tell)
            msgBox(QStringLiteral("The file \"%1\" could not be read: %2.\r\nIt is kept as \"%3\" and the "
                                  "program goes on without it.")
                       .arg(name, what, QString::fromStdString(kept->filename().string())),
                   MsgButtons::Ok, title, MsgIcon::Exclamation, 1, parent);
        return true;
    }
    // symlink_status looks at a link itself, so a link whose target is gone still counts as
    // something present. The error code keeps a failed query from throwing.
    const bool present = std::filesystem::exists(std::filesystem::symlink_status(path, ec))
                         || fileExists(path);
    // When nothing is at the path there is nothing to report, and the result is true without a
    // message.
    if (present && tell)
        msgBox(QStringLiteral("The file \"%1\" could not be read: %2.\r\nIt could not be moved aside, so it "
                              "is left as it is and nothing is written in its place.")
                   .arg(name, what),
               MsgButtons::Ok, title, MsgIcon::Exclamation, 1, parent);
    return !present;
}

void tellNotWritten(const std::filesystem::path& path, const WriteResult& result, const QString& title,
                    QWidget* parent)
{
    if (result)
        return;
    const QString name = QString::fromStdString(printableText(path.filename().string(), 80));
    const QString why = QString::fromStdString(result.reason());
    // These four errors add the statement that the file is left as it is; for other errors the
    // message says only that the changes are not saved.
    const QString what = result.error == WriteError::ReadOnlyFile || result.error == WriteError::NotAFile
                                 || result.error == WriteError::ProgramFile
                                 || result.error == WriteError::DamagedNotSetAside
                             ? QStringLiteral("It is left as it is and the changes are not saved in it.")
                             : QStringLiteral("The changes are not saved.");
    msgBox(QStringLiteral("The file \"%1\" could not be written: %2.\r\n%3").arg(name, why, what), MsgButtons::Ok,
           title, MsgIcon::Exclamation, 1, parent);
}

QString toQtFilter(const QString& filter)
{
    if (!filter.contains(u'|'))
        return filter;
    const QStringList parts = filter.split(u'|');
    QStringList out;
    // Parts are taken in pairs of description and patterns. A last part without a partner is left
    // out: "A|*.a|B" gives just "A (*.a)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QStringList patterns = patternsOf(parts[i + 1], u';');
        if (patterns.isEmpty())
            continue;
        const QString description = withoutOwnPatterns(parts[i], patterns);
        const QString list = patterns.join(u' ');
        // A pair with an empty description, as in "|*.txt", becomes the bare pattern list.
        out << (description.isEmpty() ? list : description + QStringLiteral(" (") + list + u')');
    }
    return out.join(QStringLiteral(";;"));
}

int titleBarWidth(const QString& title, const QWidget* window)
{
    // The window manager's own font is out of reach: take the wider of the
    // platform's title font and the application's, both bold.
    int textWidth = 0;
    int lineHeight = 0;
    for (QFont font : {QFontDatabase::systemFont(QFontDatabase::TitleFont), QApplication::font()}) {
        font.setBold(true);
        const QFontMetrics metrics(font);
        textWidth = std::max(textWidth, metrics.horizontalAdvance(title));
        lineHeight = std::max(lineHeight, metrics.height());
    }
    // Beside the text a title bar holds the window's icon and up to three
    // buttons (minimise, maximise, close); themes draw each about one and a
    // half to two text lines wide with a few pixels between them. Four squares
    // of two lines each leave room for those four and the bar's margins at
    // both ends.
    const int wanted = textWidth + 4 * 2 * lineHeight;
    const QScreen* screen = window && window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? std::min(wanted, screen->availableGeometry().width()) : wanted;
}

std::unique_ptr<QMessageBox> makeMessageBox(const MessageRequest& request, QWidget* parent)
{
    const ButtonSet& set = buttonSet(request.buttons);
    // The flag must agree with the escape button set further down: a box without one has to refuse
    // Escape and closing by itself.
    auto box = std::make_unique<MessageBox>(parent, set.escape != QMessageBox::NoButton);
    box->setWindowTitle(titleOrAppName(request.title));
    // Without this Qt guesses the format, and a text containing something like "<b>" could be
    // drawn as markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(plainLines(request.text));
    box->setIcon(qtIcon(request.icon));

    std::vector<QPushButton*> buttons;
    for (const QMessageBox::StandardButton b : set.order)
        if (b != QMessageBox::NoButton)
            buttons.push_back(box->addButton(b));
    // Counts the buttons in table order, not by their place on screen, which Qt arranges to suit
    // the platform. For Yes/No/Cancel a defaultButton of 3 gives index 2, Cancel; for OK/Cancel 3
    // is out of range and gives index 0, OK.
    const int index = request.defaultButton >= 1 && request.defaultButton <= static_cast<int>(buttons.size())
        ? request.defaultButton - 1
        : 0;
    box->setDefaultButton(buttons[static_cast<std::size_t>(index)]);
    if (set.escape != QMessageBox::NoButton)
        box->setEscapeButton(box->button(set.escape));

    holdWideForTitle(*box);
    return box;
}

MsgResult messageBoxResult(const QMessageBox& box)
{
    QAbstractButton* clicked = box.clickedButton();
    if (!clicked)
        clicked = box.escapeButton();
    return clicked ? resultOf(box.standardButton(clicked)) : MsgResult::Cancel;
}

std::unique_ptr<QInputDialog> makeInputDialog(const InputRequest& request, QWidget* parent)
{
    auto dialog = std::make_unique<QInputDialog>(parent);
    dialog->setInputMode(QInputDialog::TextInput);
    dialog->setWindowTitle(titleOrAppName(request.title));
    dialog->setLabelText(plainLines(request.prompt));
    // The label exists only after setLabelText, so this must follow it.
    if (auto* label = dialog->findChild<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    dialog->setTextValue(request.defaultText);
    if (request.masked)
        dialog->setTextEchoMode(QLineEdit::Password);
    dialog->minimumSizeHint(); // builds the layout with its button row
    holdWideForTitle(*dialog);
    return dialog;
}

std::unique_ptr<QFileDialog> makeFileDialog(const FileRequest& request, bool save, QWidget* parent)
{
    auto dialog = std::make_unique<QFileDialog>(parent, request.title, request.initialFolder);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile accepts a name that does not exist yet, which saving needs; fileMustExist counts for
    // opening alone.
    dialog->setFileMode(!save && request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Qt asks before overwriting unless told otherwise, so the option is set when the request does
    // not want the question.
    if (save && !request.overwritePrompt)
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
    // Skipping empty parts turns an empty filter into an empty list, and the dialog then keeps its
    // own default filter.
    const QStringList filters = toQtFilter(request.filter).split(QStringLiteral(";;"), Qt::SkipEmptyParts);
    if (!filters.isEmpty()) {
        dialog->setNameFilters(filters);
        const qsizetype index = request.filterIndex >= 1 && request.filterIndex <= filters.size()
            ? request.filterIndex - 1
            : 0;
        dialog->selectNameFilter(filters[index]);
    }
    if (!request.fileName.isEmpty())
        dialog->selectFile(request.fileName);
    return dialog;
}

int selectedFilterIndex(const QFileDialog& dialog)
{
    const qsizetype index = dialog.nameFilters().indexOf(dialog.selectedNameFilter());
    // The position counts from 0 and the answer from 1: the second filter is found at 1 and
    // reported as 2. A selection that is not in the list is reported as the first filter.
    return index < 0 ? 1 : static_cast<int>(index) + 1;
}

// ScriptedDialogs

namespace {

ScriptedDialogs::Asked makeAsked(ScriptedDialogs::Asked::Kind kind, const QString& text, const QString& title,
                                 QWidget* parent)
{
    ScriptedDialogs::Asked a;
    a.kind = kind;
    a.text = text;
    a.title = title;
    // Records the direct top-level window through ownerOf, not shownOwner, so a scripted question
    // neither shows a window nor waits for one.
    a.owner = ownerOf(parent);
    return a;
}

// A Yes/No box has no Escape answer; an unexpected one is answered No.
MsgResult escapeAnswer(MsgButtons buttons)
{
    // Reads the same table as the real box, so the two cannot drift apart: Abort/Retry/Ignore
    // gives Abort and a lone OK gives Ok.
    const QMessageBox::StandardButton escape = buttonSet(buttons).escape;
    return escape == QMessageBox::NoButton ? MsgResult::No : resultOf(escape);
}

} // namespace

QStringList ScriptedDialogs::messageTexts() const
{
    QStringList out;
    for (const Asked& a : asked_)
        if (a.kind == Asked::Message)
            out << a.text;
    return out;
}

// Also discards answers that were queued but not used, so the next questions start from empty
// queues.
void ScriptedDialogs::clear()
{
    messages_.clear();
    inputs_.clear();
    files_.clear();
    folders_.clear();
    printers_.clear();
    asked_.clear();
    unexpected_ = 0;
}

MsgResult ScriptedDialogs::message(const MessageRequest& request, QWidget* parent)
{
    Asked a = makeAsked(Asked::Message, request.text, request.title, parent);
    a.buttons = request.buttons;
    a.defaultButton = request.defaultButton;
    a.icon = request.icon;
    // Recorded before the queue is consulted, so asked() also lists the unexpected questions. The
    // scripted answer is returned as it is, without a check that the box has such a button.
    asked_.push_back(a);
    if (messages_.empty()) {
        ++unexpected_;
        return escapeAnswer(request.buttons);
    }
    const MsgResult r = messages_.front();
    messages_.pop_front();
    return r;
}

std::optional<QString> ScriptedDialogs::input(const InputRequest& request, QWidget* parent)
{
    Asked a = makeAsked(Asked::Input, request.prompt, request.title, parent);
    a.defaultText = request.defaultText;
    a.masked = request.masked;
    asked_.push_back(a);
    if (inputs_.empty()) {
        ++unexpected_;
        return std::nullopt;
    }
    // A queued nullopt is a scripted cancel and is not counted as unexpected. The text is copied
    // out first because pop_front destroys the entry.
    const bool answered = inputs_.front().has_value();
    const QString text = answered ? *inputs_.front() : QString();
    inputs_.pop_front();
    if (!answered)
        return std::nullopt;
    return text;
}

FileAnswer ScriptedDialogs::openFile(const FileRequest& request, QWidget* parent)
{
    Asked a = makeAsked(Asked::Open, request.title, request.title, parent);
    a.file = request;
    asked_.push_back(a);
    if (files_.empty()) {
        ++unexpected_;
        return {QString(), request.filterIndex};
    }
    // Open and save questions draw on the same queue, so file answers must be queued in the order
    // in which the two kinds will be asked.
    FileAnswer r = std::move(files_.front());
    files_.pop_front();
    return r;
}

FileAnswer ScriptedDialogs::saveFile(const FileRequest& request, QWidget* parent)
{
    Asked a = makeAsked(Asked::Save, request.title, request.title, parent);
    a.file = request;
    asked_.push_back(a);
    if (files_.empty()) {
        ++unexpected_;
        return {QString(), request.filterIndex};
    }
    FileAnswer r = std::move(files_.front());
    files_.pop_front();
    return r;
}

QString ScriptedDialogs::folder(const QString& title, const QString& startFolder, QWidget* parent)
{
    Asked a = makeAsked(Asked::Folder, title, title, parent);
    // A folder picker has no request structure, so its title and start folder are stored in the
    // file fields of the record.
    a.file.title = title;
    a.file.initialFolder = startFolder;
    asked_.push_back(a);
    if (folders_.empty()) {
        ++unexpected_;
        return {};
    }
    QString r = folders_.front();
    folders_.pop_front();
    return r;
}

// The printer object is left untouched even when the scripted answer is true.
bool ScriptedDialogs::printer(QPrinter&, QWidget* parent)
{
    asked_.push_back(makeAsked(Asked::Printer, {}, {}, parent));
    if (printers_.empty()) {
        ++unexpected_;
        return false;
    }
    const bool r = printers_.front();
    printers_.pop_front();
    return r;
}

} // namespace platform
