/*
 * Queues a layout rebuild for the element's rect, but only while its object is active in the
 * hierarchy.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void LayoutElement::SetDirty() {
    if (!gameObject() || !gameObject()->activeInHierarchy()) return;
    LayoutRebuilder::MarkLayoutForRebuild(dynamic_cast<RectTransform*>(transform()));
}

}  // namespace Engine
