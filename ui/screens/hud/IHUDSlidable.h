#pragma once
// A world-space HUD panel that slides on at level start and off at level
// end: the HUD restarts "SlideOn" or "SlideOff" on the panel's slide layer
// of each of its animators.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/runtime/Ref.h"

namespace Vitrel::UI {

class IHUDSlidable {
public:
    virtual ~IHUDSlidable() = default;
    virtual int AnimSlideLayer() const = 0;
    virtual const std::vector<Engine::Ref<Engine::Animator>>& Animators() const = 0;
};

}  // namespace Vitrel::UI
