#pragma once
// The player's saved progress: worlds and modes unlocked, which unlock hints
// and in-game hints were shown, the best score per leaderboard section with
// whether it still has to be uploaded, and when to offer the rate-the-game
// popup. One instance lives for the whole run; every write marks it dirty so
// that its owner saves it on the next frame, even when the value written is
// the one already stored.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "gameplay/data/GameMode.h"
#include "gameplay/data/ScoresSection.h"
#include "gameplay/data/VitrelHintId.h"
#include "gameplay/levels/AchievementId.h"
#include "platform/saving/SavingDataBase.h"

namespace Vitrel::Gameplay {

class AchievementProgression;

// Per achievement, its progressions. Kept in memory only.
using AchievementProgressionsById = std::map<AchievementId, std::vector<std::shared_ptr<AchievementProgression>>>;

class GameplayProgressionData : public Saving::SavingDataBase {
public:
    // The real leaderboard sections, KineticHarvest 0 to BossRush 16.
    static constexpr int kScoresSectionCount = static_cast<int>(ScoresSection::Count);

    int HowToPlaysShown() const { return _howToPlaysShown; }
    void SetHowToPlaysShown(int value);
    int WorldsOpened() const { return _worldsOpened; }
    void SetWorldsOpened(int value);
    int WorldsOpenedHintShown() const { return _worldsOpenedHintShown; }
    void SetWorldsOpenedHintShown(int value);
    bool EndlessModeOpened() const { return _endlessModeOpened; }
    void SetEndlessModeOpened(bool value);
    bool EndlessModeOpenedHintShown() const { return _endlessModeOpenedeHintShown; }
    void SetEndlessModeOpenedHintShown(bool value);
    bool EndlessModeComplete() const { return _endlessModeComplete; }
    void SetEndlessModeComplete(bool value);
    bool EndlessModeCompleteHintShown() const { return _endlessModeCompleteHintShown; }
    void SetEndlessModeCompleteHintShown(bool value);
    bool BonusModeOpened() const { return _bonusModeOpened; }
    void SetBonusModeOpened(bool value);
    bool BonusModeOpenedHintShown() const { return _bonusModeOpenedHintShown; }
    void SetBonusModeOpenedHintShown(bool value);
    bool BossRushOpened() const { return _bossRushOpened; }
    void SetBossRushOpened(bool value);
    bool BossRushOpenedHintShown() const { return _bossRushOpenedHintShown; }
    void SetBossRushOpenedHintShown(bool value);
    int NextRateGameWorld() const { return m_nextRateGameWorld; }
    void SetNextRateGameWorld(int value);

    // Every assignment is logged, clearing the flag as well as setting it.
    bool IsDirty() const { return _isDirty; }
    void SetIsDirty(bool value);

    const AchievementProgressionsById& AchievementProgression() const { return _achievementProgression; }

    // The stored score of the section, 0 when it has none.
    int64_t PlayerScore(ScoresSection section) const;
    bool HaveScoreSection(ScoresSection section) const;
    // The operations below take real sections only: Count, Invalid or any
    // other value is logged as an error, answers false and writes nothing.
    // Whether the section's stored score has not been uploaded yet.
    bool IsScoresDirty(ScoresSection section) const;
    // Clears the section's not-uploaded flag; marks the document dirty only
    // when the flag was set.
    void SetScoresNotDirty(ScoresSection section);
    // Stores the score unless the stored one is still waiting for upload and
    // is at least as good (lower is better for BossRush, a time; higher for
    // every other section). A stored score is then flagged with setDirty and
    // the document marked dirty. Returns whether the score was stored.
    bool TrySetPlayerScore(ScoresSection section, int64_t score, bool setDirty);

    bool ShownHintsListContains(VitrelHintId hintId) const;
    // Appends the hint unless present; marks the document dirty either way.
    void addToShownHintsList(VitrelHintId hintId);
    bool ShownGameModeHintsContains(GameMode gameMode) const;
    // Appends the mode unless present; marks the document dirty either way.
    void AddToShownGameModeHints(GameMode gameMode);

    // One world open, nothing else unlocked or shown. Scores, their flags,
    // the hint lists and the rate-game world are kept.
    void ToDefault() override;
    // Every world and mode open and every unlock hint shown.
    void UnlockAll();

    // "Vitrel.Gameplay.GameplayProgressionData" with its saved fields, and
    // the enumerations they hold, for the saved-document serializer.
    static void RegisterSavedType();

private:
    // Count and Invalid are not sections: they would index past the flags.
    static bool IsSection(ScoresSection section);
    template <typename T>
    void Store(T& field, T value) {
        field = value;
        SetIsDirty(true);
    }

    std::array<bool, kScoresSectionCount> _scoresDirty{};
    std::map<ScoresSection, int64_t> _playerScores;
    int _howToPlaysShown = 0;
    int _worldsOpened = 0;
    int _worldsOpenedHintShown = 1;
    bool _endlessModeOpened = false;
    bool _endlessModeOpenedeHintShown = false;
    bool _endlessModeComplete = false;
    bool _endlessModeCompleteHintShown = false;
    bool _bonusModeOpened = false;
    bool _bonusModeOpenedHintShown = false;
    bool _bossRushOpened = false;
    bool _bossRushOpenedHintShown = false;
    AchievementProgressionsById _achievementProgression;
    std::vector<VitrelHintId> _shownHintsList;
    std::vector<GameMode> m_shownGameModeHints;
    int m_nextRateGameWorld = 1;
    bool _isDirty = false;
};

}  // namespace Vitrel::Gameplay
