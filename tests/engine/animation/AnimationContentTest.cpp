/*
 * Loads an animator controller and an override controller from fixture files and runs both on a
 * small object tree. The fixture registers the content types and points the content root at the
 * test data before the test, then undoes the root and the cache after it. The test first checks
 * that loading logged nothing, then the loaded structure, and last the poses and events.
 */
#include <gtest/gtest.h>

#include "AnimationFixtures.h"
#include "engine/animation/AnimationContent.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/runtime/Debug.h"

using namespace AnimationTest;

namespace {
class AnimationContent : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::RegisterAnimationContent();
        Engine::ContentPaths::SetRootOverride(std::filesystem::path(VITREL_TEST_SOURCE_DIR) / "tests" / "fixtures" /
                                              "animation");
    }
    // Runs after the test body has returned, so its Application and loaded pointers are already
    // gone when the cache is emptied.
    void TearDown() override {
        Engine::Resources::UnloadAll();
        Engine::ContentPaths::SetRootOverride({});
    }
};
}  // namespace

TEST_F(AnimationContent, ControllerAndOverrideLoadAndRun) {
    Application app;
    // Opened before the loads so that their warnings and errors are counted.
    Engine::ScopedLogCapture log;
    auto controller = Resources::Load<AnimatorController>("Anim/Bat");
    auto player2 = Resources::Load<AnimatorOverrideController>("Anim/BatPlayer2");
    ASSERT_NE(controller, nullptr);
    ASSERT_NE(player2, nullptr);
    EXPECT_EQ(log.Count(LogType::Warning) + log.Count(LogType::Error), 0) << log.Text();
    ASSERT_EQ(controller->layers.size(), 2u);
    EXPECT_EQ(controller->layers[0].states[1].motion->name(), "Move");

    GameObject* bat = GameObject::Create("Bat");
    Transform* node = GameObject::Create("Turning", bat->transform())->transform();
    auto* recorder = bat->AddComponent<EventRecorder>();
    auto* animator = bat->AddComponent<Animator>();
    animator->SetRuntimeAnimatorController(controller);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Move"));
    EXPECT_FLOAT_EQ(animator->GetFloat("PowerLevel"), 0.25f);
    animator->Update(1.5f);  // keys were authored out of order; the event at 1 s passes
    EXPECT_NEAR(node->localPosition().x, 20.0f, 1e-4f);
    ASSERT_EQ(recorder->calls.size(), 1u);
    EXPECT_EQ(recorder->calls[0].argument, "9");
    animator->SetTrigger("Go");
    // A zero step is enough for a transition to use the trigger.
    animator->Update(0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Flash"));

    animator->SetRuntimeAnimatorController(player2);
    animator->Play("Move", 0, 0.5f);
    animator->Update(0.0f);
    // The same state at its midpoint now gives 200, out of reach of the 20 seen before, so the
    // overriding clip is the one playing.
    EXPECT_NEAR(node->localPosition().x, 200.0f, 1e-4f);
}
