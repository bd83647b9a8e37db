#pragma once
// A picture of the credits list; the list sets its sprite per entry.
#include "engine/runtime/Ref.h"
#include "engine/ui/Image.h"
#include "ui/framework/grids/ScrollGridObject.h"

namespace Vitrel::UI {

class CreditsItemImage : public Engine::Cloneable<CreditsItemImage, Corvane::UI::ScrollGridObject> {
public:
    // Authored.
    Engine::Ref<Engine::UI::Image> m_image;

    void Populate(std::shared_ptr<Engine::Sprite> sprite);
};

}  // namespace Vitrel::UI
