/*
 * Builds the poem program's main window and its separate profile window, and carries out their
 * commands. Profile text runs from a file into profiles_, from there through showCurrent into the
 * profile window, and each edit by the user comes back through the edited signal into profiles_.
 * The set holds lines ended by CR LF while the text boxes work with LF alone, so text is converted
 * at each crossing. changed_ records edits, additions and removals until a profiles file is read
 * or written; loading another file and leaving the program both look at it before they go on.
 */
#include "games/words/versewright/VersewrightWindow.h"

#include "controls/common/AboutForm.h"
#include "controls/common/AskFileName.h"
#include "controls/common/HelpForm.h"
#include "games/wordlists/DictionaryForm.h"
#include "games/words/versewright/PoemCompiler.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/printer.h"
#include "platform/qt_text.h"
#include "platform/random.h"
#include "platform/text.h"
#include "platform/window_place.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Versewright");
// Room for a window manager's title bar, which a window's size leaves out.
constexpr int kTitleBarRoom = 30;

using platform::qs;

// The font of the frames and their buttons.
QFont frameFont() { return platform::screenFont(QStringLiteral("Arial"), 8.25); }

// Draws a black triangle on a 16 by 12 pixmap. Pointing up, the apex is at (8, 1) and the base
// runs along y = 11; pointing down, the base is at y = 1 and the apex at (8, 11).
QIcon triangleIcon(bool up)
{
    QPixmap pm(16, 12);
    // A new pixmap's pixels are undefined until filled, so without this the area round the
    // triangle could show garbage.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    const QPolygonF tri = up ? QPolygonF({QPointF(8, 1), QPointF(15, 11), QPointF(1, 11)})
                             : QPolygonF({QPointF(1, 1), QPointF(15, 1), QPointF(8, 11)});
    p.drawPolygon(tri);
    return QIcon(pm);
}

} // namespace

// Qt::Window makes this a window of its own even though it has a parent; a plain child widget
// would be drawn inside the parent's area.
ProfileWindow::ProfileWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Poem Profile"));
    box_ = new QPlainTextEdit(this);
    box_->setFont(platform::screenFont(QStringLiteral("Courier New"), 10));
    box_->setLineWrapMode(QPlainTextEdit::NoWrap);
    box_->setTabChangesFocus(true); // Tab leaves the box, as it leaves every box
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(box_);
    resize(420, 460);
    // textChanged comes for text set by the program as well as for typing. filling_ tells the two
    // apart, so that edited goes out only for changes made in the box by the user.
    connect(box_, &QPlainTextEdit::textChanged, this, [this] {
        if (!filling_)
            emit edited(box_->toPlainText());
    });
}

// setPlainText sends textChanged before it returns, so raising filling_ round the call is enough
// to silence it. Without the flag, just stepping to another profile would write the text back into
// the set and mark it changed.
void ProfileWindow::showText(const QString& text)
{
    filling_ = true;
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box_->setPlainText(shown);
    filling_ = false;
}

// The order of the calls matters. The frames create the labels and boxes that showCurrent fills,
// and the profile window must exist before readProfilesFile, which shows the first profile in it.
// folder_ comes first because the path of words.txt is made from it.
VersewrightWindow::VersewrightWindow(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(kTitle);
    folder_ = platform::programFolder();
    auto* central = new QWidget(this);
    setCentralWidget(central);
    QGroupBox* fileFrame = buildFileFrame(central);
    QGroupBox* numFrame = buildNumberFrame(central);
    QGroupBox* poemsFrame = buildPoemsFrame(central);
    auto* grid = new QGridLayout(central);
    grid->addWidget(fileFrame, 0, 0);
    grid->addWidget(numFrame, 0, 1);
    grid->addWidget(poemsFrame, 1, 0, 1, 2);
    grid->setRowStretch(1, 1);
    resize(660, 490);

    buildMenus();
    buildProfileWindow();
    // When the file cannot be read, the user gets a message, the label keeps "(no file)" and
    // fileRead_ stays false, which makes Update ask for a name. The window still opens.
    readProfilesFile(qs((folder_ / "words.txt").string()), true);
    placeWindows();
}

void VersewrightWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // The profile window is this window's own: it comes up once this one is
    // there to be its parent.
    if (!profileShown_) {
        // Set once and not reset, so a later show event, such as one after the window was hidden,
        // does not bring back a profile window the user has closed.
        profileShown_ = true;
        profileWindow_->show();
    }
}

