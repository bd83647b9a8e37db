// What a cleared classic world opens, and the unlock hints a world start
// marks as seen.
#include "gameplay/data/WorldData.h"
#include "gameplay/entities/AchievementEventArgs.h"
#include "gameplay/levels/GameplayProgression.h"
#include "gameplay/levels/WorldController.h"
#include "gameplay/session/GameplaySessionController.h"
#include "shell/startup/IAchievementsController.h"

namespace Vitrel::Gameplay {

// Brings each hint value level with its progress value and writes only where the two differ, so a
// second call with unchanged progress sets nothing. The mode hints move only from false to true.
void GameplaySessionController::MarkUnlockHintsAsShown() {
    if (!_gameplayProgression || !_gameplayProgression->ProgressionData) return;
    GameplayProgressionData& data = *_gameplayProgression->ProgressionData;
    if (data.WorldsOpened() != data.WorldsOpenedHintShown()) data.SetWorldsOpenedHintShown(data.WorldsOpened());
    if (data.EndlessModeOpened() && !data.EndlessModeOpenedHintShown()) data.SetEndlessModeOpenedHintShown(true);
    if (data.EndlessModeComplete() && !data.EndlessModeCompleteHintShown()) data.SetEndlessModeCompleteHintShown(true);
    if (data.BonusModeOpened() && !data.BonusModeOpenedHintShown()) data.SetBonusModeOpenedHintShown(true);
    if (data.BossRushOpened() && !data.BossRushOpenedHintShown()) data.SetBossRushOpenedHintShown(true);
}

void GameplaySessionController::OnCompleteForProgression() {
    if (!m_world || m_world->GameMode() != Gameplay::GameMode::Classic) return;
    // Once per world, however often the progress reports it.
    UnsubscribeUnlocks();
    const int world = m_world->WorldData().WorldIndex();
    if (_gameplayProgression && _gameplayProgression->ProgressionData) {
        GameplayProgressionData& data = *_gameplayProgression->ProgressionData;
        // The index counts from zero and the stored value is a number of worlds: clearing index 0
        // asks for 2, worlds 0 and 1. Replaying index 1 with 5 open asks for 3 and changes
        // nothing, and the last world has no next one to open.
        if (world != kLastWorldIndex && data.WorldsOpened() < world + 2) data.SetWorldsOpened(world + 2);
        // Requirements count from one, so a requirement of 5 is met by index 4. The test is
        // equality: clearing a later world does not open the mode.
        if (world == _endlessModeRequirement - 1 && !data.EndlessModeOpened()) data.SetEndlessModeOpened(true);
        if (world == _bonusModeRequirement - 1 && !data.BonusModeOpened()) data.SetBonusModeOpened(true);
        if (world == _bossRushRequirement - 1 && !data.BossRushOpened()) data.SetBossRushOpened(true);
    }
    // Stands outside the progression check, so the event is registered without progression data
    // and for repeat clears too.
    if (_achievementsController) _achievementsController->RegisterEvent(AchievementEventArgsWorldCleared(world));
}

}  // namespace Vitrel::Gameplay
