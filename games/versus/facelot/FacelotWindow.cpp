/*
 * Runs the Facelot window: it draws the board, takes typed or clicked questions and Y/N answers,
 * and passes them to game_, which works out replies and questions. The constructor builds the
 * widgets, then showFirstState finds a profile and loads it. After Start, showPlayerTurn and
 * showComputerTurn set up the turns, each showComputerTurn being followed by pickComputerQuestion,
 * until a result leads to resetFaceGame. state_ holds the mode (1 computer only, 2 both, 3 player
 * only) and decides who is next. The board reads the same game when it paints, so changes to the
 * faces in play need an update().
 */
#include "games/versus/facelot/FacelotWindow.h"

#include "controls/common/AskFileName.h"
#include "controls/common/HelpForm.h"
#include "games/common/GameWindowServices.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/geometry.h"
#include "platform/grid.h"
#include "platform/picture_file.h"
#include "platform/qt_text.h"
#include "platform/text.h"
#include "platform/units.h"
#include "platform/window_place.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

using platform::twipsRect;

namespace facelot {

namespace {


QRectF pixels(int left, int top, int width, int height)
{
    return {platform::twipsToPixels(left), platform::twipsToPixels(top), platform::twipsToPixels(width), platform::twipsToPixels(height)};
}

} // namespace

// Mouse tracking makes Qt send moves while no button is held, and the hover texts depend on that.
FaceBoard::FaceBoard(const FaceGame& game, QWidget* parent) : QWidget(parent), game_(game)
{
    setObjectName(QStringLiteral("Picture1"));
    setMouseTracking(true);
}

// Gives a rectangle in twips, not pixels, for a face counted from 0. With 6 faces a row, face 8
// lies in row 1 and column 2, so its left edge is leftOffset + 2 * cellWidth. The division holds
// because ParseProfile refuses fewer than one face per row and an empty Profile starts with 1.
QRect FaceBoard::coverRect(int face) const
{
    const Profile& p = game_.profile();
    const int row = face / p.facesPerRow;
    const int col = face - p.facesPerRow * row;
    return {p.leftOffset + p.cellWidth * col, p.topOffset + p.cellHeight * row, p.coverWidth, p.coverHeight};
}

void FaceBoard::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The picture is stretched to the whole board, whatever its own size, so the twip positions in
    // the profile fit it at any picture resolution.
    if (!picture_.isNull())
        p.drawImage(rect(), picture_);
    else
        p.fillRect(rect(), Qt::white);
    // A Shape profile has its objects drawn over the picture from the game's own list. Kinds 2 and
    // 3 become ellipses and the others rectangles, with the object's width and height giving the
    // proportions.
    if (game_.profile().isShape()) {
        p.setRenderHint(QPainter::Antialiasing);
        for (const ShapeObject& s : game_.shapes()) {
            const QColor colour = QColor::fromRgb(ShapeRgb(s.colour));
            p.setPen(colour);
            p.setBrush(colour);
            const QRectF r = pixels(s.left, s.top, s.width, s.height);
            if (s.kind == 2 || s.kind == 3)
                p.drawEllipse(r);
            else
                p.drawRect(r);
        }
        // Switched off again so that the covers below get hard edges.
        p.setRenderHint(QPainter::Antialiasing, false);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // Covers come last because they have to hide both the picture and the shapes beneath. They are
    // filled without a pen, so no outline shows round a removed face.
    for (int f = 0; f < game_.faceCount(); ++f)
        if (!game_.inPlay(f)) {
            const QRect c = coverRect(f);
            p.drawRect(pixels(c.left(), c.top(), c.width(), c.height()));
        }
}

// Reports the position in twips, the unit of the profile's geometry. The event stays accepted, so
// Qt does not pass it on to the window, whose event filter would hide the hover frame again.
void FaceBoard::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    emit hovered(static_cast<int>(platform::pixelsToTwips(at.x())), static_cast<int>(platform::pixelsToTwips(at.y())));
}

} // namespace facelot

using namespace facelot;

namespace {

using platform::qs;
using platform::ss;

void whiteOnBlack(QLabel* label)
{
    // A QLabel does not fill its own background by default, so the black set below would not show
    // without this.
    label->setAutoFillBackground(true);
    QPalette pal = label->palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
}

// The font of the window's buttons, options and small labels.
QFont controlFont() { return platform::screenFont(QStringLiteral("Arial"), 8.25); }

QImage faceIcon()
{
    QImage image(32, 32, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it has to be filled before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(60, 40, 30), 1.5));
    p.setBrush(QColor(240, 200, 160));
    p.drawEllipse(QRectF(4, 3, 24, 27));
    p.setBrush(QColor(40, 90, 220));
    p.drawEllipse(QRectF(10, 12, 4, 4));
    p.drawEllipse(QRectF(18, 12, 4, 4));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 200 and running 140 degrees ends at 340, which passes the lowest point and draws a smile.
    p.drawArc(QRectF(10, 16, 12, 8), 200 * 16, 140 * 16);
    return image;
}

} // namespace

