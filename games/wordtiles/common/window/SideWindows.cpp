/*
 * Runs the top-10, statistics and maintenance dialogs, and opens a word's meaning in the browser.
 * Each dialog is laid out once in its constructor and filled again by run(), which then blocks in
 * exec() until the player closes it; a score that does not enter the top 10 returns before that.
 * Scores come from the file on each run, and a new one joins a second reading made under the
 * file's lock. Maintenance works on a word table owned by the caller. Scheme colours reach the
 * widgets through paintBack(), which also picks the text colour.
 */
#include "games/wordtiles/common/window/SideWindows.h"

#include "controls/common/ScrambleKeys.h"
#include "games/wordlists/DictionaryForm.h"
#include "platform/colour.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/grid.h"
#include "platform/program_ini.h"
#include "platform/text.h"
#include "platform/units.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace wordtiles {

namespace {

int sidePx(double twips) { return platform::twipsToPixelsRounded(twips); }

QPushButton* button(QWidget* parent, const QString& text, const QRect& r, const QString& tip = {})
{
    auto* b = new QPushButton(text, parent);
    b->setGeometry(r);
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus); // the keyboard does not press them
    return b;
}

// Reading and writing a scores file must use the same key, so both get it here: the program's own
// setting, or the default when there is none.
std::string topTenKey(const QString& program)
{
    return platform::programSetting(program.toStdString(), ScrambleKeys::kTopTenKeyName,
                                    ScrambleKeys::kDefaultTopTenKey);
}

void scoresNotFound(QWidget* parent, const QString& program)
{
    platform::msgBox(QStringLiteral("Scores File not found - will create a new one"), platform::MsgButtons::Ok,
                     program, platform::MsgIcon::None, 1, parent);
}

void writeFailed(QWidget* parent, const QString& program, const std::filesystem::path& file,
                 const platform::WriteResult& why)
{
    platform::msgBox(QStringLiteral("Scores file:\n%1\ncould not be written (%2), the table is not saved")
                         .arg(QString::fromStdString(file.string()), QString::fromStdString(why.reason())),
                     platform::MsgButtons::Ok, program, platform::MsgIcon::None, 1, parent);
}

// The table as the player sees it. A missing or empty file is announced and
// created; a damaged one is kept aside (told once) and its good entries,
// completed from the defaults, written in its place. `mayWrite` is false when
// something that could not be moved is still there and must be left alone.
struct ScoresRead {
    TopTenTable table;
    bool mayWrite = true;
};

// The base goes to readTopTen() for the default rows: 20 stands for rows 19 to 10. Besides
// reading, this may show messages and write the file, so it is no silent query.
ScoresRead readScores(QWidget* parent, const QString& program, const std::filesystem::path& file, int base)
{
    const std::string key = topTenKey(program);
    const TopTenRead read = readTopTen(file, key, base);
    ScoresRead out{read.table};
    if (read.created)
        scoresNotFound(parent, program);
    if (read.writeFailed)
        writeFailed(parent, program, file, read.written);
    if (!read.damage.empty()) {
        // Moved first, written second: the repaired table must not replace the damaged file while
        // that still stands in its place. If only the writing fails, mayWrite stays true and a
        // later score tries the file again.
        out.mayWrite = platform::setDamagedFileAside(file, QString::fromStdString(read.damage), program, parent);
        if (out.mayWrite)
            if (const platform::WriteResult written = writeTopTen(file, read.table, key); !written)
                writeFailed(parent, program, file, written);
    }
    return out;
}

// Numbers outside 1 to 4 take the nearest source: 0 gives the first entry (index 0) and 9 the
// fourth (index 3).
const LookUpSite& meaningSource(int source) { return kMeaningSources[std::clamp(source, 1, 4) - 1]; }

} // namespace

