/*
 * Tracks one boss brick per level and writes its share of health into a material float. Init
 * listens for new levels; each one drops the old brick, shows or hides the content and looks for a
 * brick marked as level objective. Damage then feeds SetValue until the brick is about to be
 * destroyed. The brick is held weakly, so it is locked before each use.
 */
#include "ui/screens/hud/HUDBossBar.h"

#include <algorithm>
#include <cmath>

#include "gameplay/entities/BricksController.h"
#include "gameplay/entities/Brick.h"
#include "gameplay/entities/LevelEntitiesController.h"
#include "gameplay/entities/WorldProgressController.h"
#include "gameplay/levels/LevelController.h"
#include "ui/screens/hud/HUDElementSupport.h"
#include "ui/screens/hud/HUDPanelSupport.h"

namespace Vitrel::UI {

// 2.5 gives 2 and 3.5 gives 4, while 0.4 gives 0, so the bar can read empty with a little health
// left.
int HUDBossBar::RoundHitPoints(float hitPoints) {
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<int>(std::nearbyint(hitPoints));
}

void HUDBossBar::Init(Gameplay::WorldProgressController* progressController) {
    m_progressController = progressController;
    if (m_progressController) m_progressController->LevelCreated.Add({this, &HUDBossBar::OnLevelCreated});
}

void HUDBossBar::OnLevelCreated() {
    ForgetBrick();
    Gameplay::LevelController* level = HUDSupport::Level(m_progressController);
    const bool bossLevel = level && level->ShowBossBar();
    HUDPanel::SetContentShown(*this, bossLevel);
    if (!bossLevel || !level->LevelEntitiesController()) return;
    std::shared_ptr<Gameplay::Brick> boss;
    for (const auto& entity : level->LevelEntitiesController()->BricksController().SpawnedReadonly()) {
        if (!entity->IsLevelObjective()) continue;
        boss = std::dynamic_pointer_cast<Gameplay::Brick>(entity);
        if (boss) break;
    }
    // A boss level is authored with its boss; without one the bar keeps its fill.
    if (!boss) return;
    // Stored before SetValue, which reads InitialHp through it; with no brick set the fill would
    // come out as 0.
    m_bossBrick = boss;
    boss->AddDamaged({this, &HUDBossBar::OnDamaged});
    boss->PreDestroy.Add({this, &HUDBossBar::OnPreDestroy});
    SetValue(RoundHitPoints(boss->CurrentHp()));
}

// With 120 initial points, a value of 30 writes 0.25. A repeated value is skipped, and the
// starting -1 lets the first count through.
void HUDBossBar::SetValue(int value) {
    if (value == m_prevValue) return;
    const std::shared_ptr<Gameplay::Brick> boss = m_bossBrick.lock();
    const float initial = boss ? boss->InitialHp() : 0.0f;
    const float t = initial > 0.0f ? std::clamp(static_cast<float>(value) / initial, 0.0f, 1.0f) : 0.0f;
    if (Engine::Renderer* renderer = m_fillRenderer.get())
        if (auto material = renderer->material()) material->SetFloat(kFillProperty, t);
    m_prevValue = value;
}

void HUDBossBar::OnDamaged(Gameplay::IDamageable*, Gameplay::IDamageDealer*, float) {
    if (const std::shared_ptr<Gameplay::Brick> boss = m_bossBrick.lock()) SetValue(RoundHitPoints(boss->CurrentHp()));
}

void HUDBossBar::OnPreDestroy(Gameplay::IDestroyable*, bool) { ForgetBrick(); }

void HUDBossBar::ForgetBrick() {
    if (const std::shared_ptr<Gameplay::Brick> boss = m_bossBrick.lock()) {
        boss->RemoveDamaged({this, &HUDBossBar::OnDamaged});
        boss->PreDestroy.Remove({this, &HUDBossBar::OnPreDestroy});
    }
    m_bossBrick.reset();
}

// Clearing the pointer means a second call, such as the one from OnDestroy, finds nothing left to
// remove.
void HUDBossBar::Unbind() {
    ForgetBrick();
    if (m_progressController) m_progressController->LevelCreated.Remove({this, &HUDBossBar::OnLevelCreated});
    m_progressController = nullptr;
}

}  // namespace Vitrel::UI
