#pragma once
// One authored achievement: its id, the localisation keys of its title and
// description, its score and picture, the platforms it exists on and the
// settings of its conditions, all of which must be met.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/RenderContentValues.h"
#include "gameplay/levels/AchievementConditionData.h"
#include "gameplay/levels/AchievementId.h"

namespace Engine {
class Sprite;
}

namespace Vitrel::Gameplay {

class AchievementData {
public:
    using Conditions = std::vector<std::shared_ptr<AchievementConditionData>>;

    AchievementData() = default;
    AchievementData(AchievementId id, std::string title, std::string description, int score,
                    AchievementPlatform platforms, Conditions conditionsData)
        : _id(id),
          _title(std::move(title)),
          _description(std::move(description)),
          _score(score),
          _platforms(platforms),
          _conditionsData(std::move(conditionsData)) {}

    AchievementId Id() const { return _id; }
    const std::string& Title() const { return _title; }
    const std::string& Description() const { return _description; }
    int Score() const { return _score; }
    const std::shared_ptr<Engine::Sprite>& Sprite() const { return _sprite; }
    AchievementPlatform Platforms() const { return _platforms; }
    const Conditions& ConditionsData() const { return _conditionsData; }

private:
    friend void RegisterAchievementsContentTypes();

    AchievementId _id = AchievementId::AbsolutelyEndless;
    std::string _title;
    std::string _description;
    int _score = 0;
    std::shared_ptr<Engine::Sprite> _sprite;
    AchievementPlatform _platforms{};
    Conditions _conditionsData;
};

}  // namespace Vitrel::Gameplay
