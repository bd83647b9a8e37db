// Menu lines drawn in the styles their items give: a plain entry (upper
// case, white), the version line (grey-blue) and a credits line in its font
// set's orange italics, each on a mesh text label of a canvas. Keeps
// menu_item_styles.png in the test program's build folder.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/text/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshTextLabel.h"
#include "engine/ui/UITestScene.h"
#include "support/ScreenCapture.h"
#include "ui/screens/data/ArgedUIItemData.h"
#include "ui/screens/data/CreditsItemData.h"
#include "ui/screens/data/IUIItemDataExt.h"
#include "ui/screens/data/ScreenDataFixture.h"

namespace {

using namespace Vitrel::UI::Data;
using Vitrel::UI::Test::ScreenData;

TEST_F(ScreenData, MenuLinesAreDrawnInTheirItemsStyles) {
    constexpr int kWidth = 320, kHeight = 150;
    Vitrel::Tests::ScreenCapture screen(kWidth, kHeight, &app);
    ASSERT_TRUE(screen.ready()) << screen.error();
    auto* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
    UITest::MakeRect("Back", canvas->transform(), {0, 0, kWidth, kHeight})
        ->AddComponent<Engine::UI::Image>()
        ->SetColor({0.08f, 0.10f, 0.18f, 1});

    Engine::FontFamilyFiles files;
    files.normal = std::string(VITREL_TEST_SOURCE_DIR) + "/tests/fixtures/fonts/DejaVuSansMono.ttf";
    const auto font = Engine::Font::CreateDynamicFont("DejaVuSansMono", {files}, 24);

    content.Write("Fonts/Credits.json", R"({"$type": "Vitrel.UI.FontSet", "fontSize": 22, "fontStyle": 2,
        "color": {"r": 1, "g": 0.55, "b": 0.1, "a": 1}})");
    auto play = Make<IUIItemData>("Items/Play", R"({"$type": "Vitrel.UI.Data.UIItemData", "_label": "play",
        "_fontSize": 26})");
    auto version = Make<IUIItemData>("Items/Version", R"json({"$type": "Vitrel.UI.Data.ArgedUIItemData",
        "_label": "v1.0 (local-build)", "_arg": "Version", "_fontStyle": 0})json");
    auto credits = Make<IUIItemData>("Items/Credits", R"({"$type": "Vitrel.UI.Data.CreditsItemData",
        "_label": "Made by us", "_fontSet": {"$ref": "Fonts/Credits"}})");
    ASSERT_TRUE(play && version && credits);

    // Top to bottom; each label spans the width, centred.
    Engine::MeshTextLabel* labels[3] = {};
    const std::shared_ptr<IUIItemData> items[3] = {play, version, credits};
    for (int i = 0; i < 3; ++i) {
        const float y = static_cast<float>(kHeight - 50 * (i + 1));
        auto* label = UITest::MakeRect("Line", canvas->transform(), {0, y, kWidth, 50})
                          ->AddComponent<Engine::MeshTextLabel>();
        label->SetFont(font);
        label->SetAlignment(Engine::MeshTextAlignment::Center);
        IUIItemDataExt::ApplyIUIItemData(*items[i], *label);
        label->SetText(items[i]->LocalisedText().Key());
        labels[i] = label;
    }
    EXPECT_EQ(labels[0]->fontStyle(), Engine::MeshTextFontStyles::UpperCase);

    const Engine::Image shot = screen.Frame();
    Vitrel::Tests::ScreenCapture::Save(shot, "menu_item_styles.png");
    // The text pixels of each band (rows from the top), as a mean colour.
    struct Mean {
        double r = 0, g = 0, b = 0;
        int n = 0;
    };
    auto band = [&](int row) {
        Mean m;
        for (int y = row * 50; y < row * 50 + 50; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const auto p = shot.GetPixel(x, y);
                if (p.r + p.g + p.b < 3 * 90) continue;  // the background
                m.r += p.r, m.g += p.g, m.b += p.b, ++m.n;
            }
        if (m.n) m.r /= m.n, m.g /= m.n, m.b /= m.n;
        return m;
    };
    const Mean white = band(0), grey = band(1), orange = band(2);
    ASSERT_GT(white.n, 50);
    ASSERT_GT(grey.n, 20);
    ASSERT_GT(orange.n, 20);
    EXPECT_GT(white.b, 200);
    EXPECT_GT(grey.b, grey.r);
    EXPECT_LT(grey.b, 160);
    EXPECT_GT(orange.r, orange.b + 80);
}

}  // namespace