// The order of the build calls matters. The board comes first so that the frames made later lie on
// top of it, trackMouseOverFrames needs the three frames to exist, and showFirstState touches
// widgets from every builder.
FacelotWindow::FacelotWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Facelot"));
    setFixedSize(platform::twipsToPixelsRounded(9855), platform::twipsToPixelsRounded(7665));
    setMouseTracking(true);
    // The window filters its own events too, so that a mouse move over bare window area reaches
    // the hover test in eventFilter.
    installEventFilter(this);

    buildBoard();
    buildPlayerChoice();
    buildCommandButtons();
    buildQuestionFrame();
    buildHoverFrame();
    trackMouseOverFrames();
    showFirstState();
}

void FacelotWindow::buildBoard()
{
    board_ = new FaceBoard(game_, this);
    // Larger than the window, which is 9855 by 7665 twips. The board keeps its own scale and the
    // overhang is cut off at the window's edge.
    board_->setGeometry(twipsRect(0, 0, 10800, 8100));
    connect(board_, &FaceBoard::hovered, this, &FacelotWindow::hover);
}

void FacelotWindow::buildPlayerChoice()
{
    playerNums_ = new QGroupBox(QStringLiteral("Players"), this);
    playerNums_->setGeometry(twipsRect(6852, 12, 2964, 840));
    const char* optionTexts[3] = {"Computer and You", "Computer only", "You only"};
    const char* optionTips[3] = {"Play against the computer", "Let computer guess your choice", "Only you play"};
    const QRect optionPlaces[3] = {twipsRect(90, 240, 1740, 270), twipsRect(90, 520, 1740, 270),
                                   twipsRect(1860, 240, 1050, 270)};
    const QFont arial = controlFont();
    // startGame tells the options apart by index: option 0 gives state_ 2, option 1 gives state_ 1
    // and option 2 gives state_ 3. Changing the order here means changing it there.
    for (int i = 0; i < 3; ++i) {
        options_[i] = new QRadioButton(QString::fromLatin1(optionTexts[i]), playerNums_);
        options_[i]->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        options_[i]->setToolTip(QString::fromLatin1(optionTips[i]));
        options_[i]->setFont(arial);
        options_[i]->setGeometry(optionPlaces[i]);
    }
    options_[0]->setChecked(true);
}

void FacelotWindow::buildCommandButtons()
{
    commandFrame_ = new QGroupBox(this);
    commandFrame_->setGeometry(twipsRect(6852, 852, 2964, 1035));
    const QFont arial = controlFont();
    auto button = [&](const char* text, const char* tip, int left, int top, const char* name) {
        auto* b = new QPushButton(QString::fromLatin1(text), commandFrame_);
        b->setObjectName(QString::fromLatin1(name));
        b->setToolTip(QString::fromLatin1(tip));
        b->setFont(arial);
        b->setGeometry(twipsRect(left, top, 900, 350));
        return b;
    };
    startGame_ = button("Start", "Start the game", 120, 210, "StartGame");
    reset_ = button("Reset", "Restart the game", 1020, 210, "Reset");
    newButton_ = button("New", "Load a new file", 1920, 210, "Command1");
    help_ = button("Help", "Explain this game", 120, 570, "Help");
    about_ = button("About", "About Facelot", 1020, 570, "About");
    exitButton_ = button("Exit", "Exit this program", 1920, 570, "Command2");
    connect(startGame_, &QPushButton::clicked, this, &FacelotWindow::startGame);
    connect(reset_, &QPushButton::clicked, this, &FacelotWindow::resetCommand);
    connect(newButton_, &QPushButton::clicked, this, &FacelotWindow::newProfile);
    connect(help_, &QPushButton::clicked, this, [this] { showHelp(false); });
    connect(about_, &QPushButton::clicked, this, [this] {
        gamewindow::showAbout(this, QStringLiteral("Facelot"),
                          QStringLiteral("Facelot - guess the face\nMarch 2004\n\n"
                                         "Find the computer's face before it finds yours."),
                          faceIcon(), QString::fromLatin1(kAboutObjectName));
    });
    connect(exitButton_, &QPushButton::clicked, this, &QWidget::close);
    // Lets eventFilter see right-button releases on Help, which the clicked signal does not
    // report.
    help_->installEventFilter(this);
}

// The question frame holds the player's panel and the computer's in one
// place (one shows at a time) over the list of questions.
void FacelotWindow::buildQuestionFrame()
{
    questionFrame_ = new QGroupBox(QStringLiteral("Your Question"), this);
    questionFrame_->setGeometry(twipsRect(6852, 1884, 2964, 5760));
    buildPlayerPanel();
    buildComputerPanel();
    buildQuestionList();
}

