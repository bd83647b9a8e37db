/*
 * Picks the bonus lines a mode can pay, feeds them from the player's statistics and gathers those
 * that earned something. The constructor fixes the set of lines, and the tally methods look them
 * up by statistic, so a statistic without a line is passed over. Level tallies add to the lines as
 * play goes on. GetFinalBonuses runs the world tally itself, so the level tallies must be done
 * before it is called.
 */
#include "gameplay/levels/BonusScoresController.h"

#include <cmath>

#include "gameplay/levels/ScoringWorld.h"

namespace Vitrel::Gameplay {

using Counted = GameStatistics::Counted;
using Type = StatTimer::Type;

// A mode that is neither Bonus, Classic, endless nor time attack gets the shard storm line alone.
// GetPossibleScores repeats this choice of lines, so the two must change together.
BonusScoresController::BonusScoresController(std::shared_ptr<GameStatistics> gameStatistics, GameMode gameMode,
                                             ScoringWorld& world)
    : _progressController(world), _gameStatistics(std::move(gameStatistics)), _gameMode(gameMode) {
    if (gameMode == GameMode::Bonus) return;
    AddCounted(Counted::SHARD_STORMS, std::make_shared<AccumulatingBonus>(PLAYER_SHARDSTORM_BONUS_NAME,
                                                                          PLAYER_SHARDSTORM_BONUS_POINTS));
    if (gameMode == GameMode::Classic) {
        AddCounted(Counted::BALL_TOUCHED_WALL, std::make_shared<BonusBool>(PLAYER_NO_WALLS_TOUCHED_BONUS_NAME,
                                                                           PLAYER_NO_WALLS_TOUCHED_BONUS_POINTS));
        AddCounted(Counted::BALLS_LOST, std::make_shared<BonusBool>(PLAYER_NO_BALLS_LOST_BONUS_NAME,
                                                                    PLAYER_NO_BALLS_LOST_BONUS_POINTS));
        AddCounted(Counted::WORLD_CLEAR, std::make_shared<OneTimeBonus>(PLAYER_WORLD_CLEAR_BONUS_NAME,
                                                                        PLAYER_WORLD_CLEAR_BONUS_POINTS));
        // A level played in 90 seconds is 30 under the par of 120 and pays 30 x 10000 = 300000.
        timed.emplace_back(TimedBonus::LEVEL_PAR_TIME_BONUS,
                           std::make_shared<ParTimeBonus>(PLAYER_PAR_TIME_BONUS_NAME, PLAYER_PAR_TIME_BONUS_POINTS,
                                                          PLAYER_TIME_BONUS_LEVEL_PAR_TIME));
    } else if (GameModeExtensions::IsEndlessOrTimeAttack(gameMode)) {
        AddCounted(Counted::TARGET_BRICKS_DESTROYED,
                   std::make_shared<AccumulatingBonus>(PLAYER_TARGET_BRICK_BONUS_NAME,
                                                       PLAYER_TARGET_BRICK_BONUS_POINTS));
        AddCounted(Counted::ENDLESS_BRICKS_CLEARED,
                   std::make_shared<AccumulatingBonus>(PLAYER_BRICKS_CLEARED_BONUS_NAME,
                                                       PLAYER_BRICKS_CLEARED_BONUS_POINTS));
        // With an increment of 10, a time of 47 seconds is 4 whole units, or 4 x 100000 = 400000.
        AddCounted(Counted::TIMES_BALLS_2_PLUS,
                   std::make_shared<TimeBallBonus>(PLAYER_TIME_BALLS_2_PLUS_BONUS_NAME,
                                                   PLAYER_TIME_BALLS_2_PLUS_BONUS_POINTS, TIME_BONUS_INCREMENT));
        AddCounted(Counted::TIMES_BALLS_MAX,
                   std::make_shared<TimeBallBonus>(PLAYER_TIME_BALLS_MAX_BONUS_NAME,
                                                   PLAYER_TIME_BALLS_MAX_BONUS_POINTS, TIME_BONUS_INCREMENT));
    }
}

void BonusScoresController::AddCounted(Counted type, std::shared_ptr<Bonus<int64_t>> line) {
    _counted.emplace_back(type, std::move(line));
}

// Returns null when the mode has no such line. Callers that use the result unchecked do so under
// the same mode test that created the line.
Bonus<int64_t>* BonusScoresController::FindCounted(Counted type) const {
    for (const auto& [kind, line] : _counted) {
        if (kind == type) return line.get();
    }
    return nullptr;
}

// Call once per level: a repeat would pay the no-walls line again on a count of 0, and the ball
// time lines again for the same seconds. Only statistics present in the map are counted, so a
// missing one is not taken as 0.
void BonusScoresController::TallyLevelScores() {
    for (const auto& [kind, count] : _gameStatistics->CountedStats()) {
        // Held back for TallyWorldScores; counted here, it could pay after every level.
        if (kind == Counted::BALLS_LOST) continue;
        if (Bonus<int64_t>* line = FindCounted(kind)) line->Count(count);
    }
    if (GameModeExtensions::IsEndlessOrTimeAttack(_gameMode)) {
        const StatTimer& timers = _gameStatistics->statTimer;
        // The cast drops the fraction of a second before the line divides by its increment.
        FindCounted(Counted::TIMES_BALLS_2_PLUS)->Count(static_cast<int64_t>(timers.GetTime(Type::BALLS_2_PLUS)));
        FindCounted(Counted::TIMES_BALLS_MAX)->Count(static_cast<int64_t>(timers.GetTime(Type::BALLS_MAX)));
    }
    if (_gameMode == GameMode::Classic) {
        // Classic has exactly one timed line. It receives the running total and works out the
        // level itself: totals of 100 and then 190 are levels of 100 and 90 seconds, paying 20 and
        // 30 units.
        timed.front().second->Count(_gameStatistics->statTimer.GetTime(Type::TOTAL_PLAYED));
    }
}

void BonusScoresController::TallyBossLevelScores() {
    const auto& counts = _gameStatistics->CountedStats();
    auto it = counts.find(Counted::WORLD_CLEAR);
    // The one-time line pays whatever value it is given, so a missing entry must not reach it. If
    // the line has already paid, counting it again adds nothing.
    if (it == counts.end()) return;
    if (Bonus<int64_t>* line = FindCounted(Counted::WORLD_CLEAR)) line->Count(it->second);
}

void BonusScoresController::TallyWorldScores() {
    if (_worldScoresCounted) return;
    // More than 2 credits left: none was spent in this world.
    if (_gameMode == GameMode::Classic && _progressController.Credits() > 2) {
        const auto& counts = _gameStatistics->CountedStats();
        auto it = counts.find(Counted::BALLS_LOST);
        // No entry means no ball was lost, so it counts as 0 and pays one unit of 10000000.
        FindCounted(Counted::BALLS_LOST)->Count(it == counts.end() ? 0 : it->second);
    }
    // Set in every mode, even when nothing was paid, so a later GetFinalBonuses cannot count the
    // world again.
    _worldScoresCounted = true;
}

std::queue<std::shared_ptr<IFinalBonus>> BonusScoresController::GetFinalBonuses() {
    TallyWorldScores();
    std::queue<std::shared_ptr<IFinalBonus>> bonuses;
    for (const auto& [kind, line] : _counted) {
        if (line->ScoreAddition().LongValue() != 0) bonuses.push(line);
    }
    // Gathers the timed lines into one entry under a single name. It is made anew on each call,
    // while the counted lines in the queue are shared with this controller.
    auto timeBonus = std::make_shared<BonusSumm>(PLAYER_PAR_TIME_BONUS_NAME);
    for (const auto& [kind, line] : timed) timeBonus->AddBonus(*line);
    if (timeBonus->ScoreAddition().LongValue() != 0) bonuses.push(timeBonus);
    return bonuses;
}

// Gives the points for one unit, not a total. The order is its own: Classic lists the world clear
// first, while the constructor makes that line after the walls and balls lines.
std::vector<std::pair<std::string, int64_t>> BonusScoresController::GetPossibleScores(GameMode gameMode) {
    if (gameMode == GameMode::Bonus) return {};
    std::vector<std::pair<std::string, int64_t>> scores{
        {PLAYER_SHARDSTORM_BONUS_NAME, PLAYER_SHARDSTORM_BONUS_POINTS}};
    if (GameModeExtensions::IsEndlessOrTimeAttack(gameMode)) {
        scores.emplace_back(PLAYER_TARGET_BRICK_BONUS_NAME, PLAYER_TARGET_BRICK_BONUS_POINTS);
        scores.emplace_back(PLAYER_BRICKS_CLEARED_BONUS_NAME, PLAYER_BRICKS_CLEARED_BONUS_POINTS);
        scores.emplace_back(PLAYER_TIME_BALLS_2_PLUS_BONUS_NAME, PLAYER_TIME_BALLS_2_PLUS_BONUS_POINTS);
        scores.emplace_back(PLAYER_TIME_BALLS_MAX_BONUS_NAME, PLAYER_TIME_BALLS_MAX_BONUS_POINTS);
    } else if (gameMode == GameMode::Classic) {
        scores.emplace_back(PLAYER_WORLD_CLEAR_BONUS_NAME, PLAYER_WORLD_CLEAR_BONUS_POINTS);
        scores.emplace_back(PLAYER_NO_BALLS_LOST_BONUS_NAME, PLAYER_NO_BALLS_LOST_BONUS_POINTS);
        scores.emplace_back(PLAYER_NO_WALLS_TOUCHED_BONUS_NAME, PLAYER_NO_WALLS_TOUCHED_BONUS_POINTS);
        scores.emplace_back(PLAYER_PAR_TIME_BONUS_NAME, PLAYER_PAR_TIME_BONUS_POINTS);
    }
    return scores;
}

}  // namespace Vitrel::Gameplay
