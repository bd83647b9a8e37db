#pragma once
// The backend's error policy: network failures and time-outs go on to the
// caller, the "old app version" code aborts through the forced-upgrade
// handler, everything else goes on to the caller. The handler is the
// scene's component; once it is gone the code goes on to the caller too.
#include <memory>

#include "backend/Error.h"
#include "backend/ErrorHandling.h"
#include "backend/ForceUpgradeHandler.h"
#include "engine/runtime/Ref.h"

namespace Corvane::Zephron {

class ZephronErrorRegistry : public RequestManager::IErrorRegistry<Error> {
public:
    explicit ZephronErrorRegistry(ForceUpgradeHandler* forceUpgradeHandler)
        : m_forceUpgradeHandler(forceUpgradeHandler) {}
    void RegisterError(RequestManager::ErrorConsumerMap<Error>& map) override;

private:
    Engine::Ref<ForceUpgradeHandler> m_forceUpgradeHandler;
};

class ZephronRequestErrorHandler : public RequestManager::ARequestErrorHandler<Error> {
public:
    explicit ZephronRequestErrorHandler(ForceUpgradeHandler* forceUpgradeHandler)
        : m_forceUpgradeHandler(forceUpgradeHandler) {}

protected:
    void RegisterErrorHandlers() override;
    Base::Task<RequestManager::ErrorResponses> ShowNetworkErrorAsync(RequestManager::Request&,
                                                                      RequestManager::IResponse<Error>&) override;

private:
    Engine::Ref<ForceUpgradeHandler> m_forceUpgradeHandler;
};

}  // namespace Corvane::Zephron
