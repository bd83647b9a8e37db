/*
 * Links a container to the nearest one above it, starting at the parent object so it cannot find
 * itself.
 */
#include "ui/screens/generic/AGenericSelectionHandler.h"

#include "engine/runtime/GameObject.h"

namespace Vitrel::UI {

void AGenericSelectionHandler::SetUp() {
    Engine::GameObject* parent = gameObject()->parentObject();
    m_parentSelectionHandler = parent ? parent->GetComponentInParent<AGenericSelectionHandler>(true) : nullptr;
}

}  // namespace Vitrel::UI
