#pragma once
// The platform's Java SDK as the desktop runs it: the SDK class of the bridge
// (constructor without arguments, then "init" with the application context
// and "registerLumoraCallback" with the event callback) and the calls of
// every family, with the platform's method names and argument orders.
//
// Synchronous calls answer at once; asynchronous ones take a result
// callback (ResultCallbackInterface, method "onResult") as their last
// argument and are answered from the stand-in's own thread. Account events go
// to the registered callback's "onLmEvent" as one JSON text each,
// {"eventId", "eventMsg"}, from the same thread, in the order they happen:
// "onUserStateChange" (its message a JSON text {"current", "previous"},
// each {"playerId"} or null), "onLumoraUiVisible" and "onLumoraUiHidden".
// The crash-configuration listener hears "onConfigChanged" when the player
// changes.
//
// The player starts as the desktop's local profile (LocalProfile.h).
// Tests and the desktop drive the rest through the control surface below.
// Tokens and passwords reach no log.
#include <atomic>
#include <chrono>
#include <functional>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/InProcessJavaBridge.h"
#include "engine/platform/JavaDeliveryThread.h"
#include "engine/platform/JavaProxy.h"
#include "engine/platform/LocalProfile.h"
#include "engine/platform/PlatformSdkRecords.h"

namespace Engine {

struct StandInLeaderboardEntry {
    std::string playerId;
    std::string handle;
    int32_t rank = 0;
    int64_t score = 0;
};

class PlatformSdkStandIn {
public:
    static constexpr const char* ClassName = "com.lumora.games.sdk.LmgSdkBridge";
    static constexpr const char* EventCallbackInterface = "com.lumora.games.sdk.LmgEventCallback";
    static constexpr const char* ResultCallbackInterface = "com.lumora.games.sdk.LmgResultCallback";
    static constexpr const char* ConfigChangeListenerInterface = "com.lumora.games.sdk.CrashReporterConfigChangeListener";
    static constexpr const char* CurrentProfileClassName = "com.lumora.games.sdk.CurrentProfile";
    static constexpr const char* SdkVersion = "1.0.0-desktop";

    // Registers the SDK class with the bridge, which then owns the stand-in.
    static PlatformSdkStandIn& Install(InProcessJavaBridge& bridge);
    // The stand-in of the bridge, or null.
    static PlatformSdkStandIn* Find(InProcessJavaBridge& bridge);

    explicit PlatformSdkStandIn(InProcessJavaBridge& bridge);
    ~PlatformSdkStandIn();
    PlatformSdkStandIn(const PlatformSdkStandIn&) = delete;
    PlatformSdkStandIn& operator=(const PlatformSdkStandIn&) = delete;

    // --- Control surface ------------------------------------------------------
    // The player: set a profile (access gained, or a switch from the current
    // player; no event when the id stays the same), switch to the local
    // profile of another player id, or sign out (access lost).
    void SetProfile(const StandInProfile& profile);
    void SwitchProfile(const std::string& playerId);
    void SignOut();
    std::optional<StandInProfile> CurrentProfile();
    // Whether the platform's sign-in screen signs the local profile in by
    // itself (on by default); off, it stays up until SetProfile.
    void SetAutoSignIn(bool autoSignIn);

    // The platform's screen; an event only when the visibility changes.
    void ShowScreen();
    void HideScreen();
    bool IsScreenVisible() const;
    bool IsAccessButtonVisible() const;

    // Scripts for a named call (the Java method name), kept until cleared:
    // an error answer, a success without its data object, or an answer held
    // back until released (asynchronous calls only).
    void ScriptError(const std::string& method, int32_t code, const std::string& message);
    void ScriptMissingData(const std::string& method);
    void ScriptLateAnswer(const std::string& method);
    void ClearScript(const std::string& method);
    // Sends the held answers of the method, oldest first; how many.
    int ReleaseLateAnswers(const std::string& method);

    void SetTestParams(std::optional<std::string> json);
    void SetLeaderboard(const std::string& name, std::vector<StandInLeaderboardEntry> entries);

    // Every call that reached the stand-ins of the bridge, with its
    // arguments, from when recording was switched on (tests only: arguments
    // hold tokens and passwords).
    void SetRecordCalls(bool record);
    std::vector<JavaCall> RecordedCalls() const;
    // True once every queued delivery has run; false after the timeout.
    bool WaitUntilIdle(std::chrono::milliseconds timeout = std::chrono::seconds(10));
    // Deliveries dropped because their proxy's owner had gone.
    int DroppedDeliveries() const;

private:
    friend struct PlatformSdkMethods;
    using Error = PlatformSdkRecords::Error;

    struct Script {
        std::optional<Error> error;
        bool missingData = false;
        bool late = false;
    };
    struct Blob {
        std::optional<std::string> base64;
        std::string timestamp;
    };
    // What a call answers: an error or data.
    struct Outcome {
        std::optional<Error> error;
        JavaValue data;
    };

    // Lock held.
    StandInProfile* Profile();
    void ApplyProfile(std::optional<StandInProfile> next);
    void PostEvent(const std::string& eventId, const std::string& message);
    void PostUserStateChange(const std::optional<StandInProfile>& current, const std::optional<StandInProfile>& previous);
    void PostConfigChanged();
    PlatformSdkRecords::CrashConfig CrashConfig();
    void ShowScreenLocked(bool visible);
    bool SignInFromScreen();
    // The scripted outcome of the call, or a refusal before "init"; nullopt
    // when the call answers normally.
    std::optional<Outcome> Scripted(const std::string& method);
    JavaObject ProfileObject(const StandInProfile& profile);
    JavaValue LegacyResult(const JavaStandInCall& call, const std::string& playerId, bool token);

    // An asynchronous answer: the callback argument checked, the outcome
    // computed under the lock (unless scripted), sent or held.
    template <class Compute> JavaValue Answer(JavaStandInCall& call, size_t callbackIndex, Compute compute);
    template <class Compute> JavaValue AnswerNow(JavaStandInCall& call, Compute compute);
    void Send(const std::string& method, std::shared_ptr<JavaProxy> callback, JavaObject result, bool late);

    InProcessJavaBridge& m_bridge;
    std::weak_ptr<PlatformSdkStandIn> m_self;
    mutable std::recursive_mutex m_mutex;
    bool m_initialised = false;
    bool m_profileLoaded = false;
    std::optional<StandInProfile> m_profile;
    std::map<std::string, StandInProfile> m_known;  // every player seen this run
    bool m_autoSignIn = true;
    bool m_screenVisible = false;
    bool m_accessButtonVisible = false;
    bool m_eventCallbackRegistered = false;
    bool m_configListenerRegistered = false;
    std::weak_ptr<JavaProxy> m_eventCallback;
    std::weak_ptr<JavaProxy> m_configListener;
    std::map<std::string, Script> m_scripts;
    std::map<std::string, std::vector<std::function<void()>>> m_late;
    std::optional<std::string> m_testParams;
    std::map<std::string, int64_t> m_stats;
    std::vector<std::string> m_achievements;
    std::map<std::string, Blob> m_blobs;
    std::map<std::string, std::vector<StandInLeaderboardEntry>> m_leaderboards;
    std::atomic<int> m_dropped{0};
    // Last: destroyed first, so no delivery runs into a half-destroyed stand-in.
    JavaDeliveryThread m_thread{"PlatformSdkStandIn"};
};

}  // namespace Engine
