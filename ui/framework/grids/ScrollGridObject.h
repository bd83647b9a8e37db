#pragma once
// The base of every scroll grid item template. Its spans and anchors tell
// the grid how to place it; its size is read from its rect once and kept,
// so the grid can measure templates without touching their transforms again.
#include "core/pool/Poolable.h"
#include "engine/ui/RectTransform.h"

namespace Corvane::UI {

class ScrollGridObject : public Engine::Cloneable<ScrollGridObject, Core::Poolable> {
public:
    enum class Anchor : int { AlignStart = 0, AlignCenter = 1, AlignEnd = 2, ExpandSize = 3 };

    int ColumnSpan = 1;
    int RowSpan = 1;
    Anchor HorizontalAnchor = Anchor::AlignStart;
    Anchor VerticalAnchor = Anchor::AlignStart;
    float m_width = -1.0f;
    float m_height = -1.0f;

    float Width();
    void SetWidth(float v) { m_width = v; }
    float Height();
    void SetHeight(float v) { m_height = v; }

    Engine::RectTransform* rectTransform() const { return dynamic_cast<Engine::RectTransform*>(transform()); }
};

}  // namespace Corvane::UI
