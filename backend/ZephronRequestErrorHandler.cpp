#include "backend/ZephronRequestErrorHandler.h"

namespace Corvane::Zephron {

void ZephronErrorRegistry::RegisterError(RequestManager::ErrorConsumerMap<Error>& map) {
    if (m_forceUpgradeHandler) Add(map, Error::OldAppVersion, m_forceUpgradeHandler);
}

void ZephronRequestErrorHandler::RegisterErrorHandlers() {
    RegisterErrorHandlersWith(ZephronErrorRegistry(m_forceUpgradeHandler));
}

Base::Task<RequestManager::ErrorResponses> ZephronRequestErrorHandler::ShowNetworkErrorAsync(
    RequestManager::Request&, RequestManager::IResponse<Error>&) {
    return Base::Task<RequestManager::ErrorResponses>::FromResult(RequestManager::ErrorResponses::Continue);
}

}  // namespace Corvane::Zephron
