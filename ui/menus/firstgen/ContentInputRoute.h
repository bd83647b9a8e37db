#pragma once
// Ties menu input events of one input to action lists of a screen's
// content while the screen listens: subscribed once, removed together.
#include <functional>
#include <utility>
#include <vector>

#include "base/Delegate.h"
#include "base/Event.h"
#include "base/Lifetime.h"
#include "shell/startup/IUIInput.h"
#include "ui/screens/framework/UIContentData.h"

namespace Vitrel::UI {

class ContentInputRoute {
public:
    using Runner = void (Data::Content::UIContentData::*)();
    using Route = std::pair<Base::Event<> IUIInput::*, Runner>;
    // The content the lists are run on, or null.
    using ContentSource = std::function<Data::Content::UIContentData*()>;

    explicit ContentInputRoute(std::vector<Route> routes) : m_routes(std::move(routes)) {}
    // A copy takes the routes only: it is not subscribed.
    ContentInputRoute(const ContentInputRoute& other) : m_routes(other.m_routes) {}
    ContentInputRoute& operator=(const ContentInputRoute&) = delete;
    ~ContentInputRoute() { Unsubscribe(); }

    // Does nothing while already subscribed or without an input. The
    // handlers stop with `owner` even when not removed.
    void Subscribe(IUIInput* input, const Base::Lifetime* owner, const ContentSource& content);
    void Unsubscribe();
    bool IsSubscribed() const { return m_input != nullptr; }

private:
    std::vector<Route> m_routes;
    IUIInput* m_input = nullptr;
    std::vector<Base::Delegate<void()>> m_handlers;
};

}  // namespace Vitrel::UI
