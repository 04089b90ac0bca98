/*
 * Builds a fixed window of read-only texts and attribute boxes and fills them from one file. The
 * constructor only lays out empty widgets; showEvent calls fill, which reads the file named by
 * setFilePath, so the path has to be set before the window is shown. A path set while the window
 * is up changes nothing until fill runs again.
 */
#include "apps/catalyx/InfoForm.h"

#include "apps/catalyx/engine/add_files.h"
#include "platform/qt_text.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace catalyx {

namespace {

// The order is a contract: caption i stands beside texts[i] of ReadInfoProperties, so a caption
// moved here alone would label the wrong value.
constexpr const char* kCaptions[14] = {"Company Name ", "CreationTime ", "File Description ", "File Version ",
                                       "Internal Name ", "Last Access Time ", "Last Write Time ",
                                       "Legal Copyright ", "File Length ", "Original File Name ", "Product Name ",
                                       "Product Version ", "File Type ", "Icon Index "};
// In the order of files::AttributeBoxesOf, whose entry i sets box i.
constexpr const char* kBoxes[8] = {"Archive", "Compress", "Directory", "Hidden",
                                   "Normal", "ReadOnly", "System", "Temporary"};

} // namespace

InfoForm::InfoForm(QWidget* parent) : QDialog(parent)
{
    // The caption it has until its opener names the file.
    setWindowTitle(QStringLiteral("Form1"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* grid = new QGridLayout;
    grid->setSpacing(1);
    for (int i = 0; i < 14; ++i) {
        auto* caption = new QLabel(QString::fromLatin1(kCaptions[i]), this);
        caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        caption->setAutoFillBackground(true);
        caption->setStyleSheet(QStringLiteral("background: black; color: white; padding: 1px 4px;"));
        auto* value = new QLabel(this);
        value->setAutoFillBackground(true);
        value->setStyleSheet(QStringLiteral("background: white; color: black; padding: 1px 4px;"));
        value->setMinimumWidth(260);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        grid->addWidget(caption, i, 0);
        grid->addWidget(value, i, 1);
        values_[static_cast<std::size_t>(i)] = value;
    }
    auto* frame = new QGroupBox(QStringLiteral("File attributes"), this);
    // Disabling the group disables the boxes in it too, while fill can still set their checks from
    // code.
    frame->setEnabled(false);
    auto* boxes = new QGridLayout(frame);
    for (int i = 0; i < 8; ++i) {
        auto* b = new QCheckBox(QString::fromLatin1(kBoxes[i]), frame);
        // Four to a row: box 5, ReadOnly, lands at row 1, column 1.
        boxes->addWidget(b, i / 4, i % 4);
        boxes_[static_cast<std::size_t>(i)] = b;
    }
    close_ = new QPushButton(QStringLiteral("Close"), this);
    // Hiding keeps the window and its widgets for the next showing.
    connect(close_, &QPushButton::clicked, this, &QDialog::hide);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(frame);
    layout->addWidget(close_, 0, Qt::AlignHCenter);
}

void InfoForm::fill()
{
    const InfoProperties info = ReadInfoProperties(platform::ss(path_));
    for (int i = 0; i < 14; ++i)
        values_[static_cast<std::size_t>(i)]->setText(platform::qs(info.texts[static_cast<std::size_t>(i)]));
    const files::AttributeBoxes held = files::AttributeBoxesOf(info.properties);
    for (int i = 0; i < 8; ++i)
        boxes_[static_cast<std::size_t>(i)]->setChecked(held[static_cast<std::size_t>(i)]);
}

void InfoForm::showEvent(QShowEvent* e)
{
    // Filled before the base class handles the event, so the previous file's texts do not come up.
    fill();
    QDialog::showEvent(e);
}

} // namespace catalyx
