/*
 * Setters change the button's data and at most mark its visuals stale, while selection changes
 * only record the next state. VisualPass then merges queued content, rebuilds stale visuals and
 * sends the state if it differs from the last one sent. A rebuild walks the config's templates,
 * keeps instances that still fit, spawns the others from the pool and returns the leftovers. The
 * active templates and instances are parallel lists with one slot per template, which is how the
 * next rebuild finds what it can keep.
 */
#include "ui/framework/widgets/SuperButton.h"

#include <algorithm>

#include "core/Log.h"
#include "core/collections/ListPool.h"
#include "core/pool/ObjectPoolManager.h"
#include "engine/runtime/GameObject.h"
#include "ui/framework/LogID.h"

namespace Corvane::UI {

SuperButton::SuperButton() { m_Transition = Transition::None; }

// The content vector holds shared pointers, so the copy shares its values with the source. Content
// still queued on the source is not taken over.
SuperButton::SuperButton(const SuperButton& other)
    : Cloneable(other), m_contents(other.m_contents), m_type(other.m_type), m_config(other.m_config) {
    m_Transition = Transition::None;
}

void SuperButton::SetContent(std::shared_ptr<ISuperButtonContent> content) {
    if (content) m_pendingContents.push_back(std::move(content));
}

void SuperButton::UnsetContent(const std::type_info& type) {
    auto sameType = [&type](const std::shared_ptr<ISuperButtonContent>& c) { return c && typeid(*c) == type; };
    const size_t before = m_contents.size();
    // Order is not kept: a removed value's slot takes the last value.
    for (size_t i = 0; i < m_contents.size();) {
        // The index stays put after a removal because the value moved in needs testing too.
        // Removing A from [A, B, A] puts the last A in slot 0, then B, and ends with [B].
        if (sameType(m_contents[i])) {
            m_contents[i] = std::move(m_contents.back());
            m_contents.pop_back();
        } else {
            ++i;
        }
    }
    if (m_contents.size() != before) m_refreshVisual = true;
    // A queued value of this type would otherwise bring it back on the next pass.
    std::erase_if(m_pendingContents, sameType);
}

void SuperButton::ClearContent() {
    if (!m_contents.empty()) {
        m_contents.clear();
        m_refreshVisual = true;
    }
    m_pendingContents.clear();
}

void SuperButton::SetType(int type) {
    if (m_type == type) return;
    m_type = type;
    m_refreshVisual = true;
}

void SuperButton::SetConfig(std::shared_ptr<SuperButtonConfig> config) {
    // Compares pointers, so handing in the same config after editing it does not trigger a
    // rebuild.
    if (m_config == config) return;
    m_config = std::move(config);
    m_refreshVisual = true;
}

void SuperButton::Awake() {
    Button::Awake();
    // The flags stand in for the selectable's own transitions.
    m_Transition = Transition::None;
}

void SuperButton::OnEnable() {
    // Set ahead of the base call and cleared at the end of VisualPass, so the first state sent
    // after enabling is marked immediate.
    m_isFirstFrame = true;
    Button::OnEnable();
    RefreshVisuals();
}

void SuperButton::OnDestroy() {
    // Visuals below a button whose whole object goes are torn down with it;
    // only when the button alone goes are they handed back.
    if (Core::ObjectPoolManager::Exists() && gameObject() && !gameObject()->isBeingDestroyed()) {
        for (auto& instance : m_activeVisualInstances)
            if (SuperButtonVisual* visual = instance.get()) Core::ObjectPoolManager::Instance()->DespawnPoolable(visual);
    }
    m_activeVisualInstances.clear();
    m_activeTemplates.clear();
    Button::OnDestroy();
}

// Several transitions within a frame collapse into the last one. The instant argument is unused;
// m_isFirstFrame decides what the visuals are told.
void SuperButton::DoStateTransition(Engine::Selectable::SelectionState state, bool) { m_nextState = StateFlags(state); }

SuperButton::SelectionState SuperButton::StateFlags(Engine::Selectable::SelectionState state) const {
    // State index 2 gives 1 << 2 = 4, which is Pressed.
    return static_cast<SelectionState>(1 << static_cast<int>(state));
}

// The order matters: merging content can mark the visuals stale, and a rebuild resets the current
// state so that the new visuals are sent theirs.
void SuperButton::VisualPass() {
    if (!m_pendingContents.empty()) ApplyPendingContents();
    if (m_refreshVisual) RefreshVisuals();
    if (m_nextState != m_currentState) {
        m_currentState = m_nextState;
        SendState();
    }
    m_isFirstFrame = false;
}

void SuperButton::SendState() {
    for (auto& instance : m_activeVisualInstances)
        if (SuperButtonVisual* visual = instance.get()) visual->OnSelectionStateChanged(m_currentState, m_type, m_isFirstFrame);
}

void SuperButton::ApplyPendingContents() {
    for (auto& pending : m_pendingContents) {
        // Dereferencing is fine here because SetContent does not queue null.
        const std::type_info& type = typeid(*pending);
        auto same = std::find_if(m_contents.begin(), m_contents.end(),
                                 [&type](const std::shared_ptr<ISuperButtonContent>& c) { return c && typeid(*c) == type; });
        if (same != m_contents.end()) {
            *same = pending;
        } else {
            m_contents.push_back(pending);
            // A new type can change which templates qualify; a replaced value only has to be
            // handed out again.
            m_refreshVisual = true;
        }
    }
    // A pending rebuild applies the content itself.
    if (!m_refreshVisual)
        for (auto& instance : m_activeVisualInstances)
            if (SuperButtonVisual* visual = instance.get()) visual->ApplyContent(m_contents);
    m_pendingContents.clear();
}

void SuperButton::RefreshVisuals() {
    static const std::vector<Engine::Ref<SuperButtonVisual>> kNoTemplates;
    const auto& templates = m_config ? m_config->m_sortedVisuals : kNoTemplates;
    // A type outside 0 to 31 gives 0, which matches no mask, so no visual is shown.
    const int typeFlag = SuperButtonType::MaskBit(m_type);
    auto instances = Core::ListPool<Engine::Ref<SuperButtonVisual>>::Get();
    Core::ObjectPoolManager* pool = Core::ObjectPoolManager::Exists() ? Core::ObjectPoolManager::Instance() : nullptr;
    bool reportedNoPool = false;
    // Counts shown visuals only: with templates A, B, C and B hidden, A gets 0 and C gets 1,
    // though C's slot is 2.
    int siblingIndex = 0;
    for (size_t i = 0; i < templates.size(); ++i) {
        SuperButtonVisual* source = templates[i].get();
        if (!source || !source->CanShowVisual(typeFlag, m_contents)) {
            // The empty entry keeps slot numbers equal to template numbers.
            instances->emplace_back();
            continue;
        }
        // The instance this template showed last time, if it is still there.
        SuperButtonVisual* visual = nullptr;
        // Reuse needs the same template in the same slot, so reordering the config spawns new
        // instances.
        if (i < m_activeTemplates.size() && m_activeTemplates[i].get() == source && i < m_activeVisualInstances.size()) {
            visual = m_activeVisualInstances[i].get();
            // Emptied so that the despawn loop below does not return an instance that is kept.
            m_activeVisualInstances[i] = nullptr;
        }
        if (!visual && pool) visual = pool->SpawnPoolable(source, transform(), true);
        if (!visual && !pool && !reportedNoPool) {
            Core::Log::Error(LogID::UI(), "SuperButton {0} has no object pool to spawn its visuals from", name());
            reportedNoPool = true;
        }
        instances->emplace_back(visual);
        // A template the pool could not spawn leaves its slot empty.
        if (visual) visual->transform()->SetSiblingIndex(siblingIndex++);
    }
    if (pool) {
        for (auto& old : m_activeVisualInstances)
            if (SuperButtonVisual* visual = old.get()) pool->DespawnPoolable(visual);
    }
    m_activeTemplates = templates;
    m_activeVisualInstances.assign(instances->begin(), instances->end());
    Core::ListPool<Engine::Ref<SuperButtonVisual>>::Release(std::move(instances));
    for (auto& instance : m_activeVisualInstances)
        if (SuperButtonVisual* visual = instance.get()) visual->ApplyContent(m_contents);
    // Makes the next pass see a difference and send the recorded state to the rebuilt visuals.
    m_currentState = SelectionState::None;
    m_refreshVisual = false;
}

}  // namespace Corvane::UI
