#pragma once
// The running world's score service: score and bonus additions, the world
// multiplier and combos, counted statistics, the players' stopwatches, the
// score view and the end-of-world totals. Entities score through it; game
// flow implements it (the facade over the mode's score parts).
#include <cstdint>
#include <memory>
#include <queue>
#include <utility>

#include "base/Delegate.h"
#include "gameplay/data/ScoreViewType.h"
#include "gameplay/entities/GameStatistics.h"

namespace Vitrel::Gameplay {

class BrickData;
class IFinalBonus;
class StatTimer;
class WorldData;

class IScoreController {
public:
    using ModifierChangedHandler = Base::Delegate<void(float multiplier)>;
    using ScoreChangedHandler = Base::Delegate<void(int player, int64_t score)>;
    using ComboScoreAddedHandler = Base::Delegate<void(int player, int64_t combo)>;
    using ComboEndedHandler = Base::Delegate<void(int player)>;
    using TotalScoreChangedHandler = Base::Delegate<void(int64_t total)>;
    using ScoreViewTypeChangedHandler = Base::Delegate<void()>;
    // A player's world score and the lines of the end-of-world bonus.
    using TotalScores = std::pair<int64_t, std::queue<std::shared_ptr<IFinalBonus>>>;

    virtual ~IScoreController() = default;

    // The events are add and remove pairs, so that a facade can hand the
    // handlers on to the part that raises them.
    virtual void AddModifierChanged(ModifierChangedHandler handler) = 0;
    virtual void RemoveModifierChanged(const ModifierChangedHandler& handler) = 0;
    virtual void AddScoreChanged(ScoreChangedHandler handler) = 0;
    virtual void RemoveScoreChanged(const ScoreChangedHandler& handler) = 0;
    virtual void AddComboScoreAdded(ComboScoreAddedHandler handler) = 0;
    virtual void RemoveComboScoreAdded(const ComboScoreAddedHandler& handler) = 0;
    virtual void AddComboEnded(ComboEndedHandler handler) = 0;
    virtual void RemoveComboEnded(const ComboEndedHandler& handler) = 0;
    virtual void AddTotalScoreChanged(TotalScoreChangedHandler handler) = 0;
    virtual void RemoveTotalScoreChanged(const TotalScoreChangedHandler& handler) = 0;
    virtual void AddScoreViewTypeChanged(ScoreViewTypeChangedHandler handler) = 0;
    virtual void RemoveScoreViewTypeChanged(const ScoreViewTypeChangedHandler& handler) = 0;

    virtual ScoreViewType CurrentScoreViewType() const = 0;
    // World multiplier back to 0.
    virtual void ResetMultipliers() = 0;
    // Multiplier = max(multiplier + addition, minMultiplier).
    virtual void AddToScoreMultiplier(float addition, float minMultiplier) = 0;
    virtual void SetScoreMultiplier(int value) = 0;
    // Pays every pending combo now.
    virtual void FinishCombo() = 0;
    // Counts one event of play.
    virtual void IncrementStatistics(GameStatistics::Counted type) = 0;
    // Score for a destroyed brick, for a player.
    virtual void AddScore(int playerIndx, const BrickData& brick) = 0;
    // Points of a boss brick into the player's pending combo (the bricks
    // always pass player 0).
    virtual void AddBossBrickScore(int playerIndx, int amount) = 0;
    virtual void AddScoreBonusBallBounce(int playerIndx, int amount) = 0;
    // The world multiplier, truncated.
    virtual int GetMultiplyer() const = 0;
    virtual int64_t GetScoreCount(int playerIndex) const = 0;
    // All players' world score plus the total carried from earlier worlds.
    virtual int64_t GetTotalScoreCount() const = 0;
    virtual int64_t GetWorldScoreCount() const = 0;
    virtual void Destroy() = 0;
    // Switches World and Mode (classic mode only).
    virtual void ScoreTypeToggle() = 0;
    virtual void ScoreTypeSet(ScoreViewType scoreViewType) = 0;
    // Closes the world's count for one player.
    virtual TotalScores CountTotalScores(int playerIndex, const WorldData& worldData) = 0;
    // The player's stopwatches.
    virtual StatTimer& Timer(int playerIndex) = 0;
    // Carries statistics in from the previous world or a restart.
    virtual void SetGameStatistics(std::shared_ptr<GameStatistics> gameStatistics) = 0;
    // The statistics to carry on (player 0's).
    virtual std::shared_ptr<GameStatistics> GetGameStatistics() = 0;
};

}  // namespace Vitrel::Gameplay
