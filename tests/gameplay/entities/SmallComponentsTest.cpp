// The small motion and animation components: velocity clamp, animation
// events by id, the boss hit animation's one-time subscription.
#include <gtest/gtest.h>

#include "engine/animation/AnimationContent.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/entities/AnimationEventListener.h"
#include "gameplay/entities/BossDamage.h"
#include "gameplay/entities/EntitiesContentTypes.h"
#include "gameplay/entities/FixingBlocks.h"
#include "gameplay/entities/TransformMotion.h"
#include "support/TempContentRoot.h"

namespace {

using Engine::GameObject;
using Engine::Vector2;
using namespace Vitrel::Gameplay;

TEST(SmallComponents, FixingBlocksClampsEachVelocityComponentToTen) {
    Engine::Application app;
    auto* object = GameObject::Create("Block");
    auto* body = object->AddComponent<Engine::Rigidbody2D>();
    body->SetGravityScale(0.0f);
    auto* fix = object->AddComponent<FixingBlocks>();
    // The body is wired by hand and Update is called directly. No frame runs, so only the clamp
    // acts between setting the velocity and reading it.
    fix->_rigidbody = body;
    const std::pair<Vector2, Vector2> cases[] = {
        {Vector2(25, -3), Vector2(10, -3)}, {Vector2(-40, 12), Vector2(-10, 10)}, {Vector2(4, -9), Vector2(4, -9)}};
    // The first case tells a clamp per component from one on the length: (25, -3) keeps its -3,
    // where shortening the whole vector would shrink both parts. The second covers both signs, and
    // the third has nothing to clamp.
    for (const auto& [in, out] : cases) {
        body->SetVelocity(in);
        fix->Update();
        EXPECT_EQ(body->velocity(), out) << in.x << ", " << in.y;
    }
}

TEST(SmallComponents, EveryRecordOfAnIdFiresInOrder) {
    Engine::Application app;
    auto* listener = GameObject::Create("Animated")->AddComponent<AnimationEventListener>();
    listener->m_events.resize(3);
    listener->m_events[0].m_id = 3;
    listener->m_events[1].m_id = 4;
    listener->m_events[2].m_id = 3;
    std::vector<int> fired;
    // The index is captured by value because the handlers run after the loop has ended. Each
    // handler notes its record's position, so the list shows both which records fired and in what
    // order.
    for (int i = 0; i < 3; ++i) listener->m_events[i].m_event.Add([&fired, i] { fired.push_back(i); });
    listener->OnAnimationEvent(3);
    EXPECT_EQ(fired, (std::vector<int>{0, 2}));
    // An id that no record carries fires nothing and is not an error.
    listener->OnAnimationEvent(7);
    EXPECT_EQ(fired.size(), 2u);
}

// Authored records keep their ids in every copy, and a clip's event reaches
// them through the animator.
TEST(SmallComponents, AuthoredListenerRecordsAnswerTheirClipsEvents) {
    // The JSON below names its types by string, so both sets of types are registered before
    // anything is loaded.
    Engine::RegisterAnimationContent();
    RegisterEntitiesContentTypes();
    Vitrel::Tests::TempContentRoot root("vitrel-listener");
    root.Write("Anim/Clip.json", R"({"$type": "AnimationClip", "length": 0.5,
        "events": [{"time": 0.1, "functionName": "OnAnimationEvent", "intParameter": 3}]})");
    root.Write("Anim/Controller.json", R"({"$type": "AnimatorController", "layers": [
        {"name": "Base", "defaultState": "Go", "states": [{"name": "Go", "motion": {"$ref": "Anim/Clip"}}]}]})");
    root.Write("Animated.json", R"({"$type": "Template", "root": {"name": "Animated", "components": [
        {"$type": "Animator", "controller": {"$ref": "Anim/Controller"}},
        {"$type": "Vitrel.Gameplay.AnimationEventListener", "m_events": [{"m_id": 3}, {"m_id": 4}, {"m_id": 3}]}]}})");
    Engine::Application app;
    auto animated = Engine::Resources::Load<Engine::Template>("Animated");
    ASSERT_NE(animated, nullptr);
    auto* listener = animated->Instantiate()->GetComponent<AnimationEventListener>();
    ASSERT_NE(listener, nullptr);
    ASSERT_EQ(listener->m_events.size(), 3u);
    std::vector<int> fired;
    // The authored records hold only ids, so the handlers are attached to the instantiated copy.
    for (int i = 0; i < 3; ++i) listener->m_events[i].m_event.Add([&fired, i] { fired.push_back(i); });
    // Twenty frames of 1/60 s cover about 0.33 s. That passes the event at 0.1 s but stays short
    // of the clip's 0.5 s, so the event is met once.
    app.RunFrames(20, 1.0 / 60.0);
    EXPECT_EQ(fired, (std::vector<int>{0, 2}));
}

TEST(SmallComponents, ABossHitAnimationSubscribesOnlyWhenCreated) {
    Engine::Application app;
    auto* manager = GameObject::Create("BossDamageManager")->AddComponent<BossDamageManager>();
    manager->WasDamaged();  // no component yet: raising finds the empty handler
    auto* object = GameObject::Create("Boss");
    object->AddComponent<BossDamage>();
    // Two handlers are the manager's own empty one and the one the new component added.
    EXPECT_EQ(manager->Damaged.Count(), 2);
    // Disabling removes the component's handler and enabling does not add it again, which leaves
    // only the empty one.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(manager->Damaged.Count(), 1) << "disabled and enabled again it no longer listens";
}

TEST(SmallComponents, ASpinningBallStopsSpinningWhenDisabled) {
    Engine::Application app;
    auto* object = GameObject::Create("Ball");
    auto* spin = object->AddComponent<SpinBall>();
    // The component was enabled as soon as it was added, before this assignment, so it found no
    // transform then.
    spin->m_transform = object->transform();
    EXPECT_FALSE(spin->IsSpinning()) << "nothing to spin when it was enabled";
    // Switching the object off and on runs the enabling step again, this time with a transform to
    // spin.
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(spin->IsSpinning());
    // Let the spin run for 0.2 s first, so that disabling has to stop one already under way.
    app.RunFrames(10, 0.02);
    object->SetActive(false);
    EXPECT_FALSE(spin->IsSpinning());
}

}  // namespace
