#pragma once
// The grid's view of its scene objects: one slot per object index, holding
// the object shown for it (or none) and the template it came from. Objects
// that leave the visible range join a reuse list per template, last in
// first out; new ones are spawned from the core template pool. Nothing is
// destroyed while the grid lives.
#include <algorithm>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/collections/ListPoolScope.h"
#include "core/collections/ListUtils.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"

namespace Corvane::UI {

template <typename T>
class IScrollGridPoolHandler {
public:
    virtual ~IScrollGridPoolHandler() = default;
    virtual T* ObjectPrefab(int index) = 0;
    // A newly shown object; isReused is false when it was freshly spawned.
    virtual void UpdateObject(T* obj, int index, bool isReused) = 0;
    // An object that stays visible across a layout change.
    virtual void RepositionObject(T* obj, int index) = 0;
    // Objects that left the visible range and were not taken again.
    virtual void HideObjects(const std::vector<T*>& objects) = 0;
};

template <typename T>
class ScrollGridPool {
public:
    // Objects are held weakly: one destroyed by someone else (a scene
    // unload) reads as none and is dropped instead of touched.
    struct Slot {
        Engine::Ref<T> object;
        T* prefab = nullptr;
    };

    ScrollGridPool(int numObjs, Engine::Transform* parentTransform, IScrollGridPoolHandler<T>* handler)
        : m_parentTransform(parentTransform), m_handler(handler), m_scrollGridObjects(std::max(0, numObjs)) {}

    int FirstVisibleIdx() const { return m_firstVisibleIdx; }
    int LastVisibleIdx() const { return m_lastVisibleIdx; }
    int NumObjs() const { return static_cast<int>(m_scrollGridObjects.size()); }

    T* GetVisibleObjectAtIndex(int index) const { return m_scrollGridObjects.at(static_cast<size_t>(index)).object.get(); }
    // Existing slots keep their objects; objects of slots cut off are parked
    // for reuse rather than left where they were.
    void ResizeVisibleArray(int numObjs) {
        const size_t n = static_cast<size_t>(std::max(0, numObjs));
        if (n < m_scrollGridObjects.size()) {
            Core::ListPoolScope<T*> hideScope;
            std::vector<T*>& hide = hideScope.List();
            for (size_t i = n; i < m_scrollGridObjects.size(); ++i)
                if (T* obj = m_scrollGridObjects[i].object.get()) {
                    ReuseList(m_scrollGridObjects[i].prefab).push_back(obj);
                    hide.push_back(obj);
                }
            m_scrollGridObjects.resize(n);
            if (!hide.empty()) m_handler->HideObjects(hide);
            m_lastVisibleIdx = std::min(m_lastVisibleIdx, static_cast<int>(n) - 1);
            if (m_firstVisibleIdx > m_lastVisibleIdx) {
                m_firstVisibleIdx = std::numeric_limits<int>::max();
                m_lastVisibleIdx = std::numeric_limits<int>::min();
            }
        }
        m_scrollGridObjects.resize(n);
    }

