/*
 * Collects elements that need rebuilding and runs them in fixed phases from PerformUpdate.
 * Requests go into the layout or graphic queue through static calls on one shared instance; the
 * graphic queue still accepts entries during layout and clipping, so graphics dirtied there are
 * built in the same update. An entry carries a lifetime token where the element offers one, and it
 * is checked again before every call, because any callback may destroy or unregister other
 * elements.
 */
#include "engine/ui/CanvasUpdateRegistry.h"

#include <algorithm>
#include <exception>

#include "base/Format.h"
#include "base/Lifetime.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Transform.h"

namespace Engine {
namespace {
// A null or root transform counts 0, its child 1, and so on up the parent chain.
int ParentCount(Transform* t) {
    int n = 0;
    for (Transform* p = t ? t->parent() : nullptr; p; p = p->parent()) ++n;
    return n;
}

// Logs whatever the callback throws and carries on, so one failing element neither stops the
// others nor leaves a pass flag set.
template <typename F>
void Guarded(F&& f) {
    try {
        f();
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}
}  // namespace

CanvasUpdateRegistry& CanvasUpdateRegistry::instance() {
    static CanvasUpdateRegistry s_instance;
    return s_instance;
}

CanvasUpdateRegistry::Entry CanvasUpdateRegistry::MakeEntry(ICanvasElement* element) {
    Entry e{element, {}, false, false};
    // With a token, Alive can tell that the object is gone without touching the element pointer;
    // an unwatched element must unregister before it dies.
    if (auto* life = dynamic_cast<const Base::Lifetime*>(element)) {
        e.token = life->LifetimeToken();
        e.watched = true;
    }
    return e;
}

bool CanvasUpdateRegistry::Contains(const std::vector<Entry>& queue, ICanvasElement* element) {
    // Removed entries do not count, so an element unregistered during the layout pass can be
    // queued again as a new entry.
    return std::any_of(queue.begin(), queue.end(), [&](const Entry& e) { return !e.removed && e.element == element; });
}

bool CanvasUpdateRegistry::TryRegisterCanvasElementForLayoutRebuild(ICanvasElement* element) {
    CanvasUpdateRegistry& r = instance();
    // Queued during the layout pass, an element joins the steps still to run.
    if (!element || Contains(r.m_layoutQueue, element)) return false;
    r.m_layoutQueue.push_back(MakeEntry(element));
    return true;
}

bool CanvasUpdateRegistry::TryRegisterCanvasElementForGraphicRebuild(ICanvasElement* element) {
    CanvasUpdateRegistry& r = instance();
    if (!element) return false;
    if (r.m_performingGraphicUpdate) {
        // Refused rather than queued, since the queue is cleared at the end of the pass.
        Debug::LogError("An element cannot be queued for a graphic rebuild while the graphic pass is running");
        return false;
    }
    if (Contains(r.m_graphicQueue, element)) return false;
    r.m_graphicQueue.push_back(MakeEntry(element));
    return true;
}

void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(ICanvasElement* element) {
    CanvasUpdateRegistry& r = instance();
    // During a pass the entry is only marked, so the pass's walk stays valid.
    for (auto* queue : {&r.m_layoutQueue, &r.m_graphicQueue}) {
        // Each queue is judged by its own flag: during layout, an element's graphic entry is
        // erased at once while its layout entry is only marked.
        bool running = queue == &r.m_layoutQueue ? r.m_performingLayoutUpdate : r.m_performingGraphicUpdate;
        for (auto& e : *queue)
            if (e.element == element) e.removed = true;
        if (!running)
            queue->erase(std::remove_if(queue->begin(), queue->end(), [](const Entry& e) { return e.removed; }),
                         queue->end());
    }
}

void CanvasUpdateRegistry::RunPass(std::vector<Entry>& queue, CanvasUpdate first, CanvasUpdate last) {
    // Steps are the outer loop, so every queued element finishes one step before the next step
    // begins. The inner loop uses an index and rereads the size because Rebuild may append to the
    // layout queue and move its storage.
    for (int step = static_cast<int>(first); step <= static_cast<int>(last); ++step)
        for (size_t i = 0; i < queue.size(); ++i) {
            if (!queue[i].Alive()) continue;
            ICanvasElement* element = queue[i].element;
            Guarded([&] { element->Rebuild(static_cast<CanvasUpdate>(step)); });
        }
}

void CanvasUpdateRegistry::PerformUpdate() {
    m_performingLayoutUpdate = true;
    // Dead entries must go before the sort, whose comparison calls transform() on the elements.
    std::erase_if(m_layoutQueue, [](const Entry& e) { return !e.Alive(); });
    // Parents come first, and elements of equal depth keep the order in which they were queued.
    // Entries added during the pass stay at the end, unsorted.
    std::stable_sort(m_layoutQueue.begin(), m_layoutQueue.end(), [](const Entry& a, const Entry& b) {
        return ParentCount(a.element->transform()) < ParentCount(b.element->transform());
    });
    RunPass(m_layoutQueue, CanvasUpdate::Prelayout, CanvasUpdate::PostLayout);
    for (size_t i = 0; i < m_layoutQueue.size(); ++i)
        if (m_layoutQueue[i].Alive()) Guarded([&] { m_layoutQueue[i].element->LayoutComplete(); });
    m_layoutQueue.clear();
    m_performingLayoutUpdate = false;

    // Clipping comes after layout (it needs the final rects) and before the
    // graphics are built (culled graphics skip their rebuild).
    for (size_t i = 0; i < m_clippers.size(); ++i) {
        IClipper* clipper = m_clippers[i];
        Guarded([&] { clipper->PerformClipping(); });
    }

    // From here on, new graphic requests are refused, so this queue cannot grow while it is
    // walked.
    m_performingGraphicUpdate = true;
    std::erase_if(m_graphicQueue, [](const Entry& e) { return !e.Alive(); });
    RunPass(m_graphicQueue, CanvasUpdate::PreRender, CanvasUpdate::LatePreRender);
    for (size_t i = 0; i < m_graphicQueue.size(); ++i)
        if (m_graphicQueue[i].Alive()) Guarded([&] { m_graphicQueue[i].element->GraphicUpdateComplete(); });
    m_graphicQueue.clear();
    m_performingGraphicUpdate = false;
}

// Ignores null and duplicates. The list holds plain pointers, so a clipper must unregister before
// it is destroyed.
void CanvasUpdateRegistry::RegisterClipper(IClipper* clipper) {
    auto& list = instance().m_clippers;
    if (clipper && std::find(list.begin(), list.end(), clipper) == list.end()) list.push_back(clipper);
}

void CanvasUpdateRegistry::UnregisterClipper(IClipper* clipper) { std::erase(instance().m_clippers, clipper); }

}  // namespace Engine
