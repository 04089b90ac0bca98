#include "apps/catalyx/FileAttributesWindow.h"

#include "apps/catalyx/ModalShow.h"

#include "apps/catalyx/WindowTexts.h"
#include "apps/catalyx/engine/table_texts.h"
#include "platform/dialogs.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"
#include "platform/units.h"
#include "platform/text.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <filesystem>
#include <tuple>

namespace catalyx {

FileAttributesWindow::FileAttributesWindow(QWidget* parent) : QDialog(parent)
{
    // The caption it has until its opener names the file.
    setWindowTitle(QStringLiteral("Form1"));
    setObjectName(QStringLiteral("AttrForm"));
    const QFont font = platform::screenFont(QStringLiteral("Arial"), 7.5);
    setFont(font);
    auto* v = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("File attributes"), this);
    auto* grid = new QGridLayout(frame);
    constexpr const char* kCaptions[] = {"Archive", "Compress", "Directory", "Hidden",
                                         "Normal",  "ReadOnly", "System",    "Temporary"};
    for (int i = 0; i < 8; ++i) {
        auto* b = new QCheckBox(QString::fromLatin1(kCaptions[i]), frame);
        b->setObjectName(QStringLiteral("status%1").arg(i));
        // Only the write permission has a counterpart here.
        b->setEnabled(i == 4 || i == 5);
        grid->addWidget(b, i % 4, i / 4);
        boxes_[static_cast<std::size_t>(i)] = b;
    }
    v->addWidget(frame);
    apply_ = new QPushButton(QStringLiteral("Apply changes to file attributes"), this);
    apply_->setAutoDefault(false);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setAutoDefault(false);
    v->addWidget(apply_);
    v->addWidget(close);
    connect(close, &QPushButton::clicked, this, &QDialog::hide);
    connect(apply_, &QPushButton::clicked, this, [this] {
        if (applyAttributes_)
            applyAttributes_(boxes_[5]->isChecked());
    });
    // Normal and ReadOnly exclude each other as the file's states do.
    connect(boxes_[4], &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            boxes_[5]->setChecked(false);
    });
    connect(boxes_[5], &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            boxes_[4]->setChecked(false);
    });
}

void FileAttributesWindow::fill()
{
    const std::string path = platform::ss(path_);
    const bool readOnly = IsReadOnly(path);
    const std::string name = std::filesystem::path(path).filename().string();
    boxes_[0]->setChecked(false);
    boxes_[2]->setChecked(std::filesystem::is_directory(path));
    boxes_[3]->setChecked(!name.empty() && name[0] == '.');
    boxes_[5]->setChecked(readOnly);
    boxes_[4]->setChecked(!readOnly);
}

void FileAttributesWindow::showEvent(QShowEvent* e)
{
    fill();
    QDialog::showEvent(e);
}

void FileAttributesWindow::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace catalyx
