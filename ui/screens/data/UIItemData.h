#pragma once
// A menu entry or button hint as authored data: its label key, icon, text
// style, sounds, the platforms it is shown on and the actions its press
// runs. The older per-platform switches stay authored until the authoring
// tool folds them into the flag set (MigratePlatformFlags); the running game
// reads only the flag set.
#include <memory>
#include <string>
#include <vector>

#include "core/PlatformUtility.h"
#include "engine/content/Asset.h"
#include "shell/audio/AudioEventId.h"
#include "ui/screens/data/ActionLists.h"
#include "ui/screens/framework/IUIItemData.h"
#include "ui/screens/framework/IconType.h"

namespace Vitrel::UI::Actions {
class UIActionsContext;
}
namespace Vitrel::Resources {
class UIResourcesProvider;
}

namespace Vitrel::UI::Data {

class UIItemData : public Engine::DataAsset, public virtual IUIItemData {
public:
    using Platform = Corvane::Core::PlatformUtility::Platform;
    // The member Actions hides the namespace inside the class.
    using ActionsContext = ::Vitrel::UI::Actions::UIActionsContext;

    Corvane::Localisation::LocalisedValue LocalisedText() const override { return Localise(_label); }
    // The label as a reactive string; an item without an actions context
    // logs it and still answers the translation.
    std::shared_ptr<Mirel::Localization::IRxLocale> Text() const override;
    std::shared_ptr<Engine::Sprite> Icon() const override;
    Engine::MeshTextFontStyles FontStyle() const override { return _fontStyle; }
    Engine::Color Color() const override { return Engine::Color::white(); }
    float FontSize() const override { return _fontSize; }
    Engine::MeshTextAlignment FontAlignment() const override { return _fontAlignment; }
    std::shared_ptr<Engine::Font> Font() const override { return nullptr; }
    // Logs "Submit", then runs Actions in order without item data.
    void Submit() override;
    virtual Corvane::Localisation::LocalisedValue Localise(const std::string& key) const { return key; }
    virtual std::shared_ptr<Mirel::Localization::IRxLocale> Localize(const std::string& key) const;
    // Shown only where the flag set holds the running platform (Android).
    virtual bool ShouldShow() const;

    bool IsUnlocked() const { return true; }
    void PlaySelectionAudio() const;
    void PlayPressAudio() const;

    const std::string& Label() const { return _label; }
    UI::Data::IconType IconType() const { return _icon; }
    void SetIconType(UI::Data::IconType icon) { _icon = icon; }
    bool VitrelFont() const { return _vitrelFont; }
    Platform EnabledPlatformFlags() const { return m_enabledPlatformFlags; }
    bool DisableOnPc() const { return _disabledOnPc; }
    bool DisableOnPs4() const { return _disabledOnPs4; }
    bool DisableOnXBox() const { return _disabledOnXBox; }
    bool ExceptOnNintendoSwitch() const { return _exceptOnNintendoSwitch; }
    bool DisableOnMobile() const { return _disabledOnMobile; }
    bool Migrated() const { return m_migrated; }

    // Held for authoring; nothing reads them.
    ActionList ActionsIfLockedNintendo;
    ActionList ActionsIfLockedXbox;
    ActionList ActionsIfLockedPS4;
    // What a press runs.
    ActionList Actions;

    // "Vitrel.UI.Data.UIItemData"; item classes derived from it read these
    // fields first with `.Base<UIItemData>()`.
    static void RegisterContentType();

protected:
    std::shared_ptr<Resources::UIResourcesProvider> _uiResources;
    std::shared_ptr<ActionsContext> _uiContext;
    std::string _label;
    UI::Data::IconType _icon = UI::Data::IconType::None;
    Engine::MeshTextFontStyles _fontStyle = Engine::MeshTextFontStyles::UpperCase;
    float _fontSize = 18.0f;
    Engine::MeshTextAlignment _fontAlignment = Engine::MeshTextAlignment::Center;
    bool _vitrelFont = false;
    bool _checkLock = false;
    Platform m_enabledPlatformFlags = Platform::Everything;
    Audio::AudioEventId m_selectionAudio = Audio::AudioEventId::UIButtonMove;
    Audio::AudioEventId m_pressAudio = Audio::AudioEventId::UIButtonPress;
    bool _disabledOnPc = false;
    bool _disabledOnPs4 = false;
    bool _disabledOnXBox = false;
    bool _exceptOnNintendoSwitch = false;
    bool _disabledOnMobile = false;
    bool m_migrated = false;

    friend void MigratePlatformFlags(UIItemData& item);
};

// Folds the older per-platform switches into the flag set, once. The
// authoring tool runs it when it validates an item asset; the game never
// does. The values are those the switches always produced, XORs included.
void MigratePlatformFlags(UIItemData& item);

}  // namespace Vitrel::UI::Data
