#pragma once
// The authored list of the game's achievements, loaded from
// "Achievements/AchievementsDataList".
#include <vector>

#include "engine/content/Asset.h"
#include "gameplay/levels/AchievementData.h"

namespace Vitrel::Gameplay {

class AchievementsDataList final : public Engine::DataAsset {
public:
    static constexpr const char* kPath = "Achievements/AchievementsDataList";

    AchievementsDataList() = default;
    explicit AchievementsDataList(std::vector<AchievementData> achievementsData)
        : _achievementsData(std::move(achievementsData)) {}

    const std::vector<AchievementData>& AchievementsData() const { return _achievementsData; }

    // The content tools' check of an edited list: each entry with a reused
    // id, an empty title or description, a score outside 1 to 99, no
    // platform or no condition logs a warning naming the entry's id.
    void OnValidate() const;

private:
    friend void RegisterAchievementsContentTypes();
    std::vector<AchievementData> _achievementsData;
};

}  // namespace Vitrel::Gameplay