// Makes a button whose click runs a member function without arguments. The button is also kept in
// buttons_, where button() looks it up by caption, so captions have to differ between the frames:
// "Save as" belongs to the profiles and "Save" to the poems.
QPushButton* VersewrightWindow::addButton(const QString& caption, QWidget* parentWidget,
                                          void (VersewrightWindow::*command)())
{
    auto* b = new QPushButton(caption, parentWidget);
    b->setFont(frameFont());
    buttons_.push_back(b);
    connect(b, &QPushButton::clicked, this, command);
    return b;
}

// The label spans the three columns above the three buttons, and the inner frame with the count
// takes the fourth column over both rows.
QGroupBox* VersewrightWindow::buildFileFrame(QWidget* central)
{
    auto* fileFrame = new QGroupBox(QStringLiteral("Profile File"), central);
    fileFrame->setFont(frameFont());
    fileLabel_ = new QLabel(QStringLiteral("(no file)"), fileFrame);
    fileLabel_->setFrameShape(QFrame::Box);
    fileLabel_->setMinimumWidth(330);
    auto* profilesFrame = new QGroupBox(QStringLiteral("Profiles"), fileFrame);
    // Stands only until the first showCurrent puts the set's count here.
    countLabel_ = new QLabel(QStringLiteral("1"), profilesFrame);
    countLabel_->setAlignment(Qt::AlignCenter);
    auto* pfl = new QVBoxLayout(profilesFrame);
    pfl->addWidget(countLabel_);
    auto* fileGrid = new QGridLayout(fileFrame);
    fileGrid->addWidget(fileLabel_, 0, 0, 1, 3);
    fileGrid->addWidget(profilesFrame, 0, 3, 2, 1);
    auto* loadNew = addButton(QStringLiteral("Load New"), fileFrame, &VersewrightWindow::loadNew);
    auto* update = addButton(QStringLiteral("Update"), fileFrame, &VersewrightWindow::update);
    auto* saveAs = addButton(QStringLiteral("Save as"), fileFrame, &VersewrightWindow::saveAs);
    fileGrid->addWidget(loadNew, 1, 0);
    fileGrid->addWidget(update, 1, 1);
    fileGrid->addWidget(saveAs, 1, 2);
    return fileFrame;
}

// The number box serves two commands: Find takes it as the position to go to, and Compile passes
// its text on as the number to head the poems with. Typing in it does not move the view by itself.
QGroupBox* VersewrightWindow::buildNumberFrame(QWidget* central)
{
    auto* numFrame = new QGroupBox(QStringLiteral("Profile Number"), central);
    numFrame->setFont(frameFont());
    auto* find = addButton(QStringLiteral("Find"), numFrame, &VersewrightWindow::findProfile);
    profNum_ = new QLineEdit(QStringLiteral("1"), numFrame);
    profNum_->setMaximumWidth(60);
    // The two arrows bear icons and no caption, so they are made without addButton and are reached
    // through nextButton and previousButton, not button().
    next_ = new QPushButton(numFrame);
    next_->setIcon(triangleIcon(true));
    next_->setToolTip(QStringLiteral("Next profile"));
    previous_ = new QPushButton(numFrame);
    previous_->setIcon(triangleIcon(false));
    previous_->setToolTip(QStringLiteral("Previous profile"));
    auto* add = addButton(QStringLiteral("Add"), numFrame, &VersewrightWindow::addProfile);
    auto* remove = addButton(QStringLiteral("Remove"), numFrame, &VersewrightWindow::removeProfile);
    auto* numGrid = new QGridLayout(numFrame);
    numGrid->addWidget(find, 0, 0);
    numGrid->addWidget(profNum_, 1, 0);
    numGrid->addWidget(next_, 0, 1);
    numGrid->addWidget(previous_, 1, 1);
    numGrid->addWidget(add, 0, 2);
    numGrid->addWidget(remove, 1, 2);
    // Stepping wraps round at both ends of the set. It changes only which profile is on view, so
    // changed_ is left alone.
    connect(next_, &QPushButton::clicked, this, [this] { profiles_.next(); showCurrent(); });
    connect(previous_, &QPushButton::clicked, this, [this] { profiles_.previous(); showCurrent(); });
    return numFrame;
}