void FacelotWindow::buildPlayerPanel()
{
    userQu_ = new QFrame(questionFrame_);
    userQu_->setObjectName(QStringLiteral("UserQu"));
    userQu_->setGeometry(twipsRect(96, 240, 2772, 1260));
    userQuestionText_ = new QLineEdit(userQu_);
    userQuestionText_->setObjectName(QStringLiteral("UserQuestionText"));
    userQuestionText_->setToolTip(QStringLiteral("Enter your guess here"));
    userQuestionText_->setGeometry(twipsRect(0, 60, 2772, 330));
    // Enter in this box reaches questionEntered through eventFilter; no signal of the box is
    // connected.
    userQuestionText_->installEventFilter(this);
    replyText_ = new QLabel(userQu_);
    replyText_->setObjectName(QStringLiteral("ReplyText"));
    whiteOnBlack(replyText_);
    replyText_->setFont(platform::screenFont(QStringLiteral("Arial"), 14.25, true));
    replyText_->setGeometry(twipsRect(0, 540, 1000, 570));
    removeObjects_ = new QPushButton(userQu_);
    removeObjects_->setObjectName(QStringLiteral("Removeobjects"));
    removeObjects_->setFont(controlFont());
    removeObjects_->setGeometry(twipsRect(1092, 540, 1680, 570));
    // With this filter Enter works like a click here, so the player can ask and remove without
    // leaving the keyboard.
    removeObjects_->installEventFilter(this);
    connect(removeObjects_, &QPushButton::clicked, this, &FacelotWindow::removeNonMatching);
}

void FacelotWindow::buildComputerPanel()
{
    const QFont arial = controlFont();
    computerQuestion_ = new QFrame(questionFrame_);
    computerQuestion_->setObjectName(QStringLiteral("ComputerQuestion"));
    // The same rectangle as the player's panel, so showing one without hiding the other would
    // leave them overlapping.
    computerQuestion_->setGeometry(twipsRect(96, 240, 2772, 1260));
    question_ = new QLabel(computerQuestion_);
    question_->setObjectName(QStringLiteral("Question"));
    whiteOnBlack(question_);
    question_->setFont(arial);
    question_->setGeometry(twipsRect(0, 60, 2772, 570));
    answerY_ = new QPushButton(QStringLiteral("Y"), computerQuestion_);
    answerN_ = new QPushButton(QStringLiteral("N"), computerQuestion_);
    answerY_->setObjectName(QStringLiteral("Answer0"));
    answerN_->setObjectName(QStringLiteral("Answer1"));
    for (QPushButton* b : {answerY_, answerN_})
        b->setFont(arial);
    answerY_->setGeometry(twipsRect(240, 780, 375, 330));
    answerN_->setGeometry(twipsRect(720, 780, 375, 330));
    clickLabel_ = new QLabel(QStringLiteral("click YES or NO"), computerQuestion_);
    clickLabel_->setFont(arial);
    clickLabel_->setGeometry(twipsRect(1200, 840, 1500, 255));
    connect(answerY_, &QPushButton::clicked, this, [this] { answer(true); });
    connect(answerN_, &QPushButton::clicked, this, [this] { answer(false); });
}

void FacelotWindow::buildQuestionList()
{
    listFrame_ = new QGroupBox(QStringLiteral("List of questions"), questionFrame_);
    listFrame_->setGeometry(twipsRect(120, 1560, 2775, 2910));
    qtree_ = new platform::Grid(listFrame_);
    qtree_->setObjectName(QStringLiteral("qtree"));
    qtree_->model() = platform::GridModel(1, 1, 0, 0);
    qtree_->model().setColWidth(0, 4000);
    qtree_->model().setAlignment(0, platform::GridModel::AlignLeftCenter);
    qtree_->setGeometry(twipsRect(90, 225, 2595, 2655));
    // The grid reports the release in twips while cellAt wants pixels, hence the conversion. A
    // negative row or column is dropped here, and listClicked checks the row again against the
    // question list.
    connect(qtree_, &platform::Grid::mouseReleased, this, [this](Qt::MouseButton button, int x, int y) {
        if (button != Qt::LeftButton)
            return;
        const auto [row, col] = qtree_->cellAt(QPoint(platform::twipsToPixelsRounded(x),
                                                      platform::twipsToPixelsRounded(y)));
        if (row >= 0 && col >= 0)
            listClicked(row);
    });
}

// The hover frame sits in the question frame's place but is the window's
// own child, so it reads clearly while the question frame is disabled.
void FacelotWindow::buildHoverFrame()
{
    hoverFrame_ = new QGroupBox(this);
    hoverFrame_->setObjectName(QStringLiteral("HoverFrame"));
    // The sums turn a place inside the question frame into window coordinates, giving 6972 and
    // 6414. Inside that frame the list ends at 1560 + 2910 = 4470, so the hover frame at 4530 sits
    // just below it.
    hoverFrame_->setGeometry(twipsRect(6852 + 120, 1884 + 4530, 2760, 1140));
    hoverLabel_ = new QLabel(hoverFrame_);
    hoverLabel_->setAlignment(Qt::AlignCenter);
    hoverLabel_->setWordWrap(true);
    hoverLabel_->setFont(controlFont());
    hoverLabel_->setGeometry(twipsRect(60, 240, 2640, 840));
    hoverFrame_->hide();
}

