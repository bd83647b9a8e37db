#pragma once
// The game's door to the new-player funnel: the step tables, and every step
// going through SendFunnelEvent (the level starts of the classic mode
// through SendLevelStartFunnelEvent). The step is logged and handed to the
// installed sender (none by default): the game's start-up installs the one
// that makes a "funnel.nuf" analytics event of it (app/GameFunnelAnalytics,
// which can see the analytics library and the input service this folder
// sits below), and tests install their own to see what was sent.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Vitrel {

struct FunnelEvent {
    int32_t Progression = 0;
    std::string StepDetail;
};

// The tutorial's funnel steps, the index into TutorialFunnelEvents.
enum class TutorialFunnelEventType : int32_t {
    Wave1StartMovementIntervention = 0,
    Wave1MovementComplete = 1,
    Wave1BlowIntervention = 2,
    Wave1BlowComplete = 3,
    Wave1SuckIntervention = 4,
    Wave1SuckComplete = 5,
    Wave2StartLaunchBallIntervention = 6,
    Wave2LaunchBallComplete = 7,
    Wave3ShardstormIntervention = 8,
    Wave3ShardstormComplete = 9,
    Wave6ShieldIntervention = 10,
    Wave6ShieldComplete = 11,
};

class AnalyticsUtils {
public:
    static constexpr int32_t FUNNEL_VERSION = 1;
    static const FunnelEvent VitrelLogoScreen;
    static const FunnelEvent MainMenuScreen;
    static const FunnelEvent IntroCutScene;
    // The last boss's death in the story mode: the game's closing scene.
    static const FunnelEvent OutroCutScene;
    static const FunnelEvent ResultsShown;
    static const FunnelEvent ResultsComplete;

    // Indexed by TutorialFunnelEventType.
    static const std::array<FunnelEvent, 12> TutorialFunnelEvents;

    using FunnelSender = std::function<void(const FunnelEvent&)>;

    static void SendFunnelEvent(const FunnelEvent& evt);
    // Play of a built level starts. Only the classic mode has level steps:
    // world 1 from its third level, worlds 2 to 9 every level, world 10 its
    // nine levels (indices are 0-based); any other level sends nothing.
    static void SendLevelStartFunnelEvent(bool classicMode, int worldIndex, int levelIndex);
    // The results screen of a world initialises, and starts hiding: only the
    // classic mode's first world is a step of the funnel.
    static void SendResultsShownFunnelEvent(bool classicMode, int worldIndex);
    static void SendResultsCompleteFunnelEvent(bool classicMode, int worldIndex);
    // The step of a level key "w:{world},lvl:{level}" (both from 1), if the
    // funnel has one.
    static std::optional<FunnelEvent> LevelFunnelEvent(const std::string& key);
    // Installs the sender the funnel steps go to; returns the previous one.
    static FunnelSender SetFunnelSender(FunnelSender sender);
};

}  // namespace Vitrel
