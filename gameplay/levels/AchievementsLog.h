#pragma once
// The log category of the achievements: their construction, completions and
// the list's validation.
namespace Vitrel::Gameplay {

int AchievementsLogCategory();

}  // namespace Vitrel::Gameplay
