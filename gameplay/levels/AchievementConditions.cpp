/*
 * Holds the rules that decide when each kind of condition is met. An override of OnEventHappened
 * picks out the events it cares about, updates its own state, and only then calls the base
 * version, which asks CheckCompletion and completes the condition if the rule holds. Each
 * CheckCompletion asks the base first, so a condition whose progression is completed stays met
 * whatever its own state says.
 */
#include "gameplay/levels/AchievementConditions.h"

#include "gameplay/entities/AchievementEventArgs.h"

namespace Vitrel::Gameplay {

namespace {
// The event's kind, derived kinds included.
template <typename Kind>
const Kind* As(const AchievementEventArgs& args) {
    // The pointer form of the cast gives null for another kind, which the callers use as their
    // test; a reference cast would throw instead.
    return dynamic_cast<const Kind*>(&args);
}
}  // namespace

// World clear.

AchievementConditionWorldClear::AchievementConditionWorldClear(
    std::shared_ptr<AchievementConditionDataWorldClear> data,
    std::shared_ptr<AchievementProgressionWorldClear> progression, IAchievementsEventsDispatcher& achievementEvents)
    : AchievementCondition(data, progression, achievementEvents),
      m_settings(std::move(data)),
      m_worldProgression(std::move(progression)) {}

bool AchievementConditionWorldClear::CheckCompletion() const {
    // The match is exact: with 3 required, clearing world 4 does not meet it.
    return AchievementCondition::CheckCompletion() ||
           m_worldProgression->WorldCleared == m_settings->WorldRequired();
}

void AchievementConditionWorldClear::OnEventHappened(const AchievementEventArgs& args) {
    const auto* cleared = As<AchievementEventArgsWorldCleared>(args);
    if (!cleared) return;
    // Indices start at 0 and the setting at 1, so clearing index 2 stores 3. The value lives in
    // the shared progression, not in the condition, and each clear overwrites the last.
    m_worldProgression->WorldCleared = cleared->WorldIndex + 1;
    m_worldProgression->MarkDirty();
    AchievementCondition::OnEventHappened(args);
}

// Balls on the field.

AchievementConditionBallsOnField::AchievementConditionBallsOnField(
    std::shared_ptr<AchievementConditionDataBallsOnField> data, std::shared_ptr<AchievementProgression> progression,
    IAchievementsEventsDispatcher& achievementEvents)
    : AchievementCondition(data, std::move(progression), achievementEvents), m_settings(std::move(data)) {}

bool AchievementConditionBallsOnField::CheckCompletion() const {
    // The count can fall again later; the base check keeps a completed condition met when it does.
    return AchievementCondition::CheckCompletion() || m_ballsOnField >= m_settings->BallsOnField();
}

void AchievementConditionBallsOnField::OnEventHappened(const AchievementEventArgs& args) {
    const auto* changed = As<AchievementEventArgsBallsOnFieldChanged>(args);
    if (!changed) return;
    // The event carries the current total, so it replaces the old count and is not added to it.
    m_ballsOnField = changed->BallsOnField;
    AchievementCondition::OnEventHappened(args);
}

// Overkill.

bool AchievementConditionOverkill::CheckCompletion() const {
    return AchievementCondition::CheckCompletion() || m_happened;
}

void AchievementConditionOverkill::OnEventHappened(const AchievementEventArgs& args) {
    if (!As<AchievementEventArgsOverkill>(args)) return;
    m_happened = true;
    AchievementCondition::OnEventHappened(args);
}

// Reach score.

AchievementConditionReachScore::AchievementConditionReachScore(
    std::shared_ptr<AchievementConditionDataReachScore> data, std::shared_ptr<AchievementProgression> progression,
    IAchievementsEventsDispatcher& achievementEvents)
    : AchievementCondition(data, std::move(progression), achievementEvents), m_settings(std::move(data)) {}

bool AchievementConditionReachScore::CheckCompletion() const {
    // The best score starts at 0, so an amount of 0 or less already holds, though completion still
    // waits for the first score event in the right mode.
    return AchievementCondition::CheckCompletion() || m_highestScore >= m_settings->ScoreAmount();
}

void AchievementConditionReachScore::OnEventHappened(const AchievementEventArgs& args) {
    const auto* reached = As<AchievementEventArgsReachedScore>(args);
    if (!reached || reached->GameMode != m_settings->GameMode()) return;
    // Keeps the maximum: after 500, a report of 300 leaves 500 in place.
    if (reached->ReachedScore > m_highestScore) m_highestScore = reached->ReachedScore;
    AchievementCondition::OnEventHappened(args);
}

// Fragments collected on a level.

AchievementConditionFragmentsCollectedOnLevel::AchievementConditionFragmentsCollectedOnLevel(
    std::shared_ptr<AchievementConditionDataFragmentsCollectedOnLevelEnd> data,
    std::shared_ptr<AchievementProgression> progression, IAchievementsEventsDispatcher& achievementEvents)
    : AchievementCondition(data, std::move(progression), achievementEvents), m_settings(std::move(data)) {}

bool AchievementConditionFragmentsCollectedOnLevel::CheckCompletion() const {
    return AchievementCondition::CheckCompletion() || m_met;
}

void AchievementConditionFragmentsCollectedOnLevel::OnEventHappened(const AchievementEventArgs& args) {
    // Collected and spawned events each carry an amount to add, so the sums build up over the
    // level and are judged only when it completes.
    if (const auto* collected = As<AchievmentEventArgsFragmentsCollected>(args)) {
        m_collected += collected->Collected;
    } else if (const auto* spawned = As<AchievmentEventArgsFragmentsSpawned>(args)) {
        m_spawned += spawned->Spawned;
    } else if (As<AchievmentEventArgsLevelComplete>(args)) {
        // Nothing spawned is nothing collected, not a division by zero.
        if (m_spawned > 0) {
            // The casts avoid integer division, which would give 0 for any partial collection.
            // With 45 of 60 collected the result is 75, which meets a setting of 75; 44 of 60
            // gives about 73.3 and does not.
            const float percent = static_cast<float>(m_collected) / static_cast<float>(m_spawned) * 100.0f;
            m_met = percent >= m_settings->FragmentsCollectedPercent();
        }
        // Cleared only after the percentage has been taken from them.
        m_collected = 0;
        m_spawned = 0;
    } else if (As<AchievmentEventArgsLevelStarted>(args)) {
        // Covers a level that was left without completing, whose sums would otherwise count
        // towards this one.
        m_collected = 0;
        m_spawned = 0;
    } else {
        return;
    }
    AchievementCondition::OnEventHappened(args);
}

// Storm warning.

bool AchievementConditionStormWarning::CheckCompletion() const {
    return AchievementCondition::CheckCompletion() || m_triggered;
}

void AchievementConditionStormWarning::OnEventHappened(const AchievementEventArgs& args) {
    if (!As<AchievementEventArgsShardStormTriggered>(args)) return;
    m_triggered = true;
    AchievementCondition::OnEventHappened(args);
}

// Untouchaball.

bool AchievementConditionUntouchaball::CheckCompletion() const {
    // Both parts are needed: a clear after a credit was spent leaves the condition open until
    // another world starts.
    return AchievementCondition::CheckCompletion() || (m_worldCompleted && !m_creditUsed);
}

void AchievementConditionUntouchaball::OnEventHappened(const AchievementEventArgs& args) {
    if (const auto* started = As<AchievementEventArgsWorldStarted>(args)) {
        // A new start drops the previous clear; otherwise a start without a credit would meet the
        // rule before this world was cleared.
        m_worldCompleted = false;
        m_creditUsed = started->CreditUsed;
    } else if (As<AchievementEventArgsWorldCleared>(args)) {
        m_worldCompleted = true;
    }
    // Reached for every event, including kinds not handled above; those change no state, so the
    // rule gives the same answer as before.
    AchievementCondition::OnEventHappened(args);
}

// Old school.

bool AchievementConditionOldSchool::CheckCompletion() const {
    return AchievementCondition::CheckCompletion() || m_met;
}

void AchievementConditionOldSchool::OnEventHappened(const AchievementEventArgs& args) {
    // The three flags stay set across events until an ordinary classic level completes and is
    // judged.
    if (As<AchievementEventArgsGustUsed>(args)) {
        m_gustUsed = true;
    } else if (As<AchievementEvenArgsVortexUsed>(args)) {
        m_vortexUsed = true;
    } else if (As<AchievementEventArgsShardStormTriggered>(args)) {
        m_stormUsed = true;
    } else if (const auto* level = As<AchievmentEventArgsLevelComplete>(args)) {
        // The boss and bonus levels: 7 and 8, in the last world (index 9) only 8.
        const int firstSpecial = level->WorldIndex == 9 ? 8 : 7;
        // Level index 7 returns here in world index 3 but is judged in world index 9, where only 8
        // and above return. The early return leaves the flags alone, so a gust used on a skipped
        // level still counts against the next judged one.
        if (level->GameMode != GameMode::Classic || level->LevelIndex >= firstSpecial) return;
        if (!m_gustUsed && !m_vortexUsed && !m_stormUsed) {
            m_met = true;
        } else {
            // The failed level uses up the flags: after a gust on level 2, level 3 starts clean
            // and can meet the condition by itself.
            m_gustUsed = m_vortexUsed = m_stormUsed = false;
        }
    } else {
        return;
    }
    AchievementCondition::OnEventHappened(args);
}

// The boss.

AchievementConditionTheBoss::AchievementConditionTheBoss(std::shared_ptr<AchievementConditionDataTheBoss> data,
                                                         std::shared_ptr<AchievementProgression> progression,
                                                         IAchievementsEventsDispatcher& achievementEvents)
    : AchievementCondition(data, std::move(progression), achievementEvents), m_settings(std::move(data)) {}

bool AchievementConditionTheBoss::CheckCompletion() const {
    return AchievementCondition::CheckCompletion() || m_met;
}

void AchievementConditionTheBoss::OnEventHappened(const AchievementEventArgs& args) {
    const auto* completed = As<AchievementEventArgsBossRushCompleted>(args);
    if (!completed) return;
    // Assigned afresh for each result, with equality allowed: for a setting of 60, an
    // AverageTime() of 60 meets it and 61 does not.
    m_met = completed->AverageTime() <= m_settings->BossRushCompleteTime();
    AchievementCondition::OnEventHappened(args);
}

}  // namespace Vitrel::Gameplay
