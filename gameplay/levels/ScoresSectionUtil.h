#pragma once
// Which leaderboard board a world or a game mode scores on, and what kind of
// board a section is.
#include "gameplay/data/GameMode.h"
#include "gameplay/data/ScoresSection.h"

namespace Vitrel::Gameplay {

class ScoreSectionExtensions {
public:
    // The ten story worlds' boards, 0 to 9.
    static constexpr bool IsWorld(ScoresSection section) {
        const int value = static_cast<int>(section);
        return value >= static_cast<int>(ScoresSection::KineticHarvest) &&
               value <= static_cast<int>(ScoresSection::TheEndOfTheWorld);
    }
    // The game modes' boards, StoryMode to BossRush.
    static constexpr bool IsGameMode(ScoresSection section) {
        const int value = static_cast<int>(section);
        return value >= static_cast<int>(ScoresSection::StoryMode) && value <= static_cast<int>(ScoresSection::BossRush);
    }
};

class ScoresSectionUtil {
public:
    // Worlds 0 to 9; any other index is logged and answers Invalid.
    static ScoresSection GetScoresSectionByWorld(int worldIndex);
    // Every mode but TimeTrail has a board; the rest is logged and answers Invalid.
    static ScoresSection GetScoresSectionByGameMode(GameMode gameMode);
};

}  // namespace Vitrel::Gameplay
