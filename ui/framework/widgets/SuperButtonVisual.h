#pragma once
// One pooled piece of a SuperButton's look (a background, a label, an
// icon). It serves the button types in its mask, shows only when its content
// handlers find their content, and passes content and selection state on to
// the handlers on its object and below. The handler lists are gathered once.
#include <utility>
#include <vector>

#include "core/pool/Poolable.h"
#include "engine/runtime/Ref.h"
#include "ui/framework/widgets/SuperButtonHandlers.h"

namespace Corvane::UI {

class SuperButtonVisual final : public Engine::Cloneable<SuperButtonVisual, Core::Poolable> {
public:
    using SelectionState = SuperButtonSelectionState;

    // Mask bits (1 << type) of the button types it serves; every type by default.
    int m_buttonTypeMask = -1;

    SuperButtonVisual() = default;
    // Copies the authored settings; the copy gathers its own handlers.
    SuperButtonVisual(const SuperButtonVisual& other) : Cloneable(other), m_buttonTypeMask(other.m_buttonTypeMask) {}

    bool CanShowVisual(int typeFlag, const SuperButtonContents& contents);
    void ApplyContent(const SuperButtonContents& contents);
    void OnSelectionStateChanged(SelectionState state, int type, bool immediate);

    std::vector<ISuperButtonContentHandler*> ContentHandlers();
    std::vector<SuperButtonVisualHandler*> VisualHandlers();

private:
    void Gather();

    bool m_gathered = false;
    // Each handler with its component, so destroyed ones are passed over.
    std::vector<std::pair<Engine::Ref<Engine::Component>, ISuperButtonContentHandler*>> m_superButtonContentHandlers;
    std::vector<Engine::Ref<SuperButtonVisualHandler>> m_superButtonVisualHandlers;
};

}  // namespace Corvane::UI
