// The level template's root: where entities go and the pose it keeps.
#include <gtest/gtest.h>

#include "gameplay/levels/LevelMono.h"
#include "tests/gameplay/levels/WorldSceneFixture.h"

namespace WorldSceneTest {
namespace {

// Adds nothing to WorldScene; it gives these tests a suite name of their own.
class LevelScene : public WorldScene {};

TEST_F(LevelScene, TheTemplatePlacesEntitiesUnderGameEntities) {
    auto level = Engine::Resources::Load<Engine::Template>("World/LevelMono")->Instantiate()->GetComponent<LevelMono>();
    ASSERT_NE(level, nullptr);
    ASSERT_TRUE(level->GameEntities);
    EXPECT_EQ(level->GameEntities->name(), "GameEntities");
    EXPECT_EQ(level->GameEntities->parent(), level->transform());
}

TEST_F(LevelScene, RestorePutsBackTheSavedWorldPoseAndLocalScale) {
    // The parent is moved and turned so that world and local pose differ: saved world values
    // written back as local ones would land elsewhere.
    Engine::Transform* parent = GameObject::Create("Parent")->transform();
    parent->SetPosition({100, 0, 0});
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    auto* level = Engine::Resources::Load<Engine::Template>("World/LevelMono")
                      ->Instantiate(parent)
                      ->GetComponent<LevelMono>();
    Engine::Transform* t = level->transform();
    t->SetPosition({3, 4, 5});
    t->SetRotation(Quaternion::Euler(10, 20, 30));
    t->SetLocalScale({1, 2, 3});
    // Has to come before the move, as Restore() goes back to the pose held at this call.
    level->SavePos();

    Build();
    world->MoveToFakeWorld(t);
    // Proves that the level really moved; otherwise a Restore() that did nothing would pass.
    ASSERT_FALSE(t->position() == Vector3(3, 4, 5));
    level->Restore();
    EXPECT_LT((t->position() - Vector3(3, 4, 5)).magnitude(), 1e-4f);
    // Compared by angle, because a quaternion and its negative are the same rotation.
    EXPECT_LT(Quaternion::Angle(t->rotation(), Quaternion::Euler(10, 20, 30)), 0.05f);
    EXPECT_LT((t->localScale() - Vector3(1, 2, 3)).magnitude(), 1e-5f);
}

}  // namespace
}  // namespace WorldSceneTest