void FacelotWindow::trackMouseOverFrames()
{
    // Mouse tracking is set per widget and not inherited from the window. Without it, moving from
    // the board onto a frame would leave the last hover text standing.
    for (QWidget* w : std::initializer_list<QWidget*>{commandFrame_, playerNums_, questionFrame_}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

void FacelotWindow::showFirstState()
{
    computerQuestion_->hide();
    // Mode 1 has no face for the player to guess, so Reset or Exit before the first Start names
    // none.
    state_ = 1;
    userQuestionText_->clear();
    showPlayerTurn();
    // Has to follow showPlayerTurn, which enables the frame. Questions stay closed until Start.
    questionFrame_->setEnabled(false);
    game_.setReseedFromClock(true);
    std::string problem;
    // The path may lead to the program folder's default profile. A filled problem means that the
    // pointer file was damaged, not that the profile was.
    const ProfileName remembered = ResolveProfileName(platform::programFolder(), platform::currentFolder(), &problem);
    // A damaged pointer file is kept aside before Exit writes its own; what
    // cannot be moved aside is left alone.
    if (!problem.empty())
        pointerWritable_ = platform::setDamagedFileAside(ProfilePointerPath(platform::programFolder()), qs(problem),
                                                         QString(), this);
    startWithProfile(remembered);
    // Needed for the case where no profile could be read: startWithProfile then returns without
    // resetFaceGame, which otherwise sets this button.
    startGame_->setEnabled(game_.loaded());
    listFrame_->setEnabled(false);
}

// Defined here because helpForm_ is a unique_ptr, and destroying it needs the full HelpForm type
// that this file includes.
FacelotWindow::~FacelotWindow() = default;

// text() returns a copy, so replacing the line break that loadFaceProfile put into the caption
// leaves the button itself as it is.
QString FacelotWindow::removeCaption() const
{
    return removeObjects_->text().replace(QChar('\n'), QChar(' '));
}

void FacelotWindow::message(const QString& text)
{
    platform::msgBox(text, platform::MsgButtons::Ok, QString(), platform::MsgIcon::None, 1, this);
}

QString FacelotWindow::profileError(const ProfileName& name, const QString& why)
{
    return QStringLiteral("error in reading profile file: ") + qs(platform::printableText(name.base, 120)) +
           QStringLiteral("\r\n") + qs(platform::printableText(why.toStdString(), 200));
}

// Reads the profile `name`; a damaged one is refused with its reason in
// `why` and the game keeps the profile it had.
bool FacelotWindow::loadFaceProfile(const ProfileName& name, QString& why)
{
    // A name without a folder is looked up in the current folder, one with a folder where it says.
    const auto parsed = LoadProfileFile(name.path(), name.kind);
    if (!parsed.ok()) {
        why = qs(parsed.why());
        return false;
    }
    QImage picture;
    if (!parsed.value().picture.empty())
        if (const auto file = platform::dataFileNamed(platform::programFolder(), parsed.value().picture))
            picture = platform::readPictureFile(QString::fromStdString(file->string()));
    // A profile counts as loaded only with its picture. This test comes before any member is
    // changed, so a bad picture leaves the old game, board and name in place, just as a bad
    // profile does.
    if (picture.isNull()) {
        why = parsed.value().picture.empty()
                  ? QStringLiteral("it names no board picture")
                  : QStringLiteral("its board picture \"") + qs(platform::printableText(parsed.value().picture)) +
                        QStringLiteral("\" cannot be read from the program folder");
        return false;
    }
    // From here on the new profile replaces the old one. name_ is also what closeEvent writes to
    // the pointer file, and its kind decides which files newProfile offers. The callers follow a
    // true result with resetFaceGame.
    name_ = name;
    game_.Load(parsed.value());
    board_->setPicture(picture);
    hideHover(); // it would describe a face of the profile before
    // Has to come after Load, since the rows are taken from the game.
    syncQuestionList();
    setWindowTitle(QStringLiteral("Guess a ") + qs(game_.kind()) + QStringLiteral(" - ") + qs(name_.base));
    // The caption breaks before the kind word so that it shows whole.
    removeObjects_->setText(QStringLiteral("Remove all non\nmatching ") + qs(game_.kind()) + QStringLiteral("s"));
    return true;
}

// The remembered profile, or when it cannot be read, the first of the program
// folder's own profiles that can ("Profile" first), so that a damaged file
// still leaves a board to play on; the message says which one was taken.
void FacelotWindow::startWithProfile(const ProfileName& chosen)
{
    QString why;
    if (loadFaceProfile(chosen, why)) {
        resetFaceGame();
        return;
    }
    QString text = profileError(chosen, why);
    const auto folder = platform::programFolder();
    std::vector<ProfileName> others;
    // Tries the default profile of the chosen kind first, then that of the other kind; 1 - kind
    // swaps 0 and 1.
    for (int kind : {chosen.kind, 1 - chosen.kind})
        others.push_back({kind, (folder / "Profile").string()});
    QStringList files = QDir(QString::fromStdString(folder.string()))
                            .entryList({QStringLiteral("*.csv"), QStringLiteral("*.qzp")}, QDir::Files, QDir::Name);
    for (const QString& f : files) {
        const QFileInfo info(f);
        // The extension decides the kind. completeBaseName drops just the last suffix, so
        // "a.b.csv" gives "a.b", and path() adds the suffix again in capitals. The lookup
        // therefore goes through findFile below.
        others.push_back({info.suffix().compare(QStringLiteral("qzp"), Qt::CaseInsensitive) == 0 ? 1 : 0,
                          (folder / ss(info.completeBaseName())).string()});
    }
    for (const ProfileName& other : others) {
        const auto file = [](const ProfileName& n) {
            const auto path = n.path();
            return platform::findFile(path.has_parent_path() ? path.parent_path() : ".", path.filename().string());
        };
        std::error_code ec;
        // Skips names without a file and the chosen file itself, which has just failed. With an
        // error_code, equivalent reports false instead of throwing when the chosen file does not
        // exist, so the other profiles still get their try.
        if (!platform::fileExists(file(other)) || std::filesystem::equivalent(file(other), file(chosen), ec))
            continue;
        QString otherWhy;
        // otherWhy is dropped on purpose of the message below, which explains the chosen profile's
        // failure alone. A success also sets name_, so the profile taken here is the one
        // remembered at Exit.
        if (loadFaceProfile(other, otherWhy)) {
            resetFaceGame();
            message(text + QStringLiteral("\r\nThe game starts on ") +
                    QString::fromStdString(other.path().filename().string()) + QStringLiteral(" instead."));
            return;
        }
    }
    // Reached with no game loaded. Start, Reset and hover check loaded() and do nothing until New
    // brings in a profile.
    setWindowTitle(QString());
    message(text + QStringLiteral("\r\nNo other profile could be read: open one with New."));
}

void FacelotWindow::syncQuestionList()
{
    const auto& rows = game_.questionRows();
    auto& m = qtree_->model();
    m.setRows(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        m.setText(r, 0, qs(rows[r].text));
    qtree_->sync();
    // Folded rows stay in the grid and are just hidden. A grid row number therefore remains an
    // index into questionRows(), which listClicked relies on.
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        qtree_->setRowHidden(r, rows[r].folded);
}

void FacelotWindow::newProfile()
{
    QString folder = QString::fromStdString(platform::programFolder().string());
    const QString ext = qs(name_.extension());
    const QString path = AskFileName(this, 0, QStringLiteral("Open a new Profile File"),
                                     QStringLiteral("*") + ext + QStringLiteral("|*") + ext, QStringLiteral("*") + ext,
                                     folder);
    // An empty path means that no file was picked. A name without a dot is ignored in the same
    // way.
    if (path.isEmpty() || !path.contains(QChar('.')))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QFileInfo chosen(path);
    // The open dialog leaves the current folder at the chosen file's folder.
    QDir::setCurrent(chosen.absolutePath());
    // The copy keeps the current kind, and only the base is taken from the chosen file. Its suffix
    // is not used: path() adds the one that belongs to the kind.
    ProfileName picked = name_;
    // A bare name is enough because the current folder has just been set to the file's own folder.
    // Loading before that would look in the wrong place.
    picked.base = ss(chosen.completeBaseName());
    QString why;
    const bool loaded = loadFaceProfile(picked, why);
    // Restored before either branch, so that the message does not come up under the wait cursor.
    QApplication::restoreOverrideCursor();
    if (loaded)
        resetFaceGame();
    else
        message(profileError(picked, why));
}

// Turns the chosen option into state_, starts the game in that mode and opens the first turn. The
// choice of players is then locked until resetFaceGame.
void FacelotWindow::startGame()
{
    if (!game_.loaded())
        return;
    const QString kind = qs(game_.kind());
    if (options_[0]->isChecked()) {
        state_ = 2;
        message(QStringLiteral("computer has chosen a ") + kind + QStringLiteral(" for you to guess\r\n") +
                QStringLiteral("you also choose a ") + kind + QStringLiteral(" for Computer to guess\r\n") +
                QStringLiteral("click OK to start game"));
    } else if (options_[1]->isChecked()) {
        state_ = 1;
        message(QStringLiteral("you choose a ") + kind + QStringLiteral(" for computer to guess\r\n") +
                QStringLiteral("click OK to start game"));
    } else {
        state_ = 3;
        message(QStringLiteral("computer has chosen a ") + kind + QStringLiteral(" for you to guess\r\n") +
                QStringLiteral("click OK to start game"));
    }
    // state_ is cast straight to the game's mode, so the numbers 1 to 3 have to stay in step with
    // FaceGame::Mode.
    game_.Start(static_cast<FaceGame::Mode>(state_));
    playerNums_->setEnabled(false);
    // The computer opens only when it plays alone. With both playing, the player asks first.
    if (state_ == 1) {
        showComputerTurn();
        pickComputerQuestion();
    } else {
        showPlayerTurn();
    }
    startGame_->setEnabled(false);
}

void FacelotWindow::resetCommand()
{
    if (!game_.loaded())
        return;
    // The face is named before resetFaceGame starts the game over. In mode 1 there is none to
    // name.
    if (state_ != 1)
        message(qs(game_.kind()) + QStringLiteral(" to guess was: ") + qs(game_.computerFaceName()));
    const QImage picture = platform::readPictureFile(
        QString::fromStdString(platform::findFile(platform::programFolder(), game_.profile().picture).string()));
    // When the picture can no longer be read, the board keeps the one it shows.
    if (!picture.isNull())
        board_->setPicture(picture);
    resetFaceGame();
}

// Brings game and widgets back to the state before Start. state_ is left as it was, and the next
// Start sets it anew. It also runs without a loaded game, and Start then stays disabled.
void FacelotWindow::resetFaceGame()
{
    if (game_.loaded())
        game_.ResetFaceGame();
    playerNums_->setEnabled(true);
    userQuestionText_->clear();
    question_->clear();
    computerQuestion_->hide();
    userQu_->show();
    questionFrame_->setEnabled(false);
    replyText_->clear();
    removeObjects_->hide();
    startGame_->setEnabled(game_.loaded());
    // Comes after the enabling above, because a disabled widget cannot take the focus.
    startGame_->setFocus();
    // The covers are drawn from the game's state, so the board has to be painted again after the
    // reset.
    board_->update();
}

// Only arranges the widgets. The question text is filled by pickComputerQuestion, which the
// callers run straight afterwards.
void FacelotWindow::showComputerTurn()
{
    questionFrame_->setTitle(QStringLiteral("Computer question"));
    questionFrame_->setEnabled(true);
    computerQuestion_->show();
    computerQuestion_->setEnabled(true);
    userQu_->hide();
    removeObjects_->hide();
    replyText_->hide();
    qtree_->setEnabled(false);
    answerY_->setFocus();
}

void FacelotWindow::showPlayerTurn()
{
    questionFrame_->setTitle(QStringLiteral("Your question"));
    computerQuestion_->hide();
    userQu_->show();
    questionFrame_->setEnabled(true);
    userQuestionText_->clear();
    replyText_->clear();
    removeObjects_->hide();
    replyText_->hide();
    qtree_->setEnabled(true);
    // showReplyPanel switches off the frame round the list and showComputerTurn the grid inside
    // it, so both have to be enabled again for the player's turn.
    listFrame_->setEnabled(true);
    // The focus goes in last, once the panel is shown and its frame enabled; a disabled box would
    // not accept it.
    userQuestionText_->setFocus();
}

// Shows the next question, or ends the game when there is none. In that case it reports a result
// and resets, so a turn can finish inside this call.
void FacelotWindow::pickComputerQuestion()
{
    const auto asked = game_.PickComputerQuestion();
    if (asked) {
        question_->setText(qs(game_.questionText(*asked)));
        return;
    }
    // Nothing is left to ask: the computer names a face that still fits, or
    // says that none does.
    if (!game_.candidates().empty()) {
        // Several faces may still fit when no question can separate them. The first of them is the
        // guess.
        showResult(1, game_.faceName(game_.candidates().front()));
    } else {
        // Reached when the answers contradict each other, so that no face matches them all.
        QString text = QStringLiteral("Your answers fit no ") + qs(game_.kind()) + QStringLiteral(".");
        if (state_ != 1)
            text += QStringLiteral("\r\n\r\n") + qs(game_.kind()) + QStringLiteral(" for you to guess was: ") +
                    qs(game_.computerFaceName());
        message(text);
    }
    resetFaceGame();
}

// A returned name means that the answer settled the computer's guess, and the game ends with it.
// Otherwise the turn passes to the player, or in mode 1 straight to the next computer question.
void FacelotWindow::answer(bool yes)
{
    if (const auto guess = game_.AnswerComputer(yes)) {
        showResult(1, *guess);
        resetFaceGame();
        return;
    }
    question_->clear();
    if (state_ == 2 || state_ == 3) {
        showPlayerTurn();
    } else {
        showComputerTurn();
        pickComputerQuestion();
    }
}

// Reports the end of a game: who is 0 when the player guessed the face, and the name argument is
// then unused. It reads the computer's face from the game, so it has to run before resetFaceGame,
// which the callers do next.
void FacelotWindow::showResult(int who, const std::string& name)
{
    const QString kind = qs(game_.kind());
    if (who == 0) {
        message(QStringLiteral("You guessed it - ") + kind + QStringLiteral(" was: ") + qs(game_.computerFaceName()));
        return;
    }
    QString text = QStringLiteral("Computer guess is: ") + qs(name) + QStringLiteral("\r\n");
    if (state_ != 1)
        text += QStringLiteral("\r\n") + kind + QStringLiteral(" for you to guess was: ") + qs(game_.computerFaceName());
    message(text);
}

// Sorts the entry by testing the special forms first: "?", a single letter, a letter question, a
// keyword, a name guess and last a full question. A letter or keyword is just expanded in the box,
// and a second Enter asks it.
void FacelotWindow::questionEntered()
{
    const QString text = userQuestionText_->text();
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return;
    if (trimmed == QStringLiteral("?")) {
        showHelp(true);
        return;
    }
    if (trimmed.size() == 1) {
        const QChar c = trimmed.at(0).toUpper();
        // The test for values below 128 comes before the cast to char, which would mangle other
        // letters. Typing "b" gives "Name starts with - B" if some name starts with it; otherwise
        // the box stays as it is.
        if (c.unicode() < 128 && game_.SomeNameStartsWith(static_cast<char>(c.unicode()))) {
            userQuestionText_->setText(QStringLiteral("Name starts with - ") + c);
            userQuestionText_->selectAll();
        }
        return;
    }
    // The prefix is 19 characters long, so with one letter the text has 20 and the letter stands
    // at index 19. The untrimmed text is tested, and an extra blank makes it miss this form.
    if (text.startsWith(QStringLiteral("Name starts with - ")) && text.size() == 20) {
        const QChar letter = text.at(19);
        game_.AnswerLetter(letter.unicode() < 128 ? static_cast<char>(letter.unicode()) : '?');
        showReplyPanel();
        return;
    }
    const int r = game_.FindQuestion(ss(text));
    // Results from -1 to -98 mean that a keyword matched and carry the attribute number negated:
    // -3 proposes the question for attribute 3. With at most 50 attributes, none can collide with
    // -99, which stands for no match.
    if (r <= -1 && r >= -98) {
        userQuestionText_->setText(qs(game_.questionText(-r)));
        userQuestionText_->selectAll();
        return;
    }
    if (r == -99) {
        // A text that matches no question is tried as a name. Result 1 is the right face, -1 a
        // wrong one, and anything else was not understood.
        const auto guess = game_.CheckNameGuess(ss(text));
        if (guess.result == 1) {
            showResult(0, guess.understood);
            userQuestionText_->clear();
            questionFrame_->setEnabled(false);
            resetFaceGame();
        } else if (guess.result == -1) {
            message(qs(guess.understood) + QStringLiteral("\r\nis not correct"));
            // A wrong name costs the turn: with both playing, the computer asks next. Alone, the
            // player simply goes on.
            if (state_ == 3) {
                showPlayerTurn();
            } else {
                showComputerTurn();
                pickComputerQuestion();
            }
        } else {
            message(QStringLiteral("cannot understand your entry"));
            // Unlike a wrong name, an entry that was not understood leaves the turn with the
            // player in mode 2 as well.
            if (state_ == 3 || state_ == 2) {
                showPlayerTurn();
            } else {
                showComputerTurn();
                pickComputerQuestion();
            }
        }
        return;
    }
    // Works out the reply and nothing more. Faces leave the board later, when removeNonMatching
    // runs.
    game_.AnswerPlayerQuestion(ss(text));
    showReplyPanel();
}

void FacelotWindow::showReplyPanel()
{
    replyText_->setText(qs(game_.replyText()));
    removeObjects_->show();
    replyText_->show();
    // Keeps a click in the list from asking another question while this reply is open.
    // showPlayerTurn enables it again.
    listFrame_->setEnabled(false);
    // With the focus here, the next Enter goes through eventFilter to removeNonMatching.
    removeObjects_->setFocus();
}

void FacelotWindow::listClicked(int row)
{
    // Row 0 is not a question and is ignored along with rows beyond the list.
    if (row <= 0 || row >= static_cast<int>(game_.questionRows().size()))
        return;
    QString text = qs(game_.questionRows()[row].text).trimmed();
    if (text.startsWith(QStringLiteral("..")) || text.startsWith(QStringLiteral("+"))) {
        // The rows change with the toggle, so the grid is refilled before the clicked row is made
        // current again. Hiding is repeated after the second sync(), in the same order as in
        // syncQuestionList.
        game_.ToggleQuestionGroup(row);
        syncQuestionList();
        qtree_->model().setCurrent(row, 0);
        qtree_->sync();
        for (int r = 0; r < static_cast<int>(game_.questionRows().size()); ++r)
            qtree_->setRowHidden(r, game_.questionRows()[r].folded);
        return;
    }
    const bool attributeRow = text.startsWith(QStringLiteral("|"));
    // Drops the bar and the character after it, so "| HAT" becomes "HAT".
    if (attributeRow)
        text = text.mid(2);
    const QString kind = qs(game_.kind());
    QString question;
    // Builds the wording that FindQuestion is to recognise. With kind "Face" and a verb of " has",
    // the attribute "HAT" becomes "Face has HAT" and "IS OLD" becomes "Face IS OLD". Rows without
    // a bar are put in lower case together with the kind.
    if (!attributeRow)
        question = (kind + QStringLiteral(" ") + text).toLower();
    else if (!text.startsWith(QStringLiteral("IS"), Qt::CaseInsensitive))
        question = kind + qs(game_.verb()) + QStringLiteral(" ") + text;
    else
        question = kind + QStringLiteral(" ") + text;
    userQuestionText_->setText(question);
    const int r = game_.FindQuestion(ss(question));
    if (r == -99) {
        userQuestionText_->clear();
        return;
    }
    if (r < 0) {
        // A keyword match only: the box shows the full question to confirm.
        userQuestionText_->setText(qs(game_.questionText(-r)));
        userQuestionText_->selectAll();
        userQuestionText_->setFocus();
        return;
    }
    // An exact match is answered at once, so a click in the list needs no Enter.
    game_.AnswerPlayerQuestion(ss(question));
    showReplyPanel();
}

void FacelotWindow::removeNonMatching()
{
    // The button shows only while a reply is open, so this ties removal to an answered question.
    if (!removeObjects_->isVisible())
        return;
    game_.RemoveNonMatching();
    board_->update();
    // The player's question is finished here. Alone, the player asks again; with both playing, the
    // computer takes its turn.
    if (state_ == 3) {
        showPlayerTurn();
    } else {
        showComputerTurn();
        pickComputerQuestion();
    }
}

// Finds the face under a point given in twips of the board and describes it. Faces already covered
// are described too, since inPlay is not consulted.
void FacelotWindow::hover(int x, int y)
{
    if (!game_.loaded())
        return;
    const Profile& p = game_.profile();
    // Faces lie from the offsets on, as the covers do.
    const int dx = x - p.leftOffset, dy = y - p.topOffset;
    // Negative distances are refused because division rounds towards zero and would place them in
    // the first row or column. The right limit is needed as well: with 6 cells of 1000 a row, a
    // distance of 6100 would give column 6, which is the first face of the next row. The product
    // fits an int, as both factors are at most 32767.
    if (dx < 0 || dy < 0 || dx >= p.cellWidth * p.facesPerRow) {
        hideHover();
        return;
    }
    // Both divisors are above 0, as ParseProfile refuses other cell sizes.
    const int row = dy / p.cellHeight, col = dx / p.cellWidth;
    const int i = p.facesPerRow * row + col;
    // Nothing above limits the height, and the last row may be partly filled, so the index itself
    // is tested too.
    if (i < 0 || i >= game_.faceCount()) {
        hideHover();
        return;
    }
    hoverFrame_->show();
    QString title, text;
    // The visible panel decides what is shown. Outside the computer's turn it is the face's full
    // description, and during it the face's answer to the question asked.
    if (computerQuestion_->isHidden()) {
        title = qs(game_.faceName(i) + game_.verb());
        text = qs(game_.description(i));
    } else {
        const int a = game_.askedAttribute();
        // Attributes count from 1 and 0 is not one of them, so this also covers the time when no
        // question has been asked. It protects the a - 1 index below.
        if (a < 1 || a > game_.attributeCount()) {
            hideHover();
            return;
        }
        title = qs(game_.faceName(i) + game_.verb() + " " + p.attributes[a - 1]);
        // Just a value of "1" counts as yes; blanks round it are ignored, and a blank or any other
        // text reads as NO.
        text = platform::trim(game_.value(i, a)) == "1" ? QStringLiteral("YES") : QStringLiteral("NO");
    }
    // Mouse moves within one cell give the same texts again, and setting them only on a change
    // spares needless repaints.
    if (hoverFrame_->title() != title)
        hoverFrame_->setTitle(title);
    if (hoverLabel_->text() != text)
        hoverLabel_->setText(text);
}

void FacelotWindow::hideHover()
{
    hoverFrame_->hide();
}

void FacelotWindow::showHelp(bool modal)
{
    // Made on first use and kept for later calls, with this window as its parent.
    if (!helpForm_)
        helpForm_ = std::make_unique<HelpForm>(QStringLiteral("Facelot Help"), HelpForm::Variant::Standard, this);
    helpForm_->SetTag(QString::fromStdString((platform::programFolder() / "facelot.htm").string()));
    // Qt applies a change of modality only when a window is shown anew, so a visible help window
    // is hidden first. The Help button opens it non-modal, while a typed "?" opens it modal.
    if (helpForm_->isVisible())
        helpForm_->hide();
    helpForm_->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    platform::bringForward(*helpForm_);
}

bool FacelotWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The pointer has left the board for the window or a frame, so the hover text no longer
    // applies. The event is not consumed and goes on as usual.
    if (event->type() == QEvent::MouseMove &&
        (watched == this || watched == commandFrame_ || watched == playerNums_ || watched == questionFrame_))
        hideHover();
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Key_Return is the main key and Key_Enter the one on the number pad.
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter && watched == userQuestionText_) {
            questionEntered();
            // Returning true stops the key here, so the box does not handle it a second time.
            return true;
        }
        if (enter && watched == removeObjects_) {
            removeNonMatching();
            return true;
        }
    }
    if (watched == help_ && event->type() == QEvent::MouseButtonRelease) {
        auto* me = static_cast<QMouseEvent*>(event);
        // The modifiers are compared as a whole, so Alt together with another modifier does not
        // count. The release still goes on to the button afterwards.
        if (me->button() == Qt::RightButton && me->modifiers() == Qt::AltModifier && game_.loaded())
            message(QStringLiteral("Computer selected: ") + qs(game_.computerFaceName()));
    }
    return QWidget::eventFilter(watched, event);
}

// Exit and the close box alike tell the face to guess, remember the profile
// and close the program's other windows.
void FacelotWindow::closeEvent(QCloseEvent* event)
{
    // The flag makes the farewell steps run once, even if another close event arrives.
    if (!exited_) {
        exited_ = true;
        if (state_ != 1 && game_.questionCounter() != 1 && game_.loaded())
            message(qs(game_.kind()) + QStringLiteral(" to guess was: ") + qs(game_.computerFaceName()));
        // False when a damaged pointer file could not be moved aside. Writing then would destroy
        // the file that was meant to be kept.
        if (pointerWritable_)
            platform::tellNotWritten(ProfilePointerPath(platform::programFolder()),
                                     WriteProfilePointer(platform::programFolder(), name_), QString(), this);
        gamewindow::closeOtherWindows(this);
    }
    // The window closes even if the pointer file could not be written.
    event->accept();
}
