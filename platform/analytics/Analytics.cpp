#include "platform/analytics/Analytics.h"

#include <algorithm>
#include <exception>

#include "core/Log.h"
#include "platform/analytics/LogID.h"
#include "platform/analytics/SystemSegmentationProvider.h"

namespace Corvane::Analytics {

Analytics::Analytics() = default;
Analytics::~Analytics() = default;

// Never made on demand: a stand-in without the template's storage and
// providers would report nothing and block the template's own object.
Analytics* Analytics::Current() { return Exists() ? Instance() : nullptr; }

AnalyticEvent Analytics::Event(std::string name, bool addCommonSegmentationParams) {
    return AnalyticEvent(std::move(name), addCommonSegmentationParams);
}

void Analytics::Send(AnalyticEvent& analyticEvent) {
    Analytics* self = Current();
    if (!self) return;
    if (analyticEvent.IncludeCommonSegmentation) {
        // By index, re-reading the size: a provider may register another.
        for (size_t i = 0; i < self->m_commonSegmentationProviders.size(); ++i) {
            ICommonSegmentationProvider* provider = self->m_commonSegmentationProviders[i];
            if (!provider) continue;
            try {
                provider->AttachCommonSegmentationParams(analyticEvent);
            } catch (const std::exception& e) {
                Core::Log::Error(LogID::ANALYTICS(), "Could not attach segmentation provider parameters to AnalyticEvent</color> {0}",
                                 e.what());
            }
        }
    }
    for (const auto& provider : self->m_providers) {
        if (!provider) continue;
        try {
            provider->Send(analyticEvent);
        } catch (const std::exception& e) {
            Core::Log::Error(LogID::ANALYTICS(), "Could not send AnalyticEvent with provider</color> {0}", e.what());
        }
    }
}

void Analytics::RegisterSegmentationProvider(ICommonSegmentationProvider* provider) {
    if (Analytics* self = Current()) self->m_commonSegmentationProviders.push_back(provider);
}

void Analytics::RemoveSegmentationProvider(ICommonSegmentationProvider* provider) {
    if (!provider || !Exists()) return;
    auto& list = Instance()->m_commonSegmentationProviders;
    const auto found = std::find(list.begin(), list.end(), provider);
    if (found != list.end()) list.erase(found);
}

void Analytics::SetUserID(const std::string& id) {
    Analytics* self = Current();
    if (!self) return;
    for (const auto& provider : self->m_providers)
        if (provider) provider->SetUserID(id);
}

void Analytics::ResumeSession() {
    Analytics* self = Current();
    if (!self) return;
    if (self->m_session) self->m_session->Resume();
    for (const auto& provider : self->m_providers)
        if (provider) provider->ResumeSession();
}

void Analytics::PauseSession() {
    Analytics* self = Current();
    if (!self) return;
    if (self->m_session) self->m_session->Pause();
    for (const auto& provider : self->m_providers)
        if (provider) provider->PauseSession();
}

void Analytics::BootFlowComplete(std::optional<Base::DateTime> overrideCohortDate) {
    Analytics* self = Current();
    if (self && self->m_session) self->m_session->Boot(overrideCohortDate);
}

std::unique_ptr<Engine::Component> Analytics::CloneComponent() const {
    auto copy = std::make_unique<Analytics>();
    copy->m_providers = m_providers;
    return copy;
}

void Analytics::Awake() {
    Singleton<Analytics>::Awake();
    Storage = GetComponent<AAnalyticsStorage>();
    // A template without a storage is an authoring error, not a reason to
    // stop start-up: the session just has no record to read or write.
    if (!Storage) Core::Log::Error(LogID::ANALYTICS(), "No analytics storage on {0}: the session is not kept", gameObject()->name());
    m_session = std::make_unique<AnalyticsSession>(Storage);
    m_purchaseAnalytics = std::make_unique<PurchaseAnalytics>();
    m_systemSegmentation = std::make_unique<SystemSegmentationProvider>();
    m_commonSegmentationProviders.push_back(m_session.get());
    m_commonSegmentationProviders.push_back(m_purchaseAnalytics.get());
    m_commonSegmentationProviders.push_back(m_systemSegmentation.get());
    m_session->OnSessionStateChange = [](AnalyticsSession::State state) { SessionStateChanged.Invoke(state); };
    // An unset entry of the authored list is skipped here as Send skips it.
    for (const auto& provider : m_providers)
        if (provider) provider->Initialise();
}

void Analytics::OnApplicationFocus(bool focused) {
    if (focused)
        ResumeSession();
    else
        PauseSession();
}

void Analytics::OnDestroy() {
    Singleton<Analytics>::OnDestroy();
    if (m_session) m_session->OnSessionStateChange = nullptr;
    for (const auto& provider : m_providers)
        if (provider) provider->Shutdown();
}

}  // namespace Corvane::Analytics
