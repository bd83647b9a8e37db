#pragma once
// Registers the device's identity and facts with the backend each time a
// user with a session logs in. The outcome is not used: no retry, no log
// of its own.
#include <string>

#include "backend/OnlineService.h"
#include "backend/User.h"
#include "base/Lifetime.h"
#include "base/Task.h"

namespace Corvane::Zephron::Services {

class UserService;

// A Lifetime: the login handler is bound to the service, so a user service
// that outlives it (or goes first, as the manager tears down) never calls it.
class DeviceService : public OnlineService, public Base::Lifetime {
public:
    static constexpr const char* SetURL = "/device/set";

    // Keeps the request manager and follows the user service's logins.
    void Start(RequestManager::ARequestManager<Error>& requestManager, IOnlineServiceManager& serviceManager) override;

    const std::string& DeviceIDType() const { return m_deviceIdType; }

    // A present user with a session registers the device; nobody waits.
    void OnLoginChanged(std::shared_ptr<User> user);
    // Sends nothing on a device without an id.
    Base::Task<void> RegisterDeviceInformation();

private:
    UserService* m_userService = nullptr;
    const std::string m_deviceIdType = "odin1_id";
};

}  // namespace Corvane::Zephron::Services
