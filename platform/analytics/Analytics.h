#pragma once
// The process-wide analytics component: every event goes through Send to
// each authored provider, after the common segmentation providers have
// added their parameters to events that ask for them. It lives on the
// "AnalyticsManager" object that start-up instantiates; a profile switch
// destroys it and the next start-up makes it again.
//
//   Analytics::Event(EventIDs::LEVEL_START, true).AddInt("Level", 3).Send();
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "core/BaseSingleton.h"
#include "platform/analytics/AAnalyticsStorage.h"
#include "platform/analytics/AnalyticEvent.h"
#include "platform/analytics/AnalyticsProvider.h"
#include "platform/analytics/AnalyticsSession.h"
#include "platform/analytics/PurchaseAnalytics.h"
#include "platform/analytics/ICommonSegmentationProvider.h"

namespace Corvane::Analytics {

class Analytics : public Core::Singleton<Analytics> {
public:
    using ProviderList = std::vector<std::shared_ptr<AnalyticsProvider>>;

    Analytics();
    ~Analytics() override;

    static AnalyticEvent Event(std::string name, bool addCommonSegmentationParams);
    // Segmentation first (when the event asks for it), then every present
    // provider in list order. A throwing segmentation provider or provider
    // costs one error line and never keeps the others from the event.
    static void Send(AnalyticEvent& analyticEvent);
    // Appends; duplicates are not checked. The provider must outlive the
    // analytics object or be removed first.
    static void RegisterSegmentationProvider(ICommonSegmentationProvider* provider);
    // Removes the first occurrence; nothing without an analytics object.
    static void RemoveSegmentationProvider(ICommonSegmentationProvider* provider);
    static void SetUserID(const std::string& id);
    // The session first, then every present provider.
    static void ResumeSession();
    static void PauseSession();
    // Starts the session's bookkeeping (nothing in the game calls it yet).
    static void BootFlowComplete(std::optional<Base::DateTime> overrideCohortDate = std::nullopt);

    // Raised at each change of the session's state.
    static inline Base::Event<AnalyticsSession::State> SessionStateChanged;

    // The authored providers; set before the component wakes up.
    ProviderList m_providers;
    const ProviderList& Providers() const { return m_providers; }
    const std::vector<ICommonSegmentationProvider*>& SegmentationProviders() const { return m_commonSegmentationProviders; }
    // The storage component on the same object; none when the template
    // lacks one, which leaves the session empty.
    AAnalyticsStorage* Storage = nullptr;
    AnalyticsSession* Session() const { return m_session.get(); }
    PurchaseAnalytics* Purchases() const { return m_purchaseAnalytics.get(); }

    // The authored state only: the session and the lists are made at wake-up.
    std::unique_ptr<Engine::Component> CloneComponent() const override;
    void Awake() override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    // The live component, or none (every static then does nothing).
    static Analytics* Current();

    std::vector<ICommonSegmentationProvider*> m_commonSegmentationProviders;
    std::unique_ptr<AnalyticsSession> m_session;
    std::unique_ptr<PurchaseAnalytics> m_purchaseAnalytics;
    std::unique_ptr<ICommonSegmentationProvider> m_systemSegmentation;
};

}  // namespace Corvane::Analytics
