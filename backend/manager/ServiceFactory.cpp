#include "backend/manager/ServiceFactory.h"

#include "backend/services/AuthService.h"
#include "backend/services/PrivateUserStateService.h"
#include "backend/services/RemoteConfigService.h"
#include "backend/services/UserService.h"
#include "backend/services/leaderboard/LeaderboardService.h"
#include "backend/services/liveops/MessagingService.h"
#include "backend/services/liveops/MessagingServiceV1.h"
#include "backend/services/liveops/MessagingServiceV1_1.h"
#include "backend/services/liveops/PollService.h"
#include "backend/services/periphery/AWSServicesService.h"
#include "backend/services/periphery/BlobService.h"
#include "backend/services/periphery/ConsentService.h"
#include "backend/services/periphery/DeviceService.h"
#include "backend/services/periphery/PublicUserStateService.h"
#include "backend/services/periphery/PublicUserStorageService.h"
#include "backend/services/periphery/TimeService.h"

namespace Corvane::Zephron {

ServiceFactory& ServiceFactory::Instance() {
    static ServiceFactory s_instance;
    return s_instance;
}

ServiceFactory::ServiceFactory() {
    // One row per service class, as each is built.
    m_constructors[{"User", "1.0"}] = [] { return std::make_shared<Services::UserService>(); };
    m_constructors[{"Auth", "1.0"}] = [] { return std::make_shared<Services::Auth::AuthService>(); };
    m_constructors[{"PrivateUserState", "1.0"}] = [] { return std::make_shared<Services::PrivateUserStateService>(); };
    m_constructors[{"RemoteConfig", "1.0"}] = [] { return std::make_shared<Services::RemoteConfigService>(); };
    m_constructors[{"Leaderboard", "2.0"}] = [] { return std::make_shared<Services::Leaderboard::LeaderboardService>(); };
    m_constructors[{"Messaging", "1.0"}] = [] { return std::make_shared<Services::Deprecated::V1::MessagingService>(); };
    m_constructors[{"Messaging", "1.1"}] = [] { return std::make_shared<Services::Deprecated::V1_1::MessagingService>(); };
    m_constructors[{"Messaging", "1.2"}] = [] { return std::make_shared<Services::MessagingService>(); };
    m_constructors[{"Poll", "1.2"}] = [] { return std::make_shared<Services::PollService>(); };
    m_constructors[{"Time", "1.0"}] = [] { return std::make_shared<Services::TimeService>(); };
    m_constructors[{"Device", "1.0"}] = [] { return std::make_shared<Services::DeviceService>(); };
    m_constructors[{"Consent", "1.0"}] = [] { return std::make_shared<Services::ConsentService>(); };
    m_constructors[{"PublicUserState", "1.0"}] = [] { return std::make_shared<Services::PublicUserStateService>(); };
    m_constructors[{"PublicUserStorage", "1.0"}] = [] {
        return std::make_shared<Services::PublicUserStorageService>();
    };
    m_constructors[{"Blob", "1.0"}] = [] { return std::make_shared<Services::BlobService>(); };
    m_constructors[{"AWSServices", "1.0"}] = [] { return std::make_shared<Services::AWSServicesService>(); };
}

std::shared_ptr<OnlineService> ServiceFactory::ConstructService(const ServiceVersion& key) const {
    auto it = m_constructors.find(key);
    if (it == m_constructors.end() || !it->second) return nullptr;
    return it->second();
}

std::shared_ptr<OnlineService> ServiceFactory::ConstructService(const std::string& serviceName,
                                                                const std::string& version) const {
    return ConstructService(ServiceVersion{serviceName, version});
}

void ServiceFactory::RegisterServiceConstructor(const ServiceVersion& key, Constructor constructor) {
    m_constructors[key] = std::move(constructor);
}

}  // namespace Corvane::Zephron
