#include "apps/viewer/main/window_talk.h"

#include "files/talk.h"
#include "platform/qt_text.h"

#include <QCursor>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>

namespace viewer {

namespace {

std::function<void(QMenu*)>& menuRunner()
{
    static std::function<void(QMenu*)> run = [](QMenu* m) { m->exec(QCursor::pos()); };
    return run;
}

std::function<void(QDialog*)>& modalRunner()
{
    static std::function<void(QDialog*)> run = [](QDialog* d) { d->exec(); };
    return run;
}

} // namespace

WindowTalk::WindowTalk(QWidget* window)
    : bar_(new QStatusBar(window)), pathPanel_(new QLabel(bar_)), sizePanel_(new QLabel(bar_))
{
    bar_->setSizeGripEnabled(false);
    bar_->addWidget(pathPanel_, 3);
    bar_->addWidget(sizePanel_, 1);
}

void WindowTalk::setMenuRunner(std::function<void(QMenu*)> run)
{
    menuRunner() = run ? std::move(run) : [](QMenu* m) { m->exec(QCursor::pos()); };
}

void WindowTalk::setModalRunner(std::function<void(QDialog*)> run)
{
    modalRunner() = run ? std::move(run) : [](QDialog* d) { d->exec(); };
}

void WindowTalk::runMenu(QMenu* menu) { menuRunner()(menu); }
void WindowTalk::runModal(QDialog* dialog) { modalRunner()(dialog); }

void WindowTalk::tell(const std::string& text, const std::string& title)
{
    messages_.push_back(text);
    files::tell(text, title.empty() ? kTitle : title);
}

bool WindowTalk::askYes(const std::string& text, const std::string& title)
{
    messages_.push_back(text);
    files::Question q{text, title.empty() ? kTitle : title, files::Buttons::YesNo, files::Icon::Question, 2};
    return files::talk().ask(q) == files::Answer::Yes;
}

QLabel* WindowTalk::panel(int number) const { return number == 1 ? pathPanel_ : sizePanel_; }

std::string WindowTalk::status(int number) const { return platform::ss(panel(number)->text()); }

void WindowTalk::setStatus(int number, const std::string& text)
{
    QLabel* label = panel(number);
    if (platform::ss(label->text()) != text)
        label->setText(platform::qs(text));
}

} // namespace viewer
