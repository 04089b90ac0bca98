#include "apps/viewer/mainlib/OtherFilterForm.h"

#include "apps/viewer/mainlib/form_places.h"
#include "files/session.h"
#include "platform/dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace viewer {

OtherFilterForm::OtherFilterForm(files::Session& session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      session_(session)
{
    setWindowTitle("Other Filter");
    setFixedSize(3585 / 15, 5040 / 15);

    nameFrame = place(new QGroupBox("File name", this), tw(60, 0, 3465, 1185));
    nameHint = place(new QLabel("Enter criteria separated by ; You can enter search patterns like: s*.dll;?b.c*;*.txt", nameFrame),
                   tw(120, 165, 3225, 630));
    nameHint->setAlignment(Qt::AlignCenter);
    nameHint->setWordWrap(true);
    namePatterns = place(new QLineEdit("*", nameFrame), tw(210, 810, 2895, 315));

    lengthFrame = place(new QGroupBox("File name length", this), tw(60, 1260, 3465, 1155));
    lengthLess = place(new QRadioButton("Less than", lengthFrame), tw(180, 240, 1400, 270));
    lengthEqual = place(new QRadioButton("Equal", lengthFrame), tw(180, 510, 1400, 270));
    lengthGreater = place(new QRadioButton("Greater than", lengthFrame), tw(180, 780, 1400, 270));
    lengthEqual->setChecked(true);
    lengthBox = place(new QLineEdit(lengthFrame), tw(1680, 540, 1425, 285));

    sizeFrame = place(new QGroupBox("File size (bytes)", this), tw(60, 2460, 3465, 1185));
    sizeLess = place(new QRadioButton("Less than", sizeFrame), tw(180, 270, 1400, 270));
    sizeEqual = place(new QRadioButton("Equal", sizeFrame), tw(180, 540, 1400, 270));
    sizeGreater = place(new QRadioButton("Greater than", sizeFrame), tw(180, 840, 1400, 270));
    sizeEqual->setChecked(true);
    sizeBox = place(new QLineEdit(sizeFrame), tw(1680, 570, 1425, 285));

    attributesFrame = place(new QGroupBox("File attributes", this), tw(60, 3690, 3480, 930));
    const char* const names[4] = {"Hidden", "Normal", "ReadOnly", "System"};
    const int lefts[4] = {180, 180, 1680, 1680}, tops[4] = {270, 570, 270, 570};
    for (std::size_t i = 0; i < 4; ++i)
        status[i] = place(new QCheckBox(names[i], attributesFrame), tw(lefts[i], tops[i], 1400, 270));
    status[1]->setEnabled(false);

    SetOtherFilter = place(new QPushButton("Set", this), tw(60, 4680, 1000, 300));
    clearButton = place(new QPushButton("Clear", this), tw(1290, 4680, 1000, 300));
    exitButton = place(new QPushButton("Exit", this), tw(2520, 4680, 1000, 300));
    for (QPushButton* b : {SetOtherFilter, clearButton, exitButton})
        b->setAutoDefault(false);

    connect(SetOtherFilter, &QPushButton::clicked, this, &OtherFilterForm::set);
    connect(clearButton, &QPushButton::clicked, this, &OtherFilterForm::clear);
    connect(exitButton, &QPushButton::clicked, this, &QWidget::hide);
    for (QRadioButton* r : {lengthLess, lengthEqual, lengthGreater, sizeLess, sizeEqual, sizeGreater})
        connect(r, &QRadioButton::toggled, this, [this] { writeChoices(); });
    for (QCheckBox* c : status)
        connect(c, &QCheckBox::toggled, this, [this] { writeChoices(); });
}

int OtherFilterForm::showModal()
{
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    return exec();
}

void OtherFilterForm::writeChoices()
{
    files::OtherFilterCriteria& c = session_.listing.Other;
    c.NameCompare = lengthLess->isChecked() ? files::Compare::Less
                    : lengthGreater->isChecked() ? files::Compare::Greater
                                           : files::Compare::Equal;
    c.SizeCompare = sizeLess->isChecked() ? files::Compare::Less
                    : sizeGreater->isChecked() ? files::Compare::Greater
                                           : files::Compare::Equal;
    for (std::size_t i = 0; i < 4; ++i)
        c.AttributeBoxes[i] = status[i]->isChecked();
}

void OtherFilterForm::set()
{
    files::OtherFilterBoxes boxes;
    boxes.names = namePatterns->text().toStdString();
    boxes.length = lengthBox->text().toStdString();
    boxes.size = sizeBox->text().toStdString();
    writeChoices();
    const files::OtherFilterCriteria& now = session_.listing.Other;
    boxes.nameCompare = now.NameCompare;
    boxes.sizeCompare = now.SizeCompare;
    boxes.attributes = now.AttributeBoxes;
    const files::OtherSetResult r = files::SetOtherFilter(session_.listing.Other, session_.state, boxes);
    if (!r.ok)
        platform::msgBox(QString::fromStdString(r.message), platform::MsgButtons::Ok, "Lookwise",
                         platform::MsgIcon::None, 1, this);
}

void OtherFilterForm::clear()
{
    namePatterns->setText("*");
    lengthBox->clear();
    sizeBox->clear();
    for (QCheckBox* c : status)
        c->setChecked(false);
    lengthEqual->setChecked(true);
    sizeEqual->setChecked(true);
    session_.state.FilterTab[6].Extensions.assign(1, '*'); // assign: GCC 12 warns wrongly on = "*" here
    writeChoices();
}

void OtherFilterForm::resetAll()
{
    clear();
    files::ResetOtherFilter(session_.listing.Other);
    writeChoices();
}

} // namespace viewer
