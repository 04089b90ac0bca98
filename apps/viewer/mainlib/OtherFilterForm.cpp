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

    Frame1 = place(new QGroupBox("File name", this), tw(60, 0, 3465, 1185));
    Label1 = place(new QLabel("Enter criteria separated by ; You can enter search patterns like: s*.dll;?b.c*;*.txt", Frame1),
                   tw(120, 165, 3225, 630));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Text1 = place(new QLineEdit("*", Frame1), tw(210, 810, 2895, 315));

    Frame2 = place(new QGroupBox("File name length", this), tw(60, 1260, 3465, 1155));
    Option1 = place(new QRadioButton("Less than", Frame2), tw(180, 240, 1400, 270));
    Option2 = place(new QRadioButton("Equal", Frame2), tw(180, 510, 1400, 270));
    Option3 = place(new QRadioButton("Greater than", Frame2), tw(180, 780, 1400, 270));
    Option2->setChecked(true);
    Text2 = place(new QLineEdit(Frame2), tw(1680, 540, 1425, 285));

    Frame3 = place(new QGroupBox("File size (bytes)", this), tw(60, 2460, 3465, 1185));
    Option4 = place(new QRadioButton("Less than", Frame3), tw(180, 270, 1400, 270));
    Option5 = place(new QRadioButton("Equal", Frame3), tw(180, 540, 1400, 270));
    Option6 = place(new QRadioButton("Greater than", Frame3), tw(180, 840, 1400, 270));
    Option5->setChecked(true);
    Text3 = place(new QLineEdit(Frame3), tw(1680, 570, 1425, 285));

    Frame4 = place(new QGroupBox("File attributes", this), tw(60, 3690, 3480, 930));
    const char* const names[4] = {"Hidden", "Normal", "ReadOnly", "System"};
    const int lefts[4] = {180, 180, 1680, 1680}, tops[4] = {270, 570, 270, 570};
    for (std::size_t i = 0; i < 4; ++i)
        status[i] = place(new QCheckBox(names[i], Frame4), tw(lefts[i], tops[i], 1400, 270));
    status[1]->setEnabled(false);

    SetOtherFilter = place(new QPushButton("Set", this), tw(60, 4680, 1000, 300));
    Command2 = place(new QPushButton("Clear", this), tw(1290, 4680, 1000, 300));
    Command1 = place(new QPushButton("Exit", this), tw(2520, 4680, 1000, 300));
    for (QPushButton* b : {SetOtherFilter, Command2, Command1})
        b->setAutoDefault(false);

    connect(SetOtherFilter, &QPushButton::clicked, this, &OtherFilterForm::set);
    connect(Command2, &QPushButton::clicked, this, &OtherFilterForm::clear);
    connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
    for (QRadioButton* r : {Option1, Option2, Option3, Option4, Option5, Option6})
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
    c.NameCompare = Option1->isChecked() ? files::Compare::Less
                    : Option3->isChecked() ? files::Compare::Greater
                                           : files::Compare::Equal;
    c.SizeCompare = Option4->isChecked() ? files::Compare::Less
                    : Option6->isChecked() ? files::Compare::Greater
                                           : files::Compare::Equal;
    for (std::size_t i = 0; i < 4; ++i)
        c.AttributeBoxes[i] = status[i]->isChecked();
}

void OtherFilterForm::set()
{
    files::OtherFilterBoxes boxes;
    boxes.names = Text1->text().toStdString();
    boxes.length = Text2->text().toStdString();
    boxes.size = Text3->text().toStdString();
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
    Text1->setText("*");
    Text2->clear();
    Text3->clear();
    for (QCheckBox* c : status)
        c->setChecked(false);
    Option2->setChecked(true);
    Option5->setChecked(true);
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
