/*
 * Declares a screen that carries its authored references and can be cloned with them, but whose
 * one override, DoAction, throws whatever action name it is given. The references are stored and
 * copied here and not otherwise used.
 */
#pragma once
// The desktop graphics-settings screen (quality, full screen, vertical sync,
// resolution). Not available on this platform: its actions report that
// they are not implemented.
#include <string>

#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "ui/framework/widgets/SuperToggle.h"
#include "ui/menus/graphics/GraphicsResolutionList.h"
#include "ui/screens/data/GenericContentData.h"
#include "ui/screens/generic/AGenericScreen.h"
#include "ui/screens/generic/SelectableOption.h"
#include "ui/screens/generic/SelectionGroupHandler.h"

namespace Vitrel::UI {

class PCGraphicsSettings final
    : public Engine::Cloneable<PCGraphicsSettings, AGenericScreen<Data::Content::GenericContentData>> {
public:
    Engine::Ref<SelectionGroupHandler> m_groupSelectionHandler;
    Engine::Ref<SelectionGroupHandler> m_buttonGroupSelectionHandler;
    Engine::Ref<SelectableOption> m_qualityOption;
    Engine::Ref<Engine::GameObject> m_fullScreenToggleParent;
    Engine::Ref<Corvane::UI::SuperToggle> m_fullScreenToggle;
    Engine::Ref<Corvane::UI::SuperToggle> m_vsyncToggle;
    Engine::Ref<GraphicsResolutionList> m_resolutionList;

    // Needed because the copy constructor below keeps the compiler from supplying a default one.
    PCGraphicsSettings() = default;
    // Each reference is listed by hand, after the base has copied its own part. A new field left
    // out of this list would be empty in every clone, with no compile error.
    PCGraphicsSettings(const PCGraphicsSettings& other)
        : Cloneable(other), m_groupSelectionHandler(other.m_groupSelectionHandler),
          m_buttonGroupSelectionHandler(other.m_buttonGroupSelectionHandler), m_qualityOption(other.m_qualityOption),
          m_fullScreenToggleParent(other.m_fullScreenToggleParent), m_fullScreenToggle(other.m_fullScreenToggle),
          m_vsyncToggle(other.m_vsyncToggle), m_resolutionList(other.m_resolutionList) {}

    void DoAction(const std::string& name) override;
};

}  // namespace Vitrel::UI
