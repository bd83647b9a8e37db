#pragma once
// The base of every backend service: it is handed the request manager when
// started and builds its request paths. A service either sends fixed
// absolute paths ("/time") or has a URL name and a version text, giving
// "/name/version/sub-path".
#include <memory>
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
    using ResponsePtr = RequestManager::ARequestManager<Error>::ResponsePtr;

    // Posts through the kept request manager; before Start it throws.
    Base::Task<ResponsePtr> PostAsync(std::shared_ptr<RequestManager::Request> request);
    // Whether an answer can be read: successful, of type application/json.
    static bool IsUsableAnswer(const ResponsePtr& response);
    // Expires when the service goes: an awaited call that resumes after
    // that touches nothing of the service.
    std::weak_ptr<bool> AliveToken() const { return m_alive; }

    RequestManager::ARequestManager<Error>* m_requestManager = nullptr;

private:
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Corvane::Zephron