// The weights add up to 1000, so brightness runs from 0 to 255. Pure red gives 299 * 255 / 1000 =
// 76 and takes white text; yellow gives 886 * 255 / 1000 = 225 and takes black. A grey of exactly
// 128 takes black.
QColor textOn(const QColor& back)
{
    // Perceived brightness: dark backs take white text, light ones black.
    const int brightness = (299 * back.red() + 587 * back.green() + 114 * back.blue()) / 1000;
    return brightness < 128 ? QColor(255, 255, 255) : QColor(0, 0, 0);
}

void setTextColour(QPalette& pal, const QColor& text)
{
    // Disabled controls keep their greyed text.
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            pal.setColor(group, role, text);
}

void paintBack(QWidget* w, platform::Colour c)
{
    const QColor back = platform::toQColor(c);
    const QColor text = textOn(back);
    // Starts from the widget's own palette so that the roles not set here, and the disabled text,
    // keep their colours. The back colours are set without a group and so cover the disabled state
    // too.
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, back);
    pal.setColor(QPalette::Button, back);
    pal.setColor(QPalette::Base, back);
    setTextColour(pal, text);
    w->setPalette(pal);
    // Without this a plain child widget would let its parent's background show through instead of
    // the new colour.
    w->setAutoFillBackground(true);
}

QLabel* placedLabel(QWidget* parent, const QString& text, const QRect& geometry, Qt::Alignment align)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(geometry);
    l->setAlignment(align);
    return l;
}

void ColumnSorter::sort(platform::Grid& grid, int xTwips)
{
    auto& m = grid.model();
    const int c = m.colAt(xTwips);
    // One direction serves all columns: after an ascending sort of column 1, the next call sorts
    // descending even if it names column 2.
    const bool ascending = nextAscending_;
    nextAscending_ = !ascending;
    using S = platform::GridModel::Sort;
    m.sort(c, c == 3 ? (ascending ? S::TextAscending : S::TextDescending)
                     : (ascending ? S::NumericAscending : S::NumericDescending));
    m.setCurrent(m.row(), c);
    // Sorting and the current cell were both changed on the model, so the grid is brought in line
    // last.
    grid.sync();
}

// ---------------------------------------------------------------- meanings

QString meaningBase(const QString& program, int source)
{
    return DictionaryForm::siteSetting(program, meaningSource(source));
}

QUrl meaningUrl(const QString& base, int source, const QString& word)
{
    return DictionaryForm::lookUpAddress(base, word, QString::fromLatin1(meaningSource(source).tail));
}

bool openMeaning(const QString& program, int source, const QString& word, QWidget* parent)
{
    // Base and tail are both chosen by the same source number, so the site and the path put after
    // it belong together.
    const QUrl url = meaningUrl(meaningBase(program, source), source, word);
    if (DictionaryForm::open(url))
        return true;
    platform::msgBox(DictionaryForm::failureText(url, program), platform::MsgButtons::Ok, program,
                     platform::MsgIcon::None, 1, parent);
    return false;
}

// ---------------------------------------------------------------- top 10

