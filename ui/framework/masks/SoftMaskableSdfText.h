#pragma once
// Placed beside a distance-field text component, it adds a SoftMaskable to
// each sub-mesh object that component makes for fallback fonts and inline
// sprites. There is no distance-field text component here, so it finds
// nothing to follow and does nothing; it exists so authored objects that
// carry it load.
#include <memory>

#include "engine/ui/UIBehaviour.h"

namespace Corvane::UI {

class SoftMaskableSdfText : public Engine::UIBehaviour {
public:
    std::unique_ptr<Engine::Component> CloneComponent() const override {
        auto copy = std::make_unique<SoftMaskableSdfText>();
        copy->SetEnabled(enabled());
        return copy;
    }
};

}  // namespace Corvane::UI
