/*
 * Checks the hierarchy helpers: slash-separated paths, a layer set down a whole tree, and the
 * destruction of children. Each test builds a small tree with Make under the fixture's own
 * Application, then looks at the objects directly.
 */
#include "core/TransformUtils.h"

#include <gtest/gtest.h>

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"

namespace Corvane::Core {
namespace {

class TransformUtilsTest : public ::testing::Test {
protected:
    // Without a parent the object stays at the top of its own tree. Parenting goes through the
    // transforms.
    Engine::GameObject* Make(const char* name, Engine::GameObject* parent = nullptr) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent->transform(), false);
        return go;
    }
    // Exists before the test body creates its first object and lasts until the test is over.
    Engine::Application app;
};

TEST_F(TransformUtilsTest, PathsNameTheAncestorsRootFirst) {
    auto* root = Make("Root");
    auto* menu = Make("Menu", root);
    auto* button = Make("Button", menu);
    auto* other = Make("Other");
    EXPECT_EQ(TransformUtils::GetFullPath(button->transform()), "Root/Menu/Button");
    EXPECT_EQ(TransformUtils::GetFullPath(root->transform()), "Root");
    // The given root itself is left out of the path.
    EXPECT_EQ(TransformUtils::GetFullPathToRoot(button->transform(), root->transform()), "Menu/Button");
    EXPECT_EQ(TransformUtils::GetFullPathToRoot(menu->transform(), root->transform()), "Menu");
    // Other is not an ancestor of the button, so the path runs up to the real top.
    EXPECT_EQ(TransformUtils::GetFullPathToRoot(button->transform(), other->transform()), "Root/Menu/Button");
}

TEST_F(TransformUtilsTest, LayerReachesEveryDescendant) {
    auto* root = Make("Root");
    auto* a = Make("A", root);
    auto* b = Make("B", a);
    auto* c = Make("C", root);
    // B is a grandchild, so setting just the direct children would miss it.
    TransformUtils::SetLayerRecusively(root, 5);
    for (auto* go : {root, a, b, c}) EXPECT_EQ(go->layer(), 5) << go->name();
}

TEST_F(TransformUtilsTest, DestroyChildrenKeepsTheParent) {
    auto* root = Make("Root");
    Make("A", root);
    Make("B", root);
    // With true the children are gone at once, before any frame runs.
    TransformUtils::DestroyChildren(root->transform(), true);
    EXPECT_EQ(root->transform()->childCount(), 0);
    EXPECT_FALSE(root->IsDestroyed());

    Make("C", root);
    TransformUtils::DestroyChildren(root->transform(), false);
    EXPECT_EQ(root->transform()->childCount(), 1);  // until the end of the frame
    app.RunFrames(1, 1.0 / 60.0);
    EXPECT_EQ(root->transform()->childCount(), 0);
}

}  // namespace
}  // namespace Corvane::Core
