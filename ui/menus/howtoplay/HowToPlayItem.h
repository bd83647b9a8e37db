#pragma once
// One page of the how-to-play carousel: its title, and a picture and a
// description for touch play with optional variants for controller and
// keyboard play.
#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "shell/startup/INativeInputController.h"

namespace Vitrel::UI {

struct HowToPlayItem {
    std::string Title;
    std::shared_ptr<Engine::Sprite> Image;
    std::shared_ptr<Engine::Sprite> ImageController;
    std::string Content;
    std::string ContentController;

    // The picture for `input`: the controller one for a controller or a
    // keyboard when there is one.
    const std::shared_ptr<Engine::Sprite>& ImageFor(ActiveInputType input) const;
    // The description key for `input`: the controller one for a controller
    // or a keyboard when it is authored, else the touch one.
    const std::string& ContentFor(ActiveInputType input) const;
};

}  // namespace Vitrel::UI
