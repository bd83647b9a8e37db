#pragma once
// A row of button pictures: the picture for one player's device, or one
// picture per connected controller that no player owns yet (each shows the
// button on its own kind of pad). Two pads of one kind share a picture;
// keyboards, mice and virtual devices get none.
#include <memory>
#include <string>
#include <vector>

#include "base/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "shell/startup/INativeInputController.h"
#include "ui/menus/glyphs/InputGlyphHandler.h"
#include "ui/menus/widgets/MirrorLayoutGroupForRTL.h"

namespace Vitrel::UI {

class DisplayGlyphsForConnectedControllers : public Engine::Cloneable<DisplayGlyphsForConnectedControllers>,
                                             public ILayoutRebuilder {
public:
    using InlineImageInfo = Corvane::UI::AInlineImageSet::InlineImageInfo;

    void Awake() override;
    void OnEnable() override { m_rebuildingLayout = false; }
    void OnDestroy() override { m_inputGlyphHandler.reset(); }

    // Shows and fills the row, or hides it. A non-empty key replaces the
    // remembered one. Without an input (or one that names no device) the
    // row shows the unpaired controllers.
    void SetActive(bool activeState, IInputVariant* input, const std::string& glyphKey);
    // The key's picture in the layout's glyph set; other players' pictures
    // ("_P2") first, then the plain key.
    const InlineImageInfo* GetInlineImageInfo(const std::string& layout, bool isPlayerOne);
    void SetImageSprite(Engine::UI::Image* image, const InlineImageInfo* inlineImageInfo) const;
    void RebuildLayout() override;

    std::string m_defaultKey = "Button_ShardStorm";
    std::vector<Engine::Ref<Engine::UI::Image>> m_buttonImages;
    std::shared_ptr<InputGlyphHandler> m_inputGlyphHandler;
    Engine::Ref<Engine::HorizontalLayoutGroup> m_horizontalLayoutGroup;
    float m_originalHeight = 5.74f;
    bool m_disableKeyboardAndMouse = false;  // carried, not read

    bool RebuildingLayout() const { return m_rebuildingLayout; }

private:
    void ShowUnpairedControllers();
    void ShowInput(const IInputVariant& input);

    bool m_rebuildingLayout = false;
};

}  // namespace Vitrel::UI
