/*
 * Shows the options dialog between games and turns its boxes into the settings, files and set-up
 * mode of the next game. A profile fills the boxes through showProfile, the box rules keep linked
 * values consistent while the user types, and applyOptions reads the boxes back when a game
 * begins. The game's state is written through setup_, while loading a map or saved game, sounds
 * and help pages go through host_. A command that ends the dialog sets outcome_ and then accepts.
 * Map reading and file choosing are free functions that report a failure in their result, so the
 * caller decides what to show.
 */
#include "games/conquer/conquer/OptionsWindow.h"

#include "games/conquer/conquer/Game.h"
#include "games/conquer/conquer/SavedGame.h"

#include "games/conquer/map/MapLayoutFile.h"

#include "controls/cellpane/Cellpane.h"
#include "controls/common/AboutForm.h"
#include "controls/common/AskFileName.h"
#include "controls/common/OverwriteQuestion.h"

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/qt_text.h"
#include "platform/fixed_window.h"
#include "platform/fonts.h"
#include "platform/picture_file.h"
#include "platform/text.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace conquer {

using platform::qs;
using platform::ss;

namespace {

// The value of a box: the number at the start of its text.
double boxValue(const QLineEdit* box) { return platform::leadingNumber(ss(box->text())); }
// A typed number as a whole one (halves to even); one beyond an int is held at
// the nearer end, as a box holds a large count at 99.
int wholeHeld(double value)
{
    return platform::numberHeldInRange<int>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                            platform::Rounding::HalfEven);
}
int boxWhole(const QLineEdit* box) { return wholeHeld(boxValue(box)); }

// Without leading zeros; 0 shows as an empty box unless `zero` says otherwise.
QString boxText(int n, bool zero = false) { return n == 0 && !zero ? QString() : QString::number(n); }

// The order in these label tables is the order of the numbered boxes: 2 to 4 for the armies, 5 to
// 8 for the cards and 9 to 17 for the sets. Moving a label here would put it beside another value.
constexpr const char* kArmyLabels[] = {"INITIAL ARMY PER TERRITORY", "ADDITIONAL ARMIES/TURN", "AND NUMBER OF TURNS"};
constexpr const char* kCardLabels[] = {"FOR 3 GUNS", "FOR 3 HORSES", "FOR 3 SOLDIERS", "FOR 1 EACH"};
constexpr const char* kSetLabels[] = {"1st SET TRADED", "2nd SET TRADED", "3rd SET TRADED", "4th SET TRADED",
                                      "5th SET TRADED", "6th SET TRADED", "7th SET TRADED", "8th SET TRADED",
                                      "Incremental for >8th SET"};
constexpr const char* kHelpFile = "Zodivud.txt";

} // namespace

namespace {

// A picture named by a user's map file is only read, and only when it is a
// plain file that is no program.
bool readablePicture(const std::filesystem::path& path)
{
    // The error_code form of status reports a path that cannot be examined instead of throwing,
    // and such a path counts as unreadable. A symbolic link is followed, so the target's type and
    // permissions decide.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::is_regular_file(status))
        return false;
    using std::filesystem::perms;
    return (status.permissions() & (perms::owner_exec | perms::group_exec | perms::others_exec)) == perms::none;
}

} // namespace

// Looks for a map's picture in up to three places: the path as the layout names it, its bare name
// in the map's folder, and its bare name in the program's folder. The result tells the outcomes
// apart: an image means success, a text in why means a file was found but not decoded, and neither
// means nothing usable was found, with the places searched in tried. A name without a usable base
// gives an empty result with no places.
MapPicture readMapPicture(const std::filesystem::path& folder, const std::string& picture)
{
    MapPicture out;
    const std::string base = safeBaseName(picture);
    if (base.empty())
        return out;
    const std::filesystem::path places[] = {platform::resolvePath(folder, platform::trim(picture)),
                                            platform::findFile(folder, base),
                                            platform::findFile(platform::programFolder(), base)};
    for (const auto& place : places) {
        // The places can coincide, for example when the layout gives a bare file name. A repeated
        // one is skipped, so the message built from tried does not list it twice.
        if (std::find(out.tried.begin(), out.tried.end(), place) != out.tried.end())
            continue;
        out.tried.push_back(place);
        if (!readablePicture(place))
            continue;
        const auto reader = platform::pictureReader(qs(place.string()));
        out.image = reader->read();
        if (out.image.isNull())
            out.why = reader->errorString();
        // The first readable file ends the search even when it cannot be decoded, so its own error
        // is reported and not hidden by a later place.
        return out;
    }
    return out;
}

// Names from map, start and saved-game files may be whole paths: shown printable,
// cut only where no path is that long.
namespace {
constexpr std::size_t kShownPath = 260;

QString shownName(const std::string& name) { return qs(platform::printableText(name, kShownPath)); }
} // namespace

// Tells a picture that was found but not decoded from one that was not found, using why and tried
// as readMapPicture leaves them. The values go into a single arg call, so a percent sign and digit
// inside a file name are not taken for a place marker.
QString mapPictureMessage(const std::string& picture, const QString& where, const MapPicture& read)
{
    if (!read.why.isEmpty())
        return QStringLiteral("Map Layout %1 in %2 cannot be read (%3)").arg(shownName(picture), where, read.why);
    QString message = QStringLiteral("Map Layout %1 in %2 does not exist").arg(shownName(picture), where);
    if (!read.tried.empty()) {
        QStringList places;
        for (const auto& place : read.tried)
            places << shownName(place.string());
        message += QStringLiteral(" (looked for it at %1)").arg(places.join(QStringLiteral(", ")));
    }
    return message;
}

// Reads the layout, then its picture, and stops at the first failure with the reason in problem.
// An empty problem means that both were read. The layout can be set together with a problem, when
// the map is too small or its picture fails, and showMapSummary relies on this to show the map's
// texts anyway.
MapRead readWholeMap(const std::filesystem::path& path, const std::string& name)
{
    namespace fs = std::filesystem;
    MapRead m;
    const QString shown = shownName(name);
    // The bytes stay in a local of their own because the text lines are built on a view of them,
    // and the lines are still used after parsing.
    const auto bytes = platform::readBytes(path);
    const platform::TextLines text(bytes ? std::string_view(*bytes) : std::string_view());
    auto read = bytes ? readMapLayoutLines(text.lines()) : ReadResult<LayoutFile>{};
    if (!read) {
        std::error_code ignored;
        const fs::file_status there = fs::status(path, ignored);
        // The causes are separated for the user: no such file, a folder in its place, a file that
        // cannot be opened, or bytes that were read but refused by the parser, whose own error is
        // then quoted.
        if (!bytes && !fs::exists(there))
            m.problem = QStringLiteral("Map layout file %1 not found").arg(shown);
        else
            m.problem = QStringLiteral("Map layout file %1 cannot be read: %2")
                            .arg(shown, bytes ? qs(read.error)
                                        : fs::is_directory(there) ? QStringLiteral("it is a folder")
                                                                  : QStringLiteral("the file cannot be opened"));
        return m;
    }
    m.layout = std::move(read.value);
    // Kept as read: the game writes them into every game it saves.
    m.lines.assign(text.lines().begin(), text.lines().end());
    // A map of 5 areas stops here with its layout already stored; one of 6 goes on to the picture.
    if (m.layout->map.areaCount < 6) {
        m.problem = QStringLiteral("Map layout file %1 holds too few areas to play on").arg(shown);
        return m;
    }
    // The picture is looked for relative to the folder of the map file, not the current folder, so
    // a map and its picture can be moved together.
    MapPicture picture = readMapPicture(path.parent_path(), m.layout->head.picture);
    m.picture = std::move(picture.image);
    if (m.picture.isNull())
        m.problem = mapPictureMessage(m.layout->head.picture, QStringLiteral("File ") + shown, picture);
    return m;
}