QGroupBox* VersewrightWindow::buildPoemsFrame(QWidget* central)
{
    auto* poemsFrame = new QGroupBox(QStringLiteral("Poems"), central);
    poemsFrame->setFont(frameFont());
    auto* thesaurus = addButton(QStringLiteral("Thesaurus"), poemsFrame, &VersewrightWindow::thesaurus);
    wordBox_ = new QLineEdit(poemsFrame);
    wordBox_->setFont(platform::screenFont(QStringLiteral("Courier New"), 9));
    auto* compile = addButton(QStringLiteral("Compile"), poemsFrame, &VersewrightWindow::compile);
    auto* save = addButton(QStringLiteral("Save"), poemsFrame, &VersewrightWindow::savePoems);
    auto* print = addButton(QStringLiteral("Print"), poemsFrame, &VersewrightWindow::printPoems);
    poems_ = new QPlainTextEdit(poemsFrame);
    poems_->setFont(platform::screenFont(QStringLiteral("Courier New"), 9));
    poems_->setLineWrapMode(QPlainTextEdit::NoWrap);
    poems_->setTabChangesFocus(true); // Tab leaves the box, as it leaves every box
    // Mouse events of a scrolling text box arrive at its viewport, not at the box, so the filter
    // has to sit there for eventFilter to see double clicks.
    poems_->viewport()->installEventFilter(this);
    auto* top = new QHBoxLayout;
    top->addWidget(thesaurus);
    top->addWidget(wordBox_, 1);
    top->addStretch();
    top->addWidget(compile);
    top->addWidget(save);
    top->addWidget(print);
    auto* poemsLayout = new QVBoxLayout(poemsFrame);
    poemsLayout->addLayout(top);
    poemsLayout->addWidget(poems_, 1);
    return poemsFrame;
}

void VersewrightWindow::buildMenus()
{
    auto* menu = menuBar()->addMenu(QStringLiteral("Versewright"));
    helpx_ = menu->addAction(QStringLiteral("Help"));
    QAction* about = menu->addAction(QStringLiteral("About"));
    menu->addSeparator();
    exitx_ = menu->addAction(QStringLiteral("Exit"));
    connect(helpx_, &QAction::triggered, this, [this] {
        // The help window is made on first use and used again afterwards. help_ is a QPointer,
        // which turns null if the window is destroyed, and then a new one is made here.
        if (!help_)
            help_ = new HelpForm(QStringLiteral("Versewright Help"), HelpForm::Variant::Standard, this);
        // The page is looked up and set on each call, also for a help window that already exists.
        help_->SetTag(qs(platform::findFile(folder_, "Versewrighthelp.htm").string()));
        platform::bringForward(*help_);
    });
    connect(about, &QAction::triggered, this, [this] {
        AboutForm form(kTitle,
                       QStringLiteral("Versewright compiles poems from profiles of keywords, verse patterns and rhyme pairs, "
                                      "choosing rhyme words by their sound."),
                       QImage(), AboutForm::Closing::Standard, this);
        // exec returns when the form is closed, so the form can live on the stack.
        form.exec();
    });
    connect(exitx_, &QAction::triggered, this, &VersewrightWindow::exitProgram);
}

void VersewrightWindow::buildProfileWindow()
{
    profileWindow_ = new ProfileWindow(this);
    // The way back from the profile window. toPlainText gives LF line ends, and the set wants CR
    // LF, so "TITLE\nSea" is stored as "TITLE\r\nSea"; showText does the reverse. The text goes to
    // the profile current at that moment, which is the one on view as long as showCurrent follows
    // each change of position.
    connect(profileWindow_, &ProfileWindow::edited, this, [this](const QString& text) {
        QString t = text;
        t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
        profiles_.setText(profiles_.current(), t.toStdString());
        changed_ = true;
    });
}

