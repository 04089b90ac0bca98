// The message box that a question recorded by ScriptedDialogs shows outside
// the tests, built and shown offscreen, so that a window test can look at it
// as the user would see it (its title, its width); and Qt's own boxes, shown
// for real, tried with Escape and their close button before being answered.
#pragma once

#include "platform/dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <memory>
#include <vector>

namespace testsupport {

inline std::unique_ptr<QMessageBox> shownMessageBox(const platform::ScriptedDialogs::Asked& asked)
{
    platform::MessageRequest request;
    request.text = asked.text;
    request.title = asked.title;
    request.buttons = asked.buttons;
    request.icon = asked.icon;
    request.defaultButton = asked.defaultButton;
    auto box = platform::makeMessageBox(request);
    box->show();
    return box;
}

// While it lives, the program's questions are Qt's own message boxes. Each
// box, once open, gets Escape and then a close request (its title bar's close
// button); whether it was still open after both is recorded with its text,
// and it is then answered by clicking `answer` where it has that button.
class EscapeThenAnswer {
public:
    explicit EscapeThenAnswer(QMessageBox::StandardButton answer) : previous_(&platform::dialogs())
    {
        platform::setDialogs(nullptr);
        QObject::connect(&timer_, &QTimer::timeout, [this, answer] {
            QPointer<QMessageBox> box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || box == handled_ || !box->isVisible())
                return;
            handled_ = box;
            texts.push_back(box->text());
            QTest::keyClick(box, Qt::Key_Escape);
            if (box)
                box->close();
            QApplication::processEvents();
            stayedOpen.push_back(box && box->isVisible());
            if (box && box->isVisible() && box->button(answer))
                box->button(answer)->click();
        });
        timer_.start(10);
    }
    ~EscapeThenAnswer() { platform::setDialogs(previous_); }
    EscapeThenAnswer(const EscapeThenAnswer&) = delete;
    EscapeThenAnswer& operator=(const EscapeThenAnswer&) = delete;

    QStringList texts;
    std::vector<bool> stayedOpen;

private:
    platform::Dialogs* previous_;
    QTimer timer_;
    QPointer<QMessageBox> handled_;
};

} // namespace testsupport
