/*
 * Creates the achievements' log category on the first call and returns the same id on later ones.
 */
#include "gameplay/levels/AchievementsLog.h"

#include "core/Log.h"

namespace Vitrel::Gameplay {

int AchievementsLogCategory() {
    static const int id = Corvane::Core::LogCategories::CreateCategory(
        "Achievements", Corvane::Core::ColourEnum::Yellow, Corvane::Core::LogLevel::NoVerbose);
    return id;
}

}  // namespace Vitrel::Gameplay
