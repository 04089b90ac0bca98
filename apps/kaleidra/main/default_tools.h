// The picture browser the program uses until its own browser window is
// built: the platform's open dialog, then the loader by extension. It hands
// the picture over through the host, as the browser window will.
#pragma once

#include "apps/kaleidra/host/main_host.h"

namespace kaleidra {

class DialogBrowser : public PictureBrowser {
public:
    explicit DialogBrowser(MainHost& host) : host_(host) {}
    void ShowModal() override;
    std::string Tag() const override { return tag_; }
    void LoadChosenPicture(const std::string& path) override;

private:
    MainHost& host_;
    std::string tag_;
};

} // namespace kaleidra
