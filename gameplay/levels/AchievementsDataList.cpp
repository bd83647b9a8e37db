/*
 * Checks an authored achievement list and registers the types it is made of with the content
 * system. OnValidate only logs, so an entry with mistakes is neither changed nor rejected by it.
 * The registration ties the type and field names used in content to C++ types and members, from
 * the enums through the condition kinds up to the list itself.
 */
#include "gameplay/levels/AchievementsDataList.h"

#include <set>

#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "gameplay/levels/AchievementsLog.h"

namespace Vitrel::Gameplay {

// Each rule is tested on its own, so one entry can log up to six warnings.
void AchievementsDataList::OnValidate() const {
    std::set<AchievementId> used;
    for (const AchievementData& data : _achievementsData) {
        const char* id = ToString(data.Id());
        const int category = AchievementsLogCategory();
        using Corvane::Core::Log;
        // The first use of an id is accepted and each later one warns, so three uses give two
        // warnings. The controller is stricter: a second Android entry with the same id makes its
        // constructor throw.
        if (!used.insert(data.Id()).second) Log::Warning(category, "Achievements validation - id multiple usage: {0}", id);
        if (data.Title().empty()) Log::Warning(category, "Achievements validation - title empty: {0}", id);
        if (data.Description().empty()) Log::Warning(category, "Achievements validation - description empty: {0}", id);
        // Both ends are allowed: 1 and 99 pass, 0 and 100 warn.
        if (data.Score() < 1 || data.Score() > 99) Log::Warning(category, "Achievements validation - score invalid: {0}", id);
        // Only a value with no bits at all warns. An entry for other platforms passes here, though
        // the controller later leaves it out.
        if (data.Platforms() == AchievementPlatform{})
            Log::Warning(category, "Achievements validation - platforms not set: {0}", id);
        // Looks only at whether there are entries. A null entry is met later by
        // GetAchievementCondition, which throws.
        if (data.ConditionsData().empty())
            Log::Warning(category, "Achievements validation - conditions not set: {0}", id);
    }
}

// The strings are the names content uses, so they must stay as they are even if a C++ member is
// renamed. The list befriends this function so that it can reach the private field.
void RegisterAchievementsContentTypes() {
    using Engine::ContentEnum;
    using Engine::ContentType;
    {
// Turns each X(name, value) into a pair such as {"Aurora", AchievementId::Aurora}. The names come
// from the same macro as the enum, so a new id is registered without a change here.
#define VITREL_ENUM_NAME(name, value) {#name, AchievementId::name},
        ContentEnum<AchievementId>("Vitrel.Gameplay.AchievementId", {VITREL_ACHIEVEMENT_IDS(VITREL_ENUM_NAME)});
#undef VITREL_ENUM_NAME
    }
    // Flags: a single name, or the number of several.
    ContentEnum<AchievementPlatform>("Vitrel.Gameplay.AchievementPlatform",
                                     {{"PC", AchievementPlatform::PC},
                                      {"XBOX_ONE", AchievementPlatform::XBOX_ONE},
                                      {"PS4", AchievementPlatform::PS4},
                                      {"ANDROID", AchievementPlatform::ANDROID},
                                      {"IOS", AchievementPlatform::IOS}});

    // Has no fields; it is registered so that the kinds below can name it as their base.
    ContentType<AchievementConditionData>("Vitrel.Gameplay.AchievementConditionData");
    ContentType<AchievementConditionDataWorldClear>("Vitrel.Gameplay.AchievementConditionDataWorldClear")
        .Base<AchievementConditionData>()
        .Field("_worldRequired", &AchievementConditionDataWorldClear::_worldRequired);
    ContentType<AchievementConditionDataBallsOnField>("Vitrel.Gameplay.AchievementConditionDataBallsOnField")
        .Base<AchievementConditionData>()
        .Field("_ballsOnField", &AchievementConditionDataBallsOnField::_ballsOnField);
    // No field of its own: the type alone says which condition to build. The same holds for the
    // storm, Untouchaball and OldSchool kinds.
    ContentType<AchievementConditionDataOverkill>("Vitrel.Gameplay.AchievementConditionDataOverkill")
        .Base<AchievementConditionData>();
    ContentType<AchievementConditionDataReachScore>("Vitrel.Gameplay.AchievementConditionDataReachScore")
        .Base<AchievementConditionData>()
        .Field("_gameMode", &AchievementConditionDataReachScore::_gameMode)
        .Field("_scoreAmount", &AchievementConditionDataReachScore::_scoreAmount);
    ContentType<AchievementConditionDataFragmentsCollectedOnLevelEnd>(
        "Vitrel.Gameplay.AchievementConditionDataFragmentsCollectedOnLevelEnd")
        .Base<AchievementConditionData>()
        .Field("_fragmentCollectedPercent", &AchievementConditionDataFragmentsCollectedOnLevelEnd::_fragmentCollectedPercent);
    ContentType<AchievementConditionDataShardStormTriggered>("Vitrel.Gameplay.AchievementConditionDataShardStormTriggered")
        .Base<AchievementConditionData>();
    ContentType<AchievementConditionDataUntouchaball>("Vitrel.Gameplay.AchievementConditionDataUntouchaball")
        .Base<AchievementConditionData>();
    ContentType<AchievementConditionDataOldSchool>("Vitrel.Gameplay.AchievementConditionDataOldSchool")
        .Base<AchievementConditionData>();
    // Goes through a getter and setter where the other kinds bind a member directly, so a loaded
    // value passes through SetBossRushCompleteTime.
    ContentType<AchievementConditionDataTheBoss>("Vitrel.Gameplay.AchievementConditionDataTheBoss")
        .Base<AchievementConditionData>()
        .Property("BossRushCompleteTime", &AchievementConditionDataTheBoss::BossRushCompleteTime,
                  &AchievementConditionDataTheBoss::SetBossRushCompleteTime);

    // The condition entries are held through pointers to the base type, so one achievement can mix
    // the kinds registered above.
    ContentType<AchievementData>("Vitrel.Gameplay.AchievementData")
        .Field("_id", &AchievementData::_id)
        .Field("_title", &AchievementData::_title)
        .Field("_description", &AchievementData::_description)
        .Field("_score", &AchievementData::_score)
        .Field("_sprite", &AchievementData::_sprite)
        .Field("_platforms", &AchievementData::_platforms)
        .Field("_conditionsData", &AchievementData::_conditionsData);
    ContentType<AchievementsDataList>("Vitrel.Gameplay.AchievementsDataList")
        .Field("_achievementsData", &AchievementsDataList::_achievementsData);
}

}  // namespace Vitrel::Gameplay
