// A notched portrait screen drawn for real: a safe-area root with a panel,
// a title bar that reaches back out to the screen's top edge, and a Default
// and a call-to-action button from content.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/GameContent.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderDevice.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/widgets/InverseTitleSafeArea.h"
#include "ui/framework/widgets/ScreenSafeAreaChecker.h"
#include "ui/framework/widgets/SuperButton.h"
#include "ui/framework/widgets/SuperButtonContent.h"

namespace {

using Engine::GameObject;
using Engine::RectTransform;

constexpr int kWidth = 540, kHeight = 1200;
// A 60-pixel notch at the top and a 40-pixel gesture bar at the bottom.
const Engine::Rect kSafeArea{0, 40, 540, 1100};

RectTransform* Rt(GameObject* go) { return static_cast<RectTransform*>(go->transform()); }

GameObject* Stretched(const std::string& name, Engine::Transform* parent, Engine::Color colour) {
    GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
    Rt(go)->SetAnchorsAndOffsets({0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 0.5f});
    auto* image = go->AddComponent<Engine::UI::Image>();
    image->SetColor(colour);
    image->SetRaycastTarget(false);
    return go;
}

bool Near(Engine::Rgba8 p, Engine::Color c) {
    auto near = [](int a, float e) { return std::abs(a - static_cast<int>(e * 255.0f + 0.5f)) <= 4; };
    return near(p.r, c.r) && near(p.g, c.g) && near(p.b, c.b);
}
std::string Show(Engine::Rgba8 p) { return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b); }

TEST(SafeAreaPicture, ANotchedPortraitScreen) {
    std::string error;
    auto context = Engine::GLContext::CreateOffscreen(kWidth, kHeight, &error);
    ASSERT_TRUE(context) << error;
    auto device = std::make_unique<Engine::GLRenderDevice>(*context);
    RegisterGameContent();
    Engine::Screen::Reset();
    Engine::Screen::SetNativeFacts(kWidth, kHeight, 0.0f, kSafeArea);
    Corvane::UI::ScreenSafeAreaChecker::InitSafeAreaChecker();
    const Engine::Color background{0.08f, 0.08f, 0.1f, 1.0f}, panel{0.2f, 0.26f, 0.34f, 1.0f},
        bar{0.1f, 0.6f, 0.55f, 1.0f};
    {
        Engine::Application app;
        Engine::RenderSystem system(*device);
        system.Attach(app);
        GameObject::Create("ObjectPool")->AddComponent<Corvane::Core::ObjectPoolManager>();
        auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
        Stretched("Background", canvas->transform(), background);

        auto safeRootTemplate = Engine::Resources::Load<Engine::Template>("UI/SafeAreaRoot");
        ASSERT_NE(safeRootTemplate, nullptr);
        GameObject* safeRoot = safeRootTemplate->Instantiate(canvas->transform());
        Stretched("Panel", safeRoot->transform(), panel);
        // A 120-unit title bar along the safe area's top, pushed back out to the screen edges.
        GameObject* titleBar = GameObject::CreateWith<RectTransform>("TitleBar", safeRoot->transform());
        Rt(titleBar)->SetAnchorsAndOffsets({0, 1}, {1, 1}, {0, 0}, {0, 120}, {0.5f, 1});
        GameObject* barFill = Stretched("Fill", titleBar->transform(), bar);
        barFill->SetActive(false);
        barFill->AddComponent<Corvane::UI::InverseTitleSafeArea>()->m_edge =
            Corvane::UI::InverseTitleSafeArea::Edge::Top | Corvane::UI::InverseTitleSafeArea::Edge::Left |
            Corvane::UI::InverseTitleSafeArea::Edge::Right;
        barFill->SetActive(true);

        auto buttonTemplate = Engine::Resources::Load<Engine::Template>("UI/SuperButton");
        ASSERT_NE(buttonTemplate, nullptr);
        struct Made {
            const char* label;
            int type;
            float y;
        };
        for (const Made& m : {Made{"Play", Corvane::UI::SuperButtonType::Default, 60},
                              Made{"Unlock all worlds", Corvane::UI::SuperButtonType::CTA, -80}}) {
            GameObject* go = buttonTemplate->Instantiate(safeRoot->transform());
            Rt(go)->SetAnchoredPosition({0, m.y});
            auto* button = go->GetComponent<Corvane::UI::SuperButton>();
            button->SetContent(std::make_shared<Corvane::UI::SuperButtonText>(m.label));
            button->SetType(m.type);
        }
        app.RunFrames(30, 1.0 / 60.0);
        Engine::Image shot = system.ReadScreen();
        ASSERT_TRUE(shot.SavePNG(std::string(VITREL_TEST_OUTPUT_DIR) + "/safe_area_notched_portrait.png"));

        // Canvas y from the bottom.
        auto at = [&](int x, int y) { return shot.GetPixel(x, kHeight - 1 - y); };
        // The bar reaches the top edge through the notch margin and ends 120 below the safe top.
        EXPECT_TRUE(Near(at(270, kHeight - 2), bar)) << Show(at(270, kHeight - 2));
        EXPECT_TRUE(Near(at(4, kHeight - 30), bar)) << Show(at(4, kHeight - 30));
        EXPECT_TRUE(Near(at(270, 1140 - 118), bar)) << Show(at(270, 1140 - 118));
        EXPECT_TRUE(Near(at(270, 1140 - 124), panel)) << Show(at(270, 1140 - 124));
        // The panel stops at the safe bottom; the gesture margin shows the background.
        EXPECT_TRUE(Near(at(270, 44), panel)) << Show(at(270, 44));
        EXPECT_TRUE(Near(at(270, 20), background)) << Show(at(270, 20));
        // The safe area's centre is at 590: the Default button's fill at
        // 650 is blue, the call-to-action fill at 510 orange, left of their labels.
        const Engine::Rgba8 plain = at(125, 650);
        EXPECT_GT(plain.b, 180) << Show(plain);
        EXPECT_LT(plain.r, 110) << Show(plain);
        const Engine::Rgba8 cta = at(125, 510);
        EXPECT_GT(cta.r, 200) << Show(cta);
        EXPECT_LT(cta.b, 60) << Show(cta);
    }
    Corvane::UI::ScreenSafeAreaChecker::Reset();
    Engine::Resources::UnloadAll();
    Engine::Screen::Reset();
}

}  // namespace
