#pragma once
// The layout sizes of a rect as its layout elements report them: among the
// enabled elements on its object the highest priority wins, and among
// those the largest value; negative values are ignored. The preferred size
// is never below the minimum size.
#include <functional>

#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect);
    static float GetPreferredWidth(const RectTransform* rect);
    static float GetFlexibleWidth(const RectTransform* rect);
    static float GetMinHeight(const RectTransform* rect);
    static float GetPreferredHeight(const RectTransform* rect);
    static float GetFlexibleHeight(const RectTransform* rect);

    // The winning value of `property`, or `defaultValue` when no element has
    // one; `source` (optional) receives the element that gave it.
    static float GetLayoutProperty(const RectTransform* rect, const std::function<float(const ILayoutElement&)>& property,
                                   float defaultValue, const ILayoutElement** source = nullptr);
};

}  // namespace Engine
