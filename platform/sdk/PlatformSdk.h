#pragma once
// The dummy back end, and the base of the Android one: each family is
// created once per back end, on first use, by its factory (no-op families
// here), under one process-wide lock; readers of a created family take no
// lock. A feature flag asks for its family and tells whether it is a real
// one, so every flag is false here.
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/sdk/IPlatformSdk.h"

namespace Lumora::Games {

class PlatformSdk : public IPlatformSdk {
public:
    PlatformSdk();
    ~PlatformSdk() override;
    PlatformSdk(const PlatformSdk&) = delete;
    PlatformSdk& operator=(const PlatformSdk&) = delete;

    // Shared by every back end of the process.
    static std::mutex& ApiInitializationLock();

    void NotifyUpdate() final;

    void SetupCrashReporter() override;
    std::string GetNativeSdkVersion() override;
    std::map<std::string, std::string> GetTestParams() override;
    void doTestLogin(const std::string& email, const std::string& password) override;
    void PublishToEventSink(const std::string& name, const std::string& data) override;
    bool IsAccessFeatureSupported() override;
    bool IsProfilesFeatureSupported() final;
    virtual void ShowLumoraAccessButton();
    virtual void HideLumoraAccessButton();

    Player::Profiles::IProfilesApi* GetProfilesApi() final;
    Player::Access::IAccessApi* GetAccessApi() final;

protected:
    virtual std::unique_ptr<Player::Profiles::IProfilesApi> CreateProfilesApi();
    virtual std::unique_ptr<Player::Access::IAccessApi> CreateAccessApi();

private:
    template <class I>
    struct Family {
        std::atomic<I*> api{nullptr};
        std::unique_ptr<I> owner;
    };
    template <class I, class Factory>
    static I* GetOrCreate(Family<I>& family, Factory factory);

    Family<Player::Access::IAccessApi> _accessApi;
    Family<Player::Profiles::IProfilesApi> _profilesApi;
};

}  // namespace Lumora::Games
