#include "engine/platform/PlatformSdkStandIn.h"

#include <nlohmann/json.hpp>

#include <random>

#include "engine/platform/JavaCollections.h"
#include "engine/platform/PlatformSdkMethods.h"

namespace Engine {
namespace {

namespace R = PlatformSdkRecords;

nlohmann::json PlayerJson(const std::optional<StandInProfile>& profile) {
    if (!profile) return nullptr;
    return {{"playerId", profile->playerId}};
}

bool IsLanguageTag(const std::optional<std::string>& tag) {
    if (!tag || tag->empty() || tag->size() > 35) return false;
    for (char c : *tag) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-';
        if (!ok) return false;
    }
    return true;
}

std::string RandomCode() {
    static constexpr char Alphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    std::random_device device;
    std::uniform_int_distribution<size_t> pick(0, sizeof Alphabet - 2);
    std::string code;
    for (int i = 0; i < 24; ++i) code += Alphabet[pick(device)];
    return code;
}

// The Java current-profile object: the profile as it was when asked for,
// and the stand-in it asks for the legacy identifiers, afresh on each call.
struct ProfileState {
    StandInProfile profile;
    std::weak_ptr<PlatformSdkStandIn> sdk;
};

}  // namespace

// --- Binding -----------------------------------------------------------------

void PlatformSdkMethods::Bind(JavaStandInClass& cls, const std::weak_ptr<PlatformSdkStandIn>& sdk, const char* name,
                              int argumentCount, Member member) {
    cls.Method(name, argumentCount, [sdk, member](JavaStandInCall& call) {
        std::shared_ptr<PlatformSdkStandIn> self = sdk.lock();
        if (!self) call.Fail("the platform SDK has shut down");
        return member(*self, call);
    });
}

PlatformSdkStandIn& PlatformSdkStandIn::Install(InProcessJavaBridge& bridge) {
    auto sdk = std::make_shared<PlatformSdkStandIn>(bridge);
    sdk->m_self = sdk;
    auto cls = std::make_shared<JavaStandInClass>(ClassName);
    // One platform SDK per process: every object of the class reaches it.
    cls->Constructor(0, [](JavaStandInCall&) { return JavaValue(); });
    PlatformSdkMethods::BindCore(*cls, sdk);
    PlatformSdkMethods::BindFamilies(*cls, sdk);
    bridge.RegisterClass(cls);
    return bridge.AddService(std::move(sdk));
}

PlatformSdkStandIn* PlatformSdkStandIn::Find(InProcessJavaBridge& bridge) {
    return bridge.FindService<PlatformSdkStandIn>();
}

PlatformSdkStandIn::PlatformSdkStandIn(InProcessJavaBridge& bridge) : m_bridge(bridge) {}

PlatformSdkStandIn::~PlatformSdkStandIn() { m_thread.Stop(); }

// --- State -------------------------------------------------------------------

StandInProfile* PlatformSdkStandIn::Profile() {
    if (!m_profileLoaded) {
        m_profileLoaded = true;
        m_profile = LocalProfile::Load();
        m_known[m_profile->playerId] = *m_profile;
    }
    return m_profile ? &*m_profile : nullptr;
}

void PlatformSdkStandIn::ApplyProfile(std::optional<StandInProfile> next) {
    Profile();
    std::optional<StandInProfile> previous = std::move(m_profile);
    m_profile = std::move(next);
    if (m_profile) m_known[m_profile->playerId] = *m_profile;
    if (!previous && !m_profile) return;
    if (previous && m_profile && previous->playerId == m_profile->playerId) return;
    PostUserStateChange(m_profile, previous);
    PostConfigChanged();
}

void PlatformSdkStandIn::PostEvent(const std::string& eventId, const std::string& message) {
    if (!m_eventCallbackRegistered) return;  // no callback yet: the platform has nobody to tell
    std::string text = nlohmann::json{{"eventId", eventId}, {"eventMsg", message}}.dump();
    m_thread.Post([this, callback = m_eventCallback, text] {
        if (!DeliverToProxy(callback, "onLmEvent", {JavaValue(text)})) ++m_dropped;
    });
}

void PlatformSdkStandIn::PostUserStateChange(const std::optional<StandInProfile>& current,
                                             const std::optional<StandInProfile>& previous) {
    nlohmann::json message = {{"current", PlayerJson(current)}, {"previous", PlayerJson(previous)}};
    PostEvent("onUserStateChange", message.dump());
}

PlatformSdkRecords::CrashConfig PlatformSdkStandIn::CrashConfig() {
    R::CrashConfig config;
    config.projectId = "vitrel-desktop";
    config.playerId = Profile() ? Profile()->playerId : "";
    config.applicationId = "com.vitrel.game";
    config.applicationVersion = "1.0";
    config.applicationBuildVersion = "1";
    config.deviceModel = "Desktop";
    config.deviceOSVersion = "Linux";
    config.applicationIsInForeground = true;
    return config;
}

