#pragma once
// The app's own Java helper classes that report device facts:
// "com.corvane.Utilities" (static "DoesGooglePlayServicesExist": a desktop
// has no Play services) and "com.corvane.Parameters" (nine static getters
// without arguments). Google's advertising-id client is not hosted: a
// desktop has none, so asking it fails as on a device without Play services.
//
// The facts are the desktop's own: its locale (DeviceLocale), the kernel's
// release as the SDK version, the machine's architecture as the device,
// no carrier, a phone, and an id made once per data folder. Tests change
// them, or make one getter fail, through Find(bridge).
#include <set>
#include <string>

namespace Engine {

class InProcessJavaBridge;

class CorvaneUtilitiesStandIn {
public:
    static constexpr const char* UtilitiesClassName = "com.corvane.Utilities";
    static constexpr const char* ParametersClassName = "com.corvane.Parameters";
    static constexpr const char* AndroidIdKey = "corvane.standin.androidId";

    struct Facts {
        bool playServices = false;
        std::string bundleVersion;  // "getBundleVersionInternal"
        std::string carrier;        // "getCarrier"
        std::string device;         // "getDevice"
        std::string deviceShort;    // "getDeviceShort"
        bool tablet = false;        // "IsTablet"
        std::string language;       // "getDefaultLanguage": ISO 639 code, "es"
        std::string locale;         // "getLocale": "es_MX"
        std::string sdkVersion;     // "getSdkVersion"
        std::string androidId;      // "getAndroidId"; empty: the one kept in the data folder
    };

    static void Install(InProcessJavaBridge& bridge);
    static CorvaneUtilitiesStandIn* Find(InProcessJavaBridge& bridge);

    // What this desktop reports; the locale is read now.
    static Facts DesktopFacts();

    Facts& facts() { return m_facts; }
    // The named static method (of either class) fails from now on.
    void ScriptFailure(const std::string& method) { m_failing.insert(method); }
    bool IsFailing(const std::string& method) const { return m_failing.count(method) != 0; }

private:
    Facts m_facts = DesktopFacts();
    std::set<std::string> m_failing;
};

}  // namespace Engine
