#include "platform/sdk/PlatformSdk.h"

#include "platform/sdk/IAccessApi.h"
#include "platform/sdk/IProfilesApi.h"
#include "platform/sdk/LmLog.h"
#include "platform/sdk/NoOpAccessApi.h"
#include "platform/sdk/NoOpProfilesApi.h"

namespace Lumora::Games {

using Player::Access::IAccessApi;
using Player::Access::NoOpAccessApi;
using Player::Profiles::IProfilesApi;
using Player::Profiles::NoOpProfilesApi;

PlatformSdk::PlatformSdk() = default;
PlatformSdk::~PlatformSdk() = default;

std::mutex& PlatformSdk::ApiInitializationLock() {
    static std::mutex s_lock;
    return s_lock;
}

template <class I, class Factory>
I* PlatformSdk::GetOrCreate(Family<I>& family, Factory factory) {
    if (I* api = family.api.load(std::memory_order_acquire)) return api;
    std::lock_guard lock(ApiInitializationLock());
    if (I* api = family.api.load(std::memory_order_relaxed)) return api;
    // A factory that fails leaves the cache empty; the next call tries again.
    family.owner = factory();
    family.api.store(family.owner.get(), std::memory_order_release);
    return family.owner.get();
}

IAccessApi* PlatformSdk::GetAccessApi() {
    return GetOrCreate(_accessApi, [this] { return CreateAccessApi(); });
}

IProfilesApi* PlatformSdk::GetProfilesApi() {
    return GetOrCreate(_profilesApi, [this] { return CreateProfilesApi(); });
}

std::unique_ptr<IAccessApi> PlatformSdk::CreateAccessApi() { return std::make_unique<NoOpAccessApi>(); }
std::unique_ptr<IProfilesApi> PlatformSdk::CreateProfilesApi() { return std::make_unique<NoOpProfilesApi>(); }

bool PlatformSdk::IsAccessFeatureSupported() {
    IAccessApi* api = GetAccessApi();
    return !api || !dynamic_cast<NoOpAccessApi*>(api);
}

bool PlatformSdk::IsProfilesFeatureSupported() {
    IProfilesApi* api = GetProfilesApi();
    return !api || !dynamic_cast<NoOpProfilesApi*>(api);
}

void PlatformSdk::NotifyUpdate() { OnUpdate.Invoke(); }

// The dummy has no crash reporter to set up.
void PlatformSdk::SetupCrashReporter() {}

std::string PlatformSdk::GetNativeSdkVersion() { return "unversioned"; }

std::map<std::string, std::string> PlatformSdk::GetTestParams() {
    LmLog::Log("GetTestParams");
    return {};
}

void PlatformSdk::doTestLogin(const std::string&, const std::string&) {}

void PlatformSdk::PublishToEventSink(const std::string&, const std::string&) { LmLog::Log("PublishToEventSink"); }

void PlatformSdk::ShowLumoraAccessButton() { LmLog::Log("LumoraSdkDummyImpl ShowLumoraAccessButton."); }
void PlatformSdk::HideLumoraAccessButton() { LmLog::Log("LumoraSdkDummyImpl HideLumoraAccessButton."); }

}  // namespace Lumora::Games
