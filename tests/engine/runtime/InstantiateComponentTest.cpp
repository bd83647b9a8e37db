/*
 * Checks that copying a component copies its whole game object and returns the matching component
 * of the copy. One test covers the call with a parent and the call with a position and rotation;
 * the other covers a component type that cannot be copied.
 */
#include "engine/runtime/InstantiateComponent.h"

#include <gtest/gtest.h>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"

namespace {

class Tag : public Engine::Cloneable<Tag> {
public:
    int value = 0;
};
class Other : public Engine::Cloneable<Other> {};
class Fixed : public Engine::Behaviour {};  // no clone hook

TEST(InstantiateComponent, ReturnsTheCopysCounterpart) {
    Engine::Application app;
    Engine::GameObject* original = Engine::GameObject::Create("Original");
    auto* first = original->AddComponent<Tag>();
    // Placed between the two Tags, so a position counted among all components differs from one
    // counted among the Tags.
    original->AddComponent<Other>();
    auto* second = original->AddComponent<Tag>();
    first->value = 1;
    second->value = 2;
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");

    // second is the object's second Tag, so the result must be the second Tag of the copy. A
    // lookup by type alone would find the first, with value 1.
    Tag* copy = Engine::InstantiateComponent(*second, parent->transform());
    ASSERT_NE(nullptr, copy);
    EXPECT_NE(second, copy);
    EXPECT_EQ(2, copy->value);
    EXPECT_EQ(parent, copy->gameObject()->parentObject());
    EXPECT_EQ(copy, copy->gameObject()->GetComponents<Tag>()[1]);

    Tag* placed = Engine::InstantiateComponent(*first, {3, 4, 0}, Engine::Quaternion::identity());
    ASSERT_NE(nullptr, placed);
    EXPECT_EQ(1, placed->value);
    EXPECT_EQ(Engine::Vector3(3, 4, 0), placed->transform()->position());
}

TEST(InstantiateComponent, AComponentThatCannotBeCopiedLeavesNoCopy) {
    Engine::Application app;
    Engine::ScopedLogCapture log;
    Engine::GameObject* original = Engine::GameObject::Create("Original");
    auto* fixed = original->AddComponent<Fixed>();
    EXPECT_EQ(nullptr, Engine::InstantiateComponent(*fixed));
    // The one root left is the original, so the failed copy did not stay behind in the scene.
    EXPECT_EQ(1u, app.scenes().GetActiveScene()->GetRootGameObjects().size());
    EXPECT_EQ(1, log.Count(Engine::LogType::Warning));
}

}  // namespace
