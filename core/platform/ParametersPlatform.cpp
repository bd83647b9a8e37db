#include "core/platform/ParametersPlatform.h"

#include "core/platform/Parameters.h"
#include "engine/platform/EnginePlayerStandIn.h"
#include "engine/platform/JavaBridge.h"
#include "engine/runtime/Application.h"

namespace Corvane::Core {

namespace Java = Engine::Java;

ParametersPlaform_Android::ParametersPlaform_Android() {
    m_advertisingIDType = "AAID";
    bool playServices = false;
    try {
        playServices = Java::CallStatic<bool>(UtilitiesClass, "DoesGooglePlayServicesExist");
    } catch (const std::exception&) {
        playServices = false;
    }

    m_advertisingID = "";
    try {
        // Handles release their Java objects when they go out of scope.
        const auto activity = Java::GetStatic<Engine::JavaObject>(Engine::EnginePlayerStandIn::ClassName, "currentActivity");
        const auto context = Java::Call<Engine::JavaObject>(activity, "getApplicationContext");
        m_bundleIdentifier = Java::Call<std::string>(context, "getPackageName");
        if (playServices) {
            const auto info = Java::CallStatic<Engine::JavaObject>(AdvertisingIdClientClass, "getAdvertisingIdInfo", context);
            if (info) {
                m_advertisingID = Java::Call<std::string>(info, "getId");
                m_isAdvertisingTrackingEnabled = !Java::Call<bool>(info, "isLimitAdTrackingEnabled");
            }
        }
    } catch (const std::exception&) {
        // Facts read so far stay; the rest keep their defaults.
    }

    m_appVersionCode = Java::CallStatic<std::string>(ParametersClass, "getBundleVersionInternal");
    m_carrier = Java::CallStatic<std::string>(ParametersClass, "getCarrier");
    if (m_carrier.empty()) m_carrier = Parameters::UnknownParamString;
    m_deviceName = Java::CallStatic<std::string>(ParametersClass, "getDevice");
    m_deviceShortName = Java::CallStatic<std::string>(ParametersClass, "getDeviceShort");
    m_deviceType = Java::CallStatic<bool>(ParametersClass, "IsTablet") ? "tablet" : "phone";
    m_isTablet = Java::CallStatic<bool>(ParametersClass, "IsTablet");
    m_language = Java::CallStatic<std::string>(ParametersClass, "getDefaultLanguage");
    m_locale = Java::CallStatic<std::string>(ParametersClass, "getLocale");
    m_os = "android";
    m_osVersion = Java::CallStatic<std::string>(ParametersClass, "getSdkVersion");
    m_udid = Java::CallStatic<std::string>(ParametersClass, "getAndroidId");
    m_securityScore = 0;
}

ParametersPlatform_Stub::ParametersPlatform_Stub() {
    const std::string unknown = Parameters::UnknownParamString;
    m_appVersionCode = unknown;
    m_bundleIdentifier = Engine::Application::identifier();
    m_isTablet = false;
    m_carrier = m_deviceName = m_deviceShortName = m_deviceType = unknown;
    m_language = Engine::ToString(Engine::Application::systemLanguage());
    m_locale = m_os = m_osVersion = m_udid = m_advertisingID = m_advertisingIDType = unknown;
    m_isAdvertisingTrackingEnabled = false;
    m_securityScore = 0;
}

}  // namespace Corvane::Core
