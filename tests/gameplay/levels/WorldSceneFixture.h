/*
 * Sets up one world per test and drives it frame by frame without a display. The constructor
 * registers the content types, creates the pool and the hub and instantiates the world; a test
 * then calls Build, which hands the world its visual and effects, and usually Transition, which
 * plays the level change to its end. The camera accessors read through the world and its visual,
 * so the world and fake world cameras can be asked for only after Build. Static state such as the
 * safe area and the loaded resources is put back in the destructor, so that tests don't affect one
 * another.
 */
#pragma once
// A headless application with the object pool and the frame hub, the
// game's world template instantiated from content/, a recording sound
// service and (once Build names a world visual) the effects controller the
// world controller would give it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "base/Random.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/animation/AnimationContent.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/particles/ParticlesContent.h"
#include "engine/render/RenderContent.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/data/DataContentTypes.h"
#include "gameplay/entities/BrickWorld.h"
#include "gameplay/entities/effects/EffectsController.h"
#include "gameplay/entities/effects/WorldVisual.h"
#include "gameplay/levels/LevelsContentTypes.h"
#include "gameplay/levels/WorldMono.h"
#include "shell/audio/AudioContentTypes.h"
#include "shell/audio/IAudioController.h"
#include "shell/frame/FrameEventsProvider.h"
#include "shell/visuals/TimingContentTypes.h"
#include "ui/framework/widgets/ScreenSafeAreaChecker.h"
#include "tests/support/WorldTemplateTypes.h"

namespace WorldSceneTest {

using namespace Vitrel::Gameplay;
using Engine::GameObject;
using Engine::Quaternion;
using Engine::Vector3;

class WorldScene : public ::testing::Test {
public:
    // A fixed step makes frame counts in the tests stand for exact times: 60 frames are one
    // second.
    static constexpr double kFrame = 1.0 / 60.0;

    WorldScene() {
        // Registration comes before the first Load, because loading the templates needs their
        // component types to be known.
        Engine::RegisterRenderContent();
        Engine::RegisterParticlesContent();
        Engine::RegisterAnimationContent();
        Vitrel::Audio::RegisterContentTypes();
        RegisterDataContentTypes();
        Vitrel::RegisterTimingContentTypes();
        RegisterLevelsContentTypes();
        Vitrel::Tests::RegisterWorldTemplateTypes();
        // A fixed seed makes whatever draws from this generator repeat from run to run.
        Base::Random::InitState(42);
        Corvane::UI::ScreenSafeAreaChecker::SetSafeAreaRatio({});
        pool = GameObject::Create("ObjectPool")->AddComponent<Corvane::Core::ObjectPoolManager>();
        hub = GameObject::Create("UpdateProvider")->AddComponent<Vitrel::FrameEventsProvider>();
        audio = Engine::Resources::Load<Vitrel::Audio::AudioControllerProvider>("Audio/AudioControllerProvider");
        // From here on, sounds go to the recorder, where tests can count them.
        if (audio) audio->SetController(&sound);
        auto worldTemplate = Engine::Resources::Load<Engine::Template>("World/WorldMono");
        if (!worldTemplate) {
            // A constructor can't use the ASSERT macros, which return from the function, so the
            // failure is recorded and world stays null. The captured log goes into the message to
            // show why loading failed.
            ADD_FAILURE() << "the world template did not load:\n" << log.Text();
            return;
        }
        world = worldTemplate->Instantiate()->GetComponent<WorldMono>();
        if (!world) ADD_FAILURE() << "the world template has no WorldMono";
    }
    ~WorldScene() override {
        // The world goes before the effects controller, since it was given a raw pointer to it.
        // Tests that destroy the world themselves set the pointer to null first.
        if (world) Engine::Object::DestroyImmediate(world->gameObject());
        effects.reset();
        // The provider may outlive this fixture, while the recorder is a member that ends with it,
        // so the pointer to it is taken back here.
        if (audio) audio->SetController(nullptr);
        Corvane::UI::ScreenSafeAreaChecker::SetSafeAreaRatio({});
        Engine::Resources::UnloadAll();
    }

    // SetProperties with the world visual of that world file's name, and the
    // world's effects controller.
    void Build(const std::string& visual = "Fixture") {
        auto visualTemplate = Engine::Resources::Load<Engine::Template>("World/Visuals/" + visual);
        // A failed ASSERT leaves only Build, not the test that called it.
        ASSERT_TRUE(visualTemplate) << log.Text();
        world->SetProperties(visualTemplate, hub);
        ASSERT_NE(world->WorldVisual(), nullptr);
        // Needs the visual set by SetProperties, because WorldCamera() reads the camera from it.
        // The fixture owns the controller; the world gets a plain pointer. A second Build replaces
        // the controller.
        effects = std::make_unique<EffectsController>(
            world->transform(), hub, Engine::Resources::Load<EffectsResources>("Gameplay/Resources/Effects"),
            world->GameplayCamera()->transform(), WorldCamera());
        world->SetParticlesController(effects.get());
    }

    Engine::Transform* WorldCamera() const { return world->WorldVisual()->WorldCamera->transform(); }
    Engine::Transform* FakeWorldCamera() const { return world->WorldVisual()->FakeWorldCamera->transform(); }
    Engine::Transform* GameplayCamera() const { return world->GameplayCamera()->transform(); }

    // Runs the transition on the frame hub, calling `each` after every frame
    // with its number; answers the frames it took (-1: still running after
    // `limit`).
    int Transition(int levelIndex, WallType wall, bool bonus, bool skip, Vector3 position = {},
                   Vector3 direction = {0, 0, 1}, const std::function<void(int)>& each = {}, int limit = 600) {
        bool done = false;
        // The lambda captures nothing and takes everything as parameters, because a coroutine
        // copies its parameters into its own frame, while captures would stay in the lambda object
        // and could be gone when it resumes.
        auto run = [](WorldMono* w, int i, WallType t, bool b, bool s, Vector3 p, Vector3 d,
                      bool* finished) -> Base::Routine {
            Base::Routine transition = w->PlayAnimForLevel(i, t, b, s, nullptr, p, d);
            co_yield transition;
            *finished = true;
        };
        hub->StartCoroutine(run(world, levelIndex, wall, bonus, skip, position, direction, &done));
        // Counting starts at 1, and completion is checked before the callback. A routine that ends
        // during the first frame therefore answers 1 without calling `each`.
        for (int frame = 1; frame <= limit; ++frame) {
            app.RunFrames(1, kFrame);
            if (done) return frame;
            if (each) each(frame);
        }
        return -1;
    }

    // Members are destroyed in reverse order, so the log, declared first, still captures what the
    // application writes while it shuts down.
    Engine::ScopedLogCapture log;
    Engine::Application app;
    Corvane::Core::ObjectPoolManager* pool = nullptr;
    Vitrel::FrameEventsProvider* hub = nullptr;
    std::shared_ptr<Vitrel::Audio::AudioControllerProvider> audio;
    BrickTest::SoundRecorder sound;
    // Not owned through this pointer: the destructor destroys the object, and a test that swaps
    // the world must store the new one here, since Build and the camera accessors use it.
    WorldMono* world = nullptr;
    std::unique_ptr<EffectsController> effects;
};

}  // namespace WorldSceneTest
