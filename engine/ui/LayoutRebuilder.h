#pragma once
// Rebuilds the layout of one layout root: computes the layout inputs of
// every element in its tree (children before parents), then lets the
// controllers set sizes (parents before children), horizontally first,
// then vertically. Marking a rect for rebuild queues the highest rect above
// it that is still inside a chain of layout groups.
#include <memory>
#include <vector>

#include "base/Lifetime.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/ICanvasElement.h"

namespace Engine {

class RectTransform;

class LayoutRebuilder final : public Base::Lifetime, public ICanvasElement {
public:
    explicit LayoutRebuilder(RectTransform* controller);

    static void MarkLayoutForRebuild(RectTransform* rect);
    // Rebuilds the layout under `layoutRoot` at once.
    static void ForceRebuildLayoutImmediate(RectTransform* layoutRoot);
    // Rebuilders queued and not yet completed.
    static size_t pendingCount() { return s_pending.size(); }

    void Rebuild(CanvasUpdate executing) override;
    Transform* transform() const override;
    void LayoutComplete() override;
    void GraphicUpdateComplete() override {}
    bool IsDestroyed() const override { return !m_ToRebuild; }

private:
    static void MarkLayoutRootForRebuild(RectTransform* controller);

    Ref<RectTransform> m_ToRebuild;
    static std::vector<std::unique_ptr<LayoutRebuilder>> s_pending;
};

}  // namespace Engine
