#include "backend/services/periphery/DeviceService.h"

#include "backend/IOnlineServiceManager.h"
#include "backend/Request.h"
#include "backend/services/UserService.h"
#include "core/platform/Parameters.h"

namespace Corvane::Zephron::Services {

using RequestManager::Request;

void DeviceService::Start(RequestManager::ARequestManager<Error>& requestManager,
                          IOnlineServiceManager& serviceManager) {
    OnlineService::Start(requestManager, serviceManager);
    m_userService = serviceManager.GetService<UserService>();
    if (m_userService == nullptr) return;
    m_userService->LoginChanged.Add(Base::Delegate<void(UserService::UserPtr)>(this, &DeviceService::OnLoginChanged));
}

void DeviceService::OnLoginChanged(std::shared_ptr<User> user) {
    if (user == nullptr || user->SessionID.empty()) return;
    (void)RegisterDeviceInformation();
}

Base::Task<void> DeviceService::RegisterDeviceInformation() {
    const std::string udid = Core::Parameters::UDID();
    if (udid.empty()) co_return;
    auto request = std::make_shared<Request>(SetURL, Request::Options::RequireAuth);
    request->SetArgument("device_id_type", m_deviceIdType);
    request->SetArgument("device_identifier", udid);
    request->SetArgument("device_type", Core::Parameters::DeviceType());
    request->SetArgument("device", Core::Parameters::DeviceName());
    request->SetArgument("os_version", Core::Parameters::OsVersion());
    request->SetArgument("locale", Core::Parameters::Locale());
    request->SetArgument("carrier", Core::Parameters::Carrier());
    request->SetArgument("security_score", Core::Parameters::SecurityScore());
    (void)co_await PostAsync(std::move(request));
}

}  // namespace Corvane::Zephron::Services
