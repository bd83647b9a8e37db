#include "core/platform/Parameters.h"

#include "base/Format.h"
#include "core/Log.h"
#include "core/platform/SessionManager.h"
#include "engine/runtime/Application.h"

namespace Corvane::Core {

std::unique_ptr<Parameters> Parameters::s_instance;

int Parameters::s_parametersCategory() {
    static const int id = LogCategories::CreateCategory("Parameters");
    return id;
}

Parameters::Parameters() : m_projectConfig(ProjectConfig::Instance()) {
    if (Engine::Application::Platform() == Engine::RuntimePlatform::Android) {
        m_parameters = std::make_unique<ParametersPlaform_Android>();
    } else {
        m_parameters = std::make_unique<ParametersPlatform_Stub>();
    }
}

Parameters& Parameters::Instance() {
    // A constructor that throws leaves s_instance empty for the next try.
    if (!s_instance) s_instance.reset(new Parameters());
    return *s_instance;
}

void Parameters::Reset() { s_instance.reset(); }

const ProjectConfig* Parameters::Config() { return Instance().m_projectConfig.get(); }

namespace {
// Without a ProjectConfig every app fact is empty.
template <typename F>
std::string Read(const ProjectConfig* config, F field) {
    return config != nullptr ? config->*field : std::string();
}
}  // namespace

std::string Parameters::AppName() { return Read(Config(), &ProjectConfig::m_appName); }
std::string Parameters::AppShortName() { return Read(Config(), &ProjectConfig::m_appShortName); }
std::string Parameters::AppVersion() { return Read(Config(), &ProjectConfig::m_buildVersion); }
std::string Parameters::BuildNumber() { return Read(Config(), &ProjectConfig::m_buildNumber); }
std::string Parameters::BuildTime() { return Read(Config(), &ProjectConfig::m_buildTime); }
std::string Parameters::iTunesApplicationId() { return Read(Config(), &ProjectConfig::m_iTunesApplicationIdentifier); }
std::string Parameters::GooglePlayProjectId() { return Read(Config(), &ProjectConfig::m_googlePlayProjectIdentifier); }

int Parameters::SessionCount() { return SessionManager::Instance()->SessionCount(); }

std::string Parameters::GetFormattedVersionString() {
    const std::string build = BuildNumber();
    // Appended, not prefixed onto a temporary: GCC 12 at -O3 reads the
    // prefix's in-place insert as an overlapping copy (-Wrestrict).
    std::string version = "v";
    version += AppVersion();
    version += build.empty() ? std::string(" (local-build)") : " (" + build + ")";
    return version;
}

void Parameters::LogAll() {
    // Sixteen values are more than a log call takes: the line is formatted here.
    const std::string line = Base::Format(
        "Paramaters: AppName: {0}, AppShortName: {1}, AppVersion: {2}, AppVersionCode: {3}, BuildNumber: {4}, "
        "BuildTime: {5}, Carrier: {6}, DeviceName: {7}, DeviceShortName: {8}, DeviceType: {9}, IsTablet: {10}, "
        "Language: {11}, Locale: {12}, OS: {13}, OsVersion: {14}, UDID: {15}",
        AppName(), AppShortName(), AppVersion(), AppVersionCode(), BuildNumber(), BuildTime(), Carrier(), DeviceName(),
        DeviceShortName(), DeviceType(), IsTablet(), Language(), Locale(), OS(), OsVersion(), UDID());
    Log::Info(s_parametersCategory(), "{0}", line);
}

}  // namespace Corvane::Core
