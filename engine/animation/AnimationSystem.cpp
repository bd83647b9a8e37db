/*
 * Keeps the list of components to advance and walks it once per animation step. The single
 * instance hooks into the current application when the first component joins and unhooks when
 * m_live falls to zero. Lists may change during a walk, so removal then blanks the slot and the
 * outermost walk compacts the list at its end.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>
#include <exception>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"

namespace Engine {

AnimationSystem& AnimationSystem::Instance() {
    static AnimationSystem s_system;
    return s_system;
}

void AnimationSystem::Add(IAnimationFrame* component) {
    AnimationSystem& s = Instance();
    if (!component || std::find(s.m_components.begin(), s.m_components.end(), component) != s.m_components.end())
        return;
    Application* app = Application::Current();
    if (s.m_app != app) {
        // Left over from an application that went away without its scenes
        // being unloaded: nothing of it may be advanced any more.
        s.m_components.clear();
        s.m_live = 0;
        s.m_app = nullptr;
    }
    if (!s.m_app && app) {
        app->AddFrameSystem(&s);
        s.m_app = app;
    }
    s.m_components.push_back(component);
    ++s.m_live;
}

void AnimationSystem::Remove(IAnimationFrame* component) {
    AnimationSystem& s = Instance();
    auto it = std::find(s.m_components.begin(), s.m_components.end(), component);
    if (!component || it == s.m_components.end()) return;
    // Erasing during a walk would shift later entries and make the loop skip one. m_live is
    // counted apart because blanked slots still take up room in the list.
    if (s.m_walking > 0) {
        *it = nullptr;
    } else {
        s.m_components.erase(it);
    }
    if (--s.m_live == 0 && s.m_app) {
        s.m_app->RemoveFrameSystem(&s);
        s.m_app = nullptr;
    }
}

size_t AnimationSystem::Count() { return Instance().m_live; }

void AnimationSystem::AnimationUpdate() {
    // Components that join during the walk start with the next frame.
    ++m_walking;
    size_t n = m_components.size();
    // The size is checked again because Add can clear the list in mid-walk.
    for (size_t i = 0; i < n && i < m_components.size(); ++i) {
        IAnimationFrame* c = m_components[i];
        if (!c) continue;
        // One component's exception is logged and the rest still advance.
        try {
            c->AnimationFrame();
        } catch (...) {
            Debug::LogException(std::current_exception());
        }
    }
    if (--m_walking == 0) std::erase(m_components, nullptr);
}

}  // namespace Engine
