#pragma once
// A running application (no drawing) with a 400 x 300 canvas, and helpers
// to place rect objects, images, soft masks and maskables on it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameContent.h"
#include "engine/render/Material.h"
#include "engine/render/PropertyBag.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/masks/SoftMask.h"
#include "ui/framework/masks/SoftMaskable.h"

namespace MaskTest {

using Corvane::UI::SoftMask;
using Corvane::UI::SoftMaskable;
using Engine::GameObject;
using Engine::RectTransform;

inline RectTransform* Rt(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

// An object with a rect transform placed by its lower-left corner in the
// parent's lower-left-anchored space, pivot as given.
inline GameObject* MakeRect(const std::string& name, Engine::Transform* parent, Engine::Rect r,
                            Engine::Vector2 pivot = {0, 0}) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    const Engine::Vector2 pos{r.x + r.width * pivot.x, r.y + r.height * pivot.y};
    Rt(go)->SetAnchorsAndOffsets({0, 0}, {0, 0}, pos, r.size(), pivot);
    return go;
}

// The floats a material holds for a property (empty when unset).
inline std::vector<float> Floats(const Engine::Material& m, const char* name) {
    const Engine::PropertyEntry* e = m.values().Find(Engine::Shader::PropertyToID(name));
    return e ? e->floats : std::vector<float>{};
}

class MaskScene : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterGameContent(); }
    void SetUp() override {
        Engine::Screen::Reset();
        Engine::Screen::SetNativeFacts(400, 300, 0.0f, {0, 0, 400, 300});
        app = std::make_unique<Engine::Application>();
        canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
    }
    void TearDown() override {
        app.reset();
        Engine::Screen::Reset();
    }

    Engine::Transform* root() const { return canvas->transform(); }
    void Frames(int n = 1) { app->RunFrames(n, 1.0 / 60.0); }

    SoftMask* Mask(const std::string& name, Engine::Transform* parent, Engine::Rect r) {
        return MakeRect(name, parent, r)->AddComponent<SoftMask>();
    }
    // An image with a maskable, drawn with `material` (the default when null).
    Engine::UI::Image* Masked(const std::string& name, Engine::Transform* parent, Engine::Rect r,
                              std::shared_ptr<Engine::Material> material = nullptr) {
        GameObject* go = MakeRect(name, parent, r);
        auto* image = go->AddComponent<Engine::UI::Image>();
        if (material) image->SetMaterial(std::move(material));
        go->AddComponent<SoftMaskable>();
        return image;
    }
    static std::shared_ptr<Engine::Material> Drawn(Engine::Graphic* g) { return g->canvasRenderer()->GetMaterial(0); }

    std::unique_ptr<Engine::Application> app;
    Engine::Canvas* canvas = nullptr;
};

}  // namespace MaskTest
