// A focused two-line field of mixed Latin and Hebrew drawn by the real
// canvas into a 512 x 512 offscreen frame, once with the caret and once
// with a selection that runs through both directions over both lines.
// The upper half of input_field.png is the caret frame, the lower half the
// selection frame; the picture goes to the temporary folder.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "core/ConfigManager.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/CanvasGLFixture.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/StandaloneInputModule.h"
#include "ui/framework/input/SmartTextInputField.h"
#include "ui/framework/text/GeneratorFixture.h"
#include "ui/framework/text/SmartText.h"
#include "ui/framework/text/StylingFixture.h"

namespace Corvane::UI {
namespace {

constexpr int kSize = 512;
// The field's rect in the frame (y up from the bottom).
constexpr Engine::Rect kField{16, 300, 480, 120};

class InputFieldPng : public UITest::CanvasGLFixture<kSize> {
protected:
    void SetUp() override {
        Vitrel::Tests::InstallUnicodeData();
        Core::ConfigManager::s_instance = std::make_shared<Core::ConfigManager>();
        Testing::ResetStylingLists();
        UITest::CanvasGLFixture<kSize>::SetUp();
        Engine::GameObject* es = Engine::GameObject::Create("EventSystem");
        es->AddComponent<Engine::EventSystem>();
        es->AddComponent<Engine::StandaloneInputModule>()->SetInputOverride(es->AddComponent<Engine::BaseInput>());
    }
    void TearDown() override {
        UITest::CanvasGLFixture<kSize>::TearDown();
        Core::ConfigManager::s_instance.reset();
        Testing::ResetStylingLists();
    }
    // Pixels of a rect (y up) that pass a test.
    template <typename F>
    static int Count(const Engine::Image& img, Engine::Rect r, F&& match) {
        int n = 0;
        for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x)
                n += match(img.GetPixel(x, kSize - 1 - y)) ? 1 : 0;
        return n;
    }
    static bool Highlighted(Engine::Rgba8 p) { return p.b > 235 && p.r > 160 && p.r < 215 && p.g > 195 && p.g < 235; }
    static bool Dark(Engine::Rgba8 p) { return p.r < 60 && p.g < 60 && p.b < 60; }
};

TEST_F(InputFieldPng, DrawsTheCaretAndASelectionThroughBothDirections) {
    Engine::GameObject* background = UITest::MakeRect("Background", root(), {0, 0, kSize, kSize});
    background->AddComponent<Engine::UI::Image>()->SetColor({0.16f, 0.18f, 0.26f, 1});

    Engine::GameObject* go = UITest::MakeRect("Field", root(), kField);
    go->AddComponent<Engine::UI::Image>()->SetColor({1, 1, 1, 1});
    Engine::GameObject* viewport = UITest::MakeRect("Viewport", go->transform(), {12, 8, kField.width - 24, kField.height - 16});
    Engine::GameObject* label = UITest::MakeRect("Text", viewport->transform(), {0, 0, kField.width - 24, kField.height - 16});
    auto* text = label->AddComponent<SmartText>();
    text->SetFont(Testing::ShippedFont());
    text->SetFontSize(30);
    text->SetColor({0.05f, 0.05f, 0.1f, 1});
    text->SetSupportRichText(false);
    text->SetAlignment(Engine::TextAnchor::UpperLeft);
    text->SetBidiSetting(SmartText::BidiSetting::DetectFromText);
    auto* field = go->AddComponent<SmartTextInputField>();
    field->SetTextViewport(UITest::Rt(viewport));
    field->SetTextComponent(text);
    field->SetLineType(SmartTextInputField::LineType::MultiLineNewline);
    field->SetCaretWidth(2);
    field->SetCaretBlinkRate(0);
    // Hello shalom world / ivrit and more
    field->SetText(u"Hello \u05E9\u05DC\u05D5\u05DD world\n\u05E2\u05D1\u05E8\u05D9\u05EA and more");
    field->ActivateInputField();
    Frame();

    // The caret inside "world" on the first line.
    field->SetCaretPosition(13);
    field->ForceLabelUpdate();
    Engine::Image caretFrame = Frame();
    ASSERT_EQ(field->caretRenderer()->mesh().vertices.size(), 4u);
    const Engine::Vector3 caretLocal = field->caretRenderer()->mesh().vertices[0].position;
    std::printf("caret quad at x %.1f, y %.1f..%.1f in the text's space\n", caretLocal.x,
                field->caretRenderer()->mesh().vertices[2].position.y, caretLocal.y);

    // From inside the Hebrew word of the first line to inside "and" on the second.
    field->SetSelectionAnchorPosition(8);
    field->SetSelectionFocusPosition(25);
    field->ForceLabelUpdate();
    Engine::Image selectionFrame = Frame();
    const auto& quads = field->caretRenderer()->mesh().vertices;
    for (size_t q = 0; q + 3 < quads.size(); q += 4)
        std::printf("selection rectangle %zu: x %.1f..%.1f, y %.1f..%.1f\n", q / 4, quads[q].position.x,
                    quads[q + 1].position.x, quads[q + 2].position.y, quads[q].position.y);
    EXPECT_GE(quads.size() / 4, 3u) << "runs of both directions on two lines";

    const Engine::Rect inner{kField.x + 12, kField.y + 8, kField.width - 24, kField.height - 16};
    const Engine::Rect topLine{inner.x, inner.yMax() - 40, inner.width, 40};
    const Engine::Rect bottomLine{inner.x, inner.yMax() - 80, inner.width, 40};
    EXPECT_EQ(Count(caretFrame, inner, Highlighted), 0);
    EXPECT_GT(Count(caretFrame, {inner.x + caretLocal.x - 1, topLine.y, 4, 40}, Dark), 30) << "the caret";
    EXPECT_GT(Count(selectionFrame, topLine, Highlighted), 500);
    EXPECT_GT(Count(selectionFrame, bottomLine, Highlighted), 500);

    // One picture: the caret frame's field above, the selection frame's below.
    Engine::Image picture(kSize, kSize);
    const int fieldTop = kSize - static_cast<int>(kField.yMax()) - 8;
    const int fieldRows = static_cast<int>(kField.height) + 16;
    for (int y = 0; y < fieldRows; ++y)
        for (int x = 0; x < kSize; ++x) {
            picture.SetPixel(x, 60 + y, caretFrame.GetPixel(x, fieldTop + y));
            picture.SetPixel(x, 300 + y, selectionFrame.GetPixel(x, fieldTop + y));
        }
    const std::string path = (std::filesystem::path(VITREL_TEST_OUTPUT_DIR) / "input_field.png").string();
    std::string error;
    ASSERT_TRUE(picture.SavePNG(path, &error)) << error;
    std::printf("wrote %s\n", path.c_str());
}

}  // namespace
}  // namespace Corvane::UI
