#pragma once
// Marks where on an entity's scene object the target marker goes (boss weak
// points); it has no behaviour of its own.
#include "engine/runtime/Component.h"

namespace Vitrel::Gameplay {

class TargetVisualPlace final : public Engine::Cloneable<TargetVisualPlace> {};

}  // namespace Vitrel::Gameplay
