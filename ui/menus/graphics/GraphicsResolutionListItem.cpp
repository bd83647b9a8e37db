#include "ui/menus/graphics/GraphicsResolutionListItem.h"

#include "base/Exceptions.h"

namespace Vitrel::UI {

// Reached only by authored data that names these rows on a platform without them.

void GraphicsResolutionListItem::OnSelect(Engine::BaseEventData&) { throw Base::NotImplementedException(); }
void GraphicsResolutionListItem::OnDeselect(Engine::BaseEventData&) { throw Base::NotImplementedException(); }
void GraphicsResolutionListItem::OnPointerDown(Engine::PointerEventData&) { throw Base::NotImplementedException(); }

}  // namespace Vitrel::UI
