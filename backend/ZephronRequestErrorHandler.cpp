#include "backend/ZephronRequestErrorHandler.h"

namespace Corvane::Zephron {

namespace {
// Forwards to the scene's handler while it lives.
class SceneConsumer final : public RequestManager::IErrorConsumer<Error> {
public:
    explicit SceneConsumer(Engine::Ref<ForceUpgradeHandler> handler) : m_handler(std::move(handler)) {}
    Base::Task<RequestManager::ErrorResponses> ConsumeAsync(Error code) override {
        if (ForceUpgradeHandler* handler = m_handler.get()) return handler->ConsumeAsync(code);
        return Base::Task<RequestManager::ErrorResponses>::FromResult(RequestManager::ErrorResponses::Continue);
    }

private:
    Engine::Ref<ForceUpgradeHandler> m_handler;
};
}  // namespace

void ZephronErrorRegistry::RegisterError(RequestManager::ErrorConsumerMap<Error>& map) {
    if (m_forceUpgradeHandler) Add(map, Error::OldAppVersion, std::make_shared<SceneConsumer>(m_forceUpgradeHandler));
}

void ZephronRequestErrorHandler::RegisterErrorHandlers() {
    RegisterErrorHandlersWith(ZephronErrorRegistry(m_forceUpgradeHandler.get()));
}

Base::Task<RequestManager::ErrorResponses> ZephronRequestErrorHandler::ShowNetworkErrorAsync(
    RequestManager::Request&, RequestManager::IResponse<Error>&) {
    return Base::Task<RequestManager::ErrorResponses>::FromResult(RequestManager::ErrorResponses::Continue);
}

}  // namespace Corvane::Zephron
