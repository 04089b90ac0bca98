/*
 * Collects the rows to zip or copy from a file table and passes them on as plain directory and
 * name pairs. One dialog serves both modes: prepare sets source, mode and captions, exec waits for
 * a button, and run does the work and closes the dialog. source_ is valid only while the dialog is
 * showing, and run refuses to start without it. The archive name is remembered from one zip run to
 * the next, while a copy gets its destination from the caller each time.
 */
#include "apps/catalyx/tools/ZipForm.h"

#include "apps/catalyx/MainForm.h"
#include "platform/dialogs.h"
#include "platform/qt_text.h"
#include "platform/units.h"
#include "platform/text.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStorageInfo>
#include <QVBoxLayout>

namespace catalyx {

namespace {

using platform::qs;
} // namespace

ZipForm::ZipForm(MainForm& main) : QDialog(&main), main_(main)
{
    setObjectName(QStringLiteral("ZipForm"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* outer = new QVBoxLayout(this);
    frame_ = new QGroupBox(this);
    auto* inFrame = new QVBoxLayout(frame_);
    upper_ = new QLabel(frame_);
    lower_ = new QLabel(frame_);
    // Shows the folder path literally; by default a QLabel guesses the format and could take a
    // path containing markup for rich text.
    lower_->setTextFormat(Qt::PlainText);
    inFrame->addWidget(upper_);
    inFrame->addWidget(lower_);
    auto* destRow = new QHBoxLayout;
    dest_ = new QLineEdit(frame_);
    dest_->setObjectName(QStringLiteral("ZipOutName"));
    dest_->setMinimumWidth(5200 / platform::kTwipsPerPixel);
    browse_ = new QPushButton(QStringLiteral("..."), frame_);
    browse_->setFixedWidth(360 / platform::kTwipsPerPixel);
    destRow->addWidget(dest_, 1);
    destRow->addWidget(browse_);
    inFrame->addLayout(destRow);
    outer->addWidget(frame_);

    auto* buttons = new QHBoxLayout;
    selected_ = new QPushButton(this);
    selected_->setObjectName(QStringLiteral("Command1"));
    all_ = new QPushButton(this);
    all_->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(selected_);
    buttons->addWidget(all_);
    outer->addLayout(buttons);

    auto* bottom = new QHBoxLayout;
    storePaths_ = new QCheckBox(QStringLiteral("Store Path names"), this);
    storePaths_->setChecked(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    bottom->addWidget(storePaths_);
    bottom->addStretch(1);
    bottom->addWidget(cancel_);
    bottom->addStretch(1);
    outer->addLayout(bottom);
    // Ties the dialog's size to its contents, so it adapts when prepare changes the captions or
    // hides the path box, and the user cannot resize it.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    connect(selected_, &QPushButton::clicked, this, [this] { run(false); });
    connect(all_, &QPushButton::clicked, this, [this] { run(true); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // The picker opens when the button is released over it, as a click does.
    connect(browse_, &QPushButton::clicked, this, &ZipForm::pickFolder);
}

// Sets up the dialog again for each showing, as it is reused. Labels and tool tip are cleared
// first, so that a copy does not show the default path left from a zip. With no rows both buttons
// are disabled and keep their old captions.
void ZipForm::prepare(Mode mode, FileTable& source, const std::string& destination)
{
    source_ = &source;
    mode_ = mode;
    upper_->clear();
    lower_->clear();
    selected_->setToolTip({});
    const bool zip = mode == Mode::Zip;
    const std::string verb = zip ? "zip" : "copy";
    setWindowTitle(zip ? QStringLiteral("Zip files") : QStringLiteral("Copy files"));
    frame_->setTitle(zip ? QStringLiteral("ZIP destination file name") : QStringLiteral("COPY destination folder name"));
    storePaths_->setVisible(zip);
    // The zip name is empty until a first zip run has stored one; a name typed and then cancelled
    // is not kept.
    dest_->setText(qs(zip ? lastZipName_ : destination));
    const int rows = source.rowCount();
    if (rows < 1) {
        selected_->setEnabled(false);
        all_->setEnabled(false);
        return;
    }
    if (zip) {
        upper_->setText(QStringLiteral("default path ="));
        lower_->setText(qs(main_.defaultFolder()));
    }
    all_->setEnabled(true);
    // The literals leave no blank before the count, so any gap there comes from numberText.
    all_->setText(qs(verb + " all" + platform::numberText(rows) + " files"));
    const int n = source.selectedCount();
    selected_->setEnabled(n > 0);
    selected_->setText(qs(n > 0 ? verb + platform::numberText(n) + " files" : verb + " selected files"));
    // With exactly one selected row the button's tool tip tells which file it is; front() relies
    // on that count being 1.
    if (n == 1)
        selected_->setToolTip(qs(source.pathOf(source.selectedRows().front())));
}

// Blocks until the dialog closes, then drops the table pointer, so the kept dialog does not hold
// on to a table that may be gone before the next showing.
void ZipForm::openModal(Mode mode, FileTable& source, const std::string& destination)
{
    prepare(mode, source, destination);
    exec();
    source_ = nullptr;
}

void ZipForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    dest_->setFocus();
}

// An empty answer means the picker was cancelled, and the field keeps its text. Trailing slashes
// are cut, so "/data/out//" becomes "/data/out", while the size test leaves the root "/" whole.
void ZipForm::pickFolder()
{
    const QString folder = platform::dialogs().folder(QStringLiteral("Select Destination Folder"), dest_->text(), this);
    if (folder.isEmpty())
        return;
    QString path = folder;
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    dest_->setText(path);
}

// Does the work for both buttons and then closes the dialog, which lets openModal go on. It does
// nothing without a source or while other work runs.
void ZipForm::run(bool all)
{
    if (!source_ || main_.guard().busy())
        return;
    FileTable& t = *source_;
    std::vector<int> rows;
    if (all) {
        // Table rows count from 1, so the last index is rowCount() itself.
        for (int r = 1; r <= t.rowCount(); ++r)
            rows.push_back(r);
    } else {
        rows = t.selectedRows();
    }
    std::vector<RowFile> files;
    const int dir = t.directoryColumn(), name = t.nameColumn();
    // Directory and name are copied out before the work starts, so the zip or copy uses this list
    // and not the table's rows.
    for (const int r : rows)
        files.push_back({t.cell(r, dir), t.cell(r, name)});
    const std::string destination = platform::ss(dest_->text());
    {
        // Guard, progress and talk end with this block, before endTableProgress and the closing of
        // the dialog.
        auto hold = main_.guard().hold();
        auto progress = main_.longWorkProgress();
        auto talk = main_.talkFor(this);
        // This is the overwrite option of the main window, not the dialog's mode_, which is tested
        // on the next line.
        const int mode = main_.options().OverwriteMode;
        if (mode_ == Mode::Zip) {
            ZipTableRows(destination, files, storePaths_->isChecked(), mode, main_.defaultFolder(), *talk, *progress);
            // Stored whatever came of the zip, so the same name is offered again next time.
            lastZipName_ = platform::ss(dest_->text());
        } else {
            // Gives the copy a way to ask for free space; -1 stands for a folder whose volume
            // cannot be determined, which keeps it apart from a full volume with 0 bytes.
            const FreeBytesOf freeBytes = [](const std::string& folder) -> std::int64_t {
                const QStorageInfo volume(qs(folder));
                return volume.isValid() ? static_cast<std::int64_t>(volume.bytesAvailable()) : -1;
            };
            CopyTable2Folder(destination, files, main_.defaultFolder(), mode, freeBytes, *talk, *progress);
        }
    }
    main_.endTableProgress();
    accept();
}

} // namespace catalyx
