// A view window over a fake main window for the viewer's benchmarks: its
// questions answered by a script, its temporary folder inside `dir`, shown
// at 900 x 640.
#pragma once

#include "apps/viewer/view/ViewWindow.h"
#include "apps/viewer/view/tests/fake_services.h"
#include "bench/viewer/silent_sound.h"
#include "files/ViewerState.h"
#include "files/session.h"
#include "files/view_kinds.h"
#include "platform/dialogs.h"

#include <QApplication>
#include <QTemporaryDir>

#include <memory>

namespace benchsupport {

struct BenchViewWindow {
    platform::ScriptedDialogs dialogs;
    platform::ScopedDialogs scoped{dialogs};
    files::Session session;
    viewer::FakeServices services;
    std::unique_ptr<viewer::ViewWindow> window;

    explicit BenchViewWindow(const QTemporaryDir& dir)
    {
        files::setDefaultFilterTabs(session.state);
        session.state.Options.TempFolder = dir.path().toStdString() + "/tmp/";
        window = std::make_unique<viewer::ViewWindow>(session, services, std::make_unique<SilentSound>());
        window->resize(900, 640);
        window->show();
        QApplication::processEvents();
    }
};

} // namespace benchsupport