void PlatformSdkStandIn::PostConfigChanged() {
    if (!m_configListenerRegistered) return;
    JavaObject config = R::CrashReporterConfig(CrashConfig());
    m_thread.Post([this, listener = m_configListener, config] {
        if (!DeliverToProxy(listener, "onConfigChanged", {JavaValue(config)})) ++m_dropped;
    });
}

void PlatformSdkStandIn::ShowScreenLocked(bool visible) {
    if (m_screenVisible == visible) return;
    m_screenVisible = visible;
    PostEvent(visible ? "onLumoraUiVisible" : "onLumoraUiHidden", "");
}

bool PlatformSdkStandIn::SignInFromScreen() {
    if (!m_autoSignIn) return false;
    std::optional<StandInProfile> local = LocalProfile::Load();
    if (auto known = m_known.find(local->playerId); known != m_known.end()) local = known->second;
    ApplyProfile(std::move(local));
    ShowScreenLocked(false);
    return true;
}

std::optional<PlatformSdkStandIn::Outcome> PlatformSdkStandIn::Scripted(const std::string& method) {
    if (auto it = m_scripts.find(method); it != m_scripts.end()) {
        if (it->second.error) return Outcome{it->second.error, JavaValue::NullObject()};
        if (it->second.missingData) return Outcome{std::nullopt, JavaValue::NullObject()};
    }
    if (!m_initialised) return PlatformSdkMethods::Failed(R::Codes::PlatformNotInitialized, "Platform not initialized");
    return std::nullopt;
}

void PlatformSdkStandIn::Send(const std::string& method, std::shared_ptr<JavaProxy> callback, JavaObject result,
                              bool late) {
    // The callback is held until it has answered, as the Java side holds it.
    auto task = [this, callback = std::move(callback), result = std::move(result)] {
        if (!callback->Deliver("onResult", {JavaValue(result)})) ++m_dropped;
    };
    if (late) {
        m_late[method].push_back(std::move(task));
    } else {
        m_thread.Post(std::move(task));
    }
}

JavaObject PlatformSdkStandIn::ProfileObject(const StandInProfile& profile) {
    static const std::shared_ptr<const JavaStandInClass> s_class = [] {
        auto cls = std::make_shared<JavaStandInClass>(CurrentProfileClassName);
        cls->Method("getPlayerId", 0, [](JavaStandInCall& c) { return JavaValue(NativeOf<ProfileState>(c)->profile.playerId); });
        cls->Method("getHandle", 0, [](JavaStandInCall& c) { return JavaValue(NativeOf<ProfileState>(c)->profile.handle); });
        cls->Method("getPreferredLanguage", 0, [](JavaStandInCall& c) {
            return JavaValue(NativeOf<ProfileState>(c)->profile.preferredLanguage);
        });
        for (bool token : {false, true}) {
            cls->Method(token ? "getLegacyGamerAccessToken" : "getLegacyGamerProfileId", 0, [token](JavaStandInCall& c) {
                auto state = NativeOf<ProfileState>(c);
                std::shared_ptr<PlatformSdkStandIn> sdk = state->sdk.lock();
                if (!sdk) c.Fail("the platform SDK has shut down");
                return sdk->LegacyResult(c, state->profile.playerId, token);
            });
        }
        return cls;
    }();
    auto object = std::make_shared<JavaStandInObject>(s_class);
    object->SetNative(std::make_shared<ProfileState>(ProfileState{profile, m_self}));
    return JavaObject(object);
}

JavaValue PlatformSdkStandIn::LegacyResult(const JavaStandInCall& call, const std::string& playerId, bool token) {
    std::lock_guard lock(m_mutex);
    std::optional<Outcome> outcome = Scripted(call.Member());
    if (!outcome) {
        const StandInProfile* profile = Profile();
        if (!profile) {
            outcome = PlatformSdkMethods::Failed(R::Codes::PlayerNotSelected, "Player not selected");
        } else if (profile->playerId != playerId) {
            // A profile object of a player who is no longer the current one.
            outcome = PlatformSdkMethods::Failed(R::Codes::InterruptedByPlayerSwitch, "Interrupted by player switch");
        } else {
            outcome = Outcome{std::nullopt, JavaValue(token ? profile->legacyGamerAccessToken : profile->legacyGamerProfileId)};
        }
    }
    return JavaValue(R::Result(outcome->error, outcome->data));
}

// --- Control surface ---------------------------------------------------------

void PlatformSdkStandIn::SetProfile(const StandInProfile& profile) {
    std::lock_guard lock(m_mutex);
    ApplyProfile(profile);
}

