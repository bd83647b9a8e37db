/*
 * Runs the registrations in a fixed order, effects first and achievements last, once per process.
 */
#include "gameplay/levels/LevelsContentTypes.h"

#include <mutex>

#include "gameplay/entities/effects/EffectsContentTypes.h"
#include "gameplay/levels/AchievementConditionData.h"
#include "gameplay/levels/InertHUDMain.h"
#include "gameplay/levels/LevelMono.h"
#include "gameplay/levels/WorldMono.h"

namespace Vitrel::Gameplay {

void RegisterLevelsContentTypes() {
    static std::once_flag s_once;
    // Concurrent callers wait here until the first run ends; if a registration throws, the flag
    // stays unset and the next call starts again.
    std::call_once(s_once, [] {
        RegisterEffectsContentTypes();
        WorldMono::RegisterContentType();
        LevelMono::RegisterContentType();
        UI::InertHUDMain::RegisterContentType();
        RegisterAchievementsContentTypes();
    });
}

}  // namespace Vitrel::Gameplay
