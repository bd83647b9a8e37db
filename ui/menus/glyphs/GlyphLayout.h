#pragma once
// Sizing a button picture to a fixed height and letting a layout group
// place the pictures once, then switching the group off again (a group left
// on would lay the row out every frame).
#include <memory>

#include "base/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vitrel::UI::GlyphLayout {

// Pins the image's upper anchor to its lower one and sizes it to `height`
// at the picture's aspect.
void FitToHeight(Engine::UI::Image& image, const Engine::Sprite* sprite, float height);

// The absolute authored height of the image's rectangle, or `fallback`.
float AuthoredHeight(const Engine::UI::Image* image, float fallback);

// Enables the group, rebuilds `root` after the frame, disables the group
// after the next one and clears `rebuilding` (owned by the component that
// runs the routine, which stops it before it goes away).
Base::Routine RebuildOnce(Engine::Ref<Engine::HorizontalLayoutGroup> group, Engine::Ref<Engine::RectTransform> root,
                          bool& rebuilding);

}  // namespace Vitrel::UI::GlyphLayout
