#pragma once
// The game's side of analytics: the new-player funnel as "funnel.nuf"
// events (the sender AnalyticsUtils hands each step to), the ready-made
// level and call-to-action events, and the one online check every event the
// game sends goes through. It sits here because it needs both the analytics
// library and the input service, which AnalyticsUtils sits below.
#include <functional>
#include <string>

#include "gameplay/data/GameMode.h"
#include "platform/analytics/AnalyticEvent.h"
#include "shell/platform/AnalyticsUtils.h"

namespace Vitrel {

class GameFunnelAnalytics {
public:
    struct VitrelParameterIDs {
        static constexpr const char* ZEPHRON_ID = "ZephronID";
        static constexpr const char* MODE = "Mode";
        static constexpr const char* WORLD = "World";
        static constexpr const char* LEVEL = "Level";
        static constexpr const char* SUCCESS = "Success";
        static constexpr const char* VERSION = "version";
        static constexpr const char* PROGRESSION = "progression";
        static constexpr const char* STEP_DETAIL = "stepDetail";
        static constexpr const char* DETAILS = "details";
    };
    struct VitrelCTACategories {
        static constexpr const char* CONTINUE = "Continue";
        static constexpr const char* RESTART = "Restart";
    };
    // Player 0's controller name; empty when none is known.
    using ControllerNameLookup = std::function<std::string()>;

    // Makes funnel steps go out as events from now on.
    static void Install();

    // Hands the event to analytics while the device is online; otherwise
    // drops it with a warning. Nothing is queued.
    static void SendAnalyticEvent(Corvane::Analytics::AnalyticEvent& analyticEvent);
    static void SendFunnelEvent(const FunnelEvent& evt);
    // Player 0's last active device layout, else its active variant's layout.
    static std::string ControllerName();

    // Ready-made events the game does not send yet.
    static void SendLevelStartEvent(Gameplay::GameMode gameMode, int worldIndex, int levelIndex);
    static void SendLevelEndEvent(Gameplay::GameMode gameMode, int worldIndex, int levelIndex, bool success);
    static void SendContinueEvent(Gameplay::GameMode gameMode, int worldIndex, int levelIndex);
    static void SendRestartEvent(Gameplay::GameMode gameMode, int worldIndex, int levelIndex);
    static void AddModeParams(Corvane::Analytics::AnalyticEvent& analyticEvent, Gameplay::GameMode gameMode, int worldIndex,
                              int levelIndex);
    // Logs the event's name and parameters as a warning.
    static void DebugEvent(const Corvane::Analytics::AnalyticEvent* analyticEvent);
};

}  // namespace Vitrel
