/*
 * Collects the handlers in the visual's subtree once, then uses the cached lists to decide whether
 * the visual fits a button and to forward content and selection state. Methods gather before
 * touching the lists, so callers need no set-up call.
 */
#include "ui/framework/widgets/SuperButtonVisual.h"

#include "engine/runtime/GameObject.h"

namespace Corvane::UI {

// Handlers added after the first call are not picked up.
void SuperButtonVisual::Gather() {
    if (m_gathered) return;
    m_gathered = true;
    // The handler interface is not a component type, so components are fetched and cast across.
    // The raw pointer is usable only while the paired reference is alive.
    for (Engine::Component* c : GetComponentsInChildren<Engine::Component>(true))
        if (auto* handler = dynamic_cast<ISuperButtonContentHandler*>(c))
            m_superButtonContentHandlers.emplace_back(Engine::Ref<Engine::Component>(c), handler);
    for (SuperButtonVisualHandler* handler : GetComponentsInChildren<SuperButtonVisualHandler>(true))
        m_superButtonVisualHandlers.emplace_back(handler);
}

std::vector<ISuperButtonContentHandler*> SuperButtonVisual::ContentHandlers() {
    Gather();
    std::vector<ISuperButtonContentHandler*> out;
    for (auto& [component, handler] : m_superButtonContentHandlers)
        if (component) out.push_back(handler);
    return out;
}

std::vector<SuperButtonVisualHandler*> SuperButtonVisual::VisualHandlers() {
    Gather();
    std::vector<SuperButtonVisualHandler*> out;
    for (auto& handler : m_superButtonVisualHandlers)
        if (SuperButtonVisualHandler* h = handler.get()) out.push_back(h);
    return out;
}

bool SuperButtonVisual::CanShowVisual(int typeFlag, const SuperButtonContents& contents) {
    // A mask of 6 serves types 1 and 2: type 1 has flag 2 and passes, type 0 has flag 1 and is
    // refused.
    if ((m_buttonTypeMask & typeFlag) == 0) return false;
    Gather();
    // One handler without its content hides the whole visual; a visual with no content handlers
    // depends on the mask alone.
    for (auto& [component, handler] : m_superButtonContentHandlers)
        if (component && !handler->HaveExpectedContent(contents)) return false;
    return true;
}

void SuperButtonVisual::ApplyContent(const SuperButtonContents& contents) {
    Gather();
    for (auto& [component, handler] : m_superButtonContentHandlers)
        if (component) handler->ApplyContent(contents);
}

void SuperButtonVisual::OnSelectionStateChanged(SelectionState state, int type, bool immediate) {
    Gather();
    for (auto& handler : m_superButtonVisualHandlers)
        if (SuperButtonVisualHandler* h = handler.get()) h->OnSelectionStateChanged(state, type, immediate);
}

}  // namespace Corvane::UI
