#pragma once
// The object a grouped scroll grid shows behind each visible group: it
// spans the whole group, header and footer included. The template's header
// and footer heights decide the extents of the group's header and footer
// rows along the scroll axis.
#include "core/pool/Poolable.h"
#include "engine/ui/RectTransform.h"

namespace Corvane::UI {

class ScrollGridGroup : public Engine::Cloneable<ScrollGridGroup, Core::Poolable> {
public:
    float HeaderHeight = 0.0f;
    float FooterHeight = 0.0f;

    Engine::RectTransform* rectTransform() const { return dynamic_cast<Engine::RectTransform*>(transform()); }
};

}  // namespace Corvane::UI
