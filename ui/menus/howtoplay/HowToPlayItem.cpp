/*
 * Both pickers share one flag test and return references into the item, so a result is valid only
 * as long as the item lives.
 */
#include "ui/menus/howtoplay/HowToPlayItem.h"

namespace Vitrel::UI {

namespace {

bool ControllerOrKeyboard(ActiveInputType input) {
    return HasFlag(input, ActiveInputType::Controller) || HasFlag(input, ActiveInputType::Keyboard);
}

}  // namespace

const std::shared_ptr<Engine::Sprite>& HowToPlayItem::ImageFor(ActiveInputType input) const {
    // Image is returned even when it is null.
    return ControllerOrKeyboard(input) && ImageController ? ImageController : Image;
}

const std::string& HowToPlayItem::ContentFor(ActiveInputType input) const {
    return ControllerOrKeyboard(input) && !ContentController.empty() ? ContentController : Content;
}

}  // namespace Vitrel::UI
