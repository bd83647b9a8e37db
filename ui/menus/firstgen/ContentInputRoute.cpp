/*
 * Adds one handler per route to an input's events and keeps them in route order for removal,
 * looking the content up anew at each event so that a null one runs nothing.
 */
#include "ui/menus/firstgen/ContentInputRoute.h"

namespace Vitrel::UI {

void ContentInputRoute::Subscribe(IUIInput* input, const Base::Lifetime* owner, const ContentSource& content) {
    if (m_input || !input || !owner) return;
    m_input = input;
    for (const auto& [event, runner] : m_routes) {
        auto handler = Base::Delegate<void()>::Bound(owner, [content, runner = runner] {
            if (Data::Content::UIContentData* data = content ? content() : nullptr) (data->*runner)();
        });
        (m_input->*event).Add(handler);
        m_handlers.push_back(handler);
    }
}

void ContentInputRoute::Unsubscribe() {
    if (!m_input) return;
    // Handler i was made for route i, so the shared index pairs them.
    for (size_t i = 0; i < m_routes.size() && i < m_handlers.size(); ++i) (m_input->*m_routes[i].first).Remove(m_handlers[i]);
    m_handlers.clear();
    m_input = nullptr;
}

}  // namespace Vitrel::UI
