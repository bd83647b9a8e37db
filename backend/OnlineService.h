#pragma once
// The base of every backend service: it is handed the request manager when
// started and builds its request paths. A service either sends fixed
// absolute paths ("/time") or has a URL name and a version text, giving
// "/name/version/sub-path".
#include <optional>
#include <string>

#include "backend/ARequestManager.h"
#include "backend/Error.h"

namespace Corvane::Zephron {

class IOnlineServiceManager;

class OnlineService {
public:
    virtual ~OnlineService() = default;

    // None for a fixed-path service; a service with a URL name always has
    // a version text too.
    virtual std::optional<std::string> ServiceURLName() const { return std::nullopt; }
    virtual std::optional<std::string> ServiceVersionString() const { return std::nullopt; }
    // Keeps the request manager; an override keeps it too (call the base)
    // and may look up other services through the service manager.
    virtual void Start(RequestManager::ARequestManager<Error>& requestManager, IOnlineServiceManager& serviceManager);

    // subPart itself without a URL name, else "/name/version/subPart".
    std::string GetServiceURL(const std::string& subPart) const;

protected:
    RequestManager::ARequestManager<Error>* m_requestManager = nullptr;
};

}  // namespace Corvane::Zephron
