/*
 * Looks the graphic up on each call instead of caching it; an effect without one marks nothing
 * dirty.
 */
#include "engine/ui/BaseMeshEffect.h"

#include "engine/ui/Graphic.h"

namespace Engine {

Graphic* BaseMeshEffect::graphic() const { return gameObject() ? GetComponent<Graphic>() : nullptr; }

void BaseMeshEffect::SetGraphicDirty() const {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::OnEnable() { SetGraphicDirty(); }
void BaseMeshEffect::OnDisable() { SetGraphicDirty(); }

}  // namespace Engine
