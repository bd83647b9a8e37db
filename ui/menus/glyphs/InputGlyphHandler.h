#pragma once
// Which button pictures each player's rich text draws. Device layout names
// ("DualShock4GamepadHID", "XInputControllerWindows", "Keyboard") are
// matched against the glyph sets' expressions in order; once a frame the
// set for each player's current device goes into that player's image-set
// group, replacing the one before.
#include <memory>
#include <string>
#include <vector>

#include "base/Lifetime.h"
#include "engine/content/Asset.h"
#include "shell/frame/IUpdateProvider.h"
#include "shell/startup/ServiceContracts.h"
#include "ui/framework/text/InlineImageSet.h"
#include "ui/framework/text/InlineImageSetGroup.h"

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class RegexPattern;
U_NAMESPACE_END

namespace Vitrel::UI {

class InputGlyphHandler : public Engine::DataAsset, public Vitrel::IInputGlyphHandler, public Base::Lifetime {
public:
    static constexpr const char* RESOURCE_PATH = "InputSystem/InputGlyphHandler";

    class DeviceGlyphSet {
    public:
        DeviceGlyphSet();
        DeviceGlyphSet(std::string layoutName, std::shared_ptr<Corvane::UI::InlineImageSet> imageSet);
        // A copy compiles its expression again on first use.
        DeviceGlyphSet(const DeviceGlyphSet& other);
        DeviceGlyphSet& operator=(const DeviceGlyphSet& other);
        ~DeviceGlyphSet();

        // Whether the expression matches anywhere in `layout`. An expression
        // that does not compile matches nothing (reported once).
        bool Matches(const std::string& layout);

        std::string LayoutName;
        std::shared_ptr<Corvane::UI::InlineImageSet> ImageSet;

    private:
        std::unique_ptr<icu::RegexPattern> m_layoutNameRegex;
        bool m_compiled = false;
    };

    class PlayerGlyphInfo {
    public:
        const std::shared_ptr<Corvane::UI::InlineImageSetGroup>& ImageSetGroup() const { return m_imageSetGroup; }
        const std::shared_ptr<Corvane::UI::InlineImageSet>& ActiveImageSet() const { return m_activeImageSet; }
        const std::string& LastControllerLayoutName() const { return m_lastControllerLayoutName; }
        // Takes the active set out of the group and forgets the layout.
        void Reset();

        std::shared_ptr<Corvane::UI::InlineImageSetGroup> m_imageSetGroup;

    private:
        friend class InputGlyphHandler;
        std::shared_ptr<Corvane::UI::InlineImageSet> m_activeImageSet;
        std::string m_lastControllerLayoutName;
    };

    // Follows the per-frame hub's late channel.
    void Initialise(Mirel::Common::IUpdateProvider& updateProvider) override;

    // The first set whose expression matches the layout; the fallback set
    // when none does.
    std::shared_ptr<Corvane::UI::InlineImageSet> FindGlyphSet(const std::string& layoutName);
    // The player's last used device layout, else its input source's device
    // layout; false (and an empty layout) when neither is known.
    static bool GetPlayerLayout(int playerIndex, std::string& layout);
    // False ends the frame's walk over the players.
    bool UpdatePlayerGlyphs(int playerIndex);
    void LateUpdate();

    std::vector<DeviceGlyphSet> m_deviceGlyphSets;
    std::string m_fallbackSpriteAtlasPath;  // carried in the asset, not read
    std::shared_ptr<Corvane::UI::InlineImageSet> m_fallbackImageSet;
    std::vector<PlayerGlyphInfo> m_playerImageSet;
};

}  // namespace Vitrel::UI