void PlatformSdkStandIn::SwitchProfile(const std::string& playerId) {
    std::lock_guard lock(m_mutex);
    auto known = m_known.find(playerId);
    ApplyProfile(known != m_known.end() ? known->second : LocalProfile::ForPlayer(playerId));
}

void PlatformSdkStandIn::SignOut() {
    std::lock_guard lock(m_mutex);
    ApplyProfile(std::nullopt);
}

std::optional<StandInProfile> PlatformSdkStandIn::CurrentProfile() {
    std::lock_guard lock(m_mutex);
    Profile();
    return m_profile;
}

void PlatformSdkStandIn::SetAutoSignIn(bool autoSignIn) {
    std::lock_guard lock(m_mutex);
    m_autoSignIn = autoSignIn;
}

void PlatformSdkStandIn::ShowScreen() {
    std::lock_guard lock(m_mutex);
    ShowScreenLocked(true);
}

void PlatformSdkStandIn::HideScreen() {
    std::lock_guard lock(m_mutex);
    ShowScreenLocked(false);
}

bool PlatformSdkStandIn::IsScreenVisible() const {
    std::lock_guard lock(m_mutex);
    return m_screenVisible;
}

bool PlatformSdkStandIn::IsAccessButtonVisible() const {
    std::lock_guard lock(m_mutex);
    return m_accessButtonVisible;
}

void PlatformSdkStandIn::ScriptError(const std::string& method, int32_t code, const std::string& message) {
    std::lock_guard lock(m_mutex);
    m_scripts[method].error = Error{code, message};
}

void PlatformSdkStandIn::ScriptMissingData(const std::string& method) {
    std::lock_guard lock(m_mutex);
    m_scripts[method].missingData = true;
}

void PlatformSdkStandIn::ScriptLateAnswer(const std::string& method) {
    std::lock_guard lock(m_mutex);
    m_scripts[method].late = true;
}

void PlatformSdkStandIn::ClearScript(const std::string& method) {
    std::lock_guard lock(m_mutex);
    m_scripts.erase(method);
}

int PlatformSdkStandIn::ReleaseLateAnswers(const std::string& method) {
    std::lock_guard lock(m_mutex);
    auto it = m_late.find(method);
    if (it == m_late.end()) return 0;
    std::vector<std::function<void()>> held = std::move(it->second);
    m_late.erase(it);
    for (auto& task : held) m_thread.Post(std::move(task));
    return static_cast<int>(held.size());
}

void PlatformSdkStandIn::SetTestParams(std::optional<std::string> json) {
    std::lock_guard lock(m_mutex);
    m_testParams = std::move(json);
}

void PlatformSdkStandIn::SetLeaderboard(const std::string& name, std::vector<StandInLeaderboardEntry> entries) {
    std::lock_guard lock(m_mutex);
    m_leaderboards[name] = std::move(entries);
}

void PlatformSdkStandIn::SetRecordCalls(bool record) { m_bridge.SetRecordCalls(record); }

std::vector<JavaCall> PlatformSdkStandIn::RecordedCalls() const { return m_bridge.RecordedCalls(); }

bool PlatformSdkStandIn::WaitUntilIdle(std::chrono::milliseconds timeout) { return m_thread.WaitUntilIdle(timeout); }

int PlatformSdkStandIn::DroppedDeliveries() const { return m_dropped.load(); }

// --- The SDK object, access and profiles -----------------------------------------

