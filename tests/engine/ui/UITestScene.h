#pragma once
// A running application with a screen-space canvas of a known screen size,
// and helpers to make canvas objects under it.
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace UITest {

inline Engine::RectTransform* Rt(Engine::GameObject* go) {
    return static_cast<Engine::RectTransform*>(go->transform());
}

// An object with a rect transform: anchored at its parent's lower-left
// corner with the given position and size (pivot at its lower-left corner).
inline Engine::GameObject* MakeRect(const std::string& name, Engine::Transform* parent, Engine::Rect r) {
    Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
    Rt(go)->SetAnchorsAndOffsets({0, 0}, {0, 0}, r.position(), r.size(), {0, 0});
    return go;
}

class UIScene : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetNativeFacts(800, 600, 0.0f, {0, 0, 800, 600});
        canvasObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
    }

    void TearDown() override { Engine::Screen::Reset(); }

    Engine::Transform* root() const { return canvasObject->transform(); }
    // Runs frames of 1/60 s.
    void Frames(int n = 1) { app.RunFrames(n, 1.0 / 60.0); }

    Engine::Application app;
    Engine::GameObject* canvasObject = nullptr;
    Engine::Canvas* canvas = nullptr;
};

}  // namespace UITest
