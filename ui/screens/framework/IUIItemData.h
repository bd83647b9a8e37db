#pragma once
// A menu entry, button hint or option row: its label, icon, text style and
// what its press does. The style values are the mesh text label's own
// (font style bits, alignment code). Item classes that meet again through
// another item interface derive from it virtually.
#include <memory>

#include "engine/runtime/Color.h"
#include "engine/ui/MeshTextStyle.h"
#include "localisation/IRxLocale.h"
#include "localisation/LocalisedValue.h"

namespace Engine {
class Font;
class Sprite;
}  // namespace Engine

namespace Vitrel::UI::Data {

class IUIItemData {
public:
    virtual ~IUIItemData() = default;
    virtual Corvane::Localisation::LocalisedValue LocalisedText() const = 0;
    virtual std::shared_ptr<Mirel::Localization::IRxLocale> Text() const = 0;
    virtual std::shared_ptr<Engine::Sprite> Icon() const = 0;
    virtual Engine::MeshTextFontStyles FontStyle() const = 0;
    virtual Engine::Color Color() const = 0;
    virtual float FontSize() const = 0;
    virtual Engine::MeshTextAlignment FontAlignment() const = 0;
    // Null: the label keeps its font.
    virtual std::shared_ptr<Engine::Font> Font() const = 0;
    // Runs the item's press actions in order.
    virtual void Submit() = 0;
};

}  // namespace Vitrel::UI::Data
