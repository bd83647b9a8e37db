/*
 * Keeps the request manager given to Start, posts through it and builds request paths. Start must
 * come before PostAsync. The manager is held as a plain pointer, so it has to outlive its use
 * here.
 */
#include "backend/OnlineService.h"

#include "base/Exceptions.h"
#include "base/Format.h"

namespace Corvane::Zephron {

void OnlineService::Start(RequestManager::ARequestManager<Error>& requestManager, IOnlineServiceManager&) {
    m_requestManager = &requestManager;
}

Base::Task<OnlineService::ResponsePtr> OnlineService::PostAsync(std::shared_ptr<RequestManager::Request> request) {
    // Thrown straight to the caller, not through the returned task, since this function is no
    // coroutine.
    if (m_requestManager == nullptr) throw Base::InvalidOperationException("The service has not been started.");
    return m_requestManager->PostAsync(std::move(request));
}

bool OnlineService::IsUsableAnswer(const ResponsePtr& response) {
    return response && response->IsSuccessful() && response->MimeType() == "application/json";
}

std::string OnlineService::GetServiceURL(const std::string& subPart) const {
    const std::optional<std::string> name = ServiceURLName();
    if (!name) return subPart;
    // Name "User", version "1.0" and subPart "me" give "/User/1.0/me".
    return Base::Format("/{0}/{1}/{2}", *name, ServiceVersionString().value_or(""), subPart);
}

}  // namespace Corvane::Zephron
