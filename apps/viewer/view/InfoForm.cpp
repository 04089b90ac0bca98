/*
 * Builds a fixed-size dialog that shows fourteen captioned values and eight attribute boxes, and
 * changes the write permission of the file it describes. The constructor creates the widgets once;
 * activate then switches the captions between a file on disk and an archive entry, and
 * fillFromProperties puts in the values and ticks. Rows and boxes are tied together by index
 * alone, so the tables, the widget arrays and the filled data must keep the same order. Applying
 * changes takes the path from the window title, which the caller has to set first.
 */
#include "apps/viewer/view/InfoForm.h"

#include "files/talk.h"
#include "files/tree/file_info.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <filesystem>
#include <tuple>

namespace viewer {

namespace {

// Row k here labels text k from PropertyTextsOf, so moving a caption without its text would
// mislabel the value.
constexpr const char* kFileCaptions[InfoForm::kRows] = {
    "Company Name ", "CreationTime ", "file Description ", "file Version ", "Internal Name ",
    "Last Access Time ", "Last Write Time ", "Legal Copyright ", "file length ", "Original File Name ",
    "Product Name ", "Product Version ", "File Type ", "Icon Index "};
constexpr const char* kEntryCaptions[InfoForm::kRows] = {
    "Source File ", "File Name ", "Total Files ", "Current File ", "Path ", "ArchiveExt ", "Modified ",
    "Size ", "CompSize ", "Ratio ", "Method ", "sMethod ", "Encrypt ", "Comments "};
// Positions matter beyond the text: the constructor disables boxes 1, 2 and 7 by number, and
// applyAttributes reads box 5, ReadOnly.
constexpr const char* kBoxes[InfoForm::kAttributes] = {"Archive", "Compress", "Directory", "Hidden",
                                                    "Normal",  "ReadOnly", "System",    "Temporary"};

} // namespace

InfoForm::InfoForm(QWidget* parent) : QDialog(parent)
{
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setFont(platform::screenFont("MS Sans Serif", 8.25));
    setFixedSize(560, 470);
    for (int k = 0; k < kRows; ++k) {
        captions_[static_cast<std::size_t>(k)] = new QLabel(this);
        auto* cap = captions_[static_cast<std::size_t>(k)];
        // Rows are 22 pixels apart, so the fourteenth starts at 294 and ends at 314, just above
        // the attribute frame at 320.
        cap->setGeometry(8, 8 + k * 22, 150, 20);
        cap->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Without this a label leaves its background unpainted, and the black and white set in the
        // palettes would not show.
        cap->setAutoFillBackground(true);
        QPalette p = cap->palette();
        p.setColor(QPalette::Window, Qt::black);
        p.setColor(QPalette::WindowText, Qt::white);
        cap->setPalette(p);
        auto* val = new QLabel(this);
        values_[static_cast<std::size_t>(k)] = val;
        val->setGeometry(162, 8 + k * 22, 390, 20);
        val->setAutoFillBackground(true);
        QPalette q = val->palette();
        q.setColor(QPalette::Window, Qt::white);
        val->setPalette(q);
    }
    auto* frame = new QGroupBox("File attributes", this);
    frame->setGeometry(8, 320, 544, 76);
    for (int k = 0; k < kAttributes; ++k) {
        attributes_[static_cast<std::size_t>(k)] = new QCheckBox(kBoxes[k], frame);
        // Four boxes to a row, measured from the frame: box 5 lands at x 140, y 46.
        attributes_[static_cast<std::size_t>(k)]->setGeometry(10 + (k % 4) * 130, 20 + (k / 4) * 26, 120, 20);
    }
    // Compress, Directory and Temporary are for display; code can still tick them, but the user
    // cannot.
    for (int k : {1, 2, 7})
        attributes_[static_cast<std::size_t>(k)]->setEnabled(false);
    apply_ = new QPushButton("Apply changes to file attributes", this);
    apply_->setGeometry(8, 408, 260, 28);
    finished_ = new QPushButton("Finished", this);
    finished_->setGeometry(440, 408, 112, 28);
    connect(apply_, &QPushButton::clicked, this, &InfoForm::applyAttributes);
    // Hiding keeps the dialog and its widgets for the next use.
    connect(finished_, &QPushButton::clicked, this, &QDialog::hide);
    // Comes last because it writes to the captions and the apply button, which must exist by then.
    activate(Variant::File);
}

// Changes captions and the apply button but not the values or ticks, which stay until they are
// filled again. Applying is possible for files alone, as an archive entry has no permissions on
// disk to change.
void InfoForm::activate(Variant variant)
{
    const bool file = variant == Variant::File;
    for (int k = 0; k < kRows; ++k)
        captions_[static_cast<std::size_t>(k)]->setText(file ? kFileCaptions[k] : kEntryCaptions[k]);
    apply_->setEnabled(file);
}

void InfoForm::fillFromProperties(const files::FileProperties& properties)
{
    const files::PropertyTexts texts = files::PropertyTextsOf(properties, files::LengthText::Grouped);
    for (int k = 0; k < kRows; ++k)
        values_[static_cast<std::size_t>(k)]->setText(platform::qs(texts[static_cast<std::size_t>(k)]));
    const files::AttributeBoxes held = files::AttributeBoxesOf(properties);
    // The loop below indexes the returned boxes up to kAttributes, so a differing count stops the
    // build here.
    static_assert(std::tuple_size_v<files::AttributeBoxes> == kAttributes);
    for (int k = 0; k < kAttributes; ++k)
        attributes_[static_cast<std::size_t>(k)]->setChecked(held[static_cast<std::size_t>(k)]);
}

void InfoForm::applyAttributes()
{
    namespace fs = std::filesystem;
    const std::string path = platform::ss(windowTitle());
    std::error_code ec;
    // The overload with an error code does not throw; a missing path or a directory gives false
    // and ends in the same message.
    if (!fs::is_regular_file(path, ec)) {
        files::tell("error in setting file attributes");
        return;
    }
    const bool readOnly = attributes_[5]->isChecked();
    const auto writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    // The two directions are not mirror images. Ticking removes write permission from owner, group
    // and others, so 664 becomes 444; unticking gives it back to the owner alone, so 444 becomes
    // 644. Other permission bits stay as they are.
    if (readOnly)
        fs::permissions(path, writable, fs::perm_options::remove, ec);
    else
        fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ec);
    // Serves both branches: either call overwrites the code left by the earlier file test, so a
    // value here means the change itself failed.
    if (ec) {
        files::tell("error in setting file attributes");
        return;
    }
    files::tell("attributes set for file:\r\n" + path);
}

} // namespace viewer