void PlatformSdkMethods::BindCore(JavaStandInClass& cls, const std::weak_ptr<PlatformSdkStandIn>& sdk) {
    using S = PlatformSdkStandIn;
    using Outcome = S::Outcome;
    using Error = S::Error;

    Bind(cls, sdk, "init", 1, [](S& s, JavaStandInCall& call) {
        if (call.Object(0).IsNull()) call.Fail("NullPointerException: the context is null");
        std::lock_guard lock(s.m_mutex);
        s.m_initialised = true;
        s.Profile();
        return JavaValue();
    });
    Bind(cls, sdk, "registerLumoraCallback", 1, [](S& s, JavaStandInCall& call) {
        std::shared_ptr<JavaProxy> callback = call.Proxy(0, S::EventCallbackInterface);
        std::lock_guard lock(s.m_mutex);
        s.m_eventCallback = callback;  // held weakly: its owner keeps it for the run
        s.m_eventCallbackRegistered = true;
        if (const StandInProfile* profile = s.Profile()) s.PostUserStateChange(*profile, std::nullopt);
        return JavaValue();
    });
    Bind(cls, sdk, "getLmgSdkVersion", 0, [](S&, JavaStandInCall&) { return JavaValue(S::SdkVersion); });
    Bind(cls, sdk, "logToEventSink", 2, [](S&, JavaStandInCall& call) {
        call.String(0);
        call.String(1);
        return JavaValue();
    });
    Bind(cls, sdk, "getTestParams", 0, [](S& s, JavaStandInCall&) {
        std::lock_guard lock(s.m_mutex);
        return JavaValue(s.m_testParams);
    });
    Bind(cls, sdk, "doTestLogin", 2, [](S& s, JavaStandInCall& call) {
        call.String(0);
        call.String(1);  // the password: recorded for tests, never logged
        std::lock_guard lock(s.m_mutex);
        if (!s.Profile()) s.ApplyProfile(LocalProfile::Load());
        return JavaValue();
    });

    // Access.
    for (bool show : {true, false}) {
        Bind(cls, sdk, show ? "showLumoraAccessButton" : "hideLumoraAccessButton", 1, [](S& s, JavaStandInCall& call) {
            if (call.Object(0).IsNull()) call.Fail("NullPointerException: the activity is null");
            std::lock_guard lock(s.m_mutex);
            s.m_accessButtonVisible = call.Member() == "showLumoraAccessButton";
            return JavaValue();
        });
    }
    Bind(cls, sdk, "showLumoraAccessUIIfNecessary", 0, [](S& s, JavaStandInCall&) {
        std::lock_guard lock(s.m_mutex);
        if (!s.Profile()) {
            s.ShowScreenLocked(true);
            s.SignInFromScreen();
        }
        return JavaValue();
    });
    Bind(cls, sdk, "requestPlayerAccess", 1, [](S& s, JavaStandInCall& call) {
        return s.Answer(call, 0, [&s] {
            if (!s.Profile()) {
                s.ShowScreenLocked(true);
                s.SignInFromScreen();
            }
            if (!s.Profile()) return PlatformSdkMethods::Failed(R::Codes::PlayerNotSelected, "Player not selected");
            return Outcome{std::nullopt, R::AccessInfo(s.Profile()->playerId)};
        });
    });
    Bind(cls, sdk, "getPlayerAuthorizationCode", 1, [](S& s, JavaStandInCall& call) {
        return s.Answer(call, 0, [&s] {
            if (!s.Profile()) return PlatformSdkMethods::Failed(R::Codes::PlayerNotSelected, "Player not selected");
            return Outcome{std::nullopt, JavaValue(RandomCode())};
        });
    });

    // Profiles.
    Bind(cls, sdk, "getCurrentProfile", 0, [](S& s, JavaStandInCall& call) {
        return s.AnswerNow(call, [&s] {
            if (!s.Profile()) return PlatformSdkMethods::Failed(R::Codes::PlayerNotSelected, "Player not selected");
            return Outcome{std::nullopt, s.ProfileObject(*s.Profile())};
        });
    });
    Bind(cls, sdk, "getProfiles", 2, [](S& s, JavaStandInCall& call) {
        std::vector<std::string> ids = call.StringArray(0);
        return s.Answer(call, 1, [&s, &ids] {
            std::vector<std::pair<JavaValue, JavaValue>> entries;
            for (const std::string& id : ids) {
                auto known = s.m_known.find(id);
                entries.emplace_back(JavaValue(id),
                                     known == s.m_known.end()
                                         ? R::ProfileResult(Error{R::Codes::ProfileNotFound, "Profile not found"},
                                                            JavaValue::NullObject())
                                         : R::ProfileResult(std::nullopt, R::Profile(id, known->second.handle)));
            }
            return Outcome{std::nullopt, JavaCollections::NewMap(std::move(entries))};
        });
    });
    Bind(cls, sdk, "setPreferredLanguage", 2, [](S& s, JavaStandInCall& call) {
        std::optional<std::string> language = call.String(0);
        return s.Answer(call, 1, [&s, &language] {
            if (!IsLanguageTag(language)) {
                return PlatformSdkMethods::Failed(R::Codes::PreferredLanguageInvalid, "Preferred language invalid");
            }
            if (!s.Profile()) return PlatformSdkMethods::Failed(R::Codes::PlayerNotSelected, "Player not selected");
            s.Profile()->preferredLanguage = *language;
            s.m_known[s.Profile()->playerId] = *s.Profile();
            LocalProfile::SavePreferredLanguage(s.Profile()->playerId, *language);
            return Outcome{std::nullopt, JavaValue(*language)};
        });
    });
    Bind(cls, sdk, "resetPreferredLanguage", 1, [](S& s, JavaStandInCall& call) {
        return s.Answer(call, 0, [&s] {
            if (!s.Profile()) return PlatformSdkMethods::Failed(R::Codes::PlayerNotSelected, "Player not selected");
            s.Profile()->preferredLanguage = LocalProfile::LocaleLanguage();
            s.m_known[s.Profile()->playerId] = *s.Profile();
            LocalProfile::SavePreferredLanguage(s.Profile()->playerId, "");
            return Outcome{std::nullopt, JavaValue(s.Profile()->preferredLanguage)};
        });
    });
}

}  // namespace Engine
