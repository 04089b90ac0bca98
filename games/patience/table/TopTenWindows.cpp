/*
 * Shows a ten-row score table over its parent window, asks for a record holder's name, and keeps
 * both in step with a score file that other running copies may also write. Loading goes through
 * rebuildDefaultScores(), which replaces a missing or damaged file; a finished game goes through
 * insertTopTenResult(). Writes by the keeper itself meet in writeOverFile(), which takes the
 * file's lock, reads the entries again, applies the change and writes. The blocked_ flag, once
 * set, stops those writes for the rest of the keeper's life, while the table in memory goes on.
 * The panel is optional, so it is tested before each use.
 */
#include "games/patience/table/TopTenWindows.h"

#include "games/patience/table/CardTableView.h"
#include "games/patience/table/SettingsFileKeeper.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/fonts.h"
#include "platform/text.h"

#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

namespace patience {

namespace {

// Tops of the rows in twips. The steps are 255 or 240 and the labels 225 high, so rows never
// overlap: row 1 ends at 240 + 225 = 465, before row 2 at 495.
constexpr int kRowTops[10] = {240, 495, 750, 990, 1245, 1500, 1755, 2010, 2250, 2505};

QRect twipsRect(int left, int top, int width, int height)
{
    return {toPixels(left), toPixels(top), toPixels(width), toPixels(height)};
}

} // namespace

ScoresPanel::ScoresPanel(const ScoresPanelLook& look, QWidget* parent)
    : QGroupBox(look.caption, parent), hideOnLabelMove_(look.hideOnLabelMove)
{
    setGeometry(twipsRect(look.left, look.top, look.width, look.height));
    setAutoFillBackground(true);
    // Without tracking, Qt reports movement only while a button is held, and mouseMoveEvent()
    // would not hide the panel on a plain move.
    setMouseTracking(true);
    const QFont font = platform::screenFont(QStringLiteral("Arial"), 7.5, true);
    for (int i = 0; i < 10; ++i) {
        // Each pass fills one slot in both arrays through its address. The labels are children of
        // the panel, which deletes them, and they send their events through its eventFilter().
        for (auto* label : {&names_[static_cast<std::size_t>(i)], &values_[static_cast<std::size_t>(i)]}) {
            *label = new QLabel(this);
            (*label)->setFont(font);
            (*label)->setAutoFillBackground(true);
            (*label)->setStyleSheet(QStringLiteral("background: white; color: black;"));
            (*label)->setMouseTracking(hideOnLabelMove_);
            (*label)->installEventFilter(this);
        }
        names_[static_cast<std::size_t>(i)]->setGeometry(twipsRect(look.nameLeft, kRowTops[i], 1485, 225));
        values_[static_cast<std::size_t>(i)]->setGeometry(twipsRect(look.valueLeft, kRowTops[i], 510, 225));
    }
    // Stays out of sight until showInFront().
    hide();
}

void ScoresPanel::fill(const TopTenTable& table)
{
    for (int i = 0; i < 10; ++i) {
        // An entry holds the turns in its first three characters. The size test matters because
        // substr() throws when its start lies beyond the end.
        const std::string& e = table.entry(i);
        // Characters 4 to 12: the blank before the name, then all eight of it.
        const std::string name = e.size() > 3 ? e.substr(3, 9) : std::string();
        names_[static_cast<std::size_t>(i)]->setText(QString::fromStdString(platform::fromCp1252(name)) + QLatin1Char(' '));
        values_[static_cast<std::size_t>(i)]->setText(QLatin1Char(' ') + QString::fromStdString(e.substr(0, 3)));
    }
}

void ScoresPanel::showInFront()
{
    show();
    raise();
}

// Mouse events over a label reach the label first, so the panel's own handlers can't be relied on
// there. Returning true ends the event here.
bool ScoresPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || (hideOnLabelMove_ && event->type() == QEvent::MouseMove)) {
        hide();
        return true;
    }
    return QGroupBox::eventFilter(watched, event);
}

void ScoresPanel::mousePressEvent(QMouseEvent*)
{
    hide();
}

void ScoresPanel::mouseMoveEvent(QMouseEvent*)
{
    hide();
}

NewRecordDialog::NewRecordDialog(int turns, const QString& caption, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(caption);
    setFixedSize(toPixels(3480), toPixels(1860));
    message_ = new QLabel(this);
    message_->setGeometry(twipsRect(24, 336, 3420, 684));
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignCenter);
    message_->setStyleSheet(QStringLiteral("background: white; color: black;"));
    message_->setFont(platform::screenFont(QStringLiteral("Arial"), 7.5, true));
    message_->setText(QStringLiteral("THIS IS A NEW RECORD OF ENDING GAME IN")
                     + QString::fromStdString(platform::numberText(turns))
                     + QStringLiteral(" TURNS, ENTER YOUR NAME BELOW AND CLICK OK"));
    nameBox_ = new QLineEdit(this);
    nameBox_->setGeometry(twipsRect(888, 1080, 1404, 324));
    nameBox_->setFont(platform::screenFont(QStringLiteral("Courier New"), 12, true));
    // Eight characters are as many as ScoresPanel::fill() shows of a name.
    nameBox_->setMaxLength(8);
    nameBox_->setText(QStringLiteral("........"));
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setGeometry(twipsRect(888, 1464, 1428, 348));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &NewRecordDialog::ok);
}

void NewRecordDialog::ok()
{
    // Compares the number of blanks with the length: 0 of 0 for an empty box and 3 of 3 for three
    // blanks are refused, while the eight dots offered at first count 0 of 8 and pass.
    if (nameBox_->text().count(QLatin1Char(' ')) == nameBox_->text().size())
        return; // empty or blanks only: stay open
    name_ = nameBox_->text();
    accept();
}

