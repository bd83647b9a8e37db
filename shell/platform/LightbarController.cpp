/*
 * Tracks a colour, a current setting, a default setting and a coroutine for each player.
 * SetLightBar starts either a Fade to a setting's first colour or, for Damage, a DamageLoop that
 * plays all its colours and then calls SetLightBar again with the default. It stops the player's
 * previous routine first, so that two do not write the same colour. Create has to load the
 * parameters before a setting can take effect.
 */
#include "shell/platform/LightbarController.h"

#include "engine/content/Resources.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/Time.h"

namespace Vitrel {

std::string ToString(LightbarColor name) {
    switch (name) {
        case LightbarColor::DefaultMenu: return "DefaultMenu";
        case LightbarColor::DefaultGameplay: return "DefaultGameplay";
        case LightbarColor::FullyCharged: return "FullyCharged";
        case LightbarColor::Damage: return "Damage";
    }
    return std::to_string(static_cast<int32_t>(name));
}

void LightbarController::Create() {
    m_lightbarDefaultName.fill(LightbarColor::Damage);
    // SetLightBar ignores the setting already shown, so the current name must differ from
    // DefaultMenu for the call below to do anything.
    m_currLightbarName.fill(LightbarColor::Damage);
    m_lightbarParameters = Engine::Resources::Load<LightbarData>(LightbarData::ASSET_NAME);
    SetLightbarAllPlayers(LightbarColor::DefaultMenu);
}

const LightbarInfo* LightbarController::Find(LightbarColor name) const {
    if (!m_lightbarParameters || m_lightbarParameters->m_lightbarInfo.empty()) return nullptr;
    for (const LightbarInfo& info : m_lightbarParameters->m_lightbarInfo)
        if (info.m_lightbarName == name) return &info;
    // A setting missing from the asset borrows the first entry's colours, though SetLightBar still
    // records the name that was asked for.
    return &m_lightbarParameters->m_lightbarInfo.front();
}

void LightbarController::SetLightBar(int playerIndex, LightbarColor name) {
    const size_t player = Index(playerIndex);
    if (m_currLightbarName[player] == name) return;
    const LightbarInfo* info = Find(name);
    // Leaves before any state changes, so a running routine and the recorded names stay as they
    // were.
    if (info == nullptr || info->m_lightbarColors.empty()) return;
    StopCoroutine(m_lightbarCoroutine[player]);
    const bool isDefault = name != LightbarColor::Damage;
    if (isDefault) {
        // The new fade starts from whatever colour the stopped routine had reached.
        m_lightbarCoroutine[player] = StartCoroutine(Fade(player, info->m_lightbarColors.front(), FadeSeconds));
        m_lightbarDefaultName[player] = name;
    } else {
        m_lightbarCoroutine[player] = StartCoroutine(DamageLoop(player, info->m_lightbarColors));
    }
    m_currLightbarName[player] = name;
    Engine::Debug::Log("Lightbar for player " + std::to_string(player) + " color changed to " + ToString(name) +
                       ", default setting: " + (isDefault ? "True" : "False"));
}

void LightbarController::SetLightbarAllPlayers(LightbarColor name) {
    for (int player = 0; player < MAX_PLAYERS; ++player) SetLightBar(player, name);
}

// Interpolates linearly from the colour at the start, in unscaled time so that game speed does not
// matter. With 0.5 seconds and 0.125 elapsed, t is 0.25, a quarter of the way. The last step
// assigns the target itself, so a long frame cannot overshoot. A duration of zero or less leaves
// the colour unchanged.
Base::Routine LightbarController::Fade(size_t player, Engine::Color target, float seconds) {
    const Engine::Color start = m_currLightbarColor[player];
    float elapsed = 0;
    while (elapsed < seconds) {
        const Base::NextFrame next;
        co_yield next;
        elapsed += Engine::Time::unscaledDeltaTime();
        if (elapsed >= seconds) {
            m_currLightbarColor[player] = target;
            break;
        }
        const float t = elapsed / seconds;
        m_currLightbarColor[player] = Engine::Color(start.r + (target.r - start.r) * t, start.g + (target.g - start.g) * t,
                                                    start.b + (target.b - start.b) * t, start.a + (target.a - start.a) * t);
    }
}

// The colours are passed by value because the routine outlives the call that starts it. Each takes
// about 0.2 seconds of fade and 0.5 of hold, so two colours last about 1.4 seconds.
Base::Routine LightbarController::DamageLoop(size_t player, std::vector<Engine::Color> colors) {
    for (const Engine::Color& color : colors) {
        Base::Routine fade = Fade(player, color, DamageFadeSeconds);
        co_yield fade;
        const Base::WaitForSecondsRealtime hold(DamageHoldSeconds);
        co_yield hold;
    }
    // This routine ends here: the default's fade must not stop it midway.
    m_lightbarCoroutine[player] = Engine::Coroutine();
    // The current name is still Damage here, which lets a different default get past the same-name
    // check.
    SetLightBar(static_cast<int>(player), m_lightbarDefaultName[player]);
}

}  // namespace Vitrel
