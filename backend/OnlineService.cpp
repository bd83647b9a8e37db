#include "backend/OnlineService.h"

#include "base/Format.h"

namespace Corvane::Zephron {

void OnlineService::Start(RequestManager::ARequestManager<Error>& requestManager, IOnlineServiceManager&) {
    m_requestManager = &requestManager;
}

std::string OnlineService::GetServiceURL(const std::string& subPart) const {
    const std::optional<std::string> name = ServiceURLName();
    if (!name) return subPart;
    return Base::Format("/{0}/{1}/{2}", *name, ServiceVersionString().value_or(""), subPart);
}

}  // namespace Corvane::Zephron
