// The first scene's tutorial overlay, as authored in Entry.json, over a
// small menu screen: the dim with its padded box hole around the tagged
// play button, an arrow above it, the tap tip on it and the text panel at
// the foot. Writes tutorial_overlay.png to the test output folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "TutorialFixture.h"
#include "app/GameContent.h"
#include "core/ConfigManager.h"
#include "engine/content/ContentScenes.h"
#include "engine/content/Resources.h"
#include "engine/render/Screen.h"
#include "engine/runtime/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/ScreenCapture.h"
#include "ui/framework/UnicodeDataFixture.h"
#include "ui/framework/text/GlobalFontList.h"
#include "ui/framework/text/MasterColourList.h"
#include "ui/screens/tutorial/TutorialDarkenator.h"
#include "ui/screens/tutorial/TutorialPoint.h"
#include "ui/screens/tutorial/TutorialTargetActions.h"
#include "ui/screens/tutorial/TutorialTextTips.h"
#include "ui/screens/tutorial/VitrelTutorialManager.h"
#include "ui/screens/tutorial/VitrelTutorialViewController.h"

namespace Vitrel::Tutorial::Test {
namespace {

// Builds a small menu and the authored overlay in one scene, runs a two-step tutorial over them
// and compares single pixels of the rendered frame with worked-out colours. The overlay objects
// are cut out of the entry scene and built by the content loader, after which the view controller
// and the manager are reached through their instances. MakeMenu has to run before the steps do,
// because they find the button by the tag it sets. Sample points are pixels counted from the
// bottom left, at half the canvas units.
constexpr int kWidth = 640, kHeight = 360;  // half the canvases' 1280 x 720

// Compares red, green and blue separately and ignores alpha. The bound is inclusive, so with the
// default tolerance an expected 39 accepts 25 to 53.
bool Near(Engine::Rgba8 p, int r, int g, int b, int tolerance = 14) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

// Without the variable the path is relative, so the test then has to run from the folder that
// holds "content".
std::filesystem::path EntryScene() {
    const char* content = std::getenv("VITREL_CONTENT_DIR");
    return std::filesystem::path(content ? content : "content") / "Scenes" / "Entry.json";
}

// The scene's overlay and manager objects alone, as a scene of their own.
std::string OverlayScene() {
    // A file that cannot be opened gives the parser no text, and parse then throws instead of
    // returning an empty scene.
    std::ifstream file(EntryScene());
    const nlohmann::json entry = nlohmann::json::parse(file);
    nlohmann::json scene = {{"$type", "Scene"}, {"objects", nlohmann::json::array()}};
    // Objects are picked by exact name and copied whole, in the file's order. A renamed one is
    // left out without a message here and shows up as a null instance in the test.
    for (const auto& object : entry["objects"])
        if (object["name"] == "TutorialOverlay" || object["name"] == "VitrelTutorialManager")
            scene["objects"].push_back(object);
    return scene.dump();
}

// With equal anchors the size is the panel's own; with spread anchors it is added to the stretch
// between them. Title spans the full width with 0 added, is 100 units high and sits centred 50
// below the top edge, so it fills the top 100 units.
Engine::RectTransform* Panel(const std::string& name, Engine::Transform* parent, Engine::Vector2 anchorMin,
                             Engine::Vector2 anchorMax, Engine::Vector2 position, Engine::Vector2 size,
                             Engine::Color colour) {
    auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name, parent);
    auto* rect = dynamic_cast<Engine::RectTransform*>(go->transform());
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    go->AddComponent<Engine::UI::Image>()->SetColor(colour);
    return rect;
}

class TutorialOverlayPicture : public ::testing::Test {
protected:
    void SetUp() override {
        Vitrel::Tests::InstallUnicodeData();
        RegisterGameContent();
        // These singletons outlive a test, so they are dropped here to keep anything an earlier
        // test loaded out of this one.
        Corvane::Core::ConfigManager::s_instance.reset();
        Corvane::UI::GlobalFontList::ResetInstance();
        Corvane::UI::MasterColourList::ResetInstance();
    }
    void TearDown() override { Engine::Resources::UnloadAll(); }

