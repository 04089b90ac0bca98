/*
 * Builds a fixed-size dialog over the session's criteria and treats its inputs in two ways. Radio
 * buttons and tick boxes go into session_.listing.Other through writeChoices whenever one toggles,
 * while the three text boxes are read in set, which hands them to files::SetOtherFilter. clear
 * puts the widgets back to their starting state, and resetAll also resets the stored criteria. The
 * session is held by reference, so it must outlive the window.
 */
#include "apps/viewer/mainlib/OtherFilterForm.h"

#include "apps/viewer/mainlib/form_places.h"
#include "files/session.h"
#include "platform/dialogs.h"
#include "platform/qt_text.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace viewer {

// The connects come after the starting setChecked calls, so building the window runs no
// writeChoices and leaves the session's criteria as they were.
OtherFilterForm::OtherFilterForm(files::Session& session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      session_(session)
{
    setWindowTitle("Other Filter");
    setFixedSize(3585 / 15, 5040 / 15);

    nameFrame_ = place(new QGroupBox("File name", this), tw(60, 0, 3465, 1185));
    nameHint_ = place(new QLabel("Enter criteria separated by ; You can enter search patterns like: s*.dll;?b.c*;*.txt", nameFrame_),
                   tw(120, 165, 3225, 630));
    nameHint_->setAlignment(Qt::AlignCenter);
    nameHint_->setWordWrap(true);
    namePatterns_ = place(new QLineEdit("*", nameFrame_), tw(210, 810, 2895, 315));

    lengthFrame_ = place(new QGroupBox("File name length", this), tw(60, 1260, 3465, 1155));
    lengthLess_ = place(new QRadioButton("Less than", lengthFrame_), tw(180, 240, 1400, 270));
    lengthEqual_ = place(new QRadioButton("Equal", lengthFrame_), tw(180, 510, 1400, 270));
    lengthGreater_ = place(new QRadioButton("Greater than", lengthFrame_), tw(180, 780, 1400, 270));
    // Radio buttons exclude each other within one parent, so the length and size choices stay
    // independent as long as each trio sits in its own frame.
    lengthEqual_->setChecked(true);
    lengthBox_ = place(new QLineEdit(lengthFrame_), tw(1680, 540, 1425, 285));

    sizeFrame_ = place(new QGroupBox("File size (bytes)", this), tw(60, 2460, 3465, 1185));
    sizeLess_ = place(new QRadioButton("Less than", sizeFrame_), tw(180, 270, 1400, 270));
    sizeEqual_ = place(new QRadioButton("Equal", sizeFrame_), tw(180, 540, 1400, 270));
    sizeGreater_ = place(new QRadioButton("Greater than", sizeFrame_), tw(180, 840, 1400, 270));
    sizeEqual_->setChecked(true);
    sizeBox_ = place(new QLineEdit(sizeFrame_), tw(1680, 570, 1425, 285));

    attributesFrame_ = place(new QGroupBox("File attributes", this), tw(60, 3690, 3480, 930));
    const char* const names[4] = {"Hidden", "Normal", "ReadOnly", "System"};
    const int lefts[4] = {180, 180, 1680, 1680}, tops[4] = {270, 570, 270, 570};
    // writeChoices copies box i to AttributeBoxes[i], so the order Hidden, Normal, ReadOnly,
    // System fixes what each index means.
    for (std::size_t i = 0; i < 4; ++i)
        attributes_[i] = place(new QCheckBox(names[i], attributesFrame_), tw(lefts[i], tops[i], 1400, 270));
    attributes_[1]->setEnabled(false);

    setButton_ = place(new QPushButton("Set", this), tw(60, 4680, 1000, 300));
    clearButton_ = place(new QPushButton("Clear", this), tw(1290, 4680, 1000, 300));
    exitButton_ = place(new QPushButton("Exit", this), tw(2520, 4680, 1000, 300));
    // Push buttons in a dialog are auto-default, so Enter in a text box would otherwise click one
    // of them.
    for (QPushButton* b : {setButton_, clearButton_, exitButton_})
        b->setAutoDefault(false);

    connect(setButton_, &QPushButton::clicked, this, &OtherFilterForm::set);
    connect(clearButton_, &QPushButton::clicked, this, &OtherFilterForm::clear);
    connect(exitButton_, &QPushButton::clicked, this, &QWidget::hide);
    // Moving from one radio button to another toggles both, so writeChoices runs twice; this does
    // no harm, as it rereads all the choices each time.
    for (QRadioButton* r : {lengthLess_, lengthEqual_, lengthGreater_, sizeLess_, sizeEqual_, sizeGreater_})
        connect(r, &QRadioButton::toggled, this, [this] { writeChoices(); });
    for (QCheckBox* c : attributes_)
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
    c.NameCompare = lengthLess_->isChecked() ? files::Compare::Less
                    : lengthGreater_->isChecked() ? files::Compare::Greater
                                           : files::Compare::Equal;
    c.SizeCompare = sizeLess_->isChecked() ? files::Compare::Less
                    : sizeGreater_->isChecked() ? files::Compare::Greater
                                           : files::Compare::Equal;
    for (std::size_t i = 0; i < 4; ++i)
        c.AttributeBoxes[i] = attributes_[i]->isChecked();
}

void OtherFilterForm::set()
{
    files::OtherFilterBoxes boxes;
    boxes.names = platform::ss(namePatterns_->text());
    boxes.length = platform::ss(lengthBox_->text());
    boxes.size = platform::ss(sizeBox_->text());
    // Runs before the copies below, so the comparisons and ticks handed over come from the
    // criteria and match the widgets.
    writeChoices();
    const files::OtherFilterCriteria& now = session_.listing.Other;
    boxes.nameCompare = now.NameCompare;
    boxes.sizeCompare = now.SizeCompare;
    boxes.attributes = now.AttributeBoxes;
    const files::OtherSetResult r = files::SetOtherFilter(session_.listing.Other, session_.state, boxes);
    if (!r.ok)
        platform::msgBox(platform::qs(r.message), platform::MsgButtons::Ok, "Lookwise",
                         platform::MsgIcon::None, 1, this);
}

void OtherFilterForm::clear()
{
    namePatterns_->setText("*");
    lengthBox_->clear();
    sizeBox_->clear();
    for (QCheckBox* c : attributes_)
        c->setChecked(false);
    lengthEqual_->setChecked(true);
    sizeEqual_->setChecked(true);
    session_.state.FilterTab[6].Extensions.assign(1, '*'); // assign: GCC 12 warns wrongly on = "*" here
    // toggled fires on a change alone, so with the widgets already at their defaults nothing above
    // has written the criteria; this call does it in any case.
    writeChoices();
}

void OtherFilterForm::resetAll()
{
    // The reset works on the same criteria object the widgets write to. writeChoices comes last so
    // that the comparisons and ticks match the widgets, whatever the reset left there.
    clear();
    files::ResetOtherFilter(session_.listing.Other);
    writeChoices();
}

} // namespace viewer
