#pragma once
// The device facts of the running platform, read once when made: on
// Android from the app's Java helper classes and Google's advertising-id
// service (ParametersPlaform_Android, spelled so), elsewhere from the
// engine's own facts (ParametersPlatform_Stub).
#include <optional>
#include <string>

namespace Corvane::Core {

class ParametersPlatform {
public:
    virtual ~ParametersPlatform() = default;

    const std::string& AppVersionCode() const { return m_appVersionCode; }
    // None when it could not be read.
    const std::optional<std::string>& BundleIdentifier() const { return m_bundleIdentifier; }
    const std::string& Carrier() const { return m_carrier; }
    const std::string& DeviceName() const { return m_deviceName; }
    const std::string& DeviceShortName() const { return m_deviceShortName; }
    const std::string& DeviceType() const { return m_deviceType; }
    bool IsTablet() const { return m_isTablet; }
    const std::string& Language() const { return m_language; }
    const std::string& Locale() const { return m_locale; }
    const std::string& OS() const { return m_os; }
    const std::string& OsVersion() const { return m_osVersion; }
    const std::string& UDID() const { return m_udid; }
    int SecurityScore() const { return m_securityScore; }
    void SetSecurityScore(int value) { m_securityScore = value; }
    const std::string& AdvertisingID() const { return m_advertisingID; }
    bool IsAdvertisingTrackingEnabled() const { return m_isAdvertisingTrackingEnabled; }
    const std::string& AdvertisingIDType() const { return m_advertisingIDType; }

protected:
    std::string m_appVersionCode;
    std::optional<std::string> m_bundleIdentifier;
    std::string m_carrier;
    std::string m_deviceName;
    std::string m_deviceShortName;
    std::string m_deviceType;
    bool m_isTablet = false;
    std::string m_language;
    std::string m_locale;
    std::string m_os;
    std::string m_osVersion;
    std::string m_udid;
    int m_securityScore = 0;
    std::string m_advertisingID;
    bool m_isAdvertisingTrackingEnabled = false;
    std::string m_advertisingIDType;
};

// Reads "com.corvane.Utilities", the activity's package name, the
// advertising id (only with Play services) and "com.corvane.Parameters".
// A failure of the package-name or advertising step is ignored; a failure
// of "com.corvane.Parameters" raises Engine::JavaException to the caller.
class ParametersPlaform_Android : public ParametersPlatform {
public:
    static constexpr const char* UtilitiesClass = "com.corvane.Utilities";
    static constexpr const char* ParametersClass = "com.corvane.Parameters";
    static constexpr const char* AdvertisingIdClientClass = "com.google.android.gms.ads.identifier.AdvertisingIdClient";

    ParametersPlaform_Android();
};

class ParametersPlatform_Stub : public ParametersPlatform {
public:
    ParametersPlatform_Stub();
};

}  // namespace Corvane::Core
