/*
 * Holds the progress values and turns every change into a dirty mark that the owner polls. The
 * simple setters go through Store, while the score and hint operations add their own checks before
 * marking. Scores live in a map and their upload flags in a fixed array indexed by section, so the
 * operations that touch the flags first pass the section through Refused. RegisterSavedType
 * describes the saved fields and their enumerations to the serializer.
 */
#include "gameplay/levels/GameplayProgressionData.h"

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "engine/runtime/Debug.h"
#include "platform/saving/SavedType.h"

namespace Vitrel::Gameplay {

// Every setter stores, then marks the document dirty, changed or not.
void GameplayProgressionData::SetHowToPlaysShown(int value) { Store(_howToPlaysShown, value); }
void GameplayProgressionData::SetWorldsOpened(int value) { Store(_worldsOpened, value); }
void GameplayProgressionData::SetWorldsOpenedHintShown(int value) { Store(_worldsOpenedHintShown, value); }
void GameplayProgressionData::SetEndlessModeOpened(bool value) { Store(_endlessModeOpened, value); }
void GameplayProgressionData::SetEndlessModeOpenedHintShown(bool value) { Store(_endlessModeOpenedeHintShown, value); }
void GameplayProgressionData::SetEndlessModeComplete(bool value) { Store(_endlessModeComplete, value); }
void GameplayProgressionData::SetEndlessModeCompleteHintShown(bool value) {
    Store(_endlessModeCompleteHintShown, value);
}
void GameplayProgressionData::SetBonusModeOpened(bool value) { Store(_bonusModeOpened, value); }
void GameplayProgressionData::SetBonusModeOpenedHintShown(bool value) { Store(_bonusModeOpenedHintShown, value); }
void GameplayProgressionData::SetBossRushOpened(bool value) { Store(_bossRushOpened, value); }
void GameplayProgressionData::SetBossRushOpenedHintShown(bool value) { Store(_bossRushOpenedHintShown, value); }
void GameplayProgressionData::SetNextRateGameWorld(int value) { Store(m_nextRateGameWorld, value); }
void GameplayProgressionData::SetIsDirty(bool value) {
    _isDirty = value;
    Engine::Debug::Log("GameplayProgressionData set dirty");
}

// Valid indices run from 0 to kScoresSectionCount - 1. A negative value has to be caught here,
// because the cast to size_t would turn it into a huge index and the array access is unchecked.
bool GameplayProgressionData::IsSection(ScoresSection section) {
    const int value = static_cast<int>(section);
    return value >= 0 && value < kScoresSectionCount;
}

namespace {

const char* SectionName(ScoresSection section) {
    switch (section) {
// The macro expands the enumeration's own list into one case per section, so a section added to
// that list gets its name here without an edit.
#define VITREL_ENUM_CASE(name, value) \
    case ScoresSection::name: return #name;
        VITREL_SCORES_SECTIONS(VITREL_ENUM_CASE)
#undef VITREL_ENUM_CASE
    }
    // Reached by values outside the list; the caller then logs the number instead.
    return nullptr;
}

// A mode without a board (TimeTrail) reaches the score operations with
// Invalid: refused and logged, never an index past the flags.
bool Refused(bool isSection, ScoresSection section, const char* operation) {
    if (isSection) return false;
    const char* name = SectionName(section);
    Engine::Debug::LogError(Base::Format("GameplayProgressionData.{0}: {1} is not a leaderboard section", operation,
                                         name ? std::string(name) : std::to_string(static_cast<int>(section))));
    return true;
}

}  // namespace

int64_t GameplayProgressionData::PlayerScore(ScoresSection section) const {
    // Uses find rather than operator[], so asking for a score never creates an entry. No range
    // check is needed, since an unknown section is simply not found. A stored 0 and a missing
    // score both read as 0; HaveScoreSection tells them apart.
    auto found = _playerScores.find(section);
    return found == _playerScores.end() ? 0 : found->second;
}

bool GameplayProgressionData::HaveScoreSection(ScoresSection section) const {
    return _playerScores.find(section) != _playerScores.end();
}

bool GameplayProgressionData::IsScoresDirty(ScoresSection section) const {
    if (Refused(IsSection(section), section, "IsScoresDirty")) return false;
    return _scoresDirty[static_cast<size_t>(section)];
}

void GameplayProgressionData::SetScoresNotDirty(ScoresSection section) {
    if (Refused(IsSection(section), section, "SetScoresNotDirty")) return;
    auto& flag = _scoresDirty[static_cast<size_t>(section)];
    // Returning early on a flag already clear avoids a save that would write nothing new.
    if (!flag) return;
    flag = false;
    SetIsDirty(true);
}

bool GameplayProgressionData::TrySetPlayerScore(ScoresSection section, int64_t score, bool setDirty) {
    if (Refused(IsSection(section), section, "TrySetPlayerScore")) return false;
    auto& flag = _scoresDirty[static_cast<size_t>(section)];
    auto stored = _playerScores.find(section);
    // A score still waiting for upload is only replaced by a better one, so
    // the best is what gets uploaded; an uploaded one is always replaced.
    if (flag && stored != _playerScores.end()) {
        // With 500 waiting for upload, 400 and another 500 are refused and 600 is stored. For
        // BossRush a waiting 90 gives way to 80 but not to 95. Once the flag is clear, 400 does
        // replace 500.
        const bool better = section == ScoresSection::BossRush ? score < stored->second : score > stored->second;
        if (!better) return false;
    }
    _playerScores[section] = score;
    // Assigned rather than or-ed: an accepted score stored with setDirty false clears a waiting
    // flag, and the next score then replaces it whatever its value.
    flag = setDirty;
    SetIsDirty(true);
    return true;
}

bool GameplayProgressionData::ShownHintsListContains(VitrelHintId hintId) const {
    return std::find(_shownHintsList.begin(), _shownHintsList.end(), hintId) != _shownHintsList.end();
}

void GameplayProgressionData::addToShownHintsList(VitrelHintId hintId) {
    // The check keeps each hint in the list once.
    if (!ShownHintsListContains(hintId)) _shownHintsList.push_back(hintId);
    SetIsDirty(true);
}

bool GameplayProgressionData::ShownGameModeHintsContains(GameMode gameMode) const {
    return std::find(m_shownGameModeHints.begin(), m_shownGameModeHints.end(), gameMode) != m_shownGameModeHints.end();
}

void GameplayProgressionData::AddToShownGameModeHints(GameMode gameMode) {
    if (!ShownGameModeHintsContains(gameMode)) m_shownGameModeHints.push_back(gameMode);
    SetIsDirty(true);
}

// Goes through the setters, so the document ends up dirty and the defaults reach the store with
// the next save.
void GameplayProgressionData::ToDefault() {
    SetHowToPlaysShown(0);
    SetWorldsOpened(1);
    SetWorldsOpenedHintShown(1);
    SetEndlessModeOpened(false);
    SetEndlessModeOpenedHintShown(false);
    SetEndlessModeComplete(false);
    SetEndlessModeCompleteHintShown(false);
    SetBonusModeOpened(false);
    SetBonusModeOpenedHintShown(false);
    SetBossRushOpened(false);
    SetBossRushOpenedHintShown(false);
}

void GameplayProgressionData::UnlockAll() {
    SetHowToPlaysShown(8);
    // The opened count and the hint-shown count are set to the same number, as in ToDefault, so no
    // world is left open with its hint still unshown.
    SetWorldsOpened(10);
    SetWorldsOpenedHintShown(10);
    SetEndlessModeOpened(true);
    SetEndlessModeOpenedHintShown(true);
    SetEndlessModeComplete(true);
    SetEndlessModeCompleteHintShown(true);
    SetBonusModeOpened(true);
    SetBonusModeOpenedHintShown(true);
    SetBossRushOpened(true);
    SetBossRushOpenedHintShown(true);
}

// A static member, because the field list below takes pointers to private members.
void GameplayProgressionData::RegisterSavedType() {
    using namespace Saving;
// Expands the same section list as SectionName, here into name and value pairs, and is used again
// for the game modes.
#define VITREL_ENUM_MEMBER(name, value) {#name, value},
    RegisterEnum<ScoresSection>("Vitrel.Gameplay.ScoresSection", GameModule,
                                {VITREL_SCORES_SECTIONS(VITREL_ENUM_MEMBER)});
    RegisterEnum<GameMode>("Vitrel.Gameplay.GameMode", GameModule, {VITREL_GAME_MODES(VITREL_ENUM_MEMBER)});
#undef VITREL_ENUM_MEMBER
    // These members are listed by hand, so a new hint id has to be added here as well as to its
    // enumeration.
    RegisterEnum<VitrelHintId>("Vitrel.Gameplay.VitrelHintId", GameModule,
                               {{"Continue", static_cast<int64_t>(VitrelHintId::Continue)},
                                {"ScoreToggle", static_cast<int64_t>(VitrelHintId::ScoreToggle)}});
    // The achievement progression and the dirty flag are not saved.
    using Data = GameplayProgressionData;
    // The texts are the names the fields are registered under, including the spelling
    // _endlessModeOpenedeHintShown. Renaming a member does not require changing its text, and
    // changing a text risks no longer matching documents already stored. A new field is not saved
    // until it is listed here.
    RegisterRecord<Data>("Vitrel.Gameplay.GameplayProgressionData", GameModule,
                         {Field<&Data::_scoresDirty>("_scoresDirty"),
                          Field<&Data::_playerScores>("_playerScores"),
                          Field<&Data::_howToPlaysShown>("_howToPlaysShown"),
                          Field<&Data::_worldsOpened>("_worldsOpened"),
                          Field<&Data::_worldsOpenedHintShown>("_worldsOpenedHintShown"),
                          Field<&Data::_endlessModeOpened>("_endlessModeOpened"),
                          Field<&Data::_endlessModeOpenedeHintShown>("_endlessModeOpenedeHintShown"),
                          Field<&Data::_endlessModeComplete>("_endlessModeComplete"),
                          Field<&Data::_endlessModeCompleteHintShown>("_endlessModeCompleteHintShown"),
                          Field<&Data::_bonusModeOpened>("_bonusModeOpened"),
                          Field<&Data::_bonusModeOpenedHintShown>("_bonusModeOpenedHintShown"),
                          Field<&Data::_bossRushOpened>("_bossRushOpened"),
                          Field<&Data::_bossRushOpenedHintShown>("_bossRushOpenedHintShown"),
                          Field<&Data::_shownHintsList>("_shownHintsList"),
                          Field<&Data::m_shownGameModeHints>("m_shownGameModeHints"),
                          Field<&Data::m_nextRateGameWorld>("m_nextRateGameWorld")});
}

}  // namespace Vitrel::Gameplay
