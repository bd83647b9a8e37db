// The debug label drawn on the headless GL path.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CanvasGLFixture.h"
#include "UITestScene.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Debug.h"
#include "engine/text/DefaultFonts.h"
#include "engine/text/Font.h"
#include "engine/ui/Text.h"

using namespace UITest;
using Engine::GameObject;

namespace {
constexpr int kSize = 100;
const Engine::Rect kLabel{20, 20, 60, 60};

class TextDraw : public CanvasGLFixture<kSize> {
protected:
    void SetUp() override {
        CanvasGLFixture::SetUp();
        if (HasFatalFailure()) return;
        GameObject* go = canvas->gameObject();
        label = MakeRect("label", go->transform(), kLabel)->AddComponent<Engine::Text>();
        label->SetFontSize(48);
        label->SetAlignment(Engine::TextAnchor::MiddleCenter);
    }
    // Which pixels the label inks (white over black), from the bottom-left;
    // ink outside the label's rect fails the test.
    std::vector<bool> Ink() {
        Engine::Image img = Frame();
        std::vector<bool> ink(kSize * kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const bool inked = img.GetPixel(x, kSize - 1 - y).r > 128;
                ink[static_cast<size_t>(y * kSize + x)] = inked;
                const bool inside = x >= kLabel.x && x < kLabel.xMax() && y >= kLabel.y && y < kLabel.yMax();
                EXPECT_TRUE(inside || !inked) << "ink outside the label at " << x << "," << y;
            }
        return ink;
    }
    static int Count(const std::vector<bool>& ink) { return static_cast<int>(std::count(ink.begin(), ink.end(), true)); }

    Engine::Text* label = nullptr;
};

TEST_F(TextDraw, LettersDrawTheirShapes) {
    label->SetText("I");
    const auto i = Ink();
    label->SetText("W");
    const auto w = Ink();
    EXPECT_GT(Count(i), 20);
    // A box would be the same for both; the glyphs are not.
    EXPECT_GT(Count(w), Count(i) * 3 / 2);
    EXPECT_NE(i, w);
}

TEST_F(TextDraw, WithoutAUsableFontLettersAreBoxes) {
    Engine::ScopedLogCapture capture;  // the font reports its missing file
    label->SetFont(Engine::Font::CreateDynamicFont("Missing", {{"/nonexistent/font.ttf", "", "", "", {}}}));
    label->SetText("I");
    const auto i = Ink();
    label->SetText("W");
    EXPECT_GT(Count(i), 20);
    EXPECT_EQ(Ink(), i);
}

TEST_F(TextDraw, ALabelFollowsItsFontTextureWhenItIsRepacked) {
    // A small atlas that must grow for the second request.
    auto font = Engine::DefaultFonts::Create(16, {64, 64, 1024});
    label->SetFont(font);
    label->SetText("W");
    const auto before = Ink();
    const int version = font->atlasVersion();
    font->RequestCharactersInTexture(u"ABCDEFGHJKLMNOPQRSTUVXYZ", 40);
    ASSERT_GT(font->atlasVersion(), version);
    EXPECT_EQ(Ink(), before);
}
}  // namespace
