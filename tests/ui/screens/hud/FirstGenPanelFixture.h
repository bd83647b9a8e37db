#pragma once
// A built world (the recording HUD in the template's place) and the pieces
// a world-space HUD panel is authored from: a panel object whose first
// child is its content, digit counters on real renderers, and animators
// whose layers hold one-second states named as the panels play them.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "tests/gameplay/levels/WorldFlowFixture.h"
#include "ui/menus/widgets/PointCounterMesh.h"

namespace Vitrel::UI::Test {

class FirstGenPanels : public WorldFlowTest::WorldFlow {
public:
    // An object under `parent`.
    static Engine::GameObject* Child(const std::string& name, Engine::GameObject* parent) {
        return Engine::GameObject::Create(name, parent ? parent->transform() : nullptr);
    }
    // A panel object with its content child; the panel component goes on
    // the returned object.
    Engine::GameObject* Panel(const std::string& name) {
        Engine::GameObject* panel = Child(name, nullptr);
        Child("Content", panel);
        m_panels.push_back(panel);
        return panel;
    }
    // Panels are destroyed while the world they are bound to still lives,
    // as the HUD unbinds them before the world goes.
    void DestroyPanels() {
        for (auto& panel : m_panels)
            if (panel) Engine::Object::DestroyImmediate(panel.get());
        m_panels.clear();
    }
    void TearDown() override { DestroyPanels(); }
    static Engine::GameObject* Content(Engine::GameObject* panel) { return panel->transform()->GetChild(0)->gameObject(); }

    // A counter of `digits` elements (and a separator per three) under `parent`.
    static PointCounterMesh* Counter(Engine::GameObject* parent, int digits) {
        Engine::GameObject* holder = Child("Counter", parent);
        holder->SetActive(false);
        auto* counter = holder->AddComponent<PointCounterMesh>();
        counter->m_letterMaterial = std::make_shared<Engine::Material>(
            Engine::Shader::Find(Engine::BuiltinShaders::kUnlitTexture));
        for (int i = 0; i < digits; ++i)
            counter->m_letterImages.push_back(Child("Digit", holder)->AddComponent<Engine::MeshRenderer>());
        for (int k = 0; k < (digits - 1) / 3; ++k) {
            Engine::GameObject* comma = Child("Comma", holder);
            comma->AddComponent<Engine::MeshRenderer>();
            counter->m_letterCommas.push_back(comma->transform());
        }
        holder->SetActive(true);
        return counter;
    }

    // An animator on `object` with one layer per entry, each holding its
    // named states (the first is the layer's default) of one second each.
    static Engine::Animator* Animator(Engine::GameObject* object, const std::vector<std::vector<std::string>>& layers) {
        auto controller = std::make_shared<Engine::AnimatorController>();
        int index = 0;
        for (const auto& names : layers) {
            Engine::AnimatorControllerLayer layer;
            layer.name = "Layer" + std::to_string(index++);
            for (const auto& name : names) {
                auto clip = std::make_shared<Engine::AnimationClip>(name);
                clip->SetLength(1.0f);
                Engine::AnimatorState state;
                state.name = name;
                state.motion = clip;
                layer.states.push_back(state);
            }
            controller->layers.push_back(layer);
        }
        auto* animator = object->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        return animator;
    }
    static bool InState(const Engine::Animator* animator, int layer, const std::string& state) {
        return animator->GetCurrentAnimatorStateInfo(layer).IsName(state);
    }
    static float TimeIn(const Engine::Animator* animator, int layer) {
        return animator->GetCurrentAnimatorStateInfo(layer).normalizedTime;
    }
    // A fill renderer with its authored material.
    static Engine::Renderer* FillRenderer(Engine::GameObject* parent) {
        auto* renderer = Child("Fill", parent)->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterial(
            std::make_shared<Engine::Material>(Engine::Shader::Find(Engine::BuiltinShaders::kUnlitColor)));
        return renderer;
    }
    static float Fill(Engine::Renderer* renderer) {
        return renderer->sharedMaterial() ? renderer->sharedMaterial()->GetFloat("progress") : -1.0f;
    }
    void Seconds(double seconds) { app.RunFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }

private:
    std::vector<Engine::Ref<Engine::GameObject>> m_panels;
};

}  // namespace Vitrel::UI::Test
