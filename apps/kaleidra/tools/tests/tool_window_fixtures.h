// What the tool windows' offscreen tests share: a click as the user makes
// it, acting once a modal window's loop runs, and scripted stand-ins for the
// colour picker and the picture browser the main window hands out.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "apps/kaleidra/host/main_host.h"
#include "apps/kaleidra/host/tool_windows.h"

namespace kaleidra::testing {

// A press and release of `button` at `at` in `w`, by default its middle.
inline void release(QWidget* w, Qt::MouseButton button = Qt::LeftButton, QPoint at = {-1, -1})
{
    if (at == QPoint(-1, -1))
        at = w->rect().center();
    QTest::mousePress(w, button, {}, at);
    QTest::mouseRelease(w, button, {}, at);
}

// Runs `act` as soon as the modal window's loop runs.
inline void whenShown(std::function<void()> act)
{
    QTimer::singleShot(0, std::move(act));
}

// The same; a window of type W that `act` leaves open (a refused Apply or
// Cancel) fails the test and is closed, so the test never hangs.
template <class W>
void whenShownClosing(std::function<void()> act)
{
    QTimer::singleShot(0, [act = std::move(act)] {
        act();
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<W*>(top); window && window->isVisible()) {
                ADD_FAILURE() << "the window is still open";
                window->done(0);
            }
    });
}

// The colour picker: keeps the tag and caption it was given and answers
// `answer` (none: Cancel). When `modal` is set it is a real modal window that takes the
// focus while it is up.
class ScriptedPicker : public ColourPickerWindow {
public:
    std::optional<std::string> answer;
    std::string tagIn, captionIn;
    int shows = 0;
    bool modal = false;
    void SetTag(const std::string& tag) override { tagIn = tag; }
    void SetCaption(const std::string& caption) override { captionIn = caption; }
    void ShowModal() override
    {
        ++shows;
        if (modal) {
            QDialog d;
            QTimer::singleShot(0, &d, &QDialog::accept);
            d.exec();
        }
    }
    std::string Tag() const override { return answer.value_or(std::string()); }
    ToolResult Result() const override { return answer ? ToolResult::Applied : ToolResult::Cancelled; }
};

// The picture browser: hands the scripted choice over as the loader would
// have made it.
class ScriptedBrowser : public PictureBrowser {
public:
    MainHost* host = nullptr;
    std::string path;      // the choice; empty: Cancel
    QImage picture;        // what the loader made of it (null: it failed)
    int shows = 0;
    void ShowModal() override
    {
        ++shows;
        tag = path;
        if (!path.empty())
            host->SetClipboardPicture(picture);
    }
    std::string Tag() const override { return tag; }
    void LoadChosenPicture(const std::string& p) override { tag = p; }
    std::string tag;
};

} // namespace kaleidra::testing
