#pragma once
// One player's end-of-world bonus lines: which lines the mode can pay,
// counted from the player's statistics at the end of each level and once
// more at the end of the world, and handed out as the queue of the lines
// that paid anything.
#include <cstdint>
#include <memory>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/data/GameMode.h"
#include "gameplay/entities/GameStatistics.h"
#include "gameplay/levels/Bonus.h"

namespace Vitrel::Gameplay {

class ScoringWorld;

class BonusScoresController {
public:
    enum class TimedBonus : int32_t { LEVEL_PAR_TIME_BONUS = 0 };

    static constexpr const char* PLAYER_SHARDSTORM_BONUS_NAME = "SHARDSTORM_BONUS";
    static constexpr int64_t PLAYER_SHARDSTORM_BONUS_POINTS = 1000000;
    static constexpr const char* PLAYER_NO_WALLS_TOUCHED_BONUS_NAME = "NO_WALLS_TOUCHED_BONUS";
    static constexpr int64_t PLAYER_NO_WALLS_TOUCHED_BONUS_POINTS = 10000000;
    static constexpr const char* PLAYER_NO_BALLS_LOST_BONUS_NAME = "NO_BALLS_LOST_BONUS";
    static constexpr int64_t PLAYER_NO_BALLS_LOST_BONUS_POINTS = 10000000;
    static constexpr const char* PLAYER_PAR_TIME_BONUS_NAME = "TIME_BONUS";
    static constexpr int64_t PLAYER_PAR_TIME_BONUS_POINTS = 10000;
    static constexpr int64_t PLAYER_TIME_BONUS_LEVEL_PAR_TIME = 120;
    static constexpr int64_t TIME_BONUS_INCREMENT = 10;
    static constexpr const char* PLAYER_TIME_BALLS_2_PLUS_BONUS_NAME = "TIME_BALLS_2_PLUS_BONUS";
    static constexpr int64_t PLAYER_TIME_BALLS_2_PLUS_BONUS_POINTS = 100000;
    static constexpr const char* PLAYER_TIME_BALLS_MAX_BONUS_NAME = "TIME_BALLS_MAX_BONUS";
    static constexpr int64_t PLAYER_TIME_BALLS_MAX_BONUS_POINTS = 1000000;
    static constexpr const char* PLAYER_WORLD_CLEAR_BONUS_NAME = "WORLD_CLEAR_BONUS";
    static constexpr int64_t PLAYER_WORLD_CLEAR_BONUS_POINTS = 5000000;
    static constexpr const char* PLAYER_TARGET_BRICK_BONUS_NAME = "TARGET_BRICK_BONUS";
    static constexpr int64_t PLAYER_TARGET_BRICK_BONUS_POINTS = 100000;
    static constexpr const char* PLAYER_BRICKS_CLEARED_BONUS_NAME = "BRICKS_CLEARED_BONUS";
    static constexpr int64_t PLAYER_BRICKS_CLEARED_BONUS_POINTS = 1000000;

    // `world` gives the credits left at the end of the world.
    BonusScoresController(std::shared_ptr<GameStatistics> gameStatistics, GameMode gameMode, ScoringWorld& world);

    // The count at the end of an ordinary level.
    void TallyLevelScores();
    // The count at the end of a boss level and every later level: only the
    // world clear.
    void TallyBossLevelScores();
    // The end-of-world count; runs once.
    void TallyWorldScores();
    // The lines that paid anything, in the order they were made, the summed
    // time line last. The queue holds the live lines.
    std::queue<std::shared_ptr<IFinalBonus>> GetFinalBonuses();

    // What a mode can pay, for the bonus information popup.
    static std::vector<std::pair<std::string, int64_t>> GetPossibleScores(GameMode gameMode);

private:
    using CountedLine = std::pair<GameStatistics::Counted, std::shared_ptr<Bonus<int64_t>>>;

    Bonus<int64_t>* FindCounted(GameStatistics::Counted type) const;
    void AddCounted(GameStatistics::Counted type, std::shared_ptr<Bonus<int64_t>> line);

    ScoringWorld& _progressController;
    // In insertion order.
    std::vector<CountedLine> _counted;
    std::vector<std::pair<TimedBonus, std::shared_ptr<Bonus<float>>>> timed;
    std::shared_ptr<GameStatistics> _gameStatistics;
    bool _worldScoresCounted = false;
    GameMode _gameMode;
};

}  // namespace Vitrel::Gameplay