// Both windows whole on the screen from the start: the main window near the
// top left of the available area, the profile window beside it. Left to the
// window manager, the main window went below the profile window and past the
// screen's bottom edge.
void VersewrightWindow::placeWindows()
{
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        // Moved first, because pos() in the rectangle below must already be the new place. With
        // the area's corner at (0, 0) the window goes to (20, 20), and its 660 by 490 counts as
        // 660 by 520 with the title bar.
        move(avail.topLeft() + QPoint(20, 20));
        // The title bar is not counted in a window's size before it shows.
        const QRect mainFrame(pos(), size() + QSize(0, kTitleBarRoom));
        // The profile window's own title bar is added to the size handed over as well, so its 420
        // by 460 is placed as 420 by 490.
        profileWindow_->move(platform::placeBeside(mainFrame, profileWindow_->size() + QSize(0, kTitleBarRoom), avail, 20));
    }
}

// The help window is a child of this one and would be deleted by the base class in any case.
// Deleting it here takes it away while this window's members still exist; a null help_ does no
// harm.
VersewrightWindow::~VersewrightWindow()
{
    delete help_;
}

// Compares captions exactly, case included, and gives the first match, or null when no button made
// by addButton bears the caption.
QPushButton* VersewrightWindow::button(const QString& caption) const
{
    for (auto* b : buttons_)
        if (b->text() == caption)
            return b;
    return nullptr;
}

void VersewrightWindow::message(const QString& text)
{
    platform::msgBox(text, platform::MsgButtons::Ok, kTitle, platform::MsgIcon::None, 1, this);
}

// Brings the profile window, the number box and the count into line with the set. It has to follow
// each change of position or count, else an edit would land in a profile other than the one shown.
// The number box gets the position in the set, not the number written in the profile's text.
void VersewrightWindow::showCurrent()
{
    profileWindow_->showText(qs(profiles_.currentText()));
    profNum_->setText(QString::number(profiles_.current()));
    countLabel_->setText(QString::number(profiles_.count()));
}

// A file that cannot be read changes nothing: the set, the label and changed_ stay as they were.
// From a damaged file the good profiles replace the set. Anything unsaved in the old set is
// dropped without a question, so loadNew asks beforehand.
bool VersewrightWindow::readProfilesFile(const QString& path, bool ownFile)
{
    const auto read = versewright::readProfilesFile(path.toStdString());
    if (!read) {
        message(QStringLiteral("Error loading file: ") + path);
        return false;
    }
    const QString damage = qs(read->damage);
    bool writeGood = false;
    if (!damage.isEmpty() && ownFile)
        writeGood = platform::setDamagedFileAside(path.toStdString(), damage, kTitle, this) && read->goodProfiles > 0;
    else if (!damage.isEmpty())
        message(QStringLiteral("The file \"%1\" could not be read whole: %2.\r\nOnly its good profiles are loaded.")
                    .arg(qs(platform::printableText(std::filesystem::path(path.toStdString()).filename().string(), 200)),
                         qs(platform::printableText(read->damage, 200))));
    profiles_ = versewright::ProfileSet(read->texts);
    fileRead_ = true;
    fileLabel_->setText(path);
    fileLabel_->setToolTip(path);
    showCurrent();
    // Must come after showCurrent, which has just put the position 1 in the box. The number the
    // file itself gives the first profile replaces it: a file whose first profile is numbered 7
    // shows 7 here while the set stands at 1.
    profNum_->setText(qs(read->firstNumber));
    changed_ = false;
    if (writeGood)
        writeProfiles(path, true);
    return true;
}

// Both %1 places take the pattern, so "*.txt" gives "Text Files (*.txt)|*.txt|". Callers treat an
// empty answer as no file chosen. The question starts in the program folder each time, since
// folder_ is only copied here.
QString VersewrightWindow::fileName(const QString& title, const QString& types, bool save)
{
    QString folder = qs(folder_.string());
    return AskFileName(this, save ? 1 : 0, title, QStringLiteral("Text Files (%1)|%1|").arg(types), QString(), folder);
}

void VersewrightWindow::loadNew()
{
    // The question is put only if something is unsaved, and any answer but Yes keeps the present
    // set. It comes before the file name is asked for, so nobody picks a file in vain.
    if (changed_ &&
        platform::msgBox(QStringLiteral("The profiles have changes that are not saved. Load another file and drop them?"),
                         platform::MsgButtons::YesNo, kTitle, platform::MsgIcon::Question, 2, this) != platform::MsgResult::Yes)
        return;
    const QString path = fileName(QStringLiteral("Select a file to load"), QStringLiteral("*.txt"), false);
    if (path.isEmpty() || !readProfilesFile(path))
        return;
    message(path + QStringLiteral(" loaded"));
}

