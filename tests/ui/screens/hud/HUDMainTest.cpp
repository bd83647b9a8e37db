// The world-space HUD bound to a real world: panel placement by screen
// shape, the power bar each mode gets, slides, pause through the camera's
// culling mask, the multiplier around boss levels, and letting go of the
// world before it goes.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/entities/PowerController.h"
#include "gameplay/levels/WorldController.h"
#include "tests/ui/screens/hud/FirstGenPanelFixture.h"
#include "ui/screens/hud/HUDMain.h"

namespace Vitrel::UI::Test {
namespace {

using Gameplay::GameMode;

// Two separate bits, 256 and 512, so a mask tells exactly which group is drawn: 768 is both, 512
// alone is the paused view.
constexpr int kHidable = 1 << 8;
constexpr int kUnhidable = 1 << 9;

// Tests build in a fixed order: world, then panels, then Init with the world's controllers. Taking
// them apart starts with Deinit, while those controllers still exist.
class HUDMainTest : public FirstGenPanels {
protected:
    // The HUD with every panel built so far, each sliding on its own animator.
    void MakeHUD() {
        Engine::GameObject* root = Panel("HUDMain");
        hud = root->AddComponent<HUDMain>();
        hud->m_camera = Child("HUDCamera", root)->AddComponent<Engine::Camera>();
        hud->m_hidableElementsLayers = kHidable;
        hud->m_unhidableElementsLayers = kUnhidable;
        // Makes slideLayer + 1 animator layers holding just a rest state, then gives the last one
        // the slide states. With slideLayer 2, layers 0 and 1 are {Rest} and layer 2 is {Rest,
        // SlideOn, SlideOff}. The index must equal the panel's own AnimSlideLayer(), because Slid
        // looks for the state on that layer.
        auto slides = [](Engine::GameObject* on, int slideLayer) {
            std::vector<std::vector<std::string>> layers(static_cast<size_t>(slideLayer + 1), {"Rest"});
            layers[static_cast<size_t>(slideLayer)] = {"Rest", "SlideOn", "SlideOff"};
            return Animator(on, layers);
        };
        // Parenting under the HUD root makes a panel's local position relative to the HUD, which
        // is what At reads back.
        auto panel = [&](const char* name) {
            Engine::GameObject* p = Panel(name);
            p->transform()->SetParent(root->transform(), false);
            return p;
        };
        Engine::GameObject* score = panel("Score");
        hud->m_hudScore = score->AddComponent<HUDScore>();
        hud->m_hudScore->m_scoreCounter = Counter(Content(score), 8);
        hud->m_hudScore->m_animators = {slides(Content(score), 1)};
        Engine::GameObject* modifier = panel("Multiplier");
        hud->m_hudModifier = modifier->AddComponent<HUDModifier>();
        hud->m_hudModifier->m_scoreCounter = Counter(Content(modifier), 2);
        hud->m_hudModifier->m_animators = {slides(Content(modifier), 2)};
        Engine::GameObject* lives = panel("Lives");
        hud->m_hudLives = lives->AddComponent<HUDLives>();
        hud->m_hudLives->m_livesCounter = Counter(Content(lives), 2);
        hud->m_hudLives->m_animators = {slides(Content(lives), 1)};
        // The boss bar is given no animators, which is why the slide test also accepts a panel
        // whose animator list is empty.
        Engine::GameObject* boss = panel("BossBar");
        hud->m_hudBossBar = boss->AddComponent<HUDBossBar>();
        hud->m_hudBossBar->m_fillRenderer = FillRenderer(Content(boss));
        Engine::GameObject* combo = panel("Combo");
        hud->m_hudExtraScore = combo->AddComponent<HUDExtraScore>();
        hud->m_hudExtraScore->m_extraScoreCounter = Counter(Content(combo), 4);
        // Both bars are built whatever the mode, so that Init has one to show and one to hide.
        // Each gets two fill renderers: the mode test reads the first one on the single bar and
        // the second one on the two-player bar.
        for (auto* slot : {&hud->m_hudPowerBar, &hud->m_hudPowerBar2}) {
            Engine::GameObject* power = panel("PowerBar");
            *slot = power->AddComponent<HUDPowerBar>();
            (*slot)->m_fillRenderer = FillRenderer(Content(power));
            (*slot)->m_fillRenderer2 = FillRenderer(Content(power));
            (*slot)->m_animators = {slides(Content(power), 3)};
        }
    }
    // Builds the world and binds the HUD as the world binds its HUD.
    void BuildAndBind(GameMode mode, int levelIndex = 0) {
        Start start;
        start.levelIndex = levelIndex;
        Build(World(0), start, mode);
        MakeHUD();
        hud->Init(world.get(), &Progress(), &input, world->ScoreController(), world->LivesController(),
                  world->PowerController(), world->TimeController(), world->TargetController(), 3);
        // The handler reads the hud member when the event fires, not when it is added, so hud must
        // point at a living HUD whenever a level is created.
        world->LevelCreated.Add([this] { hud->LevelStart(nullptr); });
    }
    void TearDown() override {
        // Detaches the HUD before the base class tears down the rest. Tests that destroy the
        // panels themselves set hud to null, and this check then skips them.
        if (hud) hud->Deinit();
        FirstGenPanels::TearDown();
    }
    static Engine::Vector3 At(const Engine::Component* c) { return c->transform()->localPosition(); }
    // True only if each animator of the panel is in the state on its slide layer. An empty list
    // also gives true, so this alone does not prove that anything moved.
    static bool Slid(IHUDSlidable* s, const char* state) {
        for (const auto& a : s->Animators())
            if (!InState(a.get(), s->AnimSlideLayer(), state)) return false;
        return true;
    }

