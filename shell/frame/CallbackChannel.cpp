#include "shell/frame/CallbackChannel.h"

#include <algorithm>

namespace Vitrel {

void CallbackChannel::Subscribe(Base::Action callback) {
    auto next = std::make_shared<List>();
    if (m_subscribers) {
        next->reserve(m_subscribers->size() + 1);
        for (const auto& c : *m_subscribers)
            if (!(c == callback)) next->push_back(c);
    }
    next->push_back(std::move(callback));
    m_subscribers = std::move(next);
}

void CallbackChannel::Unsubscribe(const Base::Action& callback) {
    if (!m_subscribers || std::find(m_subscribers->begin(), m_subscribers->end(), callback) == m_subscribers->end())
        return;
    auto next = std::make_shared<List>();
    for (const auto& c : *m_subscribers)
        if (!(c == callback)) next->push_back(c);
    m_subscribers = std::move(next);
}

void CallbackChannel::Tick() {
    if (std::shared_ptr<const List> snapshot = m_subscribers) {
        for (const Base::Action& callback : *snapshot) {
            if (callback.IsTargetDestroyed()) continue;
            callback();
        }
    }
    while (!m_oneShots.empty()) {
        Base::Action action = std::move(m_oneShots.front());
        m_oneShots.pop_front();
        if (action) action();
    }
}

void CallbackChannel::Clear() {
    m_subscribers.reset();
    m_oneShots.clear();
}

}  // namespace Vitrel
