// A canvas drawn offscreen: a rich-text binding that shows English, then
// German from the frame of the change, beside a countdown led by its "Timer"
// image. Writes localised_text.png to the temporary folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>

#include "BindingFixture.h"
#include "core/OfflineTimeModel.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderDevice.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/text/DefaultFonts.h"
#include "engine/ui/Image.h"
#include "ui/framework/UnicodeDataFixture.h"
#include "ui/framework/text/InlineImageSet.h"
#include "ui/localisation/LocaliseSmartText.h"
#include "ui/localisation/TimerLocaliseText.h"

namespace Corvane::UI::Localisation::Testing {
namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 192;

class LocalisedCanvasPng : public BindingFixture {
protected:
    // Each step needs the one before: the device is built on the context, the render system on the
    // device, and the system is attached to the app before the base SetUp runs. A failed context
    // returns at the assertion, so nothing below dereferences null.
    void SetUp() override {
        Vitrel::Tests::InstallUnicodeData();
        std::string error;
        m_context = Engine::GLContext::CreateOffscreen(kWidth, kHeight, &error);
        ASSERT_TRUE(m_context) << error;
        m_device = std::make_unique<Engine::GLRenderDevice>(*m_context);
        Engine::Screen::Reset();
        Engine::Screen::SetNativeFacts(kWidth, kHeight, 160.0f, {0, 0, kWidth, kHeight});
        Restart();  // the application starts on this screen
        m_system = std::make_unique<Engine::RenderSystem>(*m_device);
        m_system->Attach(*app);
        BindingFixture::SetUp();
    }
    // Undoes SetUp from the top down: the render system goes before Stop() and before the device
    // it was built on, and the device goes before its context.
    void TearDown() override {
        BindingFixture::TearDown();
        m_system.reset();
        Stop();
        m_device.reset();
        m_context.reset();
        Engine::Screen::Reset();
    }

    // With both anchors at zero the rect is measured from the canvas's lower left corner, so the
    // same numbers place an element here and select its pixels in Count.
    Engine::GameObject* Rect(const std::string& name, Engine::Rect r) {
        Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name, canvas->transform());
        static_cast<Engine::RectTransform*>(go->transform())->SetAnchorsAndOffsets({0, 0}, {0, 0}, r.position(), r.size(), {0, 0});
        return go;
    }
    SmartText* Label(const std::string& name, Engine::Rect r) {
        auto* text = Rect(name, r)->AddComponent<SmartText>();
        text->SetFont(Engine::DefaultFonts::Create(28));
        text->SetFontSize(28);
        text->SetAlignment(Engine::TextAnchor::MiddleLeft);
        return text;
    }
    Engine::Image Frame() {
        Frames();
        return m_system->ReadScreen();
    }
    // Pixels in the rect (y up from the bottom) that pass the test.
    template <typename Test>
    static int Count(const Engine::Image& img, Engine::Rect r, Test test) {
        int n = 0;
        // Rect rows count up and image rows count down, so y 112 reads row 192 - 1 - 112 = 79. The
        // upper edges are excluded and nothing is clipped, so a rect must lie within the image.
        for (int y = static_cast<int>(r.yMin()); y < static_cast<int>(r.yMax()); ++y)
            for (int x = static_cast<int>(r.xMin()); x < static_cast<int>(r.xMax()); ++x)
                n += test(img.GetPixel(x, kHeight - 1 - y)) ? 1 : 0;
        return n;
    }
    // True when the three channels average more than 150. The background colour sums to roughly
    // 107 and fails; the clock's cyan sums to 480 and passes.
    static bool Ink(Engine::Rgba8 p) { return p.r + p.g + p.b > 3 * 150; }
    static bool Cyan(Engine::Rgba8 p) { return p.r < 90 && p.g > 170 && p.b > 170; }