    // Not owned here: the component belongs to its game object and dangles once DestroyPanels has
    // run, unless it is reset.
    HUDMain* hud = nullptr;
};

TEST(HUDMainLayout, PanelsArePlacedByTheScreenShape) {
    struct Case {
        ScreenRatio::Type ratio;
        HUDMain::Placement placement;
        float x, y;
    };
    using P = HUDMain::Placement;
    using R = ScreenRatio::Type;
    // On 4:3 the power and score panels sit on the centre line at y 0.65 and -0.65. On the wider
    // shapes they move to opposite sides, at x 0.5 and -0.5 for 16:9, and 0.52 and -0.52 for
    // 16:10. These two placements are checked for all three shapes, the other four for one shape
    // each.
    for (const Case& c : {Case{R::ratio4_3, P::PowerAndLives, 0, 0.65f}, Case{R::ratio16_9, P::PowerAndLives, 0.5f, 0.3f},
                          Case{R::ratio16_10, P::PowerAndLives, 0.52f, 0.54f}, Case{R::ratio4_3, P::Score, 0, -0.65f},
                          Case{R::ratio16_9, P::Score, -0.5f, -0.25f}, Case{R::ratio16_10, P::Score, -0.52f, -0.49f},
                          Case{R::ratio16_9, P::Target, 0.5f, -0.25f}, Case{R::ratio16_10, P::MultiplierAndBoss, -0.52f, 0.54f},
                          Case{R::ratio16_9, P::PowerupTimer, 0, -0.25f}, Case{R::ratio16_10, P::TimeAttackTimer, 0, 0.54f}}) {
        // ScalePosition is static and needs no world, so this test runs without the fixture.
        const Engine::Vector2 at = HUDMain::ScalePosition(c.placement, c.ratio);
        EXPECT_FLOAT_EQ(at.x, c.x) << static_cast<int>(c.ratio) << "/" << static_cast<int>(c.placement);
        EXPECT_FLOAT_EQ(at.y, c.y) << static_cast<int>(c.ratio) << "/" << static_cast<int>(c.placement);
    }
}

TEST_F(HUDMainTest, HUDScaleMovesEachPanelToItsPlace) {
    BuildAndBind(GameMode::Classic);
    // One HUD is scaled three times in a row, so an offset added to the old position instead of
    // replacing it would fail from the second shape on.
    for (ScreenRatio::Type ratio : {ScreenRatio::Type::ratio4_3, ScreenRatio::Type::ratio16_9, ScreenRatio::Type::ratio16_10}) {
        hud->HUDScale(ratio);
        // The expected places come from ScalePosition, whose numbers the layout test pins down, so
        // this test checks just that each panel is given the right placement.
        const Engine::Vector2 power = HUDMain::ScalePosition(HUDMain::Placement::PowerAndLives, ratio);
        const Engine::Vector2 score = HUDMain::ScalePosition(HUDMain::Placement::Score, ratio);
        const Engine::Vector2 boss = HUDMain::ScalePosition(HUDMain::Placement::MultiplierAndBoss, ratio);
        // Panels sharing a placement split the check: one is tested on x, its partner on y. The
        // second power bar must be placed too, although Classic keeps it inactive.
        EXPECT_FLOAT_EQ(At(hud->m_hudLives.get()).x, power.x);
        EXPECT_FLOAT_EQ(At(hud->m_hudPowerBar2.get()).y, power.y);
        EXPECT_FLOAT_EQ(At(hud->m_hudExtraScore.get()).x, score.x);
        EXPECT_FLOAT_EQ(At(hud->m_hudScore.get()).y, score.y);
        EXPECT_FLOAT_EQ(At(hud->m_hudBossBar.get()).x, boss.x);
        EXPECT_FLOAT_EQ(At(hud->m_hudModifier.get()).y, boss.y);
    }
}

TEST_F(HUDMainTest, EachModeGetsItsPowerBar) {
    struct Case {
        GameMode mode;
        bool one, two;
    };
    for (const Case& c : {Case{GameMode::Classic, true, false}, Case{GameMode::EndlessCoop, false, true},
                          Case{GameMode::Bonus, false, false}}) {
        SCOPED_TRACE(Gameplay::ToString(c.mode));
        BuildAndBind(c.mode);
        EXPECT_EQ(hud->m_hudPowerBar->gameObject()->activeSelf(), c.one);
        EXPECT_EQ(hud->m_hudPowerBar2->gameObject()->activeSelf(), c.two);
        // Only a shown bar slides and follows the meters.
        const std::vector<IHUDSlidable*> slidables = hud->Slidables();
        // The bar is cast to its IHUDSlidable base before comparing, since the list holds pointers
        // to that base and its address may differ from the bar's own.
        auto slides = [&](const HUDPowerBar* bar) {
            return std::find(slidables.begin(), slidables.end(), static_cast<const IHUDSlidable*>(bar)) != slidables.end();
        };
        EXPECT_EQ(slides(hud->m_hudPowerBar.get()), c.one);
        EXPECT_EQ(slides(hud->m_hudPowerBar2.get()), c.two);
        // Sets the last player's power: index 0 with one player, and in co-op the player whose
        // meter the second renderer shows. A power of 400 fills 0.4 of a shown bar, while a hidden
        // bar must stay at 0.
        world->PowerController()->SetPower(world->PowerController()->NumberOfPlayers() - 1, 400);
        EXPECT_FLOAT_EQ(Fill(hud->m_hudPowerBar->m_fillRenderer.get()), c.one ? 0.4f : 0.0f);
        EXPECT_FLOAT_EQ(Fill(hud->m_hudPowerBar2->m_fillRenderer2.get()), c.two ? 0.4f : 0.0f);
        // Each pass needs a fresh world and HUD. Deinit runs while the world is alive, and hud is
        // cleared so that TearDown does not touch a destroyed component after the last pass.
        hud->Deinit();
        DestroyPanels();
        hud = nullptr;
        EndWorld();
    }
}

TEST_F(HUDMainTest, PanelsStartSlidOffSlideOnWithTheLevelAndOffAtItsEnd) {
    BuildAndBind(GameMode::Classic);
    // The list is taken once and used for all three phases, so it is the same panels that are
    // followed from off to on and off again. The extra score panel and the second power bar are
    // not in it.
    const std::vector<IHUDSlidable*> slidables = hud->Slidables();
    ASSERT_EQ(slidables.size(), 5u);  // score, lives, boss bar, multiplier, power bar
    for (IHUDSlidable* s : slidables) EXPECT_TRUE(s->Animators().empty() || Slid(s, "SlideOff"));
    // Creating the level fires LevelCreated, whose handler from BuildAndBind calls LevelStart;
    // that is what slides the panels on.
    ASSERT_TRUE(WaitLevelCreated());
    for (IHUDSlidable* s : slidables) EXPECT_TRUE(s->Animators().empty() || Slid(s, "SlideOn"));
    hud->LevelEnd();
    for (IHUDSlidable* s : slidables) EXPECT_TRUE(s->Animators().empty() || Slid(s, "SlideOff"));
}

TEST_F(HUDMainTest, PauseHidesTheHidableLayersOnly) {
    BuildAndBind(GameMode::Classic);
    Engine::Camera* camera = hud->m_camera.get();
    world->TimeController()->Pause();
    // Compared for equality rather than by testing one bit, so a layer outside the two groups left
    // in the mask would fail too.
    EXPECT_EQ(camera->cullingMask(), kUnhidable);
    world->TimeController()->UnPause();
    EXPECT_EQ(camera->cullingMask(), kHidable | kUnhidable);
}

TEST_F(HUDMainTest, BossLevelHidesTheMultiplierAndTheNextLevelShowsItAtZero) {
    BuildAndBind(GameMode::Classic, 7);  // the boss level, then level 8
    ASSERT_TRUE(WaitLevelCreated());
    EXPECT_FALSE(hud->m_hudModifier->gameObject()->activeSelf());
    EXPECT_TRUE(hud->IsBossLevel());
    ASSERT_TRUE(WinLevel());
    // Guards the checks below: they mean something only if winning really moved the game from
    // index 7 to index 8.
    ASSERT_EQ(Progress().LevelIndex(), 8);
    EXPECT_TRUE(hud->m_hudModifier->gameObject()->activeSelf());
    EXPECT_FALSE(hud->IsBossLevel());
    EXPECT_EQ(hud->m_hudModifier->m_scoreCounter->CurrentValue(), 0);
}

TEST_F(HUDMainTest, AfterDeinitThePanelsNoLongerHearTheWorld) {
    BuildAndBind(GameMode::Classic);
    // Read before Deinit, so the later comparison shows that the change of 2 lives never reached
    // the counter.
    const int64_t lives = hud->m_hudLives->m_livesCounter->CurrentValue();
    hud->Deinit();
    EXPECT_FALSE(hud->IsInited());
    world->LivesController()->ChangeCurrentLives(2);
    // A bar still listening would show 0.7 here; the check below wants 0.
    world->PowerController()->SetPower(0, 700);
    world->TimeController()->Pause();
    EXPECT_EQ(hud->m_hudLives->m_livesCounter->CurrentValue(), lives);
    EXPECT_FLOAT_EQ(Fill(hud->m_hudPowerBar->m_fillRenderer.get()), 0.0f);
    // A mask of -1 has every bit set, so all layers are drawn. A HUD still hearing the pause would
    // have left the unhidable layer alone, 512.
    EXPECT_EQ(hud->m_camera->cullingMask(), -1);
    world->TimeController()->UnPause();
    // The world goes first, the HUD after it, as a template's HUD does.
    EndWorld();
    // Destroying the panels after the world shows that a HUD past Deinit can be destroyed without
    // its world.
    DestroyPanels();
    hud = nullptr;
}

}  // namespace
}  // namespace Vitrel::UI::Test
