#pragma once
// The error policy asked after every attempt: go on, send again or give
// up. Server error codes are looked up in a table of consumers; network
// failures and unconsumed HTTP failures have hooks of their own.
#include <functional>
#include <map>
#include <memory>

#include "backend/IResponse.h"
#include "backend/Request.h"
#include "base/Exceptions.h"
#include "base/Task.h"

namespace Corvane::RequestManager {

template <typename TErrorEnum>
class IRequestErrorHandler {
public:
    virtual ~IRequestErrorHandler() = default;
    virtual Base::Task<ErrorResponses> HandleRequestErrorsAsync(Request& request, IResponse<TErrorEnum>& response) = 0;
};

template <typename TErrorEnum>
class IErrorConsumer {
public:
    virtual ~IErrorConsumer() = default;
    virtual Base::Task<ErrorResponses> ConsumeAsync(TErrorEnum code) = 0;
};

template <typename TErrorEnum>
using ErrorConsumerMap = std::map<TErrorEnum, std::shared_ptr<IErrorConsumer<TErrorEnum>>>;

template <typename TErrorEnum>
class IErrorRegistry {
public:
    virtual ~IErrorRegistry() = default;
    virtual void RegisterError(ErrorConsumerMap<TErrorEnum>& map) = 0;

protected:
    // Adding a code twice is a programming error.
    static void Add(ErrorConsumerMap<TErrorEnum>& map, TErrorEnum code, std::shared_ptr<IErrorConsumer<TErrorEnum>> consumer) {
        if (!map.emplace(code, std::move(consumer)).second)
            throw Base::ArgumentException("An item with the same key has already been added.");
    }
};

template <typename TErrorEnum>
class ARequestErrorHandler : public IRequestErrorHandler<TErrorEnum> {
public:
    Base::Task<ErrorResponses> HandleRequestErrorsAsync(Request& request, IResponse<TErrorEnum>& response) override {
        EnsureRegistered();
        const auto& web = request.WebRequest();
        if (web && web->Result() == Engine::WebRequestResult::ConnectionError)
            return ShowNetworkErrorAsync(request, response);
        const ResponseStatus<TErrorEnum>* status = response.Status();
        if (status != nullptr) {
            auto it = m_errorResponseHandlers.find(status->ResponseErrorCode());
            if (it != m_errorResponseHandlers.end()) return it->second->ConsumeAsync(status->ResponseErrorCode());
            if (status->HttpStatusCode() == 200) return Base::Task<ErrorResponses>::FromResult(ErrorResponses::Continue);
        }
        return ShowUnhandledErrorAsync(request, response);
    }

protected:
    // Fills m_errorResponseHandlers; run once, before the first verdict (a
    // constructor cannot reach a subclass's override).
    virtual void RegisterErrorHandlers() = 0;
    virtual Base::Task<ErrorResponses> ShowNetworkErrorAsync(Request& request, IResponse<TErrorEnum>& response) = 0;
    virtual Base::Task<ErrorResponses> ShowUnhandledErrorAsync(Request&, IResponse<TErrorEnum>&) {
        return Base::Task<ErrorResponses>::FromResult(ErrorResponses::Continue);
    }

    template <typename TRegistry>
    void RegisterErrorHandlersWith(TRegistry registry) {
        registry.RegisterError(m_errorResponseHandlers);
    }

    ErrorConsumerMap<TErrorEnum> m_errorResponseHandlers;

private:
    void EnsureRegistered() {
        if (m_registered) return;
        m_registered = true;
        RegisterErrorHandlers();
    }

    bool m_registered = false;
};

}  // namespace Corvane::RequestManager