TopTenWindow::TopTenWindow(const QString& program, const std::filesystem::path& file, QWidget* parent)
    : QDialog(parent), program_(program), file_(file)
{
    setWindowTitle(program + QStringLiteral(" Top 10 Scores"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    frame_ = new QGroupBox(this);
    frame_->setGeometry(8, 4, 264, 186);
    table_ = new QListWidget(frame_);
    table_->setGeometry(8, 12, 248, 166);
    table_->setFont(platform::screenFont(QStringLiteral("Courier New"), 9.75));
    table_->setFocusPolicy(Qt::NoFocus);
    close_ = button(this, QStringLiteral("Close"), QRect(8, 196, 84, 26));
    another_ = button(this, QStringLiteral("New Game"), QRect(98, 196, 84, 26));
    exit_ = button(this, QStringLiteral("Exit Program"), QRect(188, 196, 84, 26));
    // The buttons answer through tag_, which run() returns. Closing by the title bar runs none of
    // these handlers, so the tag given to run() then comes back unchanged.
    connect(close_, &QPushButton::clicked, this, [this] { tag_.clear(); hide(); accept(); });
    connect(another_, &QPushButton::clicked, this, [this] { tag_ = QStringLiteral("NOGAME"); accept(); });
    connect(exit_, &QPushButton::clicked, this, [this] { tag_ = QStringLiteral("NOMORE"); accept(); });
    setFixedSize(280, 230);
}

void TopTenWindow::paintScheme(const SchemeColours& colours)
{
    for (QWidget* w : std::initializer_list<QWidget*>{this, frame_, table_, close_, another_, exit_})
        paintBack(w, colours[0]);
}

void TopTenWindow::showTable(const TopTenTable& t)
{
    table_->clear();
    // The table keeps its rows lowest first; walking it backwards puts the best score at the top.
    const auto& rows = t.ascending();
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        table_->addItem(QString::fromStdString(it->text()));
}

QString TopTenWindow::run(const QString& tag)
{
    tag_ = tag;
    const bool viewing = tag.trimmed() == QLatin1String("-1");
    // Viewing leaves only Close enabled. After a game it is the other way round: the player
    // chooses between a new game and leaving the program.
    close_->setEnabled(viewing);
    another_->setEnabled(!viewing);
    exit_->setEnabled(!viewing);
    auto read = readScores(this, program_, file_, 15);
    showTable(read.table);
    if (!viewing) {
        const int score = tag.trimmed().toInt();
        // The dialog is not opened for such a score; the caller gets its own tag back.
        if (!read.table.enters(score))
            return tag_;
        QString name;
        // A cancelled prompt yields an empty name and is asked again, so the loop ends only when a
        // name is given.
        while (name.isEmpty()) {
            name = platform::dialogs()
                       .input({QStringLiteral("You have made TOP 10 list, Enter your name"),
                               program_ + QStringLiteral(" Top 10 List"), QString()},
                              this)
                       .value_or(QString());
        }
        // Another copy may have entered its scores while the name was asked:
        // the score joins the file as it is now, read again under its lock.
        bool enters = true;
        // Starts as a failure, so that when the file may not be written the check further down
        // reports that reason without a case of its own.
        platform::WriteResult written{platform::WriteError::DamagedNotSetAside};
        if (read.mayWrite) {
            const std::string key = topTenKey(program_);
            // Taken only after the name is entered, so another copy is not kept waiting while the
            // player types. It covers reading, checking and writing together, and is released at
            // the end of this block, before a message or the dialog appears.
            platform::FileLock lock(file_);
            if (const TopTenRead now = readTopTen(file_, key, 15); now.damage.empty())
                read.table = now.table;
            // Asked again because the list may have moved: a score of 15 that entered above a
            // lowest of 12 no longer does once the other copy has raised the lowest to 18.
            enters = read.table.enters(score);
            if (enters) {
                read.table.add(score, name.toStdString());
                written = writeTopTen(file_, read.table, key);
            }
        } else {
            // The file is left alone, but the player still sees the score in the table for this
            // showing.
            read.table.add(score, name.toStdString());
        }
        if (!enters) {
            // Pushed out by the other copy's scores: as a score that does not enter, the window closes.
            platform::msgBox(QStringLiteral("The top 10 list has changed since this game ended: a score of") +
                                 QString::fromStdString(platform::numberText(score)) +
                                 QStringLiteral(" no longer enters it."),
                             platform::MsgButtons::Ok, program_, platform::MsgIcon::None, 1, this);
            return tag_;
        }
        // A failed write is reported and the table is shown all the same, with the new score in
        // it.
        if (!written)
            writeFailed(this, program_, file_, written);
        showTable(read.table);
    }
    exec();
    return tag_;
}

int lowestTopTenScore(const QString& program, const std::filesystem::path& file, QWidget* parent)
{
    // Goes through the full reading, so a missing or damaged file is announced and dealt with here
    // as well, over the given parent.
    return readScores(parent, program, file, 20).table.lowest();
}

// ---------------------------------------------------------------- statistics

QImage renderLetterChart(const std::array<long long, 27>& used, const Shares& supplied)
{
    QImage image(sidePx(3975), sidePx(2565), QImage::Format_RGB32);
    image.fill(QColor(120, 120, 120));
    QPainter p(&image);
    // From here on coordinates are twips, and pen widths must be too: one pixel is kTwipsPerPixel
    // units wide.
    p.scale(1.0 / platform::kTwipsPerPixel, 1.0 / platform::kTwipsPerPixel);
    QFont courier = platform::screenFont(QStringLiteral("Courier New"), 10);
    p.setFont(courier);
    // Courier New gives every letter the same width, so the width of W, turned from pixels into
    // twips, is the step from one bar to the next and matches the alphabet printed below.
    const int w = static_cast<int>(QFontMetricsF(courier).horizontalAdvance(QLatin1Char('W')) * platform::kTwipsPerPixel);
    long long total = 0;
    // Letters sit at indexes 1 to 26; index 0 is not counted.
    for (int i = 1; i <= 26; ++i)
        total += used[static_cast<std::size_t>(i)];
    // With no letters used the sum would be a zero divisor. Each count is zero as well, so every
    // red bar gets a height of 0.
    if (total == 0)
        total = 1;
    // The base line is y 2100 and y grows downwards, at 40 twips a percent: 12 percent reaches
    // 2100 - 480 = 1620, and 50 percent reaches 100, the top edge of the frame.
    auto bar = [&](QColor colour, int x, long long percent) {
        p.setPen(QPen(colour, 2 * platform::kTwipsPerPixel));
        p.drawLine(QPointF(x, 2100), QPointF(x, 2100 - 40.0 * static_cast<double>(percent)));
    };
    // Whole percent, rounded down: 3 of 40 letters give 300 / 40 = 7.
    for (int i = 1; i <= 26; ++i)
        bar(QColor(255, 0, 0), 600 + (i - 1) * w, used[static_cast<std::size_t>(i)] * 100 / total);
    // These shares are taken as percentages already, with no division. They stand 30 twips to the
    // right of the red bars, so that both can be seen.
    for (int i = 1; i <= 26; ++i)
        bar(QColor(0, 0, 0), 630 + (i - 1) * w, supplied[static_cast<std::size_t>(i)]);
    // The frame is drawn after the bars, so its lines lie over their feet.
    p.setPen(QPen(QColor(255, 255, 255), platform::kTwipsPerPixel));
    p.drawRect(QRectF(500, 100, 3200, 2000));
    p.setPen(QPen(QColor(220, 220, 220), platform::kTwipsPerPixel));
    for (int i = 1; i <= 26; ++i)
        p.drawLine(QPointF(600 + (i - 1) * w, 2200), QPointF(600 + (i - 1) * w, 2100));
    // Texts at their own size: positions in twips, the fonts unscaled.
    p.resetTransform();
    // drawText() places the base line, so the ascent is added to make y the top of the text. The
    // font is read at each call, so the change to Arial below applies to the legend.
    auto text = [&](double xTwips, double yTwips, const QString& s) {
        p.drawText(QPointF(xTwips / platform::kTwipsPerPixel,
                           yTwips / platform::kTwipsPerPixel + QFontMetricsF(p.font()).ascent()),
                   s);
    };
    // Starts 50 twips left of the first bar, so that each bar stands over its letter and not at
    // its left edge.
    text(550, 2200, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    text(100, 40, QStringLiteral("50%"));
    text(300, 2000, QStringLiteral("0"));
    p.setFont(platform::screenFont(QStringLiteral("Arial"), 8));
    p.setPen(QColor(0, 0, 0));
    text(2500, 200, QStringLiteral("Letters Provided"));
    p.setPen(QColor(255, 0, 0));
    text(2500, 350, QStringLiteral("Letters Used"));
    return image;
}

// One layout serves both games. Lexitrail puts the player's values in a frame and adds one for the
// computer; otherwise the labels lie on the window itself and both frame pointers stay null, which
// later code tests. In sval_, 1 to 8 are the player's values and 9 to 16 the computer's; 0 stays
// null.
StatsWindow::StatsWindow(bool lexitrail, QWidget* parent) : QDialog(parent), lexitrail_(lexitrail)
{
    setWindowTitle(QStringLiteral("Statistics"));
    static const char* kLabels[] = {"Number of Words made ", "Number of 2 letter Words ", "Number of 3 letter Words ",
                                    "Number of 4 letter Words ", "Number of 5 or more letter Words ",
                                    "Number of hints used ", "Length of longest Word made ", "longest Word "};
    QWidget* mine = this;
    int left = 8;
    if (lexitrail) {
        playerFrame_ = new QGroupBox(QStringLiteral("Your"), this);
        playerFrame_->setGeometry(8, 4, 560, 214);
        mine = playerFrame_;
        computerFrame_ = new QGroupBox(QStringLiteral("Computer"), this);
        computerFrame_->setGeometry(574, 4, 150, 214);
    }
    for (int i = 1; i <= 8; ++i) {
        // Rows are 22 pixels apart, the first one lower inside a frame to clear its title: row 3
        // is at 18 + 44 = 62 in Lexitrail and at 8 + 44 = 52 otherwise.
        const int top = (lexitrail ? 18 : 8) + (i - 1) * 22;
        QString text = QString::fromLatin1(kLabels[i - 1]);
        if (!lexitrail && i == 8)
            text = QStringLiteral("Your longest Word ");
        auto* stxt = new QLabel(text, mine);
        stxt->setGeometry(left, top, 196, 20);
        stxt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        stxt->setFont(platform::screenFont(QStringLiteral("MS Sans Serif"), 8.25, true));
        // The style sheet fixes these colours, so a scheme's palette does not change the labels.
        stxt->setStyleSheet(QStringLiteral("color: white; background: black;"));
        auto* v = new QLabel(mine);
        v->setGeometry(left + 200, top, 70, 20);
        v->setFont(platform::screenFont(QStringLiteral("Arial"), 9, true));
        v->setStyleSheet(QStringLiteral("color: black; background: white;"));
        sval_[static_cast<std::size_t>(i)] = v;
        if (computerFrame_) {
            auto* c = new QLabel(computerFrame_);
            c->setGeometry(8, top, 134, 20);
            c->setFont(platform::screenFont(QStringLiteral("Arial"), 9, true));
            c->setStyleSheet(QStringLiteral("color: black; background: white;"));
            // The computer's value for a row lies 8 places after the player's: row 3 uses 3 and
            // 11.
            sval_[static_cast<std::size_t>(i + 8)] = c;
            // The hints row is hidden for the computer but still created, because run() sets the
            // text of every slot from 9 to 16.
            if (i == 6)
                c->hide();
        }
    }
    chart_ = new QLabel(mine);
    chart_->setGeometry(lexitrail ? 284 : 290, lexitrail ? 16 : 8, sidePx(3975), sidePx(2565));
    chart_->setToolTip(QStringLiteral("This chart shows the distribution of letters A to Z in the words made"));
    auto* caption = new QLabel(QStringLiteral("% of letters used in words you made"), mine);
    // Placed from the chart's own geometry, which must therefore be set first.
    caption->setGeometry(chart_->x(), chart_->y() + chart_->height() + 2, chart_->width(), 16);
    exit_ = button(this, QStringLiteral("Exit"), QRect(8, lexitrail ? 224 : 206, 90, 26),
                   QStringLiteral("Close this window"));
    connect(exit_, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(lexitrail ? 732 : 566, lexitrail ? 258 : 240);
}

// The frames are null outside Lexitrail, hence the test on each pointer.
void StatsWindow::paintScheme(const SchemeColours& colours)
{
    // Lettrove paints only the window and its Exit button.
    for (QWidget* w : std::initializer_list<QWidget*>{this, exit_, playerFrame_, computerFrame_})
        if (w)
            paintBack(w, colours[0]);
}

void StatsWindow::run(const Game& game)
{
    // The texts are copied once, before exec(); the open window does not follow later changes in
    // the game.
    for (int i = 1; i <= 8; ++i)
        sval_[static_cast<std::size_t>(i)]->setText(QString::fromStdString(game.stats().text[static_cast<std::size_t>(i)]));
    if (computerFrame_) {
        // Without a computer opponent the frame is greyed and its values are left untouched.
        computerFrame_->setEnabled(game.settings().computerGame);
        if (game.settings().computerGame)
            for (int i = 9; i <= 16; ++i)
                sval_[static_cast<std::size_t>(i)]->setText(
                    QString::fromStdString(game.stats().text[static_cast<std::size_t>(i)]));
    }
    // Drawn anew at each opening from the current counts and shares.
    chart_->setPixmap(QPixmap::fromImage(renderLetterChart(game.stats().lettersUsed, game.shares())));
    exec();
}

// ---------------------------------------------------------------- maintenance

MaintenanceWindow::MaintenanceWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Dictionary Maintenance"));
    auto* frame1 = new QGroupBox(QStringLiteral("Edit Dictionary"), this);
    frame1->setGeometry(8, 4, 220, 250);
    wordBox_ = new QLineEdit(frame1);
    wordBox_->setGeometry(8, 20, 204, 24);
    const char* names[] = {"Level1", "Level2", "Level3"};
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(QString::fromLatin1(names[i]), frame1);
        o->setGeometry(8 + i * 70, 50, 66, 20);
        // Qt does not let the checked button of an exclusive set be unchecked directly, so run()
        // could not clear all three for level 0 if this stayed on.
        o->setAutoExclusive(false);
        // Only the level shows here; the player cannot change it. The option
        // stays enabled, so its caption reads on any scheme, and takes no input.
        o->setAttribute(Qt::WA_TransparentForMouseEvents);
        o->setFocusPolicy(Qt::NoFocus);
        // A click sent from code still toggles the option; this puts the mark back to match
        // level_.
        connect(o, &QRadioButton::clicked, this, [this, o, i] { o->setChecked(level_ == i + 1); });
        levels_[static_cast<std::size_t>(i)] = o;
    }
    show_ = button(frame1, QStringLiteral("Show Dictionary"), QRect(8, 76, 204, 26),
                   QStringLiteral("Show a list of all words in the dictionary"));
    spell_ = button(frame1, QStringLiteral("SpellCheck"), QRect(8, 108, 204, 26), QStringLiteral("Spell check a word"));
    add_ = button(frame1, QStringLiteral("AddWord"), QRect(8, 140, 204, 26),
                  QStringLiteral("Add a word to the dictionary"));
    remove_ = button(frame1, QStringLiteral("RemoveWord"), QRect(8, 172, 204, 26),
                     QStringLiteral("Remove a word from the dictionary"));
    exit_ = button(frame1, QStringLiteral("Exit"), QRect(8, 212, 204, 26), QStringLiteral("Quit this program"));
    auto* frame2 = new QGroupBox(QStringLiteral("Dictionary Words"), this);
    frame2->setGeometry(236, 4, 200, 250);
    wordList_ = new QListWidget(frame2);
    wordList_->setGeometry(8, 20, 184, 222);
    wordList_->setUniformItemSizes(true);
    connect(wordList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { wordBox_->setText(item->text()); });
    // The handlers here use table_, which is null until run() sets it, so the buttons must not be
    // pressed before then.
    connect(show_, &QPushButton::clicked, this, [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        wordList_->clear();
        QStringList words;
        for (const auto& w : table_->words())
            words << QString::fromStdString(w);
        wordList_->addItems(words);
        QApplication::restoreOverrideCursor();
    });
    connect(spell_, &QPushButton::clicked, this, [this] {
        // Only asks that the list holds something; the lookup itself goes to the word table and
        // not to the list.
        if (wordList_->count() == 0) {
            message("Load Dictionary first");
            return;
        }
        const std::string word = maintenanceWord(wordBox_->text().toStdString());
        // LookUpWord() gives -1 for an absent word. An empty word is not looked up and counts as
        // not found.
        message(word + (!word.empty() && table_->LookUpWord(word) != -1 ? " found" : " NOT found"));
    });
    connect(add_, &QPushButton::clicked, this, [this] { change(true); });
    connect(remove_, &QPushButton::clicked, this, [this] { change(false); });
    connect(exit_, &QPushButton::clicked, this, &QDialog::accept);
    setFixedSize(444, 262);
}

void MaintenanceWindow::paintScheme(const SchemeColours& colours)
{
    // The two group boxes have no members of their own, so the widgets are found by type, at any
    // depth. Plain inner widgets, such as the list's viewport, are passed over.
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QGroupBox*>(w) || qobject_cast<QPushButton*>(w) || qobject_cast<QRadioButton*>(w) ||
            w == wordBox_ || w == wordList_)
            paintBack(w, colours[0]);
}

void MaintenanceWindow::message(const std::string& text)
{
    platform::msgBox(QString::fromStdString(text), platform::MsgButtons::Ok, windowTitle(), platform::MsgIcon::None,
                     1, this);
}

// For level 2 the files are L2Ascii.txt and SysDik2Backup.txt. The level must be 1 to 3, which
// change() checks before calling this.
MaintenanceFiles MaintenanceWindow::files() const
{
    const auto folder = platform::programFolder();
    const std::string n = std::to_string(level_);
    return {platform::findFile(folder, "L" + n + "Ascii.txt"), platform::findFile(folder, "SysDik" + n + "Backup.txt"),
            platform::programSetting(QApplication::applicationName().toStdString(), ScrambleKeys::kMarkerKeyName,
                                     ScrambleKeys::kDefaultMarkerKey)};
}

void MaintenanceWindow::change(bool adding)
{
    if (level_ < 1 || level_ > 3)
        return;
    const std::string word = maintenanceWord(wordBox_->text().toStdString());
    MaintenanceSteps steps;
    // Override cursors stack: the arrow covers the wait cursor while the message is open, and
    // restoring brings the wait cursor back for the rest of the work.
    steps.message = [this](const std::string& m) {
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        message(m);
        QApplication::restoreOverrideCursor();
    };
    // The list is changed only through these callbacks. Once it is cleared and not refilled,
    // SpellCheck asks for the dictionary again.
    steps.clearList = [this] { wordList_->clear(); };
    steps.listWord = [this](const std::string& w) { wordList_->addItem(QString::fromStdString(w)); };
    // Each override needs its own restore, so nothing may return between here and the end of the
    // method.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (adding)
        addWord(*table_, word, files(), steps);
    else
        removeWord(*table_, word, files(), steps);
    QApplication::restoreOverrideCursor();
}

void MaintenanceWindow::run(wordlists::WordTable& table, int level, const QString& word)
{
    // Only the address is kept, so the table must stay alive for as long as the window is open.
    table_ = &table;
    level_ = level;
    // Level 2 checks only the middle option; level 0 matches none and clears all three.
    for (int i = 1; i <= 3; ++i)
        levels_[static_cast<std::size_t>(i - 1)]->setChecked(i == level);
    wordBox_->setText(word);
    exec();
}

} // namespace wordtiles
