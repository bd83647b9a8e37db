/*
 * Drives reveal effects on a drawn text and checks the range they give the shader, the data they
 * write into the vertices and the controller that moves the offset over time. Reveal puts a text,
 * an effect and a controller on one object and runs a frame, which must come before any check
 * because characters are counted during layout. Tests then set the offset themselves or let the
 * controller move it as frames pass. Offset 0 is fully hidden and FullyVisibleOffset() fully
 * shown; a hide runs on past that value and then returns to 0. The fixture's pointers refer to the
 * latest Reveal only.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "SmartTextFixture.h"
#include "core/MaterialPool.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Time.h"
#include "engine/ui/UIShader.h"
#include "ui/framework/text/SmartTextFadeController.h"
#include "ui/framework/text/SmartTextFadeFX.h"
#include "ui/framework/text/SmartTextFadeShaders.h"
#include "ui/framework/text/SmartTextScaleFadeFX.h"

namespace Corvane::UI::Testing {
namespace {

using Mode = SmartTextFadeController::TimingMode;

class Fade : public SmartTextScene {
protected:
    void TearDown() override {
        // The time scale is global. Resetting it here covers a failed ASSERT in the pause test,
        // which would otherwise leave time stopped for later tests.
        Engine::Time::SetTimeScale(1.0f);
        SmartTextScene::TearDown();
    }
    // A text with a fade effect and its controller, drawn with n
    // characters: the generator counts the end of the line as one.
    template <typename FX = SmartTextFadeFX>
    FX* Reveal(int n, std::shared_ptr<Engine::Shader> shader = SmartTextFadeShaders::Fade(),
               std::shared_ptr<Engine::Font> font = MonoFont()) {
        // For n = 10 this makes nine letters, the line's end being the tenth character. For n = 0
        // the max keeps -1 from being cast to a huge length.
        text = MakeText("Text", {0, 0, 2000, 100}, std::u16string(static_cast<size_t>(std::max(0, n - 1)), u'a'),
                        std::move(font));
        auto* fx = text->gameObject()->AddComponent<FX>();
        fx->m_shaderFX = std::move(shader);
        fx->SetText(text);
        controller = text->gameObject()->AddComponent<SmartTextFadeController>();
        controller->m_fadeFX = fx;
        Frames(1);
        effect = fx;
        return fx;
    }
    // Frames of 1/60 s until the fade ends; the time it took.
    float RunFade(int maxFrames = 1200) {
        const float start = Engine::Time::unscaledTime();
        // The cap of 1200 frames is 20 s, so a fade that never ends still leaves the loop and
        // shows up as a wrong time.
        for (int i = 0; i < maxFrames && controller->IsFading(); ++i) Frames(1);
        return Engine::Time::unscaledTime() - start;
    }
    static bool Finite(Engine::Vector4 v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w);
    }

    CountingText* text = nullptr;
    SmartTextFadeFX* effect = nullptr;
    SmartTextFadeController* controller = nullptr;
};

TEST_F(Fade, TheRangeFollowsTheOffsetAndReachesTheMaterial) {
    SmartTextFadeFX* fx = Reveal(10);
    ASSERT_EQ(fx->CharacterCount(), 10);
    EXPECT_FLOAT_EQ(fx->FullyVisibleOffset(), 0.5f);
    fx->SetFadeOffset(0.5f);
    fx->Refresh();
    const Engine::Vector4 r = fx->FadeRange();
    // The characters sit at 0 to 0.9, so at the fully visible offset the bounds -0.4 and 1.0
    // enclose the whole line.
    EXPECT_FLOAT_EQ(r.x, -0.4f);
    EXPECT_FLOAT_EQ(r.y, 2.5f);
    EXPECT_FLOAT_EQ(r.z, 1.0f);
    EXPECT_FLOAT_EQ(r.w, 2.5f);
    ASSERT_NE(fx->Materials(), nullptr);
    ASSERT_FALSE(fx->Materials()->empty());
    // Refresh() writes the range to the material directly; no frame has run since the offset was
    // set.
    EXPECT_FLOAT_EQ(fx->Materials()->back()->GetVector("_fadeRange").z, 1.0f);
    // The text draws with a material of the fade shader, its atlas kept.
    auto drawn = text->gameObject()->GetComponent<Engine::CanvasRenderer>()->GetMaterial(0);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->shader(), SmartTextFadeShaders::Fade());
    // Character numbers became positions: 0, 0.1, ... 0.9 by glyph.
    const auto& mesh = MeshOf(text);
    // Nine letters of four vertices each: the line's end takes up a position but has no quad. That
    // is why the last vertex is at 8/10 = 0.8 and not 0.9.
    ASSERT_EQ(mesh.vertices.size(), 36u);
    EXPECT_FLOAT_EQ(mesh.vertices.front().uv1.x, 0.0f);
    EXPECT_FLOAT_EQ(mesh.vertices.back().uv1.x, 0.8f);
}

TEST_F(Fade, TheScaleVariantGivesEachVertexItsOffsetFromTheGlyphCentre) {
    Reveal<SmartTextScaleFadeFX>(5, SmartTextFadeShaders::ScaleFade());
    const auto& mesh = MeshOf(text);
    ASSERT_EQ(mesh.vertices.size(), 16u);
    for (size_t q = 0; q < 16; q += 4) {
        Engine::Vector3 sum;
        for (size_t k = 0; k < 4; ++k) {
            const auto& v = mesh.vertices[q + k];
            // Four glyphs and the line's end make five characters, so the glyphs sit at 0, 0.2,
            // 0.4 and 0.6.
            EXPECT_FLOAT_EQ(v.uv1.x, static_cast<float>(q / 4) / 5.0f);
            // The scale variant carries the offset from the glyph's centre in the normal.
            sum = sum + v.normal;
        }
        // Offsets from the centre cancel out, and none is zero on a real glyph.
        EXPECT_NEAR(sum.x, 0, 1e-3f);
        EXPECT_NEAR(sum.y, 0, 1e-3f);
        // Normals left at zero would pass the sum checks too; this makes sure that offsets were
        // really written.
        EXPECT_GT(std::fabs(mesh.vertices[q].normal.x), 0.5f);
    }
    auto drawn = text->gameObject()->GetComponent<Engine::CanvasRenderer>()->GetMaterial(0);
    EXPECT_FLOAT_EQ(drawn->GetFloat("_fadeInScale"), -1.0f);
    EXPECT_FLOAT_EQ(drawn->GetFloat("_fadeOutScale"), 1.0f);
}

TEST_F(Fade, NothingToRevealOrNoTimeCompletesAtOnce) {
    struct Case {
        const char* name;
        int characters;
        Mode mode;
        float timing;
    };
    // Taken literally, these rows would divide by a zero count or rate, or give a fade no positive
    // length. Each must end fully shown instead.
    const Case cases[] = {
        // Without a font nothing is laid out: no characters at all.
        {"no characters", 0, Mode::CharactersPerSecond, 5},
        {"no time", 6, Mode::CompleteInSeconds, 0},
        {"negative time", 6, Mode::CompleteInSeconds, -1},
        {"no rate", 6, Mode::CharactersPerSecond, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmartTextFadeFX* fx = Reveal(c.characters, SmartTextFadeShaders::Fade(), c.characters > 0 ? MonoFont() : nullptr);
        ASSERT_EQ(fx->CharacterCount(), c.characters);
        controller->m_showTimingMode = c.mode;
        controller->m_showTiming = c.timing;
        controller->ShowFade();
        Frames(2);
        EXPECT_FALSE(controller->IsFading());
        EXPECT_FLOAT_EQ(fx->FadeOffset(), fx->FullyVisibleOffset());
        // Positions are fractions of the character count, so a count of zero is where a NaN or an
        // infinity could slip into the range.
        EXPECT_TRUE(Finite(fx->FadeRange()));
        for (const auto& v : MeshOf(text).vertices) EXPECT_TRUE(std::isfinite(v.uv1.x));
        // Reveal overwrites the pointers to this object, so it is destroyed before the next case
        // builds its own.
        Engine::GameObject::Destroy(text->gameObject());
        Frames(1);
    }
}

TEST_F(Fade, ARevealTakesItsRateOrItsTime) {
    struct Case {
        int characters;
        Mode mode;
        float seconds;
    };
    // With a timing of 5, twenty characters at 5 per second take 20 / 5 = 4 s. CompleteInSeconds
    // takes 5 s whether there are twenty characters or three.
    for (const Case c : {Case{20, Mode::CharactersPerSecond, 4}, Case{20, Mode::CompleteInSeconds, 5},
                         Case{3, Mode::CompleteInSeconds, 5}}) {
        SCOPED_TRACE(c.characters);
        SmartTextFadeFX* fx = Reveal(c.characters);
        controller->m_showTimingMode = c.mode;
        controller->m_showTiming = 5;
        controller->ShowFade();
        Frames(1);
        EXPECT_TRUE(controller->IsFading());
        // One frame of the fade has already run when RunFade starts its clock, so the measured
        // time falls slightly short; the tolerance of two and a half frames allows for that.
        EXPECT_NEAR(RunFade(), c.seconds, 2.5f / 60.0f);
        EXPECT_FLOAT_EQ(fx->FadeOffset(), fx->FullyVisibleOffset());
        Engine::GameObject::Destroy(text->gameObject());
        Frames(1);
    }
}

TEST_F(Fade, APausedGameHoldsAScaledRevealOnly) {
    for (const bool scaled : {true, false}) {
        SCOPED_TRACE(scaled);
        SmartTextFadeFX* fx = Reveal(20);
        controller->m_useTimeScale = scaled;
        controller->ShowFade();
        Frames(30);
        const float before = fx->FadeOffset();
        // Without this, a reveal that never started would pass as one held by the pause.
        ASSERT_GT(before, 0.0f);
        Engine::Time::SetTimeScale(0.0f);
        Frames(30);
        if (scaled)
            EXPECT_FLOAT_EQ(fx->FadeOffset(), before);
        else
            EXPECT_GT(fx->FadeOffset(), before);
        Engine::Time::SetTimeScale(1.0f);
        Engine::GameObject::Destroy(text->gameObject());
        Frames(1);
    }
}

TEST_F(Fade, StoppingShowsOrHidesAllAndAHideEndsHidden) {
    SmartTextFadeFX* fx = Reveal(20);
    controller->ShowFade();
    Frames(20);
    // The argument picks the end state: true jumps to fully shown, false to offset 0.
    controller->StopFade(true);
    EXPECT_FALSE(controller->IsFading());
    EXPECT_FLOAT_EQ(fx->FadeOffset(), fx->FullyVisibleOffset());
    Frames(5);
    EXPECT_FLOAT_EQ(fx->FadeOffset(), fx->FullyVisibleOffset());  // the stopped routine does not come back
    controller->StopFade(false);
    EXPECT_FLOAT_EQ(fx->FadeOffset(), 0.0f);

    controller->HideFade();
    // A hide starts from the fully shown offset as soon as it is called, before any frame.
    EXPECT_FLOAT_EQ(fx->FadeOffset(), fx->FullyVisibleOffset());
    Frames(30);
    EXPECT_GT(fx->FadeOffset(), fx->FullyVisibleOffset());  // on its way out
    RunFade();
    // The offset ends at 0, where a reveal begins, and not at the far end it was moving towards.
    EXPECT_FLOAT_EQ(fx->FadeOffset(), 0.0f);
}

TEST_F(Fade, DisablingGivesTheMaterialsBackAndTheTextItsOwn) {
    SmartTextFadeFX* fx = Reveal(8);
    const auto shader = SmartTextFadeShaders::Fade();
    auto* renderer = text->gameObject()->GetComponent<Engine::CanvasRenderer>();
    ASSERT_EQ(renderer->GetMaterial(0)->shader(), shader);
    const size_t made = fx->Materials()->size();
    ASSERT_GT(made, 0u);
    // The pool is shared, so the test compares against this starting count and not against a fixed
    // number.
    const size_t idle = Core::MaterialPool::IdleCount(shader);
    fx->SetEnabled(false);
    // The materials go back to the pool at once, but the renderer takes the text's own material
    // only with the next frame.
    EXPECT_EQ(Core::MaterialPool::IdleCount(shader), idle + made);
    Frames(1);
    EXPECT_EQ(renderer->GetMaterial(0)->shader(), Engine::UIShader::shader());
    // Back on, it takes a material from the pool again.
    fx->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(renderer->GetMaterial(0)->shader(), shader);
    // Asks only that at least one material has left the pool again, not that the same number was
    // taken.
    EXPECT_LT(Core::MaterialPool::IdleCount(shader), idle + made);
}

}  // namespace
}  // namespace Corvane::UI::Testing