    // A cyan clock face with dark hands, drawn here as placeholder art.
    static std::shared_ptr<InlineImageSet> TimerImageSet() {
        constexpr int size = 32;
        Engine::Image clock(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // The centre of a 32-pixel square lies between pixels 15 and 16, so offsets run
                // from -15.5 to 15.5 and are never zero.
                const float dx = x - 15.5f, dy = y - 15.5f;
                const float r = std::sqrt(dx * dx + dy * dy);
                // One hand fills columns 15 and 16 from row 5 to row 15, the other fills rows 15
                // and 16 from column 16 to column 23.
                const bool hand = (std::fabs(dx) < 1.5f && dy < 0 && dy > -11) || (std::fabs(dy) < 1.5f && dx > 0 && dx < 8);
                if (r < 15.5f) clock.SetPixel(x, y, hand ? Engine::Rgba8{20, 30, 60, 255} : Engine::Rgba8{40, 210, 230, 255});
            }
        auto set = std::make_shared<InlineImageSet>();
        AInlineImageSet::InlineImageInfo info;
        // Has to match the name in the img tag that the countdown writes before its time.
        info.Key = "Timer";
        info.Image = Engine::Sprite::Create(std::make_shared<Engine::Texture2D>(clock), 100.0f);
        info.MatchingGlyphHeight = 28;
        set->m_InlineImageList = {info};
        return set;
    }

    std::unique_ptr<Engine::GLContext> m_context;
    std::unique_ptr<Engine::GLRenderDevice> m_device;
    std::unique_ptr<Engine::RenderSystem> m_system;
};

TEST_F(LocalisedCanvasPng, ABindingShowsGermanInTheFrameOfTheChangeBesideACountdownWithItsTimerImage) {
    Rect("Background", {0, 0, kWidth, kHeight})->AddComponent<Engine::UI::Image>()->SetColor({0.1f, 0.12f, 0.2f, 1});
    SmartText* title = Label("Title", {16, 112, 480, 64});
    auto* titleBinding = title->gameObject()->AddComponent<LocaliseSmartText>();
    titleBinding->m_key = "MAIN_MENU";
    SmartText* score = Label("Score", {16, 64, 480, 48});
    // Passed as a number, so each language groups the digits itself: commas in English, the German
    // culture's separator after the change.
    score->gameObject()->AddComponent<LocaliseSmartText>()->SetText("SCORE", LocaliseTextBase::Parameters{1234567});
    SmartText* countdownText = Label("Countdown", {16, 12, 480, 48});
    countdownText->SetImageSet(TimerImageSet());
    auto* countdown = countdownText->gameObject()->AddComponent<Timers::TimerLocaliseText>();
    countdown->m_mode = Timers::TimerUIMode::GlyphPrefix;
    countdown->m_useShort = true;
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the short form shows the two largest units
    // and drops the 5.
    countdown->SetTimer(std::make_shared<Core::OfflineTimeModel>(NowSeconds() + 3725));

    Frame();
    EXPECT_EQ(Base::Utf16ToUtf8(title->text()), "Main Menu");
    EXPECT_EQ(Base::Utf16ToUtf8(score->text()), "Score: 1,234,567");

    // No Frame() call stands between the change and the reads below, so a text refreshed only by a
    // later frame would fail.
    ChangeLanguage("german");
    EXPECT_EQ(Base::Utf16ToUtf8(title->text()), "Hauptmen\u00FC") << "in the frame of the change";
    const std::string& group = manager->CultureInfo().NumberGroupSeparator();
    EXPECT_EQ(Base::Utf16ToUtf8(score->text()), "Punkte: 1" + group + "234" + group + "567");
    EXPECT_EQ(Base::Utf16ToUtf8(countdownText->text()), "<img=Timer/>1\u00A0Std. 2\u00A0M.");

    Engine::Image img = Frame();
    img = Frame();
    EXPECT_GT(Count(img, {16, 112, 480, 64}, Ink), 200) << "the title";
    EXPECT_GT(Count(img, {16, 64, 480, 48}, Ink), 200) << "the score";
    // The leading 48 by 48 square of the countdown's rect. The time is counted from x 64, where
    // this square ends, because the clock's cyan would pass as ink too.
    EXPECT_GT(Count(img, {16, 12, 48, 48}, Cyan), 150) << "the Timer image leads the countdown";
    EXPECT_GT(Count(img, {64, 12, 400, 48}, Ink), 100) << "the time after it";

    const std::string path = (std::filesystem::path(VITREL_TEST_OUTPUT_DIR) / "localised_text.png").string();
    std::string error;
    ASSERT_TRUE(img.SavePNG(path, &error)) << error;
    std::printf("wrote %s\n", path.c_str());
}

}  // namespace
}  // namespace Corvane::UI::Localisation::Testing
