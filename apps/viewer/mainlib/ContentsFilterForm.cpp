#include "apps/viewer/mainlib/ContentsFilterForm.h"

#include "apps/viewer/mainlib/engine/contents_filter.h"
#include "files/qt/dialog_talk.h"
#include "files/session.h"
#include "files/tree/file_nodes.h"
#include "files/view_window.h"
#include "platform/dialogs.h"
#include "platform/node_tree.h"
#include "platform/qt_text.h"
#include "platform/text.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace viewer {

namespace {
// The busy pointer for the length of a scan.
struct BusyPointer {
    BusyPointer() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};
} // namespace

ContentsFilterForm::ContentsFilterForm(files::Session& session, ContentsFilterHost& host, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      session_(session),
      host_(host)
{
    setWindowTitle("Filter by File Contents");
    setModal(false);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* top = new QVBoxLayout(this);

    nameFrame_ = new QGroupBox("Name criteria", this);
    auto* nameLayout = new QVBoxLayout(nameFrame_);
    namePatterns_ = new QLineEdit("*", nameFrame_);
    namePatterns_->setToolTip("enter search criteria for file names");
    nameLayout->addWidget(namePatterns_);
    top->addWidget(nameFrame_);

    contentsFrame_ = new QGroupBox("Contents criteria", this);
    auto* rows = new QGridLayout(contentsFrame_);
    for (int i = 0; i < kCriteriaRows; ++i) {
        joinLabels_[static_cast<std::size_t>(i)] = new QLabel(i == 0 ? QString() : QString("OR"), contentsFrame_);
        QLabel* op = joinLabels_[static_cast<std::size_t>(i)];
        op->setAlignment(Qt::AlignCenter);
        op->setAutoFillBackground(true);
        QPalette pal = op->palette();
        pal.setColor(QPalette::Window, Qt::black);
        pal.setColor(QPalette::WindowText, Qt::white);
        op->setPalette(pal);
        op->setMinimumWidth(op->fontMetrics().horizontalAdvance("AND") + 12);
        op->installEventFilter(this);
        if (i == 0)
            op->setVisible(false);
        criteria_[static_cast<std::size_t>(i)] = new QLineEdit(contentsFrame_);
        criteria_[static_cast<std::size_t>(i)]->setToolTip("Enter text to search");
        criteria_[static_cast<std::size_t>(i)]->setMinimumWidth(240);
        rows->addWidget(op, i, 0);
        rows->addWidget(criteria_[static_cast<std::size_t>(i)], i, 1);
    }
    // The first row's label is hidden but keeps its column.
    rows->setColumnMinimumWidth(0, joinLabels_[1]->minimumWidth());
    top->addWidget(contentsFrame_);

    examineZipped_ = new QCheckBox("Examine Zipped Files in File Tree", this);
    top->addWidget(examineZipped_);
    progress_ = new QProgressBar(this);
    progress_->setTextVisible(false);
    progress_->setValue(0);
    top->addWidget(progress_);

    auto* buttons = new QHBoxLayout;
    applyButton_ = new QPushButton("Apply", this);
    applyButton_->setToolTip("Apply current search criteria");
    applyButton_->setAutoDefault(false);
    exitButton_ = new QPushButton("Exit", this);
    exitButton_->setToolTip("Close this window");
    exitButton_->setAutoDefault(false);
    buttons->addWidget(applyButton_);
    buttons->addWidget(exitButton_);
    top->addLayout(buttons);
    escapeHint_ = new QLabel("press ESC key to abort", this);
    escapeHint_->setAlignment(Qt::AlignCenter);
    top->addWidget(escapeHint_);

    connect(applyButton_, &QPushButton::clicked, this, &ContentsFilterForm::apply);
    connect(exitButton_, &QPushButton::clicked, this, &QWidget::hide);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void ContentsFilterForm::openFromMenu()
{
    contentsFrame_->setEnabled(true);
    show();
    raise();
    activateWindow();
}

void ContentsFilterForm::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    examineZipped_->setChecked(host_.examineZippedFiles() == 1);
    if (!placed_) {
        placed_ = true;
        if (QScreen* s = screen())
            move(s->availableGeometry().center() - rect().center());
    }
}

void ContentsFilterForm::closeEvent(QCloseEvent* e)
{
    // A scan in progress ends with the window (LongWork watches it).
    QDialog::closeEvent(e);
}

void ContentsFilterForm::keyPressEvent(QKeyEvent* e)
{
    // Escape belongs to the cancel poll of a scan; it never closes the window.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

bool ContentsFilterForm::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        for (std::size_t i = 0; i < joinLabels_.size(); ++i)
            if (watched == joinLabels_[i]) {
                joins_[i] = joins_[i] == CriterionJoin::Or ? CriterionJoin::And : CriterionJoin::Or;
                joinLabels_[i]->setText(joinText(joins_[i]));
                return true;
            }
    }
    return QDialog::eventFilter(watched, e);
}

