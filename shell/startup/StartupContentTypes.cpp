/*
 * Describes the start-up components and splash cards to the content system, giving each type a
 * name and tying field names to members. Each RegisterContent covers one class, and
 * RegisterStartupContentTypes runs them all a single time per process. The names are plain
 * strings, separate from the C++ identifiers, so renaming a member does not change the name that
 * content uses.
 */
#include "shell/startup/StartupContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "engine/ui/Image.h"
#include "engine/animation/Animator.h"
#include "shell/startup/Entry.h"
#include "shell/startup/FlashShower.h"
#include "shell/startup/SplashItemInfo.h"
#include "shell/startup/SplashScreenController.h"
#include "shell/startup/SplashShower.h"
#include "shell/startup/VitrelConsoleLogInitialiser.h"

namespace Vitrel {

void SplashItemInfo::RegisterContent() {
    // Names the two size modes for the m_backgroundSizeMode field registered below.
    Engine::ContentEnum<SizeMode>("Vitrel.SplashItemInfo.SizeMode",
                                  {{"Stretch", SizeMode::Stretch}, {"BestFit", SizeMode::BestFit}});
    Engine::ContentType<SplashItemInfo>("Vitrel.SplashItemInfo")
        .Field("_image", &SplashItemInfo::_image)
        .Field("m_backgroundImage", &SplashItemInfo::m_backgroundImage)
        .Field("m_backgroundColour", &SplashItemInfo::m_backgroundColour)
        .Field("m_backgroundSizeMode", &SplashItemInfo::m_backgroundSizeMode)
        .Field("m_visibleDuration", &SplashItemInfo::m_visibleDuration)
        .Field("m_fadeDuration", &SplashItemInfo::m_fadeDuration)
        .Field("m_enabledPlatformFlags", &SplashItemInfo::m_enabledPlatformFlags);
}

// m_activeBackground is left out because it is playing state: it starts at 0 and Show moves it.
void SplashShower::RegisterContent() {
    Engine::ContentType<SplashShower>("Vitrel.SplashShower")
        .Field("_infos", &SplashShower::_infos)
        .Field("m_background", &SplashShower::m_background)
        .Field("_image", &SplashShower::_image)
        .Field("m_fadeDuration", &SplashShower::m_fadeDuration)
        .Field("m_hiddenDuration", &SplashShower::m_hiddenDuration)
        .Field("m_spinner", &SplashShower::m_spinner);
}

// Only the link to the player is registered; _previewShowed and _initDone keep their defaults.
void SplashScreenController::RegisterContent() {
    Engine::ContentType<SplashScreenController>("Vitrel.SplashScreenController")
        .Field("_splashShower", &SplashScreenController::_splashShower);
}

void FlashShower::RegisterContent() {
    Engine::ContentType<FlashShower>("Vitrel.FlashShower")
        .Field("_speedAnimation", &FlashShower::_speedAnimation)
        .Field("_animator", &FlashShower::_animator)
        .Field("_scale", &FlashShower::_scale);
}

void RegisterStartupContentTypes() {
    static std::once_flag s_once;
    // Repeated calls do nothing, and concurrent callers wait for the first to finish. If a
    // registration throws, the flag stays unset and the next call starts again from the top.
    std::call_once(s_once, [] {
        SplashItemInfo::RegisterContent();
        SplashShower::RegisterContent();
        SplashScreenController::RegisterContent();
        FlashShower::RegisterContent();
        // These two are registered by name alone, with no fields.
        Engine::ContentType<VitrelConsoleLogInitialiser>("Vitrel.VitrelConsoleLogInitialiser");
        Engine::ContentType<Entry>("Vitrel.Entry");
    });
}

}  // namespace Vitrel
