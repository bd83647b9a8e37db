/*
 * Keeps two program-wide registries of enabled targets, one with a single target per tag and one
 * with a list per tag. OnEnable enters a target, OnDisable takes it out, and GetTarget reads one
 * registry or the other by the sign of the index. The pointers are not owning, so a target must
 * leave before it is destroyed. Its tag and array flag must not change while it is enabled,
 * because OnDisable finds the entry through them.
 */
#include "ui/screens/tutorial/TutorialTarget.h"

#include <algorithm>

#include "core/Log.h"
#include "core/collections/ListPool.h"
#include "engine/content/ContentType.h"
#include "ui/screens/tutorial/LogID.h"

namespace Corvane::Tutorial {

std::unordered_map<std::string, TutorialTarget*> TutorialTarget::s_activeTargets;
std::unordered_map<std::string, std::shared_ptr<std::vector<TutorialTarget*>>> TutorialTarget::s_activeArrayTargets;

TutorialTarget* TutorialTarget::GetTarget(const std::string& targetId, int targetIndex, bool isNullOk) {
    if (targetIndex < 0) {
        auto it = s_activeTargets.find(targetId);
        if (it != s_activeTargets.end()) return it->second;
    } else {
        auto it = s_activeArrayTargets.find(targetId);
        // The index is not negative here, so the cast is sound; index 2 in a list of two fails the
        // test and falls through to the error.
        if (it != s_activeArrayTargets.end() && static_cast<size_t>(targetIndex) < it->second->size())
            return (*it->second)[static_cast<size_t>(targetIndex)];
    }
    if (!isNullOk)
        Core::Log::Error(LogID::Utils(), "Unable to find tutorial target with id {0} and index {1}", targetId, targetIndex);
    return nullptr;
}

void TutorialTarget::OnEnable() {
    if (!m_isArrayElement) {
        // The first enabled target keeps the tag; a second one is refused.
        auto [it, added] = s_activeTargets.try_emplace(m_targetTag, this);
        // A refused target is not queued: when the first one leaves, the tag stays free until some
        // target with it is enabled again.
        if (!added && it->second != this)
            Core::Log::Error(LogID::Utils(), "A tutorial target with id {0} is already registered; {1} is refused",
                             m_targetTag, gameObject()->name());
        return;
    }
    auto& list = s_activeArrayTargets[m_targetTag];
    // Indexing the map creates a null list for a new tag, so the first element fetches one.
    if (!list) list = Core::ListPool<TutorialTarget*>::Get();
    list->push_back(this);
}

void TutorialTarget::OnDisable() {
    if (!m_isArrayElement) {
        // Only its own entry: a refused second target must not unregister the first.
        auto it = s_activeTargets.find(m_targetTag);
        if (it != s_activeTargets.end() && it->second == this) s_activeTargets.erase(it);
        return;
    }
    auto it = s_activeArrayTargets.find(m_targetTag);
    if (it == s_activeArrayTargets.end()) return;
    auto& list = *it->second;
    // Later elements move down: with a, b, c, disabling a makes b index 0, and enabling a again
    // puts it last.
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    if (list.empty()) {
        Core::ListPool<TutorialTarget*>::Release(std::move(it->second));
        // The entry must go with its list, because GetTarget uses the list without a null check.
        s_activeArrayTargets.erase(it);
    }
}

void TutorialTarget::RegisterContentType() {
    Engine::ContentEnum<TargetShape>("Corvane.Tutorial.TargetShape",
                                     {{"Box", TargetShape::Box}, {"Circle", TargetShape::Circle}, {"Box2", TargetShape::Box2}});
    Engine::ContentType<TutorialTarget>("Corvane.Tutorial.TutorialTarget")
        .Field("m_targetTag", &TutorialTarget::m_targetTag)
        .Field("m_isArrayElement", &TutorialTarget::m_isArrayElement)
        .Field("m_shape", &TutorialTarget::m_shape);
}

}  // namespace Corvane::Tutorial
