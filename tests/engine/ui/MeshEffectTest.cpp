/*
 * Adds Shadow and Outline to an image and checks the vertices that reach its canvas renderer after
 * a frame.
 */
#include "engine/ui/Shadow.h"

#include <gtest/gtest.h>

#include "UITestScene.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"

using namespace UITest;

namespace {

class MeshEffect : public UIScene {
protected:
    void SetUp() override {
        UIScene::SetUp();
        object = MakeRect("Image", root(), {10, 10, 20, 20});
        image = object->AddComponent<Engine::UI::Image>();
        // Half alpha, so that the copy's alpha can be told from the effect colour's, which is 1.
        image->SetColor({1, 1, 1, 0.5f});
        Frames();
    }
    // Refers to the renderer's current mesh, so read it again after each Frames call.
    const std::vector<Engine::UIVertex>& Drawn() { return image->canvasRenderer()->mesh().vertices; }

    Engine::GameObject* object = nullptr;
    Engine::UI::Image* image = nullptr;
};

TEST_F(MeshEffect, ShadowDrawsOneMovedCopyBehindAndOutlineFour) {
    const size_t plain = Drawn().size();
    ASSERT_GT(plain, 0u);
    auto* shadow = object->AddComponent<Engine::Shadow>();
    shadow->SetEffectColor({0, 0, 1, 1});
    shadow->SetEffectDistance({3, -2});
    Frames();
    // As a triangle list: six corners per quad, the copy first.
    ASSERT_EQ(Drawn().size(), 12u);
    const Engine::UIVertex& copy = Drawn()[0];
    const Engine::UIVertex& original = Drawn()[6];
    EXPECT_FLOAT_EQ(copy.position.x, original.position.x + 3);
    EXPECT_FLOAT_EQ(copy.position.y, original.position.y - 2);
    EXPECT_EQ(copy.color.b, 255);
    EXPECT_EQ(copy.color.a, original.color.a);  // the graphic's alpha carries over

    // Off: the plain mesh again, rebuilt without any other change.
    shadow->SetEnabled(false);
    Frames();
    EXPECT_EQ(Drawn().size(), plain);

    // Removed so that the outline is counted alone: four copies and the original make 5 x 6 = 30
    // vertices.
    Engine::Object::DestroyImmediate(shadow);
    object->AddComponent<Engine::Outline>();
    Frames();
    EXPECT_EQ(Drawn().size(), 30u);
}

}  // namespace
