#pragma once
// A per-frame subscription that lets go safely: the start-up's update
// provider is a component of the first scene, which may be gone (a scene
// reload, the end of the program) before the long-lived input objects, so
// unsubscribing skips a provider component that no longer exists.
#include <memory>

#include "base/Delegate.h"
#include "base/Lifetime.h"
#include "shell/frame/IUpdateProvider.h"

namespace Vitrel::Input {

class UpdateSubscription {
public:
    UpdateSubscription() = default;
    UpdateSubscription(const UpdateSubscription&) = delete;
    UpdateSubscription& operator=(const UpdateSubscription&) = delete;
    ~UpdateSubscription() { Unsubscribe(); }

    void Subscribe(Mirel::Common::IUpdateProvider& provider, Base::Action callback) {
        Unsubscribe();
        m_provider = &provider;
        const auto* life = dynamic_cast<const Base::Lifetime*>(&provider);
        m_isObject = life != nullptr;
        m_life = life ? life->LifetimeToken() : std::weak_ptr<const void>();
        m_callback = callback;
        provider.SubscribeUpdate(std::move(callback));
    }
    void Unsubscribe() {
        if (m_provider && (!m_isObject || !m_life.expired())) m_provider->UnsubscribeUpdate(m_callback);
        m_provider = nullptr;
    }
    Mirel::Common::IUpdateProvider* Provider() const { return m_provider; }

private:
    Mirel::Common::IUpdateProvider* m_provider = nullptr;
    std::weak_ptr<const void> m_life;
    bool m_isObject = false;
    Base::Action m_callback;
};

}  // namespace Vitrel::Input