TopTenKeeper::TopTenKeeper(QString fileName, const std::array<int, 10>& defaultTurns, QString title, QString recordCaption)
    : fileName_(std::move(fileName)), title_(std::move(title)), recordCaption_(std::move(recordCaption)),
      folder_(QDir::currentPath()), table_(defaultTurns)
{
    // The parent window and caption are read when the question is asked, so setParentWindow() may
    // come later. The function holds this keeper's address, so the keeper must stay where it is.
    askName_ = [this](int turns) -> std::optional<QString> {
        NewRecordDialog dialog(turns, recordCaption_, parent_);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.name();
    };
}

SummedScoreFile TopTenKeeper::file() const
{
    // Built anew on each call, so a changed folder or key counts from the next read or write.
    return SummedScoreFile(std::filesystem::path(folder_.toStdString()) / fileName_.toStdString(), key_);
}

bool TopTenKeeper::rebuildDefaultScores(bool withSettings)
{
    if (blocked_) {
        // Told once already: what stands there is left alone, the table goes on in memory.
        if (panel_)
            panel_->fill(table_);
        return false;
    }
    // Loads into a copy, so settings from a file that isn't whole never reach settings_.
    TableSettings read = settings_;
    const SummedScoreRead found = file().load(table_, read);
    if (found.state == SummedScoreRead::Whole && withSettings)
        settings_ = read;
    if (found.state == SummedScoreRead::Missing) {
        platform::msgBox(fileName_ + QStringLiteral(" incorrect, new file will be created"), platform::MsgButtons::Ok,
                         title_, platform::MsgIcon::None, 1, parent_);
        table_.putDefaults();
        writeFile();
    } else if (found.state == SummedScoreRead::Damaged) {
        // The damaged file is kept aside; its whole scores go on in the new one.
        table_.putDefaultsKeeping(found.kept);
        // The move aside must come before writeFile(): if it fails, blocked_ keeps the damaged
        // file from being overwritten.
        blocked_ = !platform::setDamagedFileAside(file().resolvedPath(), QString::fromStdString(found.reason), title_,
                                                  parent_);
        if (!blocked_)
            writeFile();
    }
    if (panel_)
        panel_->fill(table_);
    return found.state == SummedScoreRead::Whole;
}

bool TopTenKeeper::insertTopTenResult(int turns)
{
    // Takes the settings lines of the read below and is then dropped, so the player's current
    // settings stay.
    TableSettings kept = settings_;
    if (!blocked_ && !file().read(table_, kept))
        rebuildDefaultScores(false); // a damaged table is rebuilt from its whole scores, never merged into
    if (!table_.admits(turns))
        return false;
    // Closing the window without OK doesn't cancel the record: the previous holder's name is used
    // again, empty if there was none.
    if (std::optional<QString> name = askName_(turns))
        recordHolderName_ = *name;
    const std::string name = platform::toCp1252(recordHolderName_.toStdString());
    bool admitted = true;
    // The lock is taken only after the question, so an open window holds up no other copy. Hence
    // the second test: with entry 10 at 105 a game of 104 is asked for, but if another copy has
    // since brought entry 10 to 103, nothing is written.
    const std::optional<platform::WriteResult> written = writeOverFile([&] {
        admitted = table_.admits(turns);
        if (admitted)
            table_.insert(turns, name);
        return admitted;
    });
    if (!admitted) {
        // Another copy's records, written while the name was asked, pushed this game out.
        platform::msgBox(QStringLiteral("The top ten has changed since this game ended: a game of") +
                             QString::fromStdString(platform::numberText(turns)) +
                             QStringLiteral(" turns no longer enters it."),
                         platform::MsgButtons::Ok, title_, platform::MsgIcon::None, 1, parent_);
        if (panel_)
            panel_->fill(table_);
        return false;
    }
    // An empty result here means writing is blocked; the game is then in the table in memory and
    // shown without an error message.
    if (written && *written)
        rebuildDefaultScores(false);
    else {
        if (written)
            tellWriteFailed(*written);
        if (panel_)
            panel_->fill(table_);
    }
    if (panel_)
        panel_->showInFront();
    return true;
}

bool TopTenKeeper::writeFile()
{
    // With no change to decline, an empty result can only mean that writing is blocked.
    const std::optional<platform::WriteResult> written = writeOverFile({});
    if (!written)
        return false; // told: what stands there is left as it is
    if (!*written)
        tellWriteFailed(*written);
    return bool(*written);
}

std::optional<platform::WriteResult> TopTenKeeper::writeOverFile(const std::function<bool()>& change)
{
    if (blocked_) {
        if (change)
            change(); // the game goes on in memory
        return std::nullopt;
    }
    // Another copy may have written its records since this one read the file:
    // the file's whole entries are taken again under the lock, so none is lost.
    const SummedScoreFile there = file();
    // Held until the function returns, so no other holder of this lock can write between the read
    // and the write.
    platform::FileLock lock(there.resolvedPath());
    TableSettings theirs = settings_;
    // Must come before the change, since reading afterwards would replace the entry just inserted.
    // The settings read are dropped; those held here are written.
    there.read(table_, theirs);
    if (change && !change())
        return std::nullopt;
    return there.write(table_, settings_);
}

void TopTenKeeper::tellWriteFailed(const platform::WriteResult& written) const
{
    platform::msgBox(QStringLiteral("Error writing file: ") + fileName_ + QStringLiteral("\r\n") +
                         QString::fromStdString(written.reason() + whatWasLeft(file().resolvedPath())),
                     platform::MsgButtons::Ok, title_, platform::MsgIcon::None, 1, parent_);
}

} // namespace patience
