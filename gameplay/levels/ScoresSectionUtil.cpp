/*
 * Maps a world index or a game mode to the leaderboard section its scores belong to. Both lookups
 * log an error and answer Invalid when nothing matches, so callers have to expect that value.
 */
#include "gameplay/levels/ScoresSectionUtil.h"

#include <string>

#include "base/Format.h"
#include "engine/runtime/Debug.h"

namespace Vitrel::Gameplay {
namespace {

// The mode's name, or its number when it is none of the modes.
std::string NameOf(GameMode mode) {
    const char* name = ToString(mode);
    return *name ? std::string(name) : std::to_string(static_cast<int>(mode));
}

}  // namespace

ScoresSection ScoresSectionUtil::GetScoresSectionByWorld(int worldIndex) {
    const auto section = static_cast<ScoresSection>(worldIndex);
    // The index is taken as the section's own number, so the cast comes first and the range check
    // decides: -1 or 10 lies outside the worlds and falls through to the log.
    if (ScoreSectionExtensions::IsWorld(section)) return section;
    Engine::Debug::LogError(Base::Format("Unknown world indexed {0}", worldIndex));
    return ScoresSection::Invalid;
}

ScoresSection ScoresSectionUtil::GetScoresSectionByGameMode(GameMode gameMode) {
    switch (gameMode) {
        case GameMode::Classic: return ScoresSection::StoryMode;
        case GameMode::TimeAttack: return ScoresSection::TimeAttack;
        case GameMode::Endless: return ScoresSection::Endless;
        case GameMode::Bonus: return ScoresSection::BonusMode;
        case GameMode::EndlessCoop: return ScoresSection::EndlessCoop;
        case GameMode::TimeAttackCoop: return ScoresSection::TimeAttackCoop;
        case GameMode::BossRush: return ScoresSection::BossRush;
        // Shares the error path below with numbers outside the enum.
        case GameMode::TimeTrail: break;
    }
    Engine::Debug::LogError(Base::Format("Unknown Game Mode: {0}", NameOf(gameMode)));
    return ScoresSection::Invalid;
}

}  // namespace Vitrel::Gameplay