void ContentsFilterForm::apply()
{
    platform::BusyGuard& guard = host_.busyGuard() ? *host_.busyGuard() : ownGuard_;
    if (guard.busy())
        return;
    files::FileListing& listing = session_.listing;
    const std::string savedName = listing.NameFilterText, savedContent = listing.ContentFilterText;

    std::array<std::string, kCriteriaRows> rows;
    for (int i = 0; i < kCriteriaRows; ++i)
        rows[static_cast<std::size_t>(i)] = platform::ss(criteria_[static_cast<std::size_t>(i)]->text());
    ContentScan scan;
    scan.criteria = BuildContentCriteria(rows, joins_);
    scan.nameFilter = NamePattern(platform::ss(namePatterns_->text()));
    listing.NameFilterText = scan.nameFilter;
    listing.ContentFilterText = scan.criteria.ContentFilter;
    if (scan.nameFilter == "*" && scan.criteria.criteria.empty()) {
        platform::msgBox("no criteria specified", platform::MsgButtons::Ok, "SearchFiles", platform::MsgIcon::None, 1, this);
        return;
    }
    files::MainWindowPort& port = host_.port();
    platform::NodeTree& tree = port.fileTree();
    if (tree.count() == 0) {
        platform::msgBox("nothing to search", platform::MsgButtons::Ok, "Lookwise", platform::MsgIcon::None, 1, this);
        return;
    }

    ContentScanResult result;
    {
        files::LongWork work(this, guard);
        BusyPointer busy;
        port.freezeFileTree(true);
        host_.examineZippedFiles() = examineZipped_->isChecked() ? 1 : 0;
        progress_->setMaximum(tree.count() + 2);
        progress_->setValue(0);
        files::BackupFileList(listing);
        raise();
        files::StartLongWork();
        listing.File1Backup = files::TreeRootBackup(tree);

        scan.grouped = host_.fileTreeType() != 0;
        scan.examineZipped = host_.examineZippedFiles() == 1;
        scan.tempFolder = host_.tempFolder();
        scan.currentFolder = port.currentFolder();
        scan.cancelled = [] { return files::PollCancel(); };
        QPointer<QProgressBar> bar = progress_;
        scan.progress = [bar](int v) {
            if (bar)
                bar->setValue(std::min(v, bar->maximum()));
        };
        result = scanFileTree(session_.state, tree, scan);
        if (bar)
            bar->setValue(0);
        port.freezeFileTree(false);
    }

    if (result.matches == 0) {
        listing.NameFilterText = savedName;
        listing.ContentFilterText = savedContent;
        files::RestoreFileList(listing);
        host_.treeFromBackup();
        platform::msgBox("no match found", platform::MsgButtons::Ok, "Lookwise", platform::MsgIcon::None, 1, this);
        return;
    }
    if (host_.fileTreeType() != 0)
        files::RemoveEmptyGroups(tree);
    listing.File1Backup = result.kept;
    files::BackupFileList(listing);
    const std::string count = platform::numberText(result.matches);
    port.setFileTypeCaption(count + " files");
    files::ShowFilterState(listing, port);
    platform::msgBox(platform::qs(count + " matching files found"), platform::MsgButtons::Ok, "Lookwise",
                     platform::MsgIcon::None, 1, this);
}

} // namespace viewer
