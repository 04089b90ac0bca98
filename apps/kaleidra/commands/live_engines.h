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

    void Run(const CommandRequest& request) override;

private:
    void run(const ActionOptionsRequest& request);
    void run(const FilterActionRequest& request);
    void run(const PictureOperationRequest& request);
    void run(const OutsideRequest& request);
    void run(const ProcedureRequest& request);
    void run(const MainFilterRequest& request);
    void run(const KernelRequest& request);
    void run(const PictureFilterRequest& request);
    void run(const ReadColoursRequest& request);
    void run(const KillEdgeRequest& request);
    void run(const ToolRequest& request);
    void run(const ImageRequest& request);
    void run(const SoftenRequest& request);

    MainHost& host_;
    std::unique_ptr<ImageCommands> image_; // keeps the one colour depth engine
};

} // namespace kaleidra
