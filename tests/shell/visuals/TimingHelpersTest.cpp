/*
 * Tests components and helpers that act after a time, a particle stop or a direct call: value
 * seekers, delayed actions, returns to the object pool, self-removal and a timed spawn sequence.
 * Apart from the plain seeker tests, they share a fixture holding an Application and a pool. The
 * timed ones set up objects, run a number of short frames and check the state on either side of
 * the expected moment. Pooled effects are configured on an inactive source first and then spawned,
 * so the copy starts with those settings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/pool/ObjectPoolManager.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "shell/frame/FrameEventsProvider.h"
#include "shell/visuals/AutoDestroy.h"
#include "shell/visuals/AutoDestroyAfterTime.h"
#include "shell/visuals/AutoDestroyOnValidate.h"
#include "shell/visuals/ClampedLinearSeeker.h"
#include "shell/visuals/DelaysHandler.h"
#include "shell/visuals/FlowerBossSpawnHelper.h"
#include "shell/visuals/PooledDestroyByTime.h"
#include "shell/visuals/SceneObjects.h"

namespace {

using namespace Vitrel;
using Corvane::Core::ObjectPoolManager;
using Engine::GameObject;
using Engine::Ref;

constexpr double kFrame = 1.0 / 50.0;

class Timing : public ::testing::Test {
protected:
    // app is a member, so it is already constructed when this body creates the pool's object.
    Timing() { pool = GameObject::Create("ObjectPool")->AddComponent<ObjectPoolManager>(); }

    // An inactive effect template and one copy of it spawned from the pool.
    template <typename T>
    T* SpawnEffect(GameObject*& source) {
        source = GameObject::Create("Effect");
        // Made inactive before the component is added, so the behaviour under test runs on the
        // spawned copy and not on the template.
        source->SetActive(false);
        source->AddComponent<T>();
        GameObject* copy = pool->SpawnGeneric(source, Engine::Vector3::zero(), Engine::Quaternion::identity());
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    // A spawned copy counts as back in the pool once it is inactive again.
    static bool Returned(const Ref<GameObject>& object) { return object && !object->activeSelf(); }
    // Rounds to the nearest whole frame: 0.08 s is 4 frames, and a quotient that lands just under
    // a whole number does not lose one.
    void Seconds(double seconds) { app.RunFrames(static_cast<int>(seconds / kFrame + 0.5), kFrame); }

    Engine::Application app;
    ObjectPoolManager* pool = nullptr;
};

TEST(Seekers, StepTowardsTheTargetWithoutPassingItOrTheBounds) {
    struct Case {
        const char* name;
        bool clamped;
        float current, target, velocity, min, max;
        float step;
        float afterOne, afterTwo;
    };
    // Each step moves by the size of velocity * step: falling from 1 by 2 * 0.6 gives -0.2, and
    // the second step stops at -1. In the last row 0 goes to -0.2, then would reach -0.4 and is
    // held at -0.25.
    const Case cases[] = {
        {"lands exactly on the target", false, 0, 1, 2, 0, 0, 0.6f, 1, 1},
        {"partial step", false, 0, 1, 2, 0, 0, 0.25f, 0.5f, 1},
        {"falls the same way", false, 1, -1, 2, 0, 0, 0.6f, -0.2f, -1},
        {"velocity is a magnitude", false, 0, 1, -2, 0, 0, 0.25f, 0.5f, 1},
        {"clamped below a target outside the bounds", true, 0, 1, 2, 0, 0.5f, 0.6f, 0.5f, 0.5f},
        {"clamped above", true, 0, -1, 2, -0.25f, 0.5f, 0.1f, -0.2f, -0.25f},
    };
    for (const Case& c : cases) {
        // Both kinds are driven through a LinearSeeker pointer, so the clamping must also work for
        // a caller that knows only the base type.
        std::unique_ptr<LinearSeeker> seeker;
        if (c.clamped) seeker = std::make_unique<ClampedLinearSeeker>(ClampedLinearSeeker::Parameters{c.current, c.target, c.velocity, c.min, c.max});
        else seeker = std::make_unique<LinearSeeker>(c.current, c.target, c.velocity);
        seeker->Update(c.step);
        EXPECT_FLOAT_EQ(c.afterOne, seeker->CurrentValue()) << c.name;
        seeker->Update(c.step);
        EXPECT_FLOAT_EQ(c.afterTwo, seeker->CurrentValue()) << c.name;
    }
}

TEST(Seekers, ClampedWritesStayInsideTheBoundsButTheStartAndNewBoundsAreNotClamped) {
    ClampedLinearSeeker seeker({2.0f, 0.0f, 1.0f, 0.0f, 0.5f});
    EXPECT_FLOAT_EQ(2.0f, seeker.CurrentValue());  // stored as given
    // 2.0 + 0.1 = 2.1 is cut to 0.5; the next call makes 0.5 - 3 = -2.5, which is raised to 0.
    seeker.AddToCurrent(0.1f);
    EXPECT_FLOAT_EQ(0.5f, seeker.CurrentValue());  // past the maximum: stays at it
    seeker.AddToCurrent(-3.0f);
    EXPECT_FLOAT_EQ(0.0f, seeker.CurrentValue());
    seeker.SetValues(0.25f, 1.0f);
    EXPECT_FLOAT_EQ(0.0f, seeker.CurrentValue());  // not re-clamped
    // Adding nothing is still a write, so the 0 left from before is now lifted to the new minimum
    // of 0.25.
    seeker.AddToCurrent(0.0f);
    EXPECT_FLOAT_EQ(0.25f, seeker.CurrentValue());
}

TEST_F(Timing, HubDrivenSeekerStepsOnPhysicsStepsUntilDestroyed) {
    auto* hub = GameObject::Create("Hub")->AddComponent<FrameEventsProvider>();
    Engine::Time::SetFixedDeltaTime(0.02f);
    LinearSeeker seeker(hub, 0.0f, 10.0f, 1.0f);
    app.RunFrames(5, 0.02);  // one physics step per frame
    // Five physics steps of 0.02 s at velocity 1 make 0.1.
    EXPECT_NEAR(0.1f, seeker.CurrentValue(), 1e-5);
    seeker.Destroy();
    // Five more steps would bring the value to 0.2 if the hub still drove it.
    app.RunFrames(5, 0.02);
    EXPECT_NEAR(0.1f, seeker.CurrentValue(), 1e-5);

    // One that goes away without Destroy is skipped, not called into.
    auto lost = std::make_unique<ClampedLinearSeeker>(hub, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f);
    // No expectation follows: the test passes if the next two frames leave the freed seeker alone.
    lost.reset();
    app.RunFrames(2, 0.02);
}

TEST_F(Timing, DelayedActionRunsOnceAfterItsDelayUnlessDestroyedFirst) {
    auto* owner = GameObject::Create("Owner")->AddComponent<FrameEventsProvider>();
    DelaysHandler delays(owner);
    int ran = 0, routineSteps = 0;
    delays.SetCoroutine([&] { ++ran; }, 0.1f);
    // A coroutine lambda reads its captures from the closure object, not from the coroutine frame,
    // so routine has to stay alive until the last step has run. A temporary lambda called in place
    // would leave it with dangling captures.
    auto routine = [&]() -> Base::Routine {
        ++routineSteps;
        co_yield Base::NextFrame{};
        ++routineSteps;
    };
    delays.StartCoroutineAfterDelay(routine(), 0.1f);
    // 0.08 s is 4 frames and the delay is 5, so neither has started. The 5 frames after that also
    // cover the extra frame the routine yields for, which takes routineSteps to 2.
    Seconds(0.08);
    EXPECT_EQ(0, ran);
    EXPECT_EQ(0, routineSteps);
    Seconds(0.1);
    EXPECT_EQ(1, ran);
    EXPECT_EQ(2, routineSteps);
    Seconds(0.5);
    EXPECT_EQ(1, ran);

    delays.SetCoroutine([&] { ++ran; }, 0.1f);
    // Two of the five frames pass, then Destroy() must drop the pending action, so ran stays at 1.
    Seconds(0.04);
    delays.Destroy();
    Seconds(0.5);
    EXPECT_EQ(1, ran);
}

TEST_F(Timing, AutoDestroyActsOnlyOnItsAuthoredReason) {
    struct Case {
        const char* name;
        DestroyReason reason;
        bool byItself;
        bool stopParticles;  // else only the clock runs
        int expectedEvents;  // over the first second
        bool returned;
    };
    const Case cases[] = {
        {"particle reason ignores the timer", DestroyReason::ParticleStopped, true, false, 0, false},
        {"particle reason on the stop", DestroyReason::ParticleStopped, true, true, 1, true},
        {"timeout returns by itself", DestroyReason::Timeout, true, false, 1, true},
        {"timeout ignores the stop", DestroyReason::Timeout, false, true, 0, false},
    };
    for (const Case& c : cases) {
        GameObject* source = GameObject::Create("Effect");
        source->SetActive(false);
        auto* particles = source->AddComponent<Engine::ParticleSystem>();
        // Has the particle system call back its object when it stops, which is the event the
        // ParticleStopped reason waits for.
        particles->main().stopAction = Engine::ParticleSystemStopAction::Callback;
        auto* templ = source->AddComponent<AutoDestroy>();
        templ->_destroyReason = c.reason;
        templ->_needToDestroyByItself = c.byItself;
        // Ten seconds cannot pass in the 1 s run, so in those rows only the stop could act; 0.5 s
        // runs out halfway through.
        templ->_lifeTime = c.stopParticles ? 10.0f : 0.5f;
        Ref<GameObject> copy = pool->SpawnGeneric(source, Engine::Vector3::zero(), Engine::Quaternion::identity());
        auto* destroy = copy->GetComponent<AutoDestroy>();
        int events = 0;
        destroy->OnDestroyed.Add([&](Engine::Transform* t) {
            ++events;
            EXPECT_EQ(copy->transform(), t);
        });
        // Clearing removes the live particles as well, so the system counts as stopped at once and
        // not when the last one fades.
        if (c.stopParticles) copy->GetComponent<Engine::ParticleSystem>()->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        Seconds(1.0);
        // After the timeout at 0.5 s half the run is still left, so a count of 1 also shows that a
        // returned copy raises no further events.
        EXPECT_EQ(c.expectedEvents, events) << c.name;
        EXPECT_EQ(c.returned, Returned(copy)) << c.name;
        Engine::Object::DestroyImmediate(copy.get());
        Engine::Object::DestroyImmediate(source);
    }
}

TEST_F(Timing, TimeoutWithoutSelfDestructionRepeatsEveryFrameUntilDisabled) {
    auto* destroy = GameObject::Create("Effect")->AddComponent<AutoDestroy>();
    destroy->SetLifeTime(0.05f);
    int events = 0;
    destroy->OnDestroyed.Add([&](Engine::Transform*) { ++events; });
    // 0.04 s is short of the 0.05 s lifetime. Frames 3 to 6 each end past it, and as the component
    // does not remove itself, each raises the event: 4 in all.
    app.RunFrames(2, kFrame);
    EXPECT_EQ(0, events);
    app.RunFrames(4, kFrame);
    EXPECT_EQ(4, events);
    destroy->SetEnabled(false);
    app.RunFrames(4, kFrame);
    EXPECT_EQ(4, events);
}

TEST_F(Timing, PooledDestroyByTimeStartsItsFullLifetimeEachTimeItComesOut) {
    GameObject* source = nullptr;
    auto* timed = SpawnEffect<PooledDestroyByTime>(source);
    ASSERT_NE(timed, nullptr);
    Ref<GameObject> copy = timed->gameObject();
    Seconds(0.6);
    EXPECT_FALSE(Returned(copy));
    pool->DespawnGeneric(copy.get());  // taken back early, by someone else
    // A countdown carried over from the first spawn would stand at 1.2 s by the next check,
    // already longer than the 1.1 s by which the last check wants the copy back.
    GameObject* again = pool->SpawnGeneric(source, Engine::Vector3::zero(), Engine::Quaternion::identity());
    ASSERT_EQ(copy.get(), again);  // the same idle instance
    Seconds(0.6);
    EXPECT_FALSE(Returned(copy));  // 1.2 s since the first spawn, 0.6 s since this one
    Seconds(0.5);
    EXPECT_TRUE(Returned(copy));
}

TEST_F(Timing, ParticleAndAnimatorReturnsAndTheDelayedOne) {
    GameObject* source = GameObject::Create("Sparks");
    source->SetActive(false);
    source->AddComponent<Engine::ParticleSystem>();
    source->AddComponent<PooledDestroyByParticleSystem>();
    Ref<GameObject> sparks = pool->SpawnGeneric(source, Engine::Vector3::zero(), Engine::Quaternion::identity());
    auto* particles = sparks->GetComponent<Engine::ParticleSystem>();
    // The source does not set stopAction itself; without Callback the stop below would not reach
    // the component.
    EXPECT_EQ(Engine::ParticleSystemStopAction::Callback, particles->main().stopAction);
    particles->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(Returned(sparks));

    GameObject* animSource = nullptr;
    auto* byAnimator = SpawnEffect<PooledDestroyByAnimator>(animSource);
    Ref<GameObject> animated = byAnimator->gameObject();
    // No animator takes part: the return is called directly and must take effect without a frame
    // passing.
    byAnimator->Destroy();
    EXPECT_TRUE(Returned(animated));

    GameObject* timedSource = GameObject::Create("Timed");
    timedSource->SetActive(false);
    // Set on the template before spawning, so the copy counts 0.3 s: still out at 0.2 s, back by
    // 0.4 s.
    timedSource->AddComponent<AutoDestroyAfterTime>()->_time = 0.3f;
    Ref<GameObject> timed = pool->SpawnGeneric(timedSource, Engine::Vector3::zero(), Engine::Quaternion::identity());
    Seconds(0.2);
    EXPECT_FALSE(Returned(timed));
    Seconds(0.2);
    EXPECT_TRUE(Returned(timed));
}

// The smallest concrete cleaner: Execute() does nothing, so the log entry and the removal come
// from the base class. The class name is part of the expected log text.
class LeftBehind : public Engine::Cloneable<LeftBehind, AutoDestroyOnValidate> {
public:
    void Execute() override {}
};

TEST_F(Timing, AutoDestroyOnValidateReportsAndRemovesItself) {
    Engine::ScopedLogCapture log;
    GameObject* object = GameObject::Create("Cleaner");
    Ref<LeftBehind> cleaner = object->AddComponent<LeftBehind>();
    EXPECT_NE(std::string::npos, log.Text().find("AutoDestroyOnValidate is left in the scene, Cleaner, Cleaner (LeftBehind)"));
    EXPECT_EQ(1, log.Count(Engine::LogType::Error));
    // The error is already logged when AddComponent returns, while the removal is checked only
    // after a frame. The component goes and its object stays.
    app.RunFrames(1, kFrame);
    EXPECT_FALSE(cleaner);
    EXPECT_FALSE(object->IsDestroyed());
}

TEST_F(Timing, InstantiateInParentResetsPoseAndOnlyOptionallyScale) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform()->SetPosition({5, 0, 0});
    GameObject* source = GameObject::Create("Source");
    // No part of this pose is the default, so a copy that kept it would show. The parent stands at
    // x = 5, so a local zero differs from a world zero.
    source->transform()->SetLocalPosition({1, 2, 3});
    source->transform()->SetLocalEulerAngles({0, 0, 45});
    source->transform()->SetLocalScale({2, 3, 4});
    auto* marker = source->AddComponent<PooledDestroyByAnimator>();

    for (bool reset : {false, true}) {
        GameObject* copy = SceneObjects::InstantiateInParent(source, parent->transform(), reset);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(parent->transform(), copy->transform()->parent());
        EXPECT_EQ(Engine::Vector3::zero(), copy->transform()->localPosition());
        EXPECT_EQ(Engine::Quaternion::identity(), copy->transform()->localRotation());
        EXPECT_EQ(reset ? Engine::Vector3::one() : Engine::Vector3(2, 3, 4), copy->transform()->localScale()) << reset;
    }
    // Given a component, the call returns the matching component on the copy and not the copied
    // object.
    auto* copied = SceneObjects::InstantiateInParent(marker, parent->transform(), false);
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(marker, copied);
    EXPECT_EQ(parent->transform(), copied->transform()->parent());

    SceneObjects::SetActiveSafe(nullptr, true);  // ignored
    SceneObjects::SetActiveSafe(source, false);
    EXPECT_FALSE(source->activeSelf());
    // Three copies hang under the parent and no frame runs before the count, so the children must
    // be gone at once.
    SceneObjects::DestroyChildren(parent->transform());
    EXPECT_EQ(0, parent->transform()->childCount());
}

TEST_F(Timing, FlowerSpawnHidesShowsThenLeavesItsChildrenToItsParent) {
    GameObject* boss = GameObject::Create("Boss");
    GameObject* helperObject = GameObject::Create("Spawn", boss->transform());
    Ref<GameObject> petal = GameObject::Create("Petal", helperObject->transform());
    Ref<GameObject> stem = GameObject::Create("Stem", helperObject->transform());
    auto* helper = helperObject->AddComponent<FlowerBossSpawnHelper>();
    // The helper's object is destroyed during the test; a Ref then turns false, where the raw
    // pointers would dangle.
    Ref<GameObject> helperRef = helperObject;

    helper->PlayAnim();
    EXPECT_FALSE(petal->activeSelf());
    // Times add up from PlayAnim(): the children are hidden at 1.7 s and shown by 1.9 s, and the
    // helper's object is still there at 3.7 s and gone by 3.9 s.
    Seconds(1.7);
    EXPECT_FALSE(stem->activeSelf());
    Seconds(0.2);
    EXPECT_TRUE(petal->activeSelf());
    EXPECT_TRUE(stem->activeSelf());
    Seconds(1.8);  // 3.7 s
    EXPECT_TRUE(helperRef);
    Seconds(0.2);  // 3.9 s
    EXPECT_FALSE(helperRef);
    // Destroying an object takes its children along, so both survive only if they were moved to
    // the boss beforehand.
    ASSERT_TRUE(petal && stem);
    EXPECT_EQ(boss->transform(), petal->transform()->parent());
    EXPECT_EQ(boss->transform(), stem->transform()->parent());
}

}  // namespace
