#pragma once
// A count of the scene changes that alter what is drawn without telling
// any renderer: a pose or the hierarchy changed, an object was switched on
// or off, a behaviour enabled or disabled, or a canvas renderer or group
// given new contents. Together with GameObject::componentListRevision (an
// object or component made or freed) it lets a cache of drawn geometry
// know that it is still current. It may count changes that alter nothing.
#include <atomic>
#include <cstdint>

namespace Engine::SceneRevision {

inline std::atomic<uint64_t> g_count{0};

inline uint64_t Current() { return g_count.load(std::memory_order_relaxed); }
inline void Changed() { g_count.fetch_add(1, std::memory_order_relaxed); }

}  // namespace Engine::SceneRevision
