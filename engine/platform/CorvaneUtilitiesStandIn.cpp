#include "engine/platform/CorvaneUtilitiesStandIn.h"

#include <sys/utsname.h>

#include <functional>
#include <memory>
#include <random>

#include "engine/platform/InProcessJavaBridge.h"
#include "engine/runtime/DeviceLocale.h"
#include "engine/runtime/SystemInfo.h"
#include "engine/storage/PlayerPrefs.h"

namespace Engine {
namespace {

// An Android id is 16 hexadecimal digits, fixed for the install.
std::string KeptAndroidId() {
    std::string id = PlayerPrefs::GetString(CorvaneUtilitiesStandIn::AndroidIdKey);
    if (id.size() == 16) return id;
    static constexpr char kHex[] = "0123456789abcdef";
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 15);
    id.clear();
    for (int i = 0; i < 16; ++i) id.push_back(kHex[digit(device)]);
    PlayerPrefs::SetString(CorvaneUtilitiesStandIn::AndroidIdKey, id);
    PlayerPrefs::Save();
    return id;
}

}  // namespace

CorvaneUtilitiesStandIn::Facts CorvaneUtilitiesStandIn::DesktopFacts() {
    Facts facts;
    utsname system{};
    const bool known = uname(&system) == 0;
    const std::string machine = known ? system.machine : "unknown";
    // Moved in rather than assigned from the literal: GCC 12 at -O3 takes the
    // in-place copy of a literal for an overlapping one (-Wrestrict).
    facts.bundleVersion = std::string("1");
    facts.device = SystemInfo::deviceModel();
    facts.deviceShort = machine;
    const DeviceLocale locale = DeviceLocale::Current();
    facts.language = locale.languageCode;
    facts.locale = locale.Name();
    facts.sdkVersion = known ? system.release : "unknown";
    return facts;
}

void CorvaneUtilitiesStandIn::Install(InProcessJavaBridge& bridge) {
    CorvaneUtilitiesStandIn& self = bridge.AddService(std::make_shared<CorvaneUtilitiesStandIn>());
    CorvaneUtilitiesStandIn* facts = &self;  // a service lives as long as the bridge's classes

    // Each getter answers its fact unless a test made it fail.
    auto getter = [facts](std::string name, std::function<JavaValue(const Facts&)> read) {
        return [facts, name = std::move(name), read = std::move(read)](JavaStandInCall& call) {
            if (facts->IsFailing(name)) call.Fail("java.lang.RuntimeException: scripted failure");
            return read(facts->m_facts);
        };
    };

    auto utilities = std::make_shared<JavaStandInClass>(UtilitiesClassName);
    utilities->StaticMethod("DoesGooglePlayServicesExist", 0,
                            getter("DoesGooglePlayServicesExist", [](const Facts& f) { return JavaValue(f.playServices); }));
    bridge.RegisterClass(utilities);

    auto parameters = std::make_shared<JavaStandInClass>(ParametersClassName);
    const std::pair<const char*, std::string Facts::*> texts[] = {
        {"getBundleVersionInternal", &Facts::bundleVersion}, {"getCarrier", &Facts::carrier},
        {"getDevice", &Facts::device},       {"getDeviceShort", &Facts::deviceShort},
        {"getDefaultLanguage", &Facts::language}, {"getLocale", &Facts::locale},
        {"getSdkVersion", &Facts::sdkVersion}};
    // Plain copies rather than a structured binding: clang 14 cannot capture one.
    for (const auto& text : texts) {
        std::string Facts::*member = text.second;
        parameters->StaticMethod(text.first, 0,
                                 getter(text.first, [member](const Facts& f) { return JavaValue(f.*member); }));
    }
    // The id is kept in the data folder, so it is only read when asked for.
    parameters->StaticMethod("getAndroidId", 0, [facts](JavaStandInCall& call) {
        if (facts->IsFailing("getAndroidId")) call.Fail("java.lang.RuntimeException: scripted failure");
        if (facts->m_facts.androidId.empty()) facts->m_facts.androidId = KeptAndroidId();
        return JavaValue(facts->m_facts.androidId);
    });
    parameters->StaticMethod("IsTablet", 0, getter("IsTablet", [](const Facts& f) { return JavaValue(f.tablet); }));
    bridge.RegisterClass(parameters);
}

CorvaneUtilitiesStandIn* CorvaneUtilitiesStandIn::Find(InProcessJavaBridge& bridge) {
    return bridge.FindService<CorvaneUtilitiesStandIn>();
}

}  // namespace Engine
