/*
 * Offers the column kinds in a list and passes the pick to a callback as a table position and a
 * column code. openFor must run before each showing, since it sets the reference column and
 * refills the list. Insert then works out the position and hides the window only if the callback
 * reports success.
 */
#include "apps/catalyx/ColumnInsertWindow.h"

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

namespace {

using platform::qs;

} // namespace

ColumnInsertWindow::ColumnInsertWindow(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral(" Insert Column"));
    setObjectName(QStringLiteral("ColOptsForm"));
    auto* v = new QVBoxLayout(this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("List1"));
    v->addWidget(list_);
    auto* h = new QHBoxLayout;
    before_ = new QRadioButton(QStringLiteral("Before"), this);
    after_ = new QRadioButton(QStringLiteral("After"), this);
    before_->setChecked(true);
    h->addWidget(before_);
    h->addWidget(after_);
    insert_ = new QPushButton(QStringLiteral("Insert"), this);
    insert_->setToolTip(QStringLiteral("Insert new column"));
    insert_->setAutoDefault(false);
    h->addWidget(insert_);
    v->addLayout(h);
    // The size is written in twips and converted to pixels.
    resize(4095 / platform::kTwipsPerPixel, 2595 / platform::kTwipsPerPixel);
    connect(insert_, &QPushButton::released, this, &ColumnInsertWindow::insertReleased);
}

void ColumnInsertWindow::openFor(int column, const QString& columnName)
{
    column_ = column;
    list_->clear();
    // insertReleased passes the list row as the column code, so row and code must agree: the list
    // has to start at code 0, skip none and stay unsorted.
    for (int code = ARCHIVE; code <= ICONINDEX; ++code)
        list_->addItem(qs(CodeName(code)));
    // Nothing is preselected, so Insert does nothing until the user picks a column.
    list_->setCurrentRow(-1);
    list_->clearSelection();
    // Only the captions change; the Before or After choice carries over from the last use.
    before_->setText(QStringLiteral("Before ") + columnName);
    after_->setText(QStringLiteral("After ") + columnName);
}

void ColumnInsertWindow::insertReleased()
{
    const auto chosen = list_->selectedItems();
    if (chosen.isEmpty())
        return;
    // With reference column 3, Before gives 3 and After gives 4.
    const int position = column_ + (after_->isChecked() ? 1 : 0);
    // If the callback refuses, or none is set, the window stays open with its selection.
    if (insertColumn_ && insertColumn_(position, list_->row(chosen.first())))
        hide();
}

void ColumnInsertWindow::keyPressEvent(QKeyEvent* e)
{
    // Hides directly instead of letting QDialog reject, so no rejected or finished signal is sent.
    if (e->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace catalyx
