/*
 * Shows the remaining lives on a button and picks a clip from the number of player balls in play.
 * Activation subscribes to the lives and world progress controllers, then runs OnLevelCreated by
 * hand to catch up with a level that already exists. Each later level rebinds the ball controller,
 * and deactivation undoes the subscriptions. The boss-dead flag and the life count together decide
 * whether the button responds.
 */
#include "ui/screens/hud/HUDBallsUI.h"

#include <string>

#include "engine/animation/Animation.h"
#include "engine/content/ContentType.h"
#include "engine/ui/MeshTextLabel.h"
#include "gameplay/entities/BallsController.h"
#include "gameplay/entities/LevelController.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/LivesController.h"
#include "gameplay/entities/WorldProgressController.h"
#include "gameplay/levels/WorldController.h"
#include "ui/screens/hud/HUDButtonVisuals.h"
#include "ui/screens/hud/HUDElementSupport.h"
#include "ui/screens/hud/HUDMainCanvas.h"

namespace Vitrel::UI {

// Either controller may end up null here, so later uses check them first.
void HUDBallsUI::OnInitialise(HUDMainCanvas* hudMain) {
    m_livesController = hudMain->WorldController() ? hudMain->WorldController()->LivesController() : nullptr;
    m_worldProgressController = hudMain->WorldProgressController();
}

void HUDBallsUI::OnActivateElement() {
    if (m_livesController) m_livesController->LivesChanged.Add({this, &HUDBallsUI::UpdateLivesCount});
    if (m_worldProgressController) m_worldProgressController->LevelCreated.Add({this, &HUDBallsUI::OnLevelCreated});
    OnLevelCreated();
}

void HUDBallsUI::OnDeactivateElement() {
    if (m_livesController) m_livesController->LivesChanged.Remove({this, &HUDBallsUI::UpdateLivesCount});
    if (m_worldProgressController) {
        m_worldProgressController->LevelCreated.Remove({this, &HUDBallsUI::OnLevelCreated});
        m_worldProgressController->LevelObjectivePreDestroy.Remove({this, &HUDBallsUI::OnLevelObjectivePreDestroyed});
    }
    // ReleaseBalls finds the running level through m_worldProgressController, so that pointer is
    // kept on deactivation.
    ReleaseBalls();
}

// A stale pointer is compared but not followed. It is cleared in either case, so a second call
// does nothing.
void HUDBallsUI::ReleaseBalls() {
    // Only the running level's balls are known to be alive: an earlier
    // level's controller may be gone with its level.
    if (m_ballsController && m_ballsController == HUDSupport::Balls(m_worldProgressController)) {
        m_ballsController->EntitySpawned.Remove({this, &HUDBallsUI::OnBallSpawned});
        m_ballsController->EntityDestroyed.Remove({this, &HUDBallsUI::OnBallDestroyed});
    }
    m_ballsController = nullptr;
}

// Each built level decides afresh: a boss level listens for the boss's
// death (the element may have activated before the first level existed),
// and a level built again after its boss died has a living boss.
void HUDBallsUI::OnLevelCreated() {
    // Cleared before UpdateLivesCount below, which would otherwise keep the button disabled after
    // a beaten boss level.
    m_bossIsDead = false;
    if (m_worldProgressController) {
        // Removing first keeps a single subscription when boss levels follow each other, and
        // leaves none when an ordinary level comes next.
        m_worldProgressController->LevelObjectivePreDestroy.Remove({this, &HUDBallsUI::OnLevelObjectivePreDestroyed});
        const Gameplay::LevelController* level = HUDSupport::Level(m_worldProgressController);
        if (level && level->IsBossLevel())
            m_worldProgressController->LevelObjectivePreDestroy.Add({this, &HUDBallsUI::OnLevelObjectivePreDestroyed});
    }
    UpdateLivesCount(m_livesController ? m_livesController->CurrentLivesAmount() : 0);
    ReleaseBalls();
    m_ballsController = HUDSupport::Balls(m_worldProgressController);
    if (m_ballsController) {
        m_ballsController->EntitySpawned.Add({this, &HUDBallsUI::OnBallSpawned});
        m_ballsController->EntityDestroyed.Add({this, &HUDBallsUI::OnBallDestroyed});
    }
    UpdateAnimation();
}

// The label shows the count even while the button is disabled: with 3 lives and a dead boss it
// reads 3 but is not interactible.
void HUDBallsUI::UpdateLivesCount(int lives) {
    if (Engine::MeshTextLabel* text = m_ballCountText.get()) text->SetText(std::to_string(lives));
    if (HUDButtonVisuals* visuals = m_buttonVisuals.get()) visuals->SetInteractible(lives > 0 && !m_bossIsDead);
}

void HUDBallsUI::UpdateAnimation() {
    Engine::Animation* animation = m_animation.get();
    if (!animation || !m_ballsController) return;
    // A count of 0 picks m_CTAAnim, 1 or more picks m_idleAnim. The check below keeps a spawn or
    // loss that doesn't change the choice from restarting the clip.
    const std::string& clip = m_ballsController->PlayerBallsCount() <= 0 ? m_CTAAnim : m_idleAnim;
    if (!animation->IsPlaying(clip)) animation->Play(clip);
}

// Unsubscribes itself, so the death is handled once per level; OnLevelCreated subscribes again for
// the next boss level. The lives are pushed again because setting the flag alone does not touch
// the button.
void HUDBallsUI::OnLevelObjectivePreDestroyed() {
    if (m_worldProgressController)
        m_worldProgressController->LevelObjectivePreDestroy.Remove({this, &HUDBallsUI::OnLevelObjectivePreDestroyed});
    m_bossIsDead = true;
    UpdateLivesCount(m_livesController ? m_livesController->CurrentLivesAmount() : 0);
}

void HUDBallsUI::RegisterContentType() {
    Engine::ContentType<HUDBallsUI>("Vitrel.UI.HUDBallsUI")
        .Field("m_buttonVisuals", &HUDBallsUI::m_buttonVisuals)
        .Field("m_ballCountText", &HUDBallsUI::m_ballCountText)
        .Field("m_animation", &HUDBallsUI::m_animation)
        .Field("m_idleAnim", &HUDBallsUI::m_idleAnim)
        .Field("m_CTAAnim", &HUDBallsUI::m_CTAAnim);
}

}  // namespace Vitrel::UI