// The profiles file ends its fields with ";", so one typed into a text would be read back as a
// line break. The search gives the position of the first such profile, counted from 1, or 0 when
// there is none. The user gets the message here, so callers just stop on true.
bool VersewrightWindow::refuseSemicolon()
{
    const int bad = versewright::profileWithSemicolon(profiles_.texts());
    if (bad)
        message(QStringLiteral("Profile") + qs(platform::numberText(bad)) +
                QStringLiteral(" holds a \";\", which the profiles file cannot keep. Remove it and try again."));
    return bad != 0;
}

// The one place where profiles are written, shared by Update, Save as and the repair of a damaged
// file. spaced picks between the two layouts, which read back alike. A false result means the user
// has already been told why.
bool VersewrightWindow::writeProfiles(const QString& path, bool spaced)
{
    if (refuseSemicolon())
        return false;
    const platform::WriteResult written =
        platform::writeFileAtomic(path.toStdString(), versewright::profilesBytes(profiles_.texts(), spaced));
    if (!written) {
        message(QStringLiteral("Could not write the file: ") + path + QStringLiteral("\r\n") + qs(written.reason()) +
                QStringLiteral("; it is left as it is."));
        return false;
    }
    // Cleared only after the write has succeeded, so a failed save still brings the question on
    // exit.
    changed_ = false;
    return true;
}

// Writes back to the path shown in fileLabel_, which holds a real path only once fileRead_ is set.
void VersewrightWindow::update()
{
    if (!fileRead_) {
        // No file has been read: ask for a name as Save as does.
        saveAs();
        return;
    }
    // writeProfiles checks this too, but checking first spares the user a question about a save
    // that would then be refused.
    if (refuseSemicolon())
        return;
    const QString path = fileLabel_->text();
    if (platform::msgBox(QStringLiteral("Update ") + path + QStringLiteral("?"), platform::MsgButtons::YesNo, kTitle,
                         platform::MsgIcon::None, 1, this) != platform::MsgResult::Yes)
        return;
    if (writeProfiles(path, true))
        message(path + QStringLiteral(" updated"));
}

// Neither fileLabel_ nor fileRead_ is touched, so a later Update still goes to the file last read
// and not to the one named here.
void VersewrightWindow::saveAs()
{
    if (refuseSemicolon())
        return;
    const QString path = fileName(QStringLiteral("Select a file to save to"), QStringLiteral("*.txt"), true);
    if (path.isEmpty())
        return;
    if (writeProfiles(path, false))
        message(QStringLiteral("Profile saved to: ") + path);
}

void VersewrightWindow::addProfile()
{
    profiles_.add();
    showCurrent();
    changed_ = true;
}

void VersewrightWindow::removeProfile()
{
    if (platform::msgBox(QStringLiteral("Remove Profile Number") + qs(platform::numberText(profiles_.current())) +
                             QStringLiteral(" ?"),
                         platform::MsgButtons::YesNo, kTitle, platform::MsgIcon::None, 1, this) != platform::MsgResult::Yes)
        return;
    // The profile that moves into the freed position comes on view, or the new last one if the
    // last was removed. Removing the only profile leaves a single empty one, so there is still
    // something to show.
    profiles_.removeCurrent();
    showCurrent();
    changed_ = true;
}

// Text that is no whole number, or a number outside the set, is passed over without a message, and
// the view and the box stay as they are.
void VersewrightWindow::findProfile()
{
    const auto n = platform::wholeNumber(profNum_->text().toStdString(), 5);
    if (!n || !profiles_.find(static_cast<int>(*n)))
        return;
    showCurrent();
}

// Compiles the text held in the set, which the edited signal keeps level with the profile window,
// so unsaved edits count. The number comes from the box as typed and need not be that of the
// profile on view.
void VersewrightWindow::compile()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto result = versewright::CompilePoems(profiles_.currentText(), profNum_->text().toStdString(), platform::rng());
    // Restored before any message, so the user does not answer a box under the waiting cursor.
    QApplication::restoreOverrideCursor();
    using Kind = versewright::CompileResult::Kind;
    // Only a compile error empties the poems box. After the other failures the poems of an earlier
    // run stay on view.
    if (result.kind == Kind::CompileError)
        poems_->clear();
    if (result.kind != Kind::Ok) {
        message(qs(result.message()));
        return;
    }
    QString text = qs(result.output);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    poems_->setPlainText(text);
    message(qs(platform::numberText(result.poems)) + QStringLiteral(" poems compiled"));
}

