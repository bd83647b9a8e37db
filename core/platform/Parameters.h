#pragma once
// The app's and the device's facts, gathered once per process: identity and
// build from ProjectConfig, device facts from the running platform
// (ParametersPlatform.h). Every static reaches Instance(), made on first
// use. A platform that fails to report leaves the instance unmade and the
// failure reaches the caller; the next access tries again.
#include <memory>
#include <optional>
#include <string>

#include "core/ProjectConfig.h"
#include "core/platform/ParametersPlatform.h"

namespace Corvane::Core {

class Parameters {
public:
    static constexpr const char* UnknownParamString = "unknown";
    static constexpr int UnknownParamInt = 0;

    static int s_parametersCategory();
    static Parameters& Instance();
    // Forgets the instance, so the next access reads the facts again (tests).
    static void Reset();

    static std::string AppName();
    static std::string AppShortName();
    static std::string AppVersion();
    static std::string BuildNumber();
    static std::string BuildTime();
    static std::string iTunesApplicationId();
    static std::string GooglePlayProjectId();

    static std::optional<std::string> BundleIdentifier() { return Platform().BundleIdentifier(); }
    static std::string AppVersionCode() { return Platform().AppVersionCode(); }
    static std::string Carrier() { return Platform().Carrier(); }
    static std::string DeviceName() { return Platform().DeviceName(); }
    static std::string DeviceShortName() { return Platform().DeviceShortName(); }
    static std::string DeviceType() { return Platform().DeviceType(); }
    static bool IsTablet() { return Platform().IsTablet(); }
    // The device's language as the platform reports it (on Android the
    // ISO 639 code, "es"); the engine's SystemLanguage value is
    // Engine::Application::systemLanguage().
    static std::string Language() { return Platform().Language(); }
    // The device's locale ("es_MX").
    static std::string Locale() { return Platform().Locale(); }
    static std::string OS() { return Platform().OS(); }
    static std::string OsVersion() { return Platform().OsVersion(); }
    static std::string UDID() { return Platform().UDID(); }
    static std::string AdvertisingID() { return Platform().AdvertisingID(); }
    static std::string AdvertisingIDType() { return Platform().AdvertisingIDType(); }
    static bool IsAdvertisingTrackingEnabled() { return Platform().IsAdvertisingTrackingEnabled(); }
    static int SecurityScore() { return Platform().SecurityScore(); }
    static void SetSecurityScore(int value) { Instance().m_parameters->SetSecurityScore(value); }
    static int SessionCount();

    // "v1.2.0 (1234)", or "v1.2.0 (local-build)" without a build number.
    static std::string GetFormattedVersionString();
    static void LogAll();

private:
    Parameters();
    static const ParametersPlatform& Platform() { return *Instance().m_parameters; }
    static const ProjectConfig* Config();

    std::unique_ptr<ParametersPlatform> m_parameters;
    std::shared_ptr<ProjectConfig> m_projectConfig;
    static std::unique_ptr<Parameters> s_instance;
};

}  // namespace Corvane::Core
