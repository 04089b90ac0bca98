// The program's CommandEngines: every hand-off of a menu command goes to the
// real engine on the host (the dispatch of host/, the pixel effects on the
// host's frame, the main window's colour filters, the kernel filters, the
// picture object, the tool windows' openers and the Image commands).
#pragma once

#include <memory>

#include "apps/kaleidra/commands/menu_rows.h"

namespace kaleidra {

class ImageCommands;
class MainHost;

class LiveCommandEngines final : public CommandEngines {
public:
    explicit LiveCommandEngines(MainHost& host);
    ~LiveCommandEngines() override;
    LiveCommandEngines(const LiveCommandEngines&) = delete;
    LiveCommandEngines& operator=(const LiveCommandEngines&) = delete;

    void ShowActionOptions(const std::string& title, int number, int maximum, int minimum,
                           FilterAction fade) override;
    void RunFilterAction(int operation) override;
    void RunPictureOperation(int operation) override;
    void RunOutsideEffect(const std::string& title, int number, int minimum, int maximum, int start) override;
    void RunProcedure(Op procedure, int x1, int y1, int x2, int y2, int mode) override;
    void RunMainFilter(Op filter, std::int32_t first, std::int32_t second) override;
    void RunKernelFilter(int code, const std::string& title, double count) override;
    void ApplyPictureFilter(int type, int size, int power, int deviation) override;
    void BeginEffect() override;
    void KillColEdge(effects::KillEdge edge, int x1, int y1, int x2, int y2) override;
    void RunTool(Op tool, int index) override;
    void RunImageCommand(Op command, int index) override;
    void SoftenWithFilterSettings() override;

private:
    MainHost& host_;
    std::unique_ptr<ImageCommands> image_; // keeps the one colour depth engine
};

} // namespace kaleidra
