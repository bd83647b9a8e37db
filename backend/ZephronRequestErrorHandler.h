#pragma once
// The backend's error policy: network failures and time-outs go on to the
// caller, the "old app version" code aborts through the forced-upgrade
// handler, everything else goes on to the caller.
#include <memory>

#include "backend/Error.h"
#include "backend/ErrorHandling.h"
#include "backend/ForceUpgradeHandler.h"

namespace Corvane::Zephron {

class ZephronErrorRegistry : public RequestManager::IErrorRegistry<Error> {
public:
    explicit ZephronErrorRegistry(std::shared_ptr<ForceUpgradeHandler> forceUpgradeHandler)
        : m_forceUpgradeHandler(std::move(forceUpgradeHandler)) {}
    void RegisterError(RequestManager::ErrorConsumerMap<Error>& map) override;

private:
    std::shared_ptr<ForceUpgradeHandler> m_forceUpgradeHandler;
};

class ZephronRequestErrorHandler : public RequestManager::ARequestErrorHandler<Error> {
public:
    explicit ZephronRequestErrorHandler(std::shared_ptr<ForceUpgradeHandler> forceUpgradeHandler)
        : m_forceUpgradeHandler(std::move(forceUpgradeHandler)) {}

protected:
    void RegisterErrorHandlers() override;
    Base::Task<RequestManager::ErrorResponses> ShowNetworkErrorAsync(RequestManager::Request&,
                                                                      RequestManager::IResponse<Error>&) override;

private:
    std::shared_ptr<ForceUpgradeHandler> m_forceUpgradeHandler;
};

}  // namespace Corvane::Zephron
