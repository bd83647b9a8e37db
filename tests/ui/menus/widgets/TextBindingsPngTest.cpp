// A canvas drawn offscreen: a row of a cyan icon and a rich-text binding in
// a mirrored layout group, above a plain row that is not mirrored, first in
// English and then in Arabic. Writes text_bindings_english.png and
// text_bindings_arabic.png to the test output folder.
#include <gtest/gtest.h>

#include <optional>

#include "TextBindingFixture.h"
#include "engine/render/Screen.h"
#include "engine/text/DefaultFonts.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "support/ScreenCapture.h"
#include "ui/framework/UnicodeDataFixture.h"
#include "ui/menus/widgets/MirrorLayoutGroupForRTL.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"

namespace Vitrel::UI::Testing {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 160;

class TextBindingsPng : public TextBindingFixture {
protected:
    void SetUp() override {
        Vitrel::Tests::InstallUnicodeData();
        Engine::Screen::Reset();
        Engine::Screen::SetNativeFacts(kWidth, kHeight, 160.0f, {0, 0, kWidth, kHeight});
        Restart();  // the application starts on this screen
        m_screen.emplace(kWidth, kHeight, &*app);
        ASSERT_TRUE(m_screen->ready()) << m_screen->error();
        TextBindingFixture::SetUp();
    }
    void TearDown() override {
        TextBindingFixture::TearDown();
        m_screen.reset();
        Stop();
    }

    Engine::GameObject* Rect(const std::string& name, Engine::Transform* parent, Engine::Rect r) {
        Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
        static_cast<Engine::RectTransform*>(go->transform())->SetAnchorsAndOffsets({0, 0}, {0, 0}, r.position(), r.size(), {0, 0});
        return go;
    }
    // A row across the canvas: an icon of `colour` and a label with a
    // binding on `key`, gathered on the left in English.
    Engine::HorizontalLayoutGroup* Row(const std::string& name, float y, Engine::Color colour, const char* key) {
        Engine::GameObject* row = Rect(name, canvas->transform(), {0, y, kWidth, 64});
        auto* group = row->AddComponent<Engine::HorizontalLayoutGroup>();
        group->SetPadding(Engine::RectOffset(12, 12, 0, 0));
        group->SetChildAlignment(Engine::TextAnchor::MiddleLeft);
        group->SetChildControlWidth(false);
        group->SetChildControlHeight(false);
        group->SetChildForceExpandWidth(false);
        group->SetChildForceExpandHeight(false);
        group->SetSpacing(12);
        Rect("Icon", row->transform(), {0, 0, 40, 40})->AddComponent<Engine::UI::Image>()->SetColor(colour);
        auto* text = Rect("Label", row->transform(), {0, 0, 200, 48})->AddComponent<Corvane::UI::SmartText>();
        text->SetFont(Engine::DefaultFonts::Create(28));
        text->SetFontSize(28);
        text->SetAlignment(Engine::TextAnchor::MiddleLeft);
        text->SetBidiSetting(Corvane::UI::SmartText::BidiSetting::DetectFromText);
        text->gameObject()->AddComponent<VitrelLocaliseSmartText>()->m_key = key;
        return group;
    }
    Engine::Image Frame() { return m_screen->Frame(2, 0.02); }
    // Pixels in the rect (y up from the bottom) that pass the test.
    template <typename Test>
    static int Count(const Engine::Image& img, Engine::Rect r, Test test) {
        int n = 0;
        for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x)
                n += test(img.GetPixel(x, kHeight - 1 - y)) ? 1 : 0;
        return n;
    }
    // The first column from the left with a pixel of the rect that passes; -1 for none.
    template <typename Test>
    static int LeftmostX(const Engine::Image& img, Engine::Rect r, Test test) {
        for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x)
            if (Count(img, {static_cast<float>(x), r.y, 1, r.height}, test) > 0) return x;
        return -1;
    }
    static bool Ink(Engine::Rgba8 p) { return p.r + p.g + p.b > 3 * 150; }
    static bool Cyan(Engine::Rgba8 p) { return p.r < 90 && p.g > 170 && p.b > 170; }
    static bool Orange(Engine::Rgba8 p) { return p.r > 200 && p.g > 100 && p.g < 180 && p.b < 80; }
    std::optional<Vitrel::Tests::ScreenCapture> m_screen;
};

TEST_F(TextBindingsPng, AnArabicBindingInAMirroredGroupMovesToTheRightWhileAPlainRowStaysLeft) {
    Rect("Background", canvas->transform(), {0, 0, kWidth, kHeight})
        ->AddComponent<Engine::UI::Image>()
        ->SetColor({0.1f, 0.12f, 0.2f, 1});
    Engine::HorizontalLayoutGroup* mirrored = Row("Mirrored", 88, {0.15f, 0.8f, 0.9f, 1}, "HIGH_SCORES");
    mirrored->gameObject()->AddComponent<MirrorLayoutGroupForRTL>();
    Row("Plain", 8, {0.95f, 0.55f, 0.1f, 1}, "BUTTON_BACK");

    const Engine::Rect top{0, 88, kWidth, 64}, bottom{0, 8, kWidth, 64};
    // The row is 12 padding, a 40 icon, 12 spacing and a 200 label: 264 of
    // the 480 across.
    Engine::Image english = Frame();
    EXPECT_EQ(LeftmostX(english, top, Cyan), 12) << "the mirrored row gathers on the left in English";
    EXPECT_GT(Count(english, {64, 88, 200, 64}, Ink), 150) << "its label after the icon";
    Vitrel::Tests::ScreenCapture::Save(english, "text_bindings_english.png");

    ChangeLanguage("arabic");
    Engine::Image arabic = Frame();
    EXPECT_EQ(mirrored->childAlignment(), Engine::TextAnchor::MiddleRight);
    EXPECT_EQ(LeftmostX(arabic, top, Cyan), 480 - 12 - 252) << "and on the right in Arabic";
    EXPECT_GT(Count(arabic, {268, 88, 200, 64}, Ink), 150) << "the Arabic label after the icon";
    EXPECT_EQ(LeftmostX(arabic, bottom, Orange), 12) << "the plain row stays left";
    EXPECT_GT(Count(arabic, {64, 8, 200, 64}, Ink), 50) << "with its Arabic label";
    Vitrel::Tests::ScreenCapture::Save(arabic, "text_bindings_arabic.png");
}

}  // namespace
}  // namespace Vitrel::UI::Testing