    void UpdateVisibleObjects(int newFirst, int newLast, bool repositionPreviouslyVisibleObjects) {
        Core::ListPoolScope<T*> hideScope;
        std::vector<T*>& hide = hideScope.List();
        const int count = NumObjs();
        newFirst = std::max(newFirst, 0);
        newLast = std::min(newLast, count - 1);
        const int from = std::max(std::min(newFirst, m_firstVisibleIdx), 0);
        const int to = std::min(std::max(newLast, m_lastVisibleIdx), count - 1);
        for (int i = from; i <= to; ++i) {
            if (i >= newFirst && i <= newLast) continue;
            Slot& slot = m_scrollGridObjects[static_cast<size_t>(i)];
            T* obj = slot.object.get();
            slot = {};
            if (!obj) continue;
            ReuseList(m_handler->ObjectPrefab(i)).push_back(obj);
            hide.push_back(obj);
        }
        for (int i = newFirst; i <= newLast; ++i) {
            Slot& slot = m_scrollGridObjects[static_cast<size_t>(i)];
            if (T* shown = slot.object.get()) {
                if (repositionPreviouslyVisibleObjects) m_handler->RepositionObject(shown, i);
                continue;
            }
            T* prefab = m_handler->ObjectPrefab(i);
            if (!prefab) continue;
            std::vector<Engine::Ref<T>>& reusable = ReuseList(prefab);
            T* obj = nullptr;
            while (!obj && !reusable.empty()) {
                obj = reusable.back().get();
                reusable.pop_back();
            }
            const bool reused = obj != nullptr;
            if (!obj) {
                if (Core::ObjectPoolManager* pool = Core::ObjectPoolManager::Instance())
                    obj = pool->SpawnPoolable(prefab, m_parentTransform, true);
            }
            // The pool logs when it cannot spawn; the slot then stays empty
            // and nobody is handed a missing object.
            if (!obj) continue;
            Core::ListUtils::FastErase(hide, obj);
            slot = {obj, prefab};
            m_handler->UpdateObject(obj, i, reused);
        }
        if (!hide.empty()) m_handler->HideObjects(hide);
        if (newFirst > newLast) {
            m_firstVisibleIdx = std::numeric_limits<int>::max();
            m_lastVisibleIdx = std::numeric_limits<int>::min();
        } else {
            m_firstVisibleIdx = newFirst;
            m_lastVisibleIdx = newLast;
        }
    }

    // Every shown object goes to its template's reuse list; every reuse
    // list is then parked (again) through the handler.
    void Reset() {
        for (Slot& slot : m_scrollGridObjects) {
            if (T* obj = slot.object.get()) ReuseList(slot.prefab).push_back(obj);
            slot = {};
        }
        Core::ListPoolScope<T*> hideScope;
        std::vector<T*>& hide = hideScope.List();
        for (auto& [prefab, list] : m_reusableListsDict) {
            hide.clear();
            for (const Engine::Ref<T>& r : list)
                if (T* obj = r.get()) hide.push_back(obj);
            if (!hide.empty()) m_handler->HideObjects(hide);
        }
        m_firstVisibleIdx = std::numeric_limits<int>::max();
        m_lastVisibleIdx = std::numeric_limits<int>::min();
    }

    void DespawnAllObjects() {
        if (Core::ObjectPoolManager::Exists()) {
            Core::ObjectPoolManager* pool = Core::ObjectPoolManager::Instance();
            for (Slot& slot : m_scrollGridObjects)
                if (T* obj = slot.object.get()) pool->DespawnPoolable(obj);
            for (auto& [prefab, list] : m_reusableListsDict)
                for (const Engine::Ref<T>& r : list)
                    if (T* obj = r.get()) pool->DespawnPoolable(obj);
        }
        m_reusableListsDict.clear();
        m_scrollGridObjects.clear();
        m_firstVisibleIdx = std::numeric_limits<int>::max();
        m_lastVisibleIdx = std::numeric_limits<int>::min();
    }

    // Objects parked for reuse, over all templates (for inspection).
    size_t ReusableCount() const {
        size_t n = 0;
        for (const auto& [prefab, list] : m_reusableListsDict) n += list.size();
        return n;
    }

private:
    std::vector<Engine::Ref<T>>& ReuseList(T* prefab) { return m_reusableListsDict[prefab]; }

    Engine::Transform* m_parentTransform;
    IScrollGridPoolHandler<T>* m_handler;
    std::vector<Slot> m_scrollGridObjects;
    std::unordered_map<T*, std::vector<Engine::Ref<T>>> m_reusableListsDict;
    int m_firstVisibleIdx = std::numeric_limits<int>::max();
    int m_lastVisibleIdx = std::numeric_limits<int>::min();
};

}  // namespace Corvane::UI