// Returns the chosen path, or an empty string when the user cancels, gives back the bare pattern,
// or declines to overwrite. The mode is compared without regard to case, and anything but "save"
// opens an existing file.
std::string chooseFile(const std::string& pattern, const std::string& mode, QWidget* parent)
{
    platform::FileRequest request;
    // The pattern serves as both the visible text and the filter itself, as in "*.gam|*.gam".
    request.filter = qs(pattern) + QStringLiteral("|") + qs(pattern);
    request.initialFolder = qs(platform::currentFolder().string());
    const bool save = platform::toUpper(mode) == "SAVE";
    request.overwritePrompt = save;
    request.fileMustExist = !save;
    const platform::FileAnswer answer =
        save ? platform::dialogs().saveFile(request, parent) : platform::dialogs().openFile(request, parent);
    if (answer.cancelled() || ss(answer.path) == pattern)
        return {};
    if (!save)
        return ss(answer.path);
    // A saved file takes the ending its open dialog lists, or it would not be
    // found there; the dialog asked about the name as typed, so a file that
    // the ending now names is asked about here.
    const QString path = WithFilterExtension(answer.path, request.filter);
    if (path != answer.path && !OverwriteQuestion(path, parent))
        return {};
    return ss(path);
}

// The steps depend on each other: build creates the widgets, the help texts and the profile fill
// them, and the map summary comes last. The profile is looked for in the current folder and then
// in the program's folder; if neither gives a usable one, the settings already in the game are
// shown.
OptionsWindow::OptionsWindow(Game& game, Host host, QWidget* parent)
    : QDialog(parent), setup_(game.setup()), host_(std::move(host))
{
    setWindowTitle(QStringLiteral("Zodivud Play Options - shift-click on option for more help"));
    // With CustomizeWindowHint and the title alone, the frame has no close button, in keeping with
    // closeEvent, which refuses to close before a command has been chosen.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    setFont(platform::screenFont(QStringLiteral("MS Sans Serif"), 8.25, true));
    build();
    platform::makeWindowFixed(*this);
    // The opening: help texts, the profile, the map summary.
    loadHelpTexts();
    pauseEveryMoveCheck_->setChecked(true);
    pages_->setCurrentIndex(0);
    profileFrame_->setTitle(qs("Profile: " + platform::printableText(fileNamePart(setup_.files().profileFile))));
    const auto lines = platform::readLines(platform::findFile(platform::currentFolder(), setup_.files().profileFile));
    const auto shipped = lines ? lines : platform::readLines(platform::findFile(platform::programFolder(), setup_.files().profileFile));
    const ProfileRead read = shipped ? readProfile(*shipped) : ProfileRead{};
    if (read.profile) {
        showProfile(*read.profile, *shipped);
    } else {
        // What the game holds stays in force; the boxes show it.
        Profile p = profileInPlay(game.state());
        showProfile(p, writeProfile(p));
    }
    showMapSummary();
}

OptionsWindow::~OptionsWindow() = default;

void OptionsWindow::build()
{
    // Until built_ is set at the end, boxChanged, typeChosen and updatePlayerControls return at
    // once. Setting the first values raises their signals while the widgets of later pages do not
    // exist yet, so built_ must stay the last step.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(4, 4, 4, 4);
    auto* menu = new QMenuBar(this);
    outer->setMenuBar(menu);
    QMenu* go = menu->addMenu(QStringLiteral("Zodivud"));
    // The page numbers in these menu entries follow the order in which the three page builders add
    // their pages below: players 0, armies 1, map 2. Changing that order means changing these
    // numbers.
    go->addAction(QStringLiteral("Players"), this, [this] { pages_->setCurrentIndex(0); });
    go->addAction(QStringLiteral("Armies"), this, [this] { pages_->setCurrentIndex(1); });
    go->addAction(QStringLiteral("Map"), this, [this] { pages_->setCurrentIndex(2); });
    go->addSeparator();
    go->addAction(QStringLiteral("Begin Game"), this, [this] { beginGame(false); });
    go->addAction(QStringLiteral("Begin Game but set Armies Manually"), this, [this] { beginGame(true); });
    go->addSeparator();
    go->addAction(QStringLiteral("Load a Saved Game"), this, [this] { loadSavedGame(); });
    go->addSeparator();
    // outcome_ is set before accept here and in the other commands that end the window, since
    // closeEvent ignores a close while it is still None.
    go->addAction(QStringLiteral("Exit"), this, [this] {
        outcome_ = Exit;
        accept();
    });
    menu->addAction(QStringLiteral("Help"), this, [this] { host_.help(2); });
    menu->addAction(QStringLiteral("About"), this, [this] {
        AboutForm about(QStringLiteral("Zodivud"),
                        QStringLiteral("A game of conquest for two or three players, people or computers, on a map of "
                                       "regions and areas."),
                        QImage(), AboutForm::Closing::OkOrText, this);
        about.exec();
    });

    pages_ = new QStackedWidget(this);
    outer->addWidget(pages_);
    buildPlayersPage();
    buildArmiesPage();
    buildMapPage();
    built_ = true;
}

// A numbered box of the profile, its changes checked as they are typed.
QLineEdit* OptionsWindow::numberBox(int index, QWidget* parent, int width)
{
    // The index is the box's identity everywhere: its slot in text_, its object name, the argument
    // of boxChanged and what eventFilter works out again. Boxes 0, 1 and 24 are the players'
    // names, 2 the initial armies, 3 and 4 the extra armies and their turns, 5 to 8 the card
    // armies, 9 to 17 the set values and 18 the profile's title.
    auto* e = new QLineEdit(parent);
    e->setObjectName(QStringLiteral("Text1_%1").arg(index));
    e->setMinimumWidth(width);
    e->installEventFilter(this);
    connect(e, &QLineEdit::textChanged, this, [this, index] { boxChanged(index); });
    text_[static_cast<std::size_t>(index)] = e;
    return e;
}

