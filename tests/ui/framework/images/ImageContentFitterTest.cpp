// The image content fitter: the scale each mode picks, the position that
// centres the content, and what it drives.
#include <gtest/gtest.h>

#include "ImageTestScene.h"
#include "ui/framework/images/ImageContentFitter.h"

namespace ImageTest {
namespace {

using Corvane::UI::ImageContentFitter;
using Mode = ImageContentFitter::FitMode;
using Engine::DrivenTransformProperties;

// The fitter works on a picture inside a 200 x 100 parent, so a 100 x 100 content fits by height
// at scale 1 and by width at scale 2. The parent's sides must stay unequal: in a square parent
// these modes would all give one scale and the cases could not tell them apart.
class ImageContentFitterTest : public ImageScene {
protected:
    void SetUp() override {
        ImageScene::SetUp();
        parent = Engine::GameObject::CreateWith<Engine::RectTransform>("Parent", canvasObject->transform());
        // Both anchors lie on one point, so the parent's size is its size delta alone and does not
        // depend on the canvas. The test that resizes the parent through SetSizeDelta relies on
        // this.
        Rt(parent)->SetAnchorsAndOffsets({0, 0}, {0, 0}, {0, 0}, {200, 100}, {0.5f, 0.5f});
        Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Picture", parent->transform());
        // Anchored at the parent's centre, so the anchored positions expected below are offsets
        // from that centre.
        Rt(go)->SetAnchorsAndOffsets({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {0.5f, 0.5f});
        fitter = go->AddComponent<ImageContentFitter>();
        rect = Rt(go);
    }

    Engine::GameObject* parent = nullptr;
    Engine::RectTransform* rect = nullptr;
    ImageContentFitter* fitter = nullptr;
};

TEST_F(ImageContentFitterTest, EachModeScalesTheContentOntoTheParent) {
    struct Case {
        Mode mode;
        Rect content;
        float scale;
        Vector2 position;
    };
    // The position is minus the content's centre times the scale. Shrink takes the larger of the
    // two side ratios and Expand the smaller. A content side of zero length gives scale 1: {-20,
    // 10, 0, 50} has its centre at (-20, 35), hence (20, -35).
    for (const Case& c : {Case{Mode::FitHeight, {0, 0, 100, 100}, 1.0f, {-50, -50}},
                          Case{Mode::FitWidth, {0, 0, 100, 100}, 2.0f, {-100, -100}},
                          Case{Mode::Shrink, {0, 0, 100, 100}, 2.0f, {-100, -100}},
                          Case{Mode::Expand, {0, 0, 100, 100}, 1.0f, {-50, -50}},
                          Case{Mode::FitWidth, {-20, 10, 0, 50}, 1.0f, {20, -35}},
                          Case{Mode::FitHeight, {0, 0, 40, 0}, 1.0f, {-20, 0}}}) {
        fitter->SetContentRect(c.content);
        fitter->SetContentFitMode(c.mode);
        fitter->UpdateRect();
        const std::string what = std::to_string(static_cast<int>(c.mode)) + " width " + std::to_string(c.content.width);
        EXPECT_FLOAT_EQ(rect->localScale().x, c.scale) << what;
        EXPECT_FLOAT_EQ(rect->localScale().y, c.scale) << what;
        EXPECT_FLOAT_EQ(rect->localScale().z, 1.0f) << what;
        EXPECT_EQ(rect->anchoredPosition(), c.position) << what;
        EXPECT_EQ(fitter->tracker().DrivenOn(rect),
                  DrivenTransformProperties::AnchoredPosition | DrivenTransformProperties::Scale)
            << what;
        // Lets go of the rect, so the next case must take over position and scale itself for its
        // DrivenOn check to hold.
        fitter->SetContentFitMode(Mode::None);
    }
}

TEST_F(ImageContentFitterTest, NoneReleasesPositionAndScaleButLeavesThem) {
    fitter->SetContentRect({0, 0, 100, 100});
    fitter->SetContentFitMode(Mode::FitWidth);
    fitter->SetContentFitMode(Mode::None);
    EXPECT_EQ(fitter->tracker().DrivenOn(rect), DrivenTransformProperties::None);
    EXPECT_FLOAT_EQ(rect->localScale().x, 2.0f);
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{-100, -100}));
}

TEST_F(ImageContentFitterTest, TheSameContentRectDoesNotUpdate) {
    fitter->SetContentRect({0, 0, 100, 100});
    fitter->SetContentFitMode(Mode::FitHeight);
    // A position set by hand serves as a marker: it survives only if the fitter writes nothing.
    rect->SetAnchoredPosition({7, 7});
    fitter->SetContentRect({0, 0, 100, 100});
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{7, 7}));
    // Half the height doubles the scale, 100 / 50 = 2, and the centre (50, 25) lands at (-100,
    // -50).
    fitter->SetContentRect({0, 0, 100, 50});
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{-100, -50}));
}

TEST_F(ImageContentFitterTest, ItFollowsTheParentsSizeLateInTheFrame) {
    fitter->SetContentRect({0, 0, 100, 100});
    fitter->SetContentFitMode(Mode::FitHeight);
    Rt(parent)->SetSizeDelta({200, 300});
    // No fitter method is called after the resize: running the frame must bring in the new height,
    // 300 / 100 = 3.
    Frames();
    EXPECT_FLOAT_EQ(rect->localScale().x, 3.0f);
}

TEST_F(ImageContentFitterTest, AParentWithoutARectCountsAsEmpty) {
    Engine::GameObject* plain = Engine::GameObject::Create("Plain");
    Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Orphan", plain->transform());
    auto* orphan = go->AddComponent<ImageContentFitter>();
    EXPECT_EQ(orphan->GetParentSize(), (Vector2{0, 0}));
    orphan->SetContentRect({0, 0, 10, 10});
    // Parent height 0 over content height 10 gives scale 0. The fallback to 1 is for an empty
    // content, not for an empty parent.
    orphan->SetContentFitMode(Mode::FitHeight);
    EXPECT_FLOAT_EQ(Rt(go)->localScale().x, 0.0f);
}

TEST_F(ImageContentFitterTest, DisablingReleasesTheRect) {
    fitter->SetContentRect({0, 0, 100, 100});
    fitter->SetContentFitMode(Mode::Shrink);
    fitter->SetEnabled(false);
    EXPECT_EQ(fitter->tracker().DrivenOn(rect), DrivenTransformProperties::None);
    // Enabling alone takes the rect over again; the mode is not set a second time.
    fitter->SetEnabled(true);
    EXPECT_NE(fitter->tracker().DrivenOn(rect), DrivenTransformProperties::None);
}

}  // namespace
}  // namespace ImageTest
