#pragma once
// Picks the response kind for an answer by its exact content type; an
// absent or unknown type gets the fallback kind.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "backend/DefaultResponse.h"
#include "backend/JsonResponse.h"
#include "base/Exceptions.h"

namespace Corvane::RequestManager {

template <typename TErrorEnum>
class ResponseHandlerRegistry {
public:
    using ResponsePtr = std::shared_ptr<IResponse<TErrorEnum>>;
    using CreateInstanceDelegate = std::function<ResponsePtr()>;

    virtual ~ResponseHandlerRegistry() = default;

    // Adding a content type twice is a programming error.
    template <typename T>
    void RegisterResponseHandler(const std::string& mimeType) {
        if (m_responseHandlerFactories.count(mimeType) != 0)
            throw Base::ArgumentException("An item with the same key has already been added. Key: " + mimeType);
        m_responseHandlerFactories.emplace(mimeType, [] { return std::make_shared<T>(); });
    }

    ResponsePtr HandleResponse(std::shared_ptr<Engine::WebRequest> webRequest, bool isTimedOut, float runTime) {
        EnsureDefaults();
        const std::string* type = webRequest->GetResponseHeader("Content-type");
        ResponsePtr response;
        if (type != nullptr && !type->empty()) {
            auto it = m_responseHandlerFactories.find(*type);
            if (it != m_responseHandlerFactories.end()) response = it->second();
        }
        if (!response) response = CreateFallbackHandler();
        response->HandleResponse(std::move(webRequest), isTimedOut, runTime);
        return response;
    }

protected:
    // Run once, before the first answer is handled (a constructor cannot
    // reach a subclass's override).
    virtual void RegisterDefaultResponseHandlers() { RegisterResponseHandler<JsonResponse<TErrorEnum>>("application/json"); }
    virtual ResponsePtr CreateFallbackHandler() { return std::make_shared<DefaultResponse<TErrorEnum>>(); }

private:
    void EnsureDefaults() {
        if (m_registered) return;
        m_registered = true;
        RegisterDefaultResponseHandlers();
    }

    std::map<std::string, CreateInstanceDelegate> m_responseHandlerFactories;
    bool m_registered = false;
};

}  // namespace Corvane::RequestManager