// Players page.
void OptionsWindow::buildPlayersPage()
{
    auto* players = new QWidget(pages_);
    auto* pl = new QGridLayout(players);
    profileFrame_ = new QGroupBox(players);
    profileFrame_->setObjectName(QStringLiteral("ProfileFileName"));
    auto* pf = new QGridLayout(profileFrame_);
    QLineEdit* header = numberBox(18, profileFrame_, 380);
    header->setMaxLength(80);
    pf->addWidget(header, 0, 0, 1, 3);
    // The frames come first, as they create the type buttons and the third player's box that the
    // next lines use.
    for (int p = 0; p < 3; ++p)
        pf->addWidget(buildPlayerFrame(p), 1, p);
    types_[0][1]->setChecked(true);
    types_[1][1]->setChecked(true);
    connect(takesPart_[2], &QCheckBox::toggled, this, [this](bool on) { player3Toggled(on); });
    QGroupBox* levels = buildLevelBox();
    pf->addWidget(levels, 2, 0);
    auto* pauses = new QGroupBox(QStringLiteral("Computer pauses at:"), profileFrame_);
    auto* pal = new QVBoxLayout(pauses);
    // The position in this list is the meaning of the box: applyOptions reads 0 to 3 as
    // pausePlace, pauseTrade, pauseAttack and pauseMove, and the profile's pauses run in the same
    // order.
    const char* pauseNames[] = {"Army placements", "Card Trades", "Attacks", "Army Moves"};
    for (int i = 0; i < 4; ++i) {
        auto* b = new QCheckBox(QString::fromLatin1(pauseNames[i]), pauses);
        b->setObjectName(QStringLiteral("Check1_%1").arg(i));
        b->setChecked(true);
        pauseChecks_[static_cast<std::size_t>(i)] = b;
        pal->addWidget(b);
    }
    pf->addWidget(pauses, 2, 1);
    auto* flags = new QVBoxLayout;
    soundCheck_ = new QCheckBox(QStringLiteral("Sound"), profileFrame_);
    logEventsCheck_ = new QCheckBox(QStringLiteral("Log Events"), profileFrame_);
    pauseEveryMoveCheck_ = new QCheckBox(QStringLiteral("Pause after every computer move"), profileFrame_);
    pauseEveryMoveCheck_->setEnabled(false);
    for (auto* b : {soundCheck_, logEventsCheck_, pauseEveryMoveCheck_})
        flags->addWidget(b);
    soundCheck_->setObjectName(QStringLiteral("Check2"));
    logEventsCheck_->setObjectName(QStringLiteral("Check6"));
    auto* loadProfile = new Cellpane(profileFrame_);
    loadProfile->setObjectName(QStringLiteral("LoadProfile"));
    loadProfile->SetCaption(QStringLiteral("Load New Profile"));
    loadProfile->setMinimumSize(130, 27);
    connect(loadProfile, &Cellpane::Click, this, [this] { loadNewProfile(); });
    auto* update = new Cellpane(profileFrame_);
    update->setObjectName(QStringLiteral("UpdateProfile"));
    update->SetCaption(QStringLiteral("Update Profile"));
    update->setMinimumSize(130, 27);
    connect(update, &Cellpane::Click, this, [this] { updateProfile(); });
    flags->addWidget(loadProfile);
    flags->addWidget(update);
    pf->addLayout(flags, 2, 2);
    pl->addWidget(profileFrame_, 0, 0, 2, 1);
    mapFrame_ = new QGroupBox(players);
    auto* mf = new QVBoxLayout(mapFrame_);
    mapPreview_ = new QLabel(mapFrame_);
    mapPreview_->setObjectName(QStringLiteral("Picture3"));
    // The label has a fixed size and scales its contents, so any picture is stretched to fit,
    // whatever its proportions. The word wrap serves the text that showMapSummary puts here when
    // there is no picture.
    mapPreview_->setFixedSize(240, 160);
    mapPreview_->setScaledContents(true);
    mapPreview_->setWordWrap(true);
    mapPreview_->setAlignment(Qt::AlignCenter);
    mf->addWidget(mapPreview_);
    pl->addWidget(mapFrame_, 0, 1);
    pl->addWidget(helpFrame(0, QStringLiteral("Help"), players), 1, 1);
    pages_->addWidget(players);
}

// Player p's frame: taking part, name and type.
QGroupBox* OptionsWindow::buildPlayerFrame(int p)
{
    const char* titles[] = {"Player#1", "Player#2", "Player#3"};
    // The third player's name is box 24, out of line with the first two, so names are reached
    // through this table and not by adding the player's number.
    const int nameBox[] = {0, 1, 24};
    auto* frame = new QGroupBox(QString::fromLatin1(titles[p]), profileFrame_);
    auto* fl = new QGridLayout(frame);
    auto* take = new QCheckBox(frame);
    take->setObjectName(QStringLiteral("Check5_%1").arg(p));
    take->setChecked(p < 2);
    takesPart_[static_cast<std::size_t>(p)] = take;
    fl->addWidget(take, 0, 0);
    QLineEdit* name = numberBox(nameBox[p], frame, 130);
    name->setMaxLength(16);
    fl->addWidget(name, 0, 1);
    const char* choices[] = {"human", "computer", "neutral"};
    // Just the third player gets the neutral button. The number c is the choice that typeChosen
    // and type work with: 0 human, 1 computer, 2 neutral. The buttons share the frame as parent,
    // so Qt keeps one selected per player, apart from the other frames.
    for (int c = 0; c < (p == 2 ? 3 : 2); ++c) {
        auto* r = new QRadioButton(QString::fromLatin1(choices[c]), frame);
        r->setObjectName(QStringLiteral("type%1_%2").arg(p).arg(c));
        types_[static_cast<std::size_t>(p)][static_cast<std::size_t>(c)] = r;
        fl->addWidget(r, 1 + c, 1);
        // Choosing a button also raises toggled on the one it turns off. Passing on just the
        // button that goes on gives one typeChosen call per change.
        connect(r, &QRadioButton::toggled, this, [this, p, c](bool on) {
            if (on)
                typeChosen(p, c);
        });
    }
    return frame;
}

// The computers' play levels: a DIFFICULT and an EASY box a player, one of them set.
QGroupBox* OptionsWindow::buildLevelBox()
{
    auto* levels = new QGroupBox(QStringLiteral("Computer play level"), profileFrame_);
    auto* ll = new QGridLayout(levels);
    ll->addWidget(new QLabel(QStringLiteral(" DIFFICULT"), levels), 1, 0);
    ll->addWidget(new QLabel(QStringLiteral("EASY"), levels), 2, 0);
    for (int p = 0; p < 3; ++p) {
        ll->addWidget(new QLabel(QStringLiteral("#%1").arg(p + 1), levels), 0, 1 + p);
        for (int k = 0; k < 2; ++k) {
            // Each player owns two neighbouring slots in level_: 2 * p for DIFFICULT and 2 * p + 1
            // for EASY, so the third player (p = 2) has 4 and 5.
            auto* b = new QCheckBox(levels);
            b->setObjectName(QStringLiteral("YesNo3_%1").arg(2 * p + k));
            level_[static_cast<std::size_t>(2 * p + k)] = b;
            ll->addWidget(b, 1 + k, 1 + p);
            // The partner is the other slot of the pair: for p = 1, box 2 has partner 3 and box 3
            // has partner 2. The signal is clicked and not toggled, because setChecked does not
            // raise clicked, so the two boxes do not answer each other.
            connect(b, &QCheckBox::clicked, this, [this, p, k] {
                QCheckBox* partner = level_[static_cast<std::size_t>(2 * p + 1 - k)];
                partner->setChecked(!level_[static_cast<std::size_t>(2 * p + k)]->isChecked());
            });
        }
    }
    levels->setEnabled(false);
    return levels;
}

