/*
 * Draws a two-column scroll grid into an offscreen GL context, scrolls it to the middle and checks
 * single pixels of the result. The provider gives each item a colour derived from its index, so a
 * pixel shows which item was drawn there. This ties the layout, the scroll position, the reuse of
 * objects and the clipping to what ends up on the screen. The picture is also saved as a PNG in
 * the test output directory.
 */
#include <cstdlib>
#include <memory>
#include <string>

#include "GridTestScene.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderDevice.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

namespace GridTest {
namespace {

constexpr int kWidth = 300, kHeight = 400;

// Item i's colour: red rises along the items, green alternates by column.
Engine::Color ItemColour(int i) { return {0.15f + 0.04f * static_cast<float>(i), i % 2 ? 0.8f : 0.3f, 0.5f, 1.0f}; }

// The colour is set at each update, after the base provider has done its part, so an object reused
// for another item doesn't keep its old colour. The template must carry an Image, since the result
// of GetComponent is used unchecked.
struct ColourProvider : Provider {
    void UpdateScrollGridObject(ScrollGridObject* obj, int i) override {
        Provider::UpdateScrollGridObject(obj, i);
        obj->GetComponent<Engine::UI::Image>()->SetColor(ItemColour(i));
    }
};

// Allows 3 steps of 255 per channel for rounding. Red rises by 0.04, about 10 steps, from item to
// item, so neighbouring items can't be mistaken for each other.
bool Near(Engine::Rgba8 p, Engine::Color c) {
    auto near = [](int a, float e) { return std::abs(a - static_cast<int>(e * 255.0f + 0.5f)) <= 3; };
    return near(p.r, c.r) && near(p.g, c.g) && near(p.b, c.b);
}

std::string Show(Engine::Rgba8 p) { return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b); }

TEST(ScrollGridDraw, ATwoColumnGridScrolledToItsMiddle) {
    std::string error;
    auto context = Engine::GLContext::CreateOffscreen(kWidth, kHeight, &error);
    ASSERT_TRUE(context) << error;
    auto device = std::make_unique<Engine::GLRenderDevice>(*context);
    Engine::Screen::Reset();
    Engine::Screen::SetNativeFacts(kWidth, kHeight, 160.0f, {0, 0, kWidth, kHeight});
    {
        // The inner block ends the render system and the application before the device they draw
        // with, and before Screen is reset.
        Engine::Application app;
        Engine::RenderSystem system(*device);
        system.Attach(app);
        auto* canvas = GameObject::CreateWith<RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
        GameObject::Create("ObjectPool")->AddComponent<Corvane::Core::ObjectPoolManager>();
        const Engine::Color background{0.1f, 0.1f, 0.15f, 1.0f}, viewColour{0.3f, 0.3f, 0.3f, 1.0f};
        MakeRect("Background", canvas->transform(), {0, 0, kWidth, kHeight})->AddComponent<Engine::UI::Image>()->SetColor(background);

        // A 200 x 300 view at (50, 50), clipped, two columns, rows of 60.
        GameObject* view = MakeRect("View", canvas->transform(), {50, 50, 200, 300});
        view->AddComponent<Engine::UI::Image>()->SetColor(viewColour);
        view->AddComponent<Engine::RectMask2D>();
        auto* scroll = view->AddComponent<Engine::ScrollRect>();
        GameObject* content = GameObject::CreateWith<RectTransform>("Content", view->transform());
        scroll->SetContent(Rt(content));
        scroll->SetHorizontal(false);
        auto* grid = GameObject::Create("Grid", view->transform())->AddComponent<ScrollGrid>();
        grid->m_scrollRect = scroll;
        grid->m_cellSpacing = {10, 10};
        grid->m_paddingTop = grid->m_paddingBottom = grid->m_paddingLeft = grid->m_paddingRight = 10;
        // Two equal flexible columns share 200 - 10 - 10 - 10 = 170, so each is 85 wide, the width
        // of the template. On the screen they cover x 60 to 145 and 155 to 240, which is why the
        // pixels are taken at 100, 200 and, for the gap, 150.
        grid->m_columnProfiles = {{0, {{1, false}, {1, false}}}};
        ScrollGridObject* item = MakeTemplate("Item", 85, 60);
        item->gameObject()->AddComponent<Engine::UI::Image>();
        ColourProvider provider;
        // Twenty entries of the same template make twenty items, two in each of ten rows.
        provider.templates.assign(20, item);
        grid->SetProvider(&provider);
        view->AddComponent<Corvane::UI::ScrollGridTransformChangeListener>()->SetScrollGrid(grid);
        app.RunFrames(2, 1.0 / 60.0);
        // Content 10 + 10 rows of 60 + 9 gaps of 10 + 10 = 710; the middle
        // of the 410 scrollable units puts the view's top at 205.
        ASSERT_FLOAT_EQ(Rt(content)->sizeDelta().y, 710);
        grid->SetNormalisedScrollPosition(0.5f);
        app.RunFrames(1, 1.0 / 60.0);
        // The view covers 205 to 505 of the content. Row 2 ends at 210 and row 7 starts at 500, so
        // both still show 5 units: items 4 to 15.
        EXPECT_EQ(grid->FirstVisibleObjIndex(), 4);
        EXPECT_EQ(grid->LastVisibleObjIndex(), 15);
        // The comma runs one more frame before the screen is read, so the picture contains the new
        // scroll position.
        Engine::Image shot = (app.RunFrames(1, 1.0 / 60.0), system.ReadScreen());
        ASSERT_TRUE(shot.SavePNG(std::string(VITREL_TEST_OUTPUT_DIR) + "/scroll_grid_middle.png"));
        // Screen y from the bottom; the view's top edge is at 350.
        auto at = [&](int x, int y) { return shot.GetPixel(x, kHeight - 1 - y); };
        // Row 3 (items 6, 7) starts 15 below the view's top; each row 70 lower.
        for (int row = 3; row <= 6; ++row) {
            // 10 + 70 * row is the row's top in the content; less 205 it is the distance below the
            // view's top, and 30 more reaches the row's middle. Row 3 gives 305 and row 6 gives
            // 95.
            const int y = 350 - (10 + 70 * row - 205) - 30;
            EXPECT_TRUE(Near(at(100, y), ItemColour(2 * row))) << row << ": " << Show(at(100, y));
            EXPECT_TRUE(Near(at(200, y), ItemColour(2 * row + 1))) << row << ": " << Show(at(200, y));
            EXPECT_TRUE(Near(at(150, y), viewColour)) << "the gap between the columns " << Show(at(150, y));
        }
        // Row 2 shows only its last 5 units under the top edge; above the
        // view nothing of the grid is drawn.
        EXPECT_TRUE(Near(at(100, 348), ItemColour(4))) << Show(at(100, 348));
        // Both points lie where an unclipped item would be: row 2 reaches up to 405 and row 7 from
        // 55 down past the screen's edge. Only the mask on the view keeps the background visible
        // there.
        EXPECT_TRUE(Near(at(100, 360), background)) << Show(at(100, 360));
        EXPECT_TRUE(Near(at(100, 40), background)) << Show(at(100, 40));
    }
    Engine::Screen::Reset();
}

}  // namespace
}  // namespace GridTest
