#pragma once
// Authored data beside a text label that shows controller buttons inline:
// the button picture sets for the Switch, Xbox and PlayStation 4 pads, and
// which of them to force (-1: none). It does nothing by itself; whatever
// picks the set for the connected pad reads it.
#include <memory>

#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/MeshTextLabel.h"
#include "ui/framework/text/InlineImageSet.h"

namespace Vitrel::UI {

class SpriteAssetChooser : public Engine::Cloneable<SpriteAssetChooser, Engine::Behaviour> {
public:
    // The label the pictures are drawn in.
    Engine::Ref<Engine::MeshTextLabel> _text;
    std::shared_ptr<Corvane::UI::AInlineImageSet> _switch;
    std::shared_ptr<Corvane::UI::AInlineImageSet> _xbox;
    std::shared_ptr<Corvane::UI::AInlineImageSet> _ps4;
    int _forceSelectAsset = -1;

    SpriteAssetChooser() = default;
    SpriteAssetChooser(const SpriteAssetChooser& other)
        : Cloneable(other),
          _text(other._text),
          _switch(other._switch),
          _xbox(other._xbox),
          _ps4(other._ps4),
          _forceSelectAsset(other._forceSelectAsset) {}
};

}  // namespace Vitrel::UI
