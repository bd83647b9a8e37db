#pragma once
// The gamepad light bar of consoles that have one: a colour per player,
// faded in real time to the colour of a named setting. No device here
// receives it; the colours are kept so the same calls behave the same.
#include <array>
#include <memory>
#include <vector>

#include "base/Routine.h"
#include "core/BaseSingleton.h"
#include "engine/content/Asset.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Coroutine.h"

namespace Vitrel {

enum class LightbarColor : int32_t { DefaultMenu = 0, DefaultGameplay = 1, FullyCharged = 2, Damage = 3 };

struct LightbarInfo {
    LightbarColor m_lightbarName = LightbarColor::DefaultMenu;
    std::vector<Engine::Color> m_lightbarColors;

    LightbarColor LightBarName() const { return m_lightbarName; }
    const std::vector<Engine::Color>& LightBarColor() const { return m_lightbarColors; }
};

// The data asset "LightbarParams".
class LightbarData : public Engine::DataAsset {
public:
    static constexpr const char* ASSET_NAME = "LightbarParams";
    const std::vector<LightbarInfo>& Lightbar() const { return m_lightbarInfo; }
    std::vector<LightbarInfo> m_lightbarInfo;
};

class LightbarController : public Corvane::Core::Singleton<LightbarController> {
public:
    static constexpr int MAX_PLAYERS = 2;
    static constexpr float FadeSeconds = 0.5f;
    static constexpr float DamageHoldSeconds = 0.5f;
    static constexpr float DamageFadeSeconds = 0.2f;

    // Loads "LightbarParams" and sets both players to DefaultMenu.
    void Create();
    // An index above 1 is player 0. Nothing happens for the name the player
    // already shows. Damage plays its colours once, then the player's
    // default comes back; any other name becomes the player's default.
    void SetLightBar(int playerIndex, LightbarColor name);
    void SetLightbarAllPlayers(LightbarColor name);

    Engine::Color CurrentColor(int playerIndex) const { return m_currLightbarColor[Index(playerIndex)]; }
    LightbarColor CurrentName(int playerIndex) const { return m_currLightbarName[Index(playerIndex)]; }
    LightbarColor DefaultName(int playerIndex) const { return m_lightbarDefaultName[Index(playerIndex)]; }

private:
    static size_t Index(int playerIndex) { return playerIndex > 1 || playerIndex < 0 ? 0 : static_cast<size_t>(playerIndex); }
    const LightbarInfo* Find(LightbarColor name) const;
    Base::Routine Fade(size_t player, Engine::Color target, float seconds);
    Base::Routine DamageLoop(size_t player, std::vector<Engine::Color> colors);

    std::shared_ptr<LightbarData> m_lightbarParameters;
    std::array<Engine::Coroutine, MAX_PLAYERS> m_lightbarCoroutine{};
    std::array<LightbarColor, MAX_PLAYERS> m_lightbarDefaultName{LightbarColor::Damage, LightbarColor::Damage};
    std::array<Engine::Color, MAX_PLAYERS> m_currLightbarColor{};
    std::array<LightbarColor, MAX_PLAYERS> m_currLightbarName{LightbarColor::Damage, LightbarColor::Damage};
};

std::string ToString(LightbarColor name);

}  // namespace Vitrel
