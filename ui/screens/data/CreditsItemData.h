#pragma once
// One line of the credits list: an item drawn in its font set's look, with
// space before and after it.
#include <memory>

#include "ui/menus/widgets/FontSet.h"
#include "ui/screens/data/UIItemData.h"

namespace Vitrel::UI::Data {

class CreditsItemData : public UIItemData {
public:
    // From the font set; without one, the item's own values.
    Engine::Color Color() const override;
    std::shared_ptr<Engine::Font> Font() const override;
    float FontSize() const override;
    Engine::MeshTextFontStyles FontStyle() const override;

    float SpacingPrefix() const { return _spacingPrefix; }
    float SpacingPostfix() const { return _spacingPostfix; }

    static void RegisterContentType();

private:
    std::shared_ptr<FontSet> _fontSet;
    float _spacingPrefix = 0.0f;
    float _spacingPostfix = 0.0f;
};

}  // namespace Vitrel::UI::Data
