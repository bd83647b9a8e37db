#pragma once
// A card of the mode carousel: its label, icon, what unlocks it, the board
// of its mode, and the actions its press runs when unlocked and when
// locked. The screen decides whether the card is locked and calls Submit or
// SubmitIfLocked.
#include <memory>
#include <string>

#include "core/PlatformUtility.h"
#include "engine/content/Asset.h"
#include "gameplay/data/ScoresSection.h"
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

class ModeMenuItemData : public Engine::DataAsset, public IUIItemData {
public:
    using Platform = Corvane::Core::PlatformUtility::Platform;
    // The member Actions hides the namespace inside the class.
    using ActionsContext = ::Vitrel::UI::Actions::UIActionsContext;

    Corvane::Localisation::LocalisedValue LocalisedText() const override { return _label; }
    // Logs a missing actions context and still answers the translation.
    std::shared_ptr<Mirel::Localization::IRxLocale> Text() const override;
    std::shared_ptr<Engine::Sprite> Icon() const override;
    Engine::MeshTextFontStyles FontStyle() const override { return _fontStyle; }
    Engine::Color Color() const override { return Engine::Color::white(); }
    float FontSize() const override { return _fontSize; }
    Engine::MeshTextAlignment FontAlignment() const override { return _fontAlignment; }
    std::shared_ptr<Engine::Font> Font() const override { return nullptr; }
    // Plays the press sound, readies the input for the mode (two players
    // for the co-op boards, one for the others, untouched for the story),
    // then runs Actions. When the input cannot be readied it goes back to
    // one player and nothing runs.
    void Submit() override;
    // Plays the press sound, then runs ActionsIfLocked.
    void SubmitIfLocked();

    bool ShouldShow() const;
    void PlaySelectionAudio() const;

    int RequireWorldCompleted() const { return _requireWorldCompleted; }
    bool RequireEndlessMode() const { return _requireEndlessMode; }
    bool RequireEndlessCoopMode() const { return _requireEndlessCoopMode; }
    bool ShowBorders() const { return _showBorders; }
    const std::string& Label() const { return _label; }
    Gameplay::ScoresSection ScoresSection() const { return _scoresSection; }

    ActionList Actions;
    ActionList ActionsIfLocked;

    static void RegisterContentType();

private:
    // Whether the input is ready for the card's mode.
    bool PrepareInput() const;

    int _requireWorldCompleted = 0;
    bool _requireEndlessMode = false;
    bool _requireEndlessCoopMode = false;
    bool _showBorders = true;
    std::shared_ptr<ActionsContext> _uiContext;
    std::shared_ptr<Resources::UIResourcesProvider> _uiResources;
    std::string _label;
    IconType _icon = IconType::None;
    Engine::MeshTextFontStyles _fontStyle = Engine::MeshTextFontStyles::UpperCase;
    float _fontSize = 18.0f;
    Engine::MeshTextAlignment _fontAlignment = Engine::MeshTextAlignment::Center;
    Gameplay::ScoresSection _scoresSection = Gameplay::ScoresSection::KineticHarvest;
    Platform m_enabledPlatformFlags = Platform::Everything;
    Audio::AudioEventId m_selectionAudio = Audio::AudioEventId::UIButtonMove;
    Audio::AudioEventId m_pressAudio = Audio::AudioEventId::UIButtonPress;
};

}  // namespace Vitrel::UI::Data
