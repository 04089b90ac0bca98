// Help for tests that drive a patience window offscreen.
//
// CardTableFixture gives the test scripted dialogs (which can also call back
// when a message comes, so a test can look at the window at that moment) and
// a private folder holding the card pictures and backgrounds drawn at build
// time, as the program folder would. The test target defines
// PATIENCE_ART_DIR, where those pictures are drawn.
#pragma once

#include "platform/dialogs.h"
#include "platform/pace.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>

#ifndef PATIENCE_ART_DIR
#error "the test target defines PATIENCE_ART_DIR, the folder of the drawn card pictures"
#endif

namespace testsupport {

// A temporary folder holding a copy of the drawn card pictures.
class CardArtFolder {
public:
    // `scoreFileName`: the program's top-ten file, for scoreFile().
    explicit CardArtFolder(QString scoreFileName = {}) : scoreFileName_(std::move(scoreFileName))
    {
        const QDir art(QStringLiteral(PATIENCE_ART_DIR));
        for (const QString& f : art.entryList(QDir::Files))
            QFile::copy(art.filePath(f), dir_.filePath(f));
    }
    QString path() const { return dir_.path(); }
    QString file(const QString& name) const { return dir_.filePath(name); }
    std::string scoreFile() const { return file(scoreFileName_).toStdString(); }

private:
    QTemporaryDir dir_;
    QString scoreFileName_;
};

// Scripted answers that also let a test look at the window when a message comes.
class WatchingDialogs : public platform::ScriptedDialogs {
public:
    std::function<void(const QString&)> onMessage;
    platform::MsgResult message(const platform::MessageRequest& request, QWidget* parent = nullptr) override
    {
        if (onMessage)
            onMessage(request.text);
        return ScriptedDialogs::message(request, parent);
    }
};

struct CardTableFixture {
    explicit CardTableFixture(QString scoreFileName = {}) : folder(std::move(scoreFileName)) {}
    WatchingDialogs dialogs;
    platform::ScopedDialogs scoped{dialogs};
    CardArtFolder folder;
};

// Drags `card` so that its top-left corner lands `offset` pixels inside
// `onto`, held at `grab` pixels inside it: a press, a move and a release.
inline void dragOnto(QWidget* card, const QWidget* onto, QPoint offset, QPoint grab,
                     Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(card, button, {}, grab);
    const QPoint pointer = onto->pos() + offset + grab; // in the table
    QTest::mouseMove(card, pointer - card->pos());
    QTest::mouseRelease(card, button, {}, grab);
}

// A clock that moves only when the test advances it, installed for the
// test's life: glides and pauses then follow `clock`, not the machine.
struct ManualTime {
    ManualTime() { platform::setClock(&clock); }
    ~ManualTime() { platform::setClock(nullptr); }
    ManualTime(const ManualTime&) = delete;
    ManualTime& operator=(const ManualTime&) = delete;
    platform::ManualClock clock;
};

// Runs `command` (a glide, a pause or a move that glides) and calls
// `onPass` with 1, 2, ... on every pass of the event loop meanwhile.
inline void eachPass(const std::function<void(int pass)>& onPass, const std::function<void()>& command)
{
    QTimer timer;
    timer.setInterval(0);
    int pass = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] { onPass(++pass); });
    timer.start();
    command();
    timer.stop();
}

// Runs `command`, which returns only once the window closes (an auto solve
// waiting in its pause), and closes `window` as soon as `ready` holds.
inline void closeDuring(QWidget* window, const std::function<bool()>& ready, const std::function<void()>& command)
{
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (ready())
            window->close();
    });
    timer.start();
    command();
    timer.stop();
}

// Runs `command`, which opens a modal window; returns that window's caption
// and closes it with Escape.
inline QString modalTitleDuring(const std::function<void()>& command)
{
    QString title;
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            title = modal->windowTitle();
            QTest::keyClick(modal, Qt::Key_Escape);
        }
    });
    command();
    return title;
}

} // namespace testsupport
