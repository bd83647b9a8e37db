/*
 * Sets up the shared world for the effects tests: content types are registered, then the scene
 * objects are made, then the effects table is loaded. The controller is built only when a test
 * first asks for it and is released before the content is unloaded. Tests spawn through it, pick
 * out the new object and step time by whole frames.
 */
#pragma once
// A headless application with the object pool and the frame hub, the game's
// effect content (effects table, templates, wall backgrounds) loadable from
// content/, a world root and the two cameras, and an effects controller.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "base/Random.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/animation/AnimationContent.h"
#include "engine/content/Resources.h"
#include "engine/particles/ParticlesContent.h"
#include "engine/render/RenderContent.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/data/DataContentTypes.h"
#include "gameplay/entities/EntitiesContentTypes.h"
#include "gameplay/entities/effects/EffectsContentTypes.h"
#include "gameplay/entities/effects/EffectsController.h"
#include "shell/audio/AudioContentTypes.h"
#include "shell/frame/FrameEventsProvider.h"
#include "shell/visuals/TimingContentTypes.h"

namespace EffectsTest {

using namespace Vitrel::Gameplay;
using Engine::GameObject;
using Engine::Vector3;

class EffectsWorld : public ::testing::Test {
public:
    static constexpr const char* kEffectsTable = "Gameplay/Resources/Effects";

    EffectsWorld() {
        // Registration has to come before the load at the end, because the table refers to
        // templates whose component and asset types must be known by then.
        Engine::RegisterRenderContent();
        Engine::RegisterParticlesContent();
        Engine::RegisterAnimationContent();
        Vitrel::Audio::RegisterContentTypes();
        RegisterDataContentTypes();
        RegisterEntitiesContentTypes();
        Vitrel::RegisterTimingContentTypes();
        RegisterEffectsContentTypes();
        // A fixed seed makes random choices, such as the roll of brick explosions, repeat from run
        // to run.
        Base::Random::InitState(42);
        pool = GameObject::Create("ObjectPool")->AddComponent<Corvane::Core::ObjectPoolManager>();
        hub = GameObject::Create("UpdateProvider")->AddComponent<Vitrel::FrameEventsProvider>();
        worldRoot = GameObject::Create("World")->transform();
        gameplayCamera = GameObject::Create("GameplayCamera")->transform();
        gameplayCamera->SetPosition({0, 0, -10});
        worldCamera = GameObject::Create("WorldCamera")->transform();
        worldCamera->SetPosition({100, 50, -300});
        // With both position and rotation unlike the gameplay camera's, a spawn converted between
        // the two frames cannot be mistaken for one that was not.
        worldCamera->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
        // The result is not checked here; a test that needs a clear failure asserts it first.
        resources = Engine::Resources::Load<EffectsResources>(kEffectsTable);
    }
    ~EffectsWorld() override {
        // Members would be destroyed only after this body, so without the reset the controller
        // would outlive the unloaded content.
        controller.reset();
        Engine::Resources::UnloadAll();
    }

    EffectsController& Controller() {
        // Later calls return the same controller, so its warm-up copy is made once per test.
        if (!controller)
            controller = std::make_unique<EffectsController>(worldRoot, hub, resources, gameplayCamera, worldCamera);
        return *controller;
    }

    // The world root's child that `spawn` added (or moved there from the pool).
    template <typename F>
    GameObject* Spawned(F&& spawn) {
        // Children already under the root count as old even when inactive, so an object reused in
        // place is not reported. Null means that nothing new arrived.
        std::set<GameObject*> before;
        for (int i = 0; i < worldRoot->childCount(); ++i) before.insert(worldRoot->GetChild(i)->gameObject());
        spawn();
        for (int i = 0; i < worldRoot->childCount(); ++i) {
            GameObject* child = worldRoot->GetChild(i)->gameObject();
            if (!before.count(child)) return child;
        }
        return nullptr;
    }

    void Seconds(double s, double dt = 1.0 / 50.0) { app.RunFrames(static_cast<int>(s / dt + 0.5), dt); }

    // Declared first so that it exists before the constructor body creates objects and is
    // destroyed after the other members. The raw pointers below do not own what they point to.
    Engine::Application app;
    Corvane::Core::ObjectPoolManager* pool = nullptr;
    Vitrel::FrameEventsProvider* hub = nullptr;
    Engine::Transform* worldRoot = nullptr;
    Engine::Transform* gameplayCamera = nullptr;
    Engine::Transform* worldCamera = nullptr;
    std::shared_ptr<EffectsResources> resources;
    std::unique_ptr<EffectsController> controller;
};

}  // namespace EffectsTest