// Saves what the box holds, the user's own edits included. Line ends become CR LF, one more is
// added at the end, and the text is turned into code page 1252. changed_ is not involved, as it
// concerns the profiles alone.
void VersewrightWindow::savePoems()
{
    const QString path = fileName(QStringLiteral("Select a file to save to"), QStringLiteral("*.txt"), true);
    if (path.isEmpty())
        return;
    QString text = poems_->toPlainText();
    text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    if (const platform::WriteResult written =
            platform::writeAtomic(path.toStdString(), platform::toCp1252(text.toStdString() + "\r\n"));
        !written) {
        message(QStringLiteral("Could not write the file: ") + path + QStringLiteral(" (") +
                QString::fromStdString(written.reason()) + QStringLiteral(")"));
        return;
    }
    message(QStringLiteral("Poems saved to: ") + path);
}

void VersewrightWindow::printPoems()
{
    if (platform::msgBox(QStringLiteral("Print?"), platform::MsgButtons::YesNo, kTitle, platform::MsgIcon::None, 1, this) !=
        platform::MsgResult::Yes)
        return;
    // No target means the user backed out. An empty one means the printer, and any other text is
    // the path of a PDF file to print into.
    const auto target = platform::choosePrintTarget(this, qs(folder_.string()), QStringLiteral("poems.pdf"), pdfForTests_);
    if (!target)
        return;
    platform::PrinterObject printer;
    if (!target->isEmpty())
        printer.setPdfOutput(*target);
    printer.setFontName(QStringLiteral("courier"));
    printer.setFontSize(12);
    // Leaves one blank line at the top of the print.
    printer.print(QString());
    for (const QString& line : poems_->toPlainText().split(QLatin1Char('\n'))) {
        printer.tab(10);
        printer.print(line);
    }
    if (!printer.endDoc()) {
        message(QStringLiteral("The poems could not be printed: ") + printer.errorText());
        return;
    }
    message(QStringLiteral("done"));
}

// Blank input is ignored, but otherwise the word goes on as typed, with any blanks round it. A
// message appears only when the page could not be opened.
void VersewrightWindow::thesaurus()
{
    const QString word = wordBox_->text();
    if (word.trimmed().isEmpty())
        return;
    const QUrl url = DictionaryForm::pageOf(kTitle, kRhymeSite, word);
    if (!DictionaryForm::open(url))
        message(DictionaryForm::failureText(url, kTitle));
}

// A filter sees the event before the text box does, so at this moment the double-clicked word is
// not selected yet. The queued call runs once control is back in the event loop, after the box has
// dealt with the click. The base class's answer is passed on, so the event is not swallowed here.
bool VersewrightWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == poems_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const bool handled = QMainWindow::eventFilter(watched, event);
        // Let the box select the word first, then take it.
        QMetaObject::invokeMethod(this, [this] {
            const QString selected = poems_->textCursor().selectedText();
            // A double click on blank space leaves the word already in the box alone.
            if (!selected.trimmed().isEmpty())
                wordBox_->setText(selected);
        }, Qt::QueuedConnection);
        return handled;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Both ways out pass through here: the Exit command and the window's own close button. Exit calls
// this and then close(), whose closeEvent calls it again; exited_ makes that second call answer at
// once, so the question is put only once.
bool VersewrightWindow::mayExit()
{
    if (exited_)
        return true;
    if (changed_ &&
        platform::msgBox(QStringLiteral("Do you wish to exit without saving changes?"), platform::MsgButtons::YesNo, kTitle,
                         platform::MsgIcon::None, 1, this) != platform::MsgResult::Yes)
        return false;
    exited_ = true;
    // Closed along with the profile window, since the program would otherwise run on with a window
    // still open.
    if (help_)
        help_->close();
    profileWindow_->close();
    return true;
}

void VersewrightWindow::exitProgram()
{
    if (mayExit())
        close();
}

void VersewrightWindow::closeEvent(QCloseEvent* event)
{
    // Asked here, not by calling close() again: a close inside a close is
    // ignored, and the window would stay open.
    if (!mayExit()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}
