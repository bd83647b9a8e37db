#pragma once
// A built world with the template's HUD, and elements added to its canvas
// by the test after the canvas is bound (they initialise on waking).
#include <string>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/MeshTextLabel.h"
#include "tests/ui/screens/hud/HUDWorldFixture.h"

namespace Vitrel::UI::Test {

class HUDElements : public HUDWorld {
public:
    // A fresh object under `parent` (the HUD canvas by default).
    Engine::GameObject* Child(const std::string& name, Engine::GameObject* parent = nullptr) {
        Engine::GameObject* under = parent ? parent : Canvas()->gameObject();
        return Engine::GameObject::CreateWith<Engine::RectTransform>(name, under->transform());
    }
    Engine::MeshTextLabel* Text(const std::string& name, Engine::GameObject* parent) {
        return Child(name, parent)->AddComponent<Engine::MeshTextLabel>();
    }
    void Seconds(double seconds) { app.RunFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }
};

}  // namespace Vitrel::UI::Test