// A titled box of help text, numbered as the help texts are.
QGroupBox* OptionsWindow::helpFrame(int index, const QString& title, QWidget* parent)
{
    auto* frame = new QGroupBox(title, parent);
    auto* l = new QVBoxLayout(frame);
    auto* t = new QTextEdit(frame);
    t->setObjectName(QStringLiteral("HelpTextBox%1").arg(index));
    t->setReadOnly(true);
    t->setMinimumSize(240, 120);
    // loadHelpTexts fills helpText_ in slot order, so the index decides which section of the help
    // file appears here: 0 on the players page, 1 on the armies page, 2 and 3 on the map page.
    helpText_[static_cast<std::size_t>(index)] = t;
    l->addWidget(t);
    return frame;
}

// Armies page.
void OptionsWindow::buildArmiesPage()
{
    auto* armies = new QWidget(pages_);
    auto* al = new QGridLayout(armies);
    auto* counts = new QGroupBox(armies);
    auto* cl = new QGridLayout(counts);
    for (int i = 0; i < 3; ++i) {
        cl->addWidget(new QLabel(QString::fromLatin1(kArmyLabels[i]), counts), i, 0);
        cl->addWidget(numberBox(2 + i, counts), i, 1);
    }
    dealRandomlyCheck_ = new QCheckBox(QStringLiteral("DEAL INITIAL ARMY RANDOMLY"), counts);
    dealRandomlyCheck_->setObjectName(QStringLiteral("Check3"));
    multiMovesCheck_ = new QCheckBox(QStringLiteral("ALLOW MULTI MOVES PER TURN"), counts);
    multiMovesCheck_->setObjectName(QStringLiteral("Check4"));
    cl->addWidget(dealRandomlyCheck_, 3, 0, 1, 2);
    cl->addWidget(multiMovesCheck_, 4, 0, 1, 2);
    // Turning the box on again inside its own handler raises toggled once more, this time with on
    // true, so the exchange ends after one extra round.
    connect(dealRandomlyCheck_, &QCheckBox::toggled, this, [this](bool on) {
        if (!on && neutral())
            dealRandomlyCheck_->setChecked(true); // a game with a neutral player deals at random
        updatePlayerControls();
    });
    al->addWidget(counts, 0, 0);
    auto* cardFrame = new QGroupBox(QStringLiteral("Area Card Armies"), armies);
    auto* cal = new QGridLayout(cardFrame);
    // Row i is box 5 + i, which holds cardArmies[i + 1], as that table is used from entry 1.
    for (int i = 0; i < 4; ++i) {
        cal->addWidget(new QLabel(QString::fromLatin1(kCardLabels[i]), cardFrame), i, 0);
        cal->addWidget(numberBox(5 + i, cardFrame), i, 1);
    }
    al->addWidget(cardFrame, 1, 0);
    auto* setFrame = new QGroupBox(QStringLiteral("Area card values"), armies);
    auto* sl = new QGridLayout(setFrame);
    // Row i is box 9 + i and holds setValues[i + 1]; the last row, box 17, is the increment for
    // sets after the eighth.
    for (int i = 0; i < 9; ++i) {
        sl->addWidget(new QLabel(QString::fromLatin1(kSetLabels[i]), setFrame), i, 0);
        sl->addWidget(numberBox(9 + i, setFrame), i, 1);
    }
    al->addWidget(setFrame, 0, 1, 2, 1);
    al->addWidget(helpFrame(1, QStringLiteral("Help"), armies), 0, 2, 2, 1);
    pages_->addWidget(armies);
}

