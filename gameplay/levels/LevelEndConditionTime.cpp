/*
 * Counts down in two stages: it first waits for the level's start event, then swaps that
 * subscription for a per-frame tick. StopWatching can come in either stage, so the progress
 * controller pointer marks the first and the counting flag the second.
 */
#include "gameplay/levels/LevelEndConditionTime.h"

#include <cassert>

#include "engine/runtime/Time.h"
#include "gameplay/data/LevelData.h"
#include "gameplay/entities/WorldProgressController.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Gameplay {

LevelEndConditionTime::LevelEndConditionTime(const LevelGoalTimeData& data,
                                             Mirel::Common::IUpdateProvider* updateProvider,
                                             Gameplay::WorldProgressController* worldProgressController)
    : TimerFull(data.Time()), CurrentTimer(data.Time()), _updateProvider(updateProvider),
      _worldProgressController(worldProgressController) {
    assert(updateProvider && worldProgressController && "a time goal needs the frame hub and the world's progress");
    if (_worldProgressController)
        _worldProgressController->LevelStarted.Add(Base::Action(this, &LevelEndConditionTime::OnLevelStarted));
}

LevelEndConditionTime::~LevelEndConditionTime() { StopWatching(); }

void LevelEndConditionTime::StopWatching() {
    if (_worldProgressController)
        _worldProgressController->LevelStarted.Remove(Base::Action(this, &LevelEndConditionTime::OnLevelStarted));
    if (_counting && _updateProvider) _updateProvider->UnsubscribeUpdate(Base::Action(this, &LevelEndConditionTime::Tick));
    _worldProgressController = nullptr;
    _counting = false;
}

void LevelEndConditionTime::OnLevelStarted() {
    // Dropped at the first start, so a repeated event cannot subscribe Tick twice and run the
    // clock at double speed.
    _worldProgressController->LevelStarted.Remove(Base::Action(this, &LevelEndConditionTime::OnLevelStarted));
    _worldProgressController = nullptr;
    if (!_updateProvider) return;
    _updateProvider->SubscribeUpdate(Base::Action(this, &LevelEndConditionTime::Tick));
    _counting = true;
}

void LevelEndConditionTime::Tick() {
    CurrentTimer -= Engine::Time::deltaTime();
    // The timer is not clamped and may end just below 0: 0.01 left less a 0.02 frame gives -0.01.
    // Being reached unsubscribes Tick from within this very update.
    if (CurrentTimer <= 0.0f) MarkAsReached();
}

}  // namespace Vitrel::Gameplay