    // A menu on its own canvas under the overlay: a blue backdrop, an
    // orange title bar and three white buttons, the middle one the target.
    void MakeMenu() {
        auto* root = Engine::GameObject::CreateWith<Engine::RectTransform>("FixtureMenu");
        root->AddComponent<Engine::Canvas>();
        auto* scaler = root->AddComponent<Engine::CanvasScaler>();
        scaler->SetUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
        scaler->SetReferenceResolution({1280, 720});
        Engine::Transform* canvas = root->transform();
        Panel("Backdrop", canvas, {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0.15f, 0.35f, 0.55f, 1});
        Panel("Title", canvas, {0, 1}, {1, 1}, {0, -50}, {0, 100}, {0.9f, 0.5f, 0.2f, 1});
        // At half scale the three buttons cover columns 230 to 410. Play covers rows 160 to 200,
        // the upper Other 210 to 250 and the lower one 110 to 150, counted from the bottom; the
        // sample points in the test rest on these numbers.
        for (float y : {100.0f, 0.0f, -100.0f}) {
            Engine::RectTransform* button =
                Panel(y == 0 ? "Play" : "Other", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {360, 80}, {0.95f, 0.95f, 0.95f, 1});
            if (y != 0) continue;
            // The target is added while the button is inactive, so its tag is already set when the
            // object becomes active again.
            button->gameObject()->SetActive(false);
            auto* target = button->gameObject()->AddComponent<Corvane::Tutorial::TutorialTarget>();
            target->m_targetTag = "PlayButton";
            button->gameObject()->SetActive(true);
        }
    }
};

TEST_F(TutorialOverlayPicture, TheEntryOverlayPointsAtTheTaggedButton) {
    Vitrel::Tests::ScreenCapture screen(kWidth, kHeight);
    ASSERT_TRUE(screen.ready()) << screen.error();
    MakeMenu();
    Engine::ContentScenes::BuildFromText(*screen.app().scenes().GetActiveScene(), OverlayScene(), "Entry",
                                         "Entry.json (tutorial overlay)");
    auto* views = VitrelTutorialViewController::VitrelInstance();
    auto* manager = VitrelTutorialManager::VitrelInstance();
    ASSERT_NE(views, nullptr);
    ASSERT_NE(manager, nullptr);
    // One frame runs before any step, so the zero alpha is the overlay's own starting state and
    // not the result of a fade.
    screen.Frame();
    EXPECT_FLOAT_EQ(views->Darkenator()->Alpha(), 0.0f) << "everything starts hidden";

    // The library's steps put up the dim and the arrow; the game's tips and
    // text come from its view controller.
    auto darken = std::make_shared<Corvane::Tutorial::ShowDarkenatorAction>();
    darken->m_targetTag = "PlayButton";
    auto arrow = std::make_shared<Corvane::Tutorial::ShowArrowAction>();
    arrow->m_targetTag = "PlayButton";
    Corvane::Tutorial::Test::MemorySave save;
    manager->Initialise(Corvane::Tutorial::Test::MakeFile({Corvane::Tutorial::Test::MakeTutorial("Menu", {darken, arrow})}),
                        &save);
    manager->Activate();
    // The runner performs its steps during a frame, so the dim and the arrow are under way before
    // the tips are added by hand.
    screen.Frame();
    views->ShowThumbTips("PlayButton", -1, VitrelTutorialViewController::ThumbTips::ThumbTap);
    views->ShowTextTips("TUTORIAL_TAP_PLAY", "TUTORIAL_WELCOME", "TUTORIAL_PRESS_PLAY", "TUTORIAL_CLICK_PLAY",
                        "TUTORIAL_KEY_PLAY");
    const Engine::Image shot = screen.Frame(40);  // the fades take half a second
    // An empty result from Save fails the test here, before any pixel is compared.
    ASSERT_FALSE(Vitrel::Tests::ScreenCapture::Save(shot, "tutorial_overlay.png").empty());

    // Image rows count down from the top, so the height is flipped: 340 from the bottom is row 19.
    auto at = [&](int x, int yFromBottom) { return shot.GetPixel(x, kHeight - 1 - yFromBottom); };
    // The dim leaves about 0.28 of each channel: the backdrop's 38, 89, 140 becomes 11, 25, 39.
    EXPECT_TRUE(Near(at(20, 180), 11, 25, 39)) << "the backdrop far from the button is dimmed";
    EXPECT_TRUE(Near(at(20, 340), 65, 36, 14)) << "so is the title bar";
    // This point is 15 pixels left of the button and 10 below it, so it shows full backdrop colour
    // only if the hole is larger than the button itself.
    EXPECT_TRUE(Near(at(215, 150), 38, 89, 140)) << "inside the padding the backdrop is not";
    EXPECT_TRUE(Near(at(240, 180), 242, 242, 242)) << "nor the button";
    // White at 0.95 is 242, and 0.28 of that is 68.
    EXPECT_TRUE(Near(at(240, 120), 68, 68, 68, 20)) << "the button below, outside the hole, is dimmed";
    // The point lies over the upper Other button, which is grey when dimmed, so yellow here has to
    // come from the arrow.
    EXPECT_TRUE(Near(at(320, 222), 255, 214, 51)) << "the arrow above the button";
    // The bare button would read 242, well outside 150 plus or minus 24, so a missing tip fails.
    EXPECT_TRUE(Near(at(320 + 22, 180), 150, 150, 150, 24)) << "the tap tip's rim on the button";
    // Only blue tells the panel from the dimmed backdrop: 39 is 17 away from 56, beyond the
    // tolerance of 14, while red and green would pass.
    EXPECT_TRUE(Near(at(140, 30), 20, 25, 56, 14)) << "the text panel at the foot";
}

}  // namespace
}  // namespace Vitrel::Tutorial::Test