// Map page.
void OptionsWindow::buildMapPage()
{
    auto* mapPage = new QWidget(pages_);
    auto* ml = new QGridLayout(mapPage);
    mapPicture_ = new QLabel(mapPage);
    mapPicture_->setObjectName(QStringLiteral("Picture2"));
    mapPicture_->setFixedSize(520, 350);
    mapPicture_->setScaledContents(true);
    mapPicture_->setWordWrap(true);
    mapPicture_->setAlignment(Qt::AlignCenter);
    ml->addWidget(mapPicture_, 0, 0, 1, 2);
    // The numbers are slots in labels_ as well as parts of the object names. showMapSummary puts
    // the title in 8, the date in 9, the numbers of areas and regions in 10 and 11, and the
    // picture's file name in 12.
    for (int k : {8, 9, 12, 10, 11}) {
        auto* l = new QLabel(mapPage);
        l->setObjectName(QStringLiteral("Label%1").arg(k));
        labels_[static_cast<std::size_t>(k)] = l;
    }
    ml->addWidget(labels_[8], 1, 0, 1, 2);
    ml->addWidget(labels_[9], 2, 0);
    ml->addWidget(labels_[12], 2, 1);
    ml->addWidget(labels_[10], 3, 0);
    ml->addWidget(labels_[11], 3, 1);
    mapFileName_ = new QLabel(mapPage);
    ml->addWidget(mapFileName_, 4, 0);
    auto* loadMap = new Cellpane(mapPage);
    loadMap->setObjectName(QStringLiteral("LoadNewMap"));
    loadMap->SetCaption(QStringLiteral("Load New Map"));
    loadMap->setMinimumSize(130, 27);
    connect(loadMap, &Cellpane::Click, this, [this] { loadNewMap(); });
    ml->addWidget(loadMap, 4, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(helpFrame(2, QStringLiteral("How to select a Map"), mapPage));
    side->addWidget(helpFrame(3, QStringLiteral("Help"), mapPage));
    ml->addLayout(side, 0, 2, 5, 1);
    pages_->addWidget(mapPage);
}

// Finds a menu entry by its exact visible text, searching the menus below the window too, and
// gives null when none matches. Rewording an entry in build therefore changes what a caller must
// ask for.
QAction* OptionsWindow::action(const QString& text) const
{
    for (QAction* a : findChildren<QAction*>())
        if (a->text() == text)
            return a;
    return nullptr;
}

// Finds a box by the object name given when its page was built, such as "Check3" for the random
// deal; null when there is no such name.
QCheckBox* OptionsWindow::check(const QString& name) const { return findChild<QCheckBox*>(name); }

// Choice 2 exists for player 2 alone, because the other frames are built with two buttons.
QRadioButton* OptionsWindow::type(int player, int choice) const
{
    return types_[static_cast<std::size_t>(player)][static_cast<std::size_t>(choice)];
}

Cellpane* OptionsWindow::button(const QString& name) const { return findChild<Cellpane*>(name); }

// The slots filled by buildMapPage are 8 to 12.
QLabel* OptionsWindow::mapLabel(int index) const { return labels_[static_cast<std::size_t>(index)]; }

// Looks at the button alone, so it can be true while the third player's box is clear.
bool OptionsWindow::neutral() const { return types_[2][2]->isChecked(); }

// The one reading of the type buttons, shared by applyOptions and profileLinesFromBoxes so that a
// game and a written profile agree. A player whose human button is off counts as a computer, even
// when no button of that player is selected; neutral is tested first for the third.
PerPlayer<PlayerKind> OptionsWindow::chosenKinds() const
{
    auto humanOrComputer = [&](int p) {
        return type(p, 0)->isChecked() ? PlayerKind::Human : PlayerKind::Computer;
    };
    return {humanOrComputer(0), humanOrComputer(1), neutral() ? PlayerKind::Neutral : humanOrComputer(2)};
}

// ---- help texts -------------------------------------------------------------------

void OptionsWindow::loadHelpTexts()
{
    for (QTextEdit* t : helpText_)
        t->clear();
    auto lines = platform::readLines(platform::findFile(platform::currentFolder(), kHelpFile));
    if (!lines)
        lines = platform::readLines(platform::findFile(platform::programFolder(), kHelpFile));
    if (!lines)
        return; // no help texts: the boxes stay empty
    // One position runs through the whole file while the boxes take their sections in turn. With
    // the lines A, B, 00, C, the first box gets A and B, the second gets C, and the remaining
    // boxes get an empty text.
    std::size_t at = 0;
    for (QTextEdit* t : helpText_) {
        QString text;
        for (int n = 0; n < 999 && at < lines->size(); ++n) {
            const std::string& line = (*lines)[at++];
            // A line that starts with 00 ends the section and is itself dropped. The search
            // position 0 restricts the match to the start of the line.
            if (line.rfind("00", 0) == 0)
                break;
            text += qs(line) + QStringLiteral("\n");
        }
        t->setPlainText(text);
    }
}

// ---- value boxes --------------------------------------------------------------------

void OptionsWindow::boxChanged(int index)
{
    // Applies the rules for the numbers at each change, whether typed or set by code. Names and
    // the title are exempt. Correcting a box raises textChanged and enters this method again for
    // the box corrected, so after most corrections the method returns and leaves the remaining
    // rules to that inner call.
    if (!built_)
        return;
    if (index == 0 || index == 1 || index == 24 || index == 18)
        return;
    QLineEdit* b = box(index);
    // Writing a text that is already there would move the cursor and could start a needless round,
    // so equal texts are left alone.
    auto set = [](QLineEdit* e, const QString& text) {
        if (e->text() != text)
            e->setText(text);
    };
    if (index == 2 && boxValue(b) == 0) {
        set(b, QStringLiteral("1"));
        return;
    }
    // The comparison uses the value before it becomes an int, so even a very long number is cut to
    // 99. The inner call then applies the other rules to 99: with a neutral player, box 3 goes on
    // from 99 to 98.
    if (boxValue(b) > 99) {
        set(b, QStringLiteral("99"));
        return;
    }
    // The extra armies and turns are remembered as the user last had them. While computerCount_ is
    // 3 the boxes hold forced zeros, and recording those would lose the values that
    // updatePlayerControls later puts back.
    if (index == 3 && computerCount_ != 3)
        savedExtraArmies_ = b->text();
    if (index == 4 && computerCount_ != 3)
        savedExtraTurns_ = b->text();
    // Boxes 3 and 4 belong together: extra armies need turns and turns need armies. No turns
    // blanks the armies, no armies blanks the turns, and armies without turns get one turn.
    if (index == 4 && boxValue(b) == 0) {
        set(box(3), QStringLiteral(" "));
        return;
    }
    int a = boxWhole(box(3));
    if (index == 3 && a == 0) {
        if (boxValue(box(4)) > 0)
            set(box(4), QStringLiteral(" "));
        return;
    }
    if (index == 3 && a > 0) {
        if (boxValue(box(4)) == 0)
            set(box(4), QStringLiteral("1"));
        // With a neutral player the extra armies are kept even and at most 98. Typing 5 gives 6;
        // the inner call for 6 finds it even and the text unchanged, and the chain ends.
        if (neutral()) {
            if (a % 2 == 1)
                ++a;
            a = std::min(a, 98);
            set(box(3), qs(platform::numberText(a)));
        }
    }
}

// Watches the boxes made by numberBox and returns true to swallow an event before the box sees it.
// It judges single key presses; text that arrives another way, such as by pasting, is still held
// to the limits in boxChanged.
bool OptionsWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* e = qobject_cast<QLineEdit*>(watched);
    if (!e)
        return QDialog::eventFilter(watched, event);
    const int index = static_cast<int>(std::find(text_.begin(), text_.end(), e) - text_.begin());
    // Shift alone with a click on the title opens its help page. The event is passed on, so the
    // click still places the cursor as usual.
    if (event->type() == QEvent::MouseButtonRelease && index == 18) {
        auto* m = static_cast<QMouseEvent*>(event);
        if (m->modifiers() == Qt::ShiftModifier)
            host_.help(19);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* k = static_cast<QKeyEvent*>(event);
    const QString t = k->text();
    // Arrow keys, Tab and Ctrl combinations carry no printable text and pass through, so moving
    // about, copying and pasting keep working.
    const bool character = !t.isEmpty() && (t.at(0).isPrint() || k->key() == Qt::Key_Backspace);
    if (!character || index == 0 || index == 1 || index == 24 || index == 18)
        return false; // names and the header are limited by their lengths
    if (index == 3 && neutral())
        return boxWhole(e) % 2 != 0; // an odd value waits to be made even
    // Digits only; Backspace and Delete still mend a typing slip.
    if (k->key() == Qt::Key_Backspace)
        return false;
    // Swallows any other printable key, so a sign, a point or a letter cannot be typed into these
    // boxes.
    return !(t.at(0) >= QLatin1Char('0') && t.at(0) <= QLatin1Char('9'));
}

// ---- players ------------------------------------------------------------------------

void OptionsWindow::updatePlayerControls()
{
    // Brings the enabled state and forced values of the controls in line with who plays. It can
    // run inside itself, since the boxes it sets have handlers that call it again, so what those
    // inner calls read must be stored before any box is changed.
    if (!built_)
        return;
    const bool third = takesPart_[2]->isChecked();
    // Counts the sides with no human or neutral player, an absent third player included. Two
    // computers without a third give 1 + 1 + 1 = 3, as do three computers; a human or a neutral
    // player taking part keeps the count below 3.
    const int count = (types_[0][1]->isChecked() ? 1 : 0) + (types_[1][1]->isChecked() ? 1 : 0) + (!third ? 1 : 0) +
                      (third && types_[2][1]->isChecked() ? 1 : 0);
    dealRandomlyCheck_->setEnabled(true);
    box(3)->setEnabled(true);
    box(4)->setEnabled(true);
    const int before = computerCount_;
    // Stored before the boxes are written: boxChanged consults it to decide whether to remember a
    // value, and an inner call must not take the change for a new one.
    computerCount_ = count;
    // Puts the user's extra armies and turns back once the count drops from 3. Local copies are
    // needed because the box rules overwrite the saved texts meanwhile. With 4 armies and 2 turns
    // saved, writing 4 over a zero makes the turns 1 and saves that 1; the next line writes the
    // true 2, and both are then saved again.
    if (count != 3 && before == 3) {
        const QString armies = savedExtraArmies_, turns = savedExtraTurns_;
        box(3)->setText(armies);
        box(4)->setText(turns);
        savedExtraArmies_ = armies;
        savedExtraTurns_ = turns;
    }
    if (count == 3) {
        // With a count of 3 the initial armies are dealt at random and there are no extra armies;
        // the boxes are locked so that this holds until the players change.
        dealRandomlyCheck_->setChecked(true);
        dealRandomlyCheck_->setEnabled(false);
        // Turns first: their rule would blank the armies box after it.
        box(4)->setText(QStringLiteral("0"));
        box(4)->setEnabled(false);
        box(3)->setText(QStringLiteral("0"));
        box(3)->setEnabled(false);
    }
    for (QCheckBox* b : level_)
        b->setEnabled(false);
    const bool computer[] = {types_[0][1]->isChecked(), types_[1][1]->isChecked(), third && types_[2][1]->isChecked()};
    for (int p = 0; p < 3; ++p) {
        level_[static_cast<std::size_t>(2 * p)]->setEnabled(computer[p]);
        level_[static_cast<std::size_t>(2 * p + 1)]->setEnabled(computer[p]);
    }
    for (QRadioButton* r : types_[2])
        r->setEnabled(third);
    // A neutral third player is not offered beside two computers. If it was selected, or nothing
    // was, the third player becomes human, which runs this method again through typeChosen.
    if (third && types_[0][1]->isChecked() && types_[1][1]->isChecked()) {
        types_[2][2]->setEnabled(false);
        if (!types_[2][0]->isChecked() && !types_[2][1]->isChecked())
            types_[2][0]->setChecked(true);
    }
}

// Stores the player count in the game at once, while the other boxes wait for applyOptions.
// adjustSettings is used so that the set-up state stays as it was.
void OptionsWindow::player3Toggled(bool on)
{
    updatePlayerControls();
    GameSettings settings = setup_.settings();
    settings.playerCount = on ? 3 : 2;
    setup_.adjustSettings(settings);
}

void OptionsWindow::typeChosen(int player, int choice)
{
    if (!built_)
        return;
    if (player == 0 && choice == 1 && types_[1][0]->isChecked())
        return;
    // Choosing neutral evens the armies already in the box, as boxChanged acts only when a text
    // changes: 7 becomes 8, and 99 becomes 98.
    if (player == 2 && choice == 2) {
        int a = boxWhole(box(3));
        if (a % 2 == 1)
            ++a;
        a = std::min(a, 98);
        box(3)->setText(qs(platform::numberText(a)));
    }
    updatePlayerControls();
}

// Fills every page from a profile and makes it the game's choice. The box rules run while the
// boxes are set, so the order of the steps matters. The lines must not be profileLines_ itself,
// which is reassigned from them at the start.
void OptionsWindow::showProfile(const Profile& p, const std::vector<std::string>& lines)
{
    reading_ = true;
    // Kept so that profileLinesFromBoxes can start from the profile as read and carry over what no
    // box shows.
    profileLines_.assign(lines.begin(), lines.begin() + static_cast<long>(std::min<std::size_t>(lines.size(), kProfileLines)));
    std::vector<QWidget*> tabs;
    box(18)->setText(qs(p.title()).left(79));
    tabs.push_back(box(18));
    // The first two players take part in every game, so their boxes cannot be changed.
    takesPart_[0]->setEnabled(false);
    takesPart_[1]->setEnabled(false);
    // Cleared first, so that a profile with three players raises toggled even when the box was
    // already on, and player3Toggled runs.
    takesPart_[2]->setChecked(false);
    takesPart_[2]->setChecked(p.playerCount > 2);
    const int nameBox[] = {0, 1, 24};
    for (int i = 0; i < 3; ++i) {
        box(nameBox[i])->setText(qs(p.names[static_cast<std::size_t>(i)]).left(16));
        tabs.push_back(box(nameBox[i]));
    }
    // Zeros appear as empty boxes here, unlike the card and set values below, which show 0. Armies
    // come before turns: setting the armies may put 1 in an empty turns box, and the profile's own
    // number then replaces it.
    box(2)->setText(boxText(p.initialArmies));
    box(3)->setText(boxText(p.extraArmies));
    box(4)->setText(boxText(p.extraTurns));
    for (int i = 2; i <= 4; ++i)
        tabs.push_back(box(i));
    // Taken from the boxes directly, because boxChanged does not record them while computerCount_
    // is 3.
    savedExtraArmies_ = box(3)->text();
    savedExtraTurns_ = box(4)->text();
    {
        // "neutral" unselected, then selected by the profile.
        types_[2][2]->setAutoExclusive(false);
        // Qt does not let the selected button of an exclusive group be cleared by itself, so the
        // exclusivity is lifted for this one step.
        types_[2][2]->setChecked(false);
        types_[2][2]->setAutoExclusive(true);
        if (p.thirdNeutral == 1)
            types_[2][2]->setChecked(true);
    }
    // Set after the neutral button, because the handler asks neutral() and turns the box on again
    // when it is switched off in a game with a neutral player.
    dealRandomlyCheck_->setChecked(p.dealRandomly == 1);
    multiMovesCheck_->setChecked(p.multiMoves == 1);
    tabs.push_back(dealRandomlyCheck_);
    tabs.push_back(multiMovesCheck_);
    if (neutral()) {
        // Rounds up to an even number: 5 becomes 6 / 2 * 2 = 6, and 4 becomes 5 / 2 * 2 = 4. The 1
        // is added before the value is held in the range of an int, so the sum cannot overflow.
        const int v = wholeHeld(boxValue(box(3)) + 1);
        box(3)->setText(boxText(v / 2 * 2));
    }
    for (int k = 1; k <= 4; ++k) {
        box(4 + k)->setText(boxText(p.cardArmies[static_cast<std::size_t>(k)], true));
        tabs.push_back(box(4 + k));
    }
    for (int k = 1; k <= 9; ++k) {
        box(8 + k)->setText(boxText(p.setValues[static_cast<std::size_t>(k)], true));
        tabs.push_back(box(8 + k));
    }
    for (int i = 0; i < 3; ++i) {
        // The buttons of a player run Human, Computer, then Neutral for the third.
        const PlayerKind kind = p.types[static_cast<std::size_t>(i)];
        // Neutral is accepted for the third player alone; for the others it would select the
        // computer, as they have no third button.
        const int choice = kind == PlayerKind::Human ? 0 : kind == PlayerKind::Neutral && i == 2 ? 2 : 1;
        type(i, choice)->setChecked(true);
    }
    logEventsCheck_->setChecked(p.logEvents == 1);
    for (int i = 0; i < 6; ++i) {
        level_[static_cast<std::size_t>(i)]->setChecked(i % 2 == 0);
        level_[static_cast<std::size_t>(i)]->setEnabled(false);
    }
    for (int i = 0; i < 4; ++i) {
        pauseChecks_[static_cast<std::size_t>(i)]->setChecked(p.pauses[static_cast<std::size_t>(i)] == 1);
        tabs.push_back(pauseChecks_[static_cast<std::size_t>(i)]);
    }
    soundCheck_->setChecked(p.sound == 1);
    // The files are stored before chooseProfile, which writes the help page into the same record.
    // Storing this copy afterwards would bring back the former help page.
    GameFiles files = setup_.files();
    files.profileLines = profileLines_;
    setup_.setFiles(std::move(files));
    setup_.chooseProfile(p);
    if (!takesPart_[2]->isChecked()) {
        types_[2][0]->setEnabled(false);
        types_[2][1]->setEnabled(false);
    }
    const int a = boxWhole(box(3));
    // Repeats the pairing of armies and turns once, because a box that already held the same text
    // has raised no signal and its rule has not run.
    if (a == 0)
        box(4)->setText(QStringLiteral(" "));
    else if (boxValue(box(4)) == 0)
        box(4)->setText(QStringLiteral("1"));
    if (neutral() && a > 0)
        box(3)->setText(qs(platform::numberText(std::min(a % 2 ? a + 1 : a, 98))));
    // Links each control to the one before it, so Tab follows the order in which they were
    // collected above. A new control has to be added to tabs at its place in that order.
    for (std::size_t k = 1; k < tabs.size(); ++k)
        QWidget::setTabOrder(tabs[k - 1], tabs[k]);
    reading_ = false;
    // Runs last, on the final choice of players. If it forces the extra armies to 0, the profile's
    // values stay in the game's settings until applyOptions reads the boxes.
    updatePlayerControls();
}

// Starts from the settings in force, so that fields without a box, such as levelLimits, keep their
// values. chooseSettings then replaces the whole record and sets the set-up state from the random
// deal. beginGame calls it before loading the map.
void OptionsWindow::applyOptions()
{
    GameSettings settings = setup_.settings();
    settings.playerCount = takesPart_[2]->isChecked() ? 3 : 2;
    settings.playerNames = {ss(box(0)->text()), ss(box(1)->text()), ss(box(24)->text())};
    settings.initialArmies = boxWhole(box(2));
    settings.extraArmies = boxWhole(box(3));
    settings.extraTurns = boxWhole(box(4));
    settings.thirdNeutral = neutral() ? 1 : 0;
    settings.dealRandomly = dealRandomlyCheck_->isChecked() ? 1 : 0;
    settings.multiMoves = multiMovesCheck_->isChecked() ? 1 : 0;
    for (int k = 1; k <= 4; ++k)
        settings.cardArmies[static_cast<std::size_t>(k)] = boxWhole(box(4 + k));
    for (int k = 1; k <= 9; ++k)
        settings.setValues[static_cast<std::size_t>(k)] = boxWhole(box(8 + k));
    settings.playerKinds = chosenKinds();
    settings.logEvents = logEventsCheck_->isChecked() ? 1 : 0;
    for (int p = 0; p < 3; ++p)
        settings.playerLevel[static_cast<std::size_t>(p)] = level_[static_cast<std::size_t>(2 * p)]->isChecked() ? 4 : 0;
    settings.pausePlace = pauseChecks_[0]->isChecked() ? 1 : 0;
    settings.pauseTrade = pauseChecks_[1]->isChecked() ? 1 : 0;
    settings.pauseAttack = pauseChecks_[2]->isChecked() ? 1 : 0;
    settings.pauseMove = pauseChecks_[3]->isChecked() ? 1 : 0;
    settings.soundEnabled = soundCheck_->isChecked() ? 1 : 0;
    setup_.chooseSettings(settings);
}

// ---- map summary ----------------------------------------------------------------------

void OptionsWindow::showMapSummary()
{
    // Shows the map named in the files in play, without loading it into the game. The name is
    // tried as stored from the current folder, then as a bare file name in the program's folder.
    // The previews hold either the picture or the reason it is missing.
    const std::string name = fileNamePart(setup_.files().mapFile);
    // A name read from a file is shown as printable text of a sensible length.
    mapFrame_->setTitle(qs("Map: " + platform::printableText(name)));
    mapFileName_->setText(qs("Map: " + platform::printableText(name)));
    namespace fs = std::filesystem;
    fs::path path = platform::findFile(platform::currentFolder(), setup_.files().mapFile);
    if (!platform::fileExists(path))
        path = platform::findFile(platform::programFolder(), name);
    // The whole file is read, so one cut short shows as unreadable here and
    // not first at Begin Game.
    const MapRead read = readWholeMap(path, setup_.files().mapFile);
    // Where no picture can be shown, the preview says why.
    if (read.picture.isNull() || !read.problem.isEmpty()) {
        // Long paths and names may wrap: at each '/', and inside any run of
        // letters longer than the preview is wide.
        QString why;
        int run = 0;
        for (const QChar c : read.problem) {
            why += c;
            run = c.isSpace() ? 0 : run + 1;
            if (c == QLatin1Char('/') || run == 20) {
                // A zero-width space is an invisible place where the label may break the line. A
                // run of 45 letters gets one after the 20th and another after the 40th; a space or
                // a '/' starts the count again.
                why += QChar(0x200B);
                run = 0;
            }
        }
        for (QLabel* preview : {mapPicture_, mapPreview_}) {
            preview->clear();
            preview->setText(why);
        }
    }
    // Without a layout there is nothing to describe, so the detail labels are emptied and keep no
    // values of the map shown before.
    if (!read.layout) {
        labels_[8]->setText(QStringLiteral("The map layout file cannot be read"));
        for (int k : {9, 10, 11, 12})
            labels_[static_cast<std::size_t>(k)]->clear();
        return;
    }
    const LayoutHead& head = read.layout->head;
    // Texts of the map file are shown printable, as its name is.
    labels_[8]->setText(qs(platform::printableText(head.title)));
    labels_[9]->setText(qs("Modified: " + platform::printableText(head.dateLine)));
    labels_[10]->setText(qs("Number of Areas: " + platform::numberText(head.areaCount)));
    labels_[11]->setText(qs("Number of Regions: " + platform::numberText(head.regionCount)));
    labels_[12]->setText(qs("Layout File: " + platform::printableText(head.picture)));
    // The layout was read but the map has a problem: its texts are shown, and the previews keep
    // the reason written above.
    if (!read.problem.isEmpty())
        return;
    const QPixmap pixmap = QPixmap::fromImage(read.picture);
    mapPicture_->setPixmap(pixmap);
    mapPreview_->setPixmap(pixmap);
}

// ---- commands ----------------------------------------------------------------------------

void OptionsWindow::errorMessage(const QString& text)
{
    host_.sound("Cnqerr2.wav");
    platform::msgBox(text, platform::MsgButtons::Ok, {}, platform::MsgIcon::None, 1, this);
}

// Settings go in first, then the map is loaded, and the choice to set up by hand is stored after
// that has succeeded. If the map fails, the window stays open with the settings applied and the
// manual flag off.
void OptionsWindow::beginGame(bool manually)
{
    setup_.setManualSetUp(false);
    applyOptions();
    if (!host_.loadMap(setup_.files().mapFile))
        return; // the message is shown; the window stays
    setup_.setManualSetUp(manually);
    // Copied after loadMap, so that anything it has put in the files is not overwritten. The saved
    // game's name is cleared, as this game does not come from one.
    GameFiles files = setup_.files();
    files.savedGameFile.clear();
    setup_.setFiles(std::move(files));
    outcome_ = manually ? BeginManually : Begin;
    accept();
}

// Checks the head and the status of the chosen file completely before the host is asked to load
// anything, so a damaged file is reported and the game in memory stays as it was.
void OptionsWindow::loadSavedGame()
{
    setup_.setManualSetUp(false);
    const std::string path = chooseFile("*.gam", "open", this);
    if (path.empty())
        return;
    const auto bytes = platform::readBytes(platform::resolvePath(platform::currentFolder(), path));
    QString why;
    std::optional<SavedGameHead> head;
    if (!bytes) {
        why = QStringLiteral("the file cannot be read");
    } else {
        const platform::TextLines lines(*bytes);
        auto read = readSavedGameHead(lines.lines());
        if (!read) {
            why = qs(read.error);
        } else {
            // The status is checked against the file's own numbers of areas and players, so it can
            // be read only after the head.
            const auto status = readGameStatus(lines.lines(), read.value->map.map.areaCount, read.value->playerCount);
            if (!status)
                why = qs(status.error);
            else
                head = std::move(read.value);
        }
    }
    if (!head) {
        errorMessage(qs(" Error reading Game File " + path) + QStringLiteral("\n(") + why + QStringLiteral(")"));
        return;
    }
    if (!host_.loadSavedHead(*head))
        return;
    GameFiles files = setup_.files();
    files.savedGameFile = path;
    // The saved game takes the profile's place too, and writeStartFile records it under that name.
    files.profileFile = path;
    setup_.setFiles(std::move(files));
    writeStartFile();
    outcome_ = LoadSaved;
    accept();
}

// Records the profile and the map in play in the start file. It takes the names from setup_, so
// callers store their changed files first. A failed write is reported to the user and does not
// stop the command.
void OptionsWindow::writeStartFile()
{
    const std::filesystem::path path = platform::findFile(platform::currentFolder(), kStartFileName);
    const platform::WriteResult written =
        platform::writeFileAtomic(path, platform::joinTextLines(startFileLines(dateLineNow(), setup_.files().profileFile, setup_.files().mapFile)));
    platform::tellNotWritten(path, written, {}, this);
}

// Replaces the profile only after the new file has been read and accepted; on an error the boxes
// and the files in play stay as they are.
void OptionsWindow::loadNewProfile()
{
    setup_.setManualSetUp(false);
    const std::string path = chooseFile("*.cpr", "open", this);
    if (path.empty())
        return;
    const auto lines = platform::readLines(platform::resolvePath(platform::currentFolder(), path));
    const ProfileRead read = lines ? readProfile(*lines) : ProfileRead{{}, "the file cannot be read"};
    if (!read.profile) {
        errorMessage(qs("Profile file " + path + " cannot be used (" + read.error + ")"));
        return;
    }
    // The new name is stored before showProfile, which changes the files record itself by adding
    // the lines and the help page. This copy, stored later, would undo both.
    GameFiles files = setup_.files();
    files.profileFile = path;
    setup_.setFiles(std::move(files));
    showProfile(*read.profile, *lines);
    profileFrame_->setTitle(qs("Profile: " + fileNamePart(path)));
    writeStartFile();
}

// Builds the text of a profile from the boxes without changing the game. It starts from the
// profile last shown, or the default one if those lines do not parse, so entries without a box
// survive.
std::vector<std::string> OptionsWindow::profileLinesFromBoxes() const
{
    const ProfileRead read = readProfile(profileLines_);
    Profile p = read.profile ? *read.profile : defaultProfile();
    p.lines[1] = ss(box(18)->text());
    p.playerCount = takesPart_[2]->isChecked() ? 3 : 2;
    p.names = {ss(box(0)->text()), ss(box(1)->text()), ss(box(24)->text())};
    // The limits are applied again because boxChanged corrects just zero and values above 99. An
    // initial army of -3 is written as 1, and the boxes that may be zero get 0.
    p.initialArmies = std::clamp(boxWhole(box(2)), 1, 99);
    p.extraArmies = std::clamp(boxWhole(box(3)), 0, 99);
    p.extraTurns = std::clamp(boxWhole(box(4)), 0, 99);
    p.thirdNeutral = neutral() ? 1 : 0;
    p.dealRandomly = dealRandomlyCheck_->isChecked() ? 1 : 0;
    p.multiMoves = multiMovesCheck_->isChecked() ? 1 : 0;
    for (int k = 1; k <= 4; ++k)
        p.cardArmies[static_cast<std::size_t>(k)] = std::clamp(boxWhole(box(4 + k)), 0, 99);
    for (int k = 1; k <= 9; ++k)
        p.setValues[static_cast<std::size_t>(k)] = std::clamp(boxWhole(box(8 + k)), 0, 99);
    p.types = chosenKinds();
    p.logEvents = logEventsCheck_->isChecked() ? 1 : 0;
    for (int i = 0; i < 3; ++i)
        p.levels[static_cast<std::size_t>(i)] = level_[static_cast<std::size_t>(2 * i)]->isChecked() ? 4 : 0;
    for (int i = 0; i < 4; ++i)
        p.pauses[static_cast<std::size_t>(i)] = pauseChecks_[static_cast<std::size_t>(i)]->isChecked() ? 1 : 0;
    p.sound = soundCheck_->isChecked() ? 1 : 0;
    // The attack limits have no box, so they come from the settings in force.
    p.levelLimits = setup_.settings().levelLimits;
    return writeProfile(p);
}

// Writes the boxes to a profile file and makes that file the one in play. The names and lines
// change after a successful write, so a failure leaves the former profile in force. The game's
// settings are not touched here; they follow at Begin Game.
void OptionsWindow::updateProfile()
{
    setup_.setManualSetUp(false);
    const std::string path = chooseFile("*.cpr", "save", this);
    if (path.empty())
        return;
    const auto lines = profileLinesFromBoxes();
    if (const platform::WriteResult written = platform::writeLines(platform::resolvePath(platform::currentFolder(), path), lines);
        !written) {
        errorMessage(qs("The profile could not be written to " + path + " (" + written.reason() + ")"));
        return;
    }
    profileLines_ = lines;
    GameFiles files = setup_.files();
    files.profileFile = path;
    files.profileLines = lines;
    setup_.setFiles(std::move(files));
    profileFrame_->setTitle(qs("Profile: " + fileNamePart(path)));
    writeStartFile();
}

// Changes which map is in play, after a complete trial reading. The map read here is dropped:
// showMapSummary reads it again by its stored name, and beginGame has the host load it.
void OptionsWindow::loadNewMap()
{
    setup_.setManualSetUp(false);
    const std::string path = chooseFile("*.cma", "open", this);
    if (path.empty())
        return;
    // Read whole now: a file cut short is refused here, not first at Begin Game.
    const MapRead read = readWholeMap(platform::resolvePath(platform::currentFolder(), path), path);
    if (!read.problem.isEmpty()) {
        errorMessage(read.problem);
        return;
    }
    GameFiles files = setup_.files();
    files.mapFile = path;
    setup_.setFiles(std::move(files));
    writeStartFile();
    showMapSummary();
}

// ---- the window ------------------------------------------------------------------------

void OptionsWindow::mouseReleaseEvent(QMouseEvent* event)
{
    // A left click that no control has taken for itself opens the same page as the Help menu.
    if (event->button() == Qt::LeftButton)
        host_.help(2);
}

void OptionsWindow::closeEvent(QCloseEvent* event)
{
    // It closes only through its commands.
    if (outcome_ == None)
        event->ignore();
    else
        event->accept();
}

// QDialog answers Escape by rejecting the dialog, which would end it with outcome_ still None, so
// that key stops here and the others keep their usual effect.
void OptionsWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        return; // no cancel: a game begins, a saved game loads, or the program ends
    QDialog::keyPressEvent(event);
}

} // namespace conquer
