/*
 * Init hands the world's controllers to the world-space panels, gathers the sliding ones into
 * m_slidables, places the panels and parks the sliders off screen. LevelStart and LevelEnd then
 * replay the slide clips through PlaySlide. Display actions come out of UIData by a checked cast,
 * so an absent or differently typed action is null. Pausing travels from the time controller's
 * events to the camera's culling mask. m_isInited pairs each Init with one Deinit, and OnDestroy
 * runs the same teardown for a HUD that is still bound.
 */
#include "ui/screens/hud/HUDMain.h"

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/levels/WorldController.h"
#include "gameplay/levels/WorldProgressController.h"
#include "shell/startup/ITimeController.h"
#include "ui/screens/framework/UIData.h"
#include "ui/screens/hud/HUDBoundActions.h"
#include "ui/screens/hud/HUDPanelSupport.h"
#include "ui/screens/hud/LevelLabel.h"
#include "ui/screens/hud/LevelLabelDisplayAction.h"
#include "ui/screens/hud/PowerUpMessageDisplayAction.h"
#include "ui/screens/hud/PowerUpPopup.h"

namespace Vitrel::UI {

namespace {
// Reads one action slot through the given getter and casts it to the wanted type. Null data, an
// empty slot and an action of another class all give null, so callers need to test only one
// pointer.
template <typename T>
T* ActionAs(const Data::UIData* data, const Data::UIData::Action& (Data::UIData::*slot)() const) {
    return data ? dynamic_cast<T*>((data->*slot)().get()) : nullptr;
}

// Off screen already: the slide-off clip run past its end.
constexpr float kSlidOffTime = 1.1f;

// An unset panel is left out. The depth is written as 0 along with x and y, so an authored local z
// does not survive placing.
template <typename Panel>
void Place(const Engine::Ref<Panel>& panel, HUDMain::Placement placement, ScreenRatio::Type ratio) {
    if (Panel* p = panel.get()) {
        const Engine::Vector2 at = HUDMain::ScalePosition(placement, ratio);
        p->transform()->SetLocalPosition({at.x, at.y, 0.0f});
    }
}
}  // namespace

// The numeric values of both enums index the table, so reordering Placement or ScreenRatio::Type
// without the rows or columns would move panels. Placement::Target is row 1, so with column 1 it
// gives {0.5, -0.25}.
Engine::Vector2 HUDMain::ScalePosition(Placement placement, ScreenRatio::Type ratio) {
    // Columns: 4:3, 16:9, 16:10.
    static constexpr float kTable[6][3][2] = {
        {{0, 0.65f}, {0.5f, 0.3f}, {0.52f, 0.54f}},      // power bars, lives
        {{0, -0.65f}, {0.5f, -0.25f}, {0.52f, -0.49f}},  // target
        {{0, -0.65f}, {-0.5f, -0.25f}, {-0.52f, -0.49f}},  // score, combo score
        {{0, 0.65f}, {-0.5f, 0.3f}, {-0.52f, 0.54f}},    // multiplier, boss bar
        {{0, -0.65f}, {0, -0.25f}, {0, -0.49f}},         // power-up timer
        {{0, 0.65f}, {0, 0.3f}, {0, 0.54f}},             // time-attack timer
    };
    const int row = static_cast<int>(placement);
    const int column = static_cast<int>(ratio);
    // A value outside the six rows or three columns gives the origin instead of reading past the
    // table.
    if (row < 0 || row >= 6 || column < 0 || column >= 3) return {0, 0};
    return {kTable[row][column][0], kTable[row][column][1]};
}

// Authored data wins. The world's data is a borrowed pointer that Init sets and Deinit clears, so
// without authored data the action lookups give null outside that span.
Data::UIData* HUDMain::UIData() const { return m_uIData ? m_uIData.get() : m_worldUIData; }

Actions::LevelLabelDisplayAction* HUDMain::LevelLabelDisplay() const {
    return ActionAs<Actions::LevelLabelDisplayAction>(UIData(), &Data::UIData::LevelLabelDisplay);
}

Gameplay::PowerUpMessageDisplayAction* HUDMain::PowerUpMessageDisplay() const {
    return ActionAs<Actions::PowerUpMessageDisplayAction>(UIData(), &Data::UIData::PowerupMessageDisplay);
}

// An unset panel adds nothing. Panels of different classes share the list as Components, and
// Slidables() casts them back to the sliding interface.
template <typename Panel>
void HUDMain::AddSlidable(const Engine::Ref<Panel>& panel) {
    if (panel) m_slidables.push_back(Engine::Ref<Engine::Component>(panel.get()));
}

// Built afresh on each call, so a reference that has gone null since Init drops out: dynamic_cast
// of a null pointer is null, as is the cast of a panel without the IHUDSlidable interface.
std::vector<IHUDSlidable*> HUDMain::Slidables() const {
    std::vector<IHUDSlidable*> live;
    for (const auto& panel : m_slidables)
        if (auto* slidable = dynamic_cast<IHUDSlidable*>(panel.get())) live.push_back(slidable);
    return live;
}

void HUDMain::Init(Gameplay::WorldController* worldController, Gameplay::WorldProgressController* worldProgressController,
                   IInputManager*, Gameplay::IScoreController* scoreController,
                   Gameplay::LivesController* livesController, Gameplay::PowerController* powerController,
                   ITimeController* timeController, Gameplay::TargetController* targetController, int) {
    // A second Init (not made by the world) starts from a clean binding.
    if (m_isInited) Deinit();
    // Stored only after the Deinit above, which clears these fields and still needs the old time
    // controller to remove its pause handlers.
    m_worldController = worldController;
    m_progressController = worldProgressController;
    m_worldUIData = worldController ? dynamic_cast<Data::UIData*>(worldController->UIData()) : nullptr;
    const Gameplay::GameMode mode = worldController ? worldController->GameMode() : Gameplay::GameMode::Classic;
    // Null when the progress controller is missing or not of this class; the level label below is
    // then initialised with null.
    auto* flow = dynamic_cast<Gameplay::Levels::WorldProgressController*>(worldProgressController);

    if (HUDModifier* p = m_hudModifier.get()) p->Init(scoreController, worldProgressController, mode);
    if (HUDTarget* p = m_hudTarget.get()) p->Init(targetController, mode);
    if (HUDScore* p = m_hudScore.get()) p->Init(scoreController, worldProgressController);
    if (HUDExtraScore* p = m_hudExtraScore.get()) p->Init(scoreController);
    if (HUDLives* p = m_hudLives.get()) p->Init(livesController, worldProgressController, mode);
    if (HUDBossBar* p = m_hudBossBar.get()) p->Init(worldProgressController);
    if (HUDPowerupTimer* p = m_hudPowerupTimer.get()) p->Init(worldProgressController);
    if (HUDTimeAttackTimer* p = m_hudTimeAttackTimer.get()) p->Init(worldProgressController);
    if (HUDBossRushTimer* p = m_hudBossRushTimer.get()) p->Init(scoreController, worldProgressController);

    // The lookup needs m_worldUIData from above, which it falls back to when no UI data is
    // authored.
    if (Actions::LevelLabelDisplayAction* label = LevelLabelDisplay(); label && m_levelLabel)
        label->Init(flow, m_levelLabel.get());
    // The popup is initialised even when its action is null, whereas the label step above needs
    // both the action and the label.
    if (auto* popup = m_powerUpPopup.get())
        popup->Init(ActionAs<Actions::PowerUpMessageDisplayAction>(UIData(), &Data::UIData::PowerupMessageDisplay));
    if (auto* help = ActionAs<Actions::IShowGameHelpScreenAction>(UIData(), &Data::UIData::ShowGameHelpScreenAction))
        help->Init(worldProgressController, worldController ? worldController->TimeController() : nullptr);

    // Without the clear, another Init would list panels twice and PlaySlide would restart their
    // animators twice. The extra score and the power-up timer are not added, so the slide clips
    // leave them alone.
    m_slidables.clear();
    AddSlidable(m_hudTarget);
    AddSlidable(m_hudScore);
    AddSlidable(m_hudLives);
    AddSlidable(m_hudBossBar);
    AddSlidable(m_hudModifier);
    AddSlidable(m_hudTimeAttackTimer);
    AddSlidable(m_hudBossRushTimer);
    // Must come before the loop below, because it sets which bar is active and the loop binds only
    // an active one. It also adds the chosen bar as the last slidable.
    ChoosePowerBar(mode);
    if (powerController) {
        for (const auto& bar : {m_hudPowerBar, m_hudPowerBar2})
            if (bar && bar->gameObject()->activeSelf()) bar->Init(powerController);
    }
    HUDScale();
    // Starting at 1.1 of the clip's length parks the panels off screen at once, so they are not
    // seen sliding away before the first LevelStart.
    PlaySlide(HUDPanel::Hash("SlideOff"), kSlidOffTime);

    m_timeController = timeController;
    if (m_timeController) {
        m_timeController->Paused.Add({this, &HUDMain::OnPaused});
        m_timeController->Unpaused.Add({this, &HUDMain::OnUnpaused});
    }
    m_isInited = true;
}

// A mode that is neither co-op nor bonus turns the first bar on and the second off, co-op does the
// reverse, and a bonus world turns both off and adds no slidable.
void HUDMain::ChoosePowerBar(Gameplay::GameMode mode) {
    // Co-op shares one bar with both fills; the bonus world has no power.
    const bool coop = Gameplay::GameModeExtensions::IsCoop(mode);
    const bool bonus = mode == Gameplay::GameMode::Bonus;
    if (HUDPowerBar* one = m_hudPowerBar.get()) one->gameObject()->SetActive(!coop && !bonus);
    if (HUDPowerBar* two = m_hudPowerBar2.get()) two->gameObject()->SetActive(coop && !bonus);
    if (!bonus) AddSlidable(coop ? m_hudPowerBar2 : m_hudPowerBar);
}

void HUDMain::HUDScale() { HUDScale(ScreenRatio::Get()); }

void HUDMain::HUDScale(ScreenRatio::Type ratio) {
    // Panels with the same placement get the same local coordinates: in column 1 both power bars
    // and the lives go to {0.5, 0.3}.
    Place(m_hudPowerBar, Placement::PowerAndLives, ratio);
    Place(m_hudPowerBar2, Placement::PowerAndLives, ratio);
    Place(m_hudLives, Placement::PowerAndLives, ratio);
    Place(m_hudTarget, Placement::Target, ratio);
    Place(m_hudScore, Placement::Score, ratio);
    Place(m_hudExtraScore, Placement::Score, ratio);
    Place(m_hudModifier, Placement::MultiplierAndBoss, ratio);
    Place(m_hudBossBar, Placement::MultiplierAndBoss, ratio);
    Place(m_hudPowerupTimer, Placement::PowerupTimer, ratio);
    Place(m_hudTimeAttackTimer, Placement::TimeAttackTimer, ratio);
}

// Each animator plays the state on the layer its own panel names, such as 1 for the lives and 2
// for the multiplier, so one hash drives panels with different layer setups.
void HUDMain::PlaySlide(int stateHash, float normalizedTime) {
    for (IHUDSlidable* slidable : Slidables())
        for (const auto& animator : slidable->Animators())
            HUDPanel::Restart(animator, stateHash, slidable->AnimSlideLayer(), normalizedTime);
}

// Reads the boss bar's visibility, so it is false without a boss bar and changes only when that
// panel's content is shown or hidden.
bool HUDMain::IsBossLevel() const { return m_hudBossBar && HUDPanel::ContentShown(*m_hudBossBar); }

void HUDMain::LevelStart(Gameplay::FragmentsController* fragmentsController) {
    m_fragmentsController = fragmentsController;
    if (HUDModifier* modifier = m_hudModifier.get()) {
        // The world calls this before the panels hear of the new level, so
        // the boss bar still tells of the previous one: ask the level.
        const Gameplay::LevelController* level = m_progressController ? m_progressController->LevelController() : nullptr;
        // A missing progress controller or level counts as no boss, so the multiplier is shown and
        // set to 0.
        const bool boss = level && level->ShowBossBar();
        modifier->gameObject()->SetActive(!boss);
        if (!boss) modifier->SetValue(0);
    }
    PlaySlide(HUDPanel::Hash("SlideOn"), 0.0f);
}

void HUDMain::LevelEnd() {
    // The extra score is not among the slidables, so no slide takes it away; it is switched off
    // here instead.
    if (HUDExtraScore* combo = m_hudExtraScore.get(); combo && combo->gameObject()->activeInHierarchy())
        combo->gameObject()->SetActive(false);
    PlaySlide(HUDPanel::Hash("SlideOff"), 0.0f);
}

// Only the camera's mask changes, so hidden panels stay active and bound. With hidable bits 4 and
// unhidable bits 8 the mask is 12 when active and 8 when not.
void HUDMain::SetSlidablesActive(bool active) {
    if (Engine::Camera* camera = m_camera.get())
        camera->SetCullingMask(active ? (m_hidableElementsLayers | m_unhidableElementsLayers) : m_unhidableElementsLayers);
}

// Clearing the pointer makes a repeated call do nothing, which OnDestroy relies on: it calls this
// first and then again through Deinit. Remove gets the same object and method pairs that Add was
// given.
void HUDMain::UnsubscribePause() {
    if (!m_timeController) return;
    m_timeController->Paused.Remove({this, &HUDMain::OnPaused});
    m_timeController->Unpaused.Remove({this, &HUDMain::OnUnpaused});
    m_timeController = nullptr;
}

void HUDMain::Deinit() {
    if (!m_isInited) return;
    UnsubscribePause();
    if (HUDModifier* p = m_hudModifier.get()) p->Unbind();
    if (HUDScore* p = m_hudScore.get()) p->Unbind();
    if (HUDExtraScore* p = m_hudExtraScore.get()) p->Unbind();
    if (HUDLives* p = m_hudLives.get()) p->Unbind();
    if (HUDBossBar* p = m_hudBossBar.get()) p->Unbind();
    if (HUDPowerupTimer* p = m_hudPowerupTimer.get()) p->Unbind();
    if (HUDTimeAttackTimer* p = m_hudTimeAttackTimer.get()) p->Unbind();
    if (HUDBossRushTimer* p = m_hudBossRushTimer.get()) p->Unbind();
    // Both bars are asked to unbind, whichever of them Init bound.
    for (const auto& bar : {m_hudPowerBar, m_hudPowerBar2})
        if (bar) bar->Unbind();
    m_worldController = nullptr;
    m_progressController = nullptr;
    m_worldUIData = nullptr;
    m_isInited = false;
}

void HUDMain::OnDestroy() {
    if (!m_isInited) return;
    UnsubscribePause();
    // This lookup has to come before Deinit, which clears the world's UI data that it may depend
    // on.
    if (auto* countdown =
            ActionAs<Actions::IGameOverCountdownShowAction>(UIData(), &Data::UIData::GameOverCountdownShowAction))
        countdown->ResetSubscriptions();
    LevelEnd();
    Deinit();
}

}  // namespace Vitrel::UI
