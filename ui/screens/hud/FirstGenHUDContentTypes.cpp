/*
 * Ties the names of the first-generation HUD types and their fields, as strings, to C++ classes
 * and members. Small parts such as counters, bars and timers come first, then HUDTarget, which
 * groups target parts, and HUDMain, which holds the top-level slots. The function keeps no state
 * of its own.
 */
#include "ui/screens/hud/FirstGenHUDContentTypes.h"

#include "engine/content/ContentType.h"
#include "ui/screens/framework/UIData.h"
#include "ui/screens/hud/HUDMain.h"
#include "ui/screens/hud/LevelLabel.h"
#include "ui/screens/hud/PowerUpPopup.h"

namespace Vitrel::UI {

// The compiler checks the member pointers but not the strings: a mistyped member fails to build,
// while a mistyped key builds and simply names another field. Treat the strings as part of the
// content format, and change one only together with the content that uses it.
void RegisterFirstGenHUDContentTypes() {
    using Engine::ContentType;
    ContentType<HUDScore>("Vitrel.UI.HUDScore")
        .Field("_scoreCounter", &HUDScore::m_scoreCounter)
        .Field("_animator", &HUDScore::m_animator)
        .Field("_animators", &HUDScore::m_animators);
    ContentType<HUDExtraScore>("Vitrel.UI.HUDExtraScore")
        .Field("_extraScoreCounter", &HUDExtraScore::m_extraScoreCounter)
        .Field("_animator", &HUDExtraScore::m_animator)
        .Field("_animators", &HUDExtraScore::m_animators);
    // The counter has the same key as the one in HUDScore. They do not clash, because a key
    // belongs to the type it is chained to.
    ContentType<HUDModifier>("Vitrel.UI.HUDModifier")
        .Field("_scoreCounter", &HUDModifier::m_scoreCounter)
        .Field("_animator", &HUDModifier::m_animator)
        .Field("_animators", &HUDModifier::m_animators);
    ContentType<HUDLives>("Vitrel.UI.HUDLives")
        .Field("_livesCounter", &HUDLives::m_livesCounter)
        .Field("_animator", &HUDLives::m_animator)
        .Field("_animators", &HUDLives::m_animators);
    // One bar has two fill renderers and two animators of its own. This is separate from HUDMain's
    // _hudPowerBar and _hudPowerBar2, which are two slots.
    ContentType<HUDPowerBar>("Vitrel.UI.HUDPowerBar")
        .Field("_fillRenderer", &HUDPowerBar::m_fillRenderer)
        .Field("_fillRenderer2", &HUDPowerBar::m_fillRenderer2)
        .Field("_animator", &HUDPowerBar::m_animator)
        .Field("_animator2", &HUDPowerBar::m_animator2)
        .Field("_animators", &HUDPowerBar::m_animators);
    ContentType<HUDBossBar>("Vitrel.UI.HUDBossBar")
        .Field("_fillRenderer", &HUDBossBar::m_fillRenderer)
        .Field("_animator", &HUDBossBar::m_animator)
        .Field("_animators", &HUDBossBar::m_animators);
    // Unlike the bars and counters above, this type has no _animators key; its four modifiers are
    // bound one by one.
    ContentType<HUDPowerupTimer>("Vitrel.UI.HUDPowerupTimer")
        .Field("_animator", &HUDPowerupTimer::m_animator)
        .Field("_modifierUnstopaball", &HUDPowerupTimer::m_modifierUnstopaball)
        .Field("_modifierManuveraball", &HUDPowerupTimer::m_modifierManuveraball)
        .Field("_modifierS", &HUDPowerupTimer::m_modifierS)
        .Field("_modifier2x", &HUDPowerupTimer::m_modifier2x);
    ContentType<HUDTimeAttackTimer>("Vitrel.UI.HUDTimeAttackTimer")
        .Field("_counter", &HUDTimeAttackTimer::m_counter)
        .Field("_animator", &HUDTimeAttackTimer::m_animator)
        .Field("_animators", &HUDTimeAttackTimer::m_animators);
    // Has the _animators key but no single _animator, unlike the time attack timer above.
    ContentType<HUDBossRushTimer>("Vitrel.UI.HUDBossRushTimer")
        .Field("_counter", &HUDBossRushTimer::m_counter)
        .Field("_animators", &HUDBossRushTimer::m_animators);
    // The last key ends in "Sacle" while its member ends in "Scale". The two need not agree, so
    // keep the string as it is unless the content changes with it.
    ContentType<HUDPlayerNameBg>("Vitrel.UI.HUDPlayerNameBg")
        .Field("_middle", &HUDPlayerNameBg::m_middle)
        .Field("_end", &HUDPlayerNameBg::m_end)
        .Field("_additionHorizontalSacle", &HUDPlayerNameBg::m_additionHorizontalScale);
    ContentType<HUDPlayerName>("Vitrel.UI.HUDPlayerName")
        .Field("_playerName", &HUDPlayerName::m_playerName)
        .Field("_playerNameBg", &HUDPlayerName::m_playerNameBg);
    // The key _scoreCounter goes to m_counter, so a key cannot be worked out from its member's
    // name by swapping the prefix.
    ContentType<HUDTargetScore>("Vitrel.UI.HUDTargetScore")
        .Field("_scoreCounter", &HUDTargetScore::m_counter)
        .Field("_animator", &HUDTargetScore::m_animator)
        .Field("_parent", &HUDTargetScore::m_parent);
    ContentType<HUDTargetTime>("Vitrel.UI.HUDTargetTime")
        .Field("_counter", &HUDTargetTime::m_counter)
        .Field("_parent", &HUDTargetTime::m_parent);
    // The first two keys keep HUD in capitals where the members have it in lower case.
    ContentType<HUDTarget>("Vitrel.UI.HUDTarget")
        .Field("_HUDTargetScore", &HUDTarget::m_hudTargetScore)
        .Field("_HUDTargetTime", &HUDTarget::m_hudTargetTime)
        .Field("_playerName", &HUDTarget::m_playerName)
        .Field("_animators", &HUDTarget::m_animators);
    // The first key has no leading underscore, unlike the rest. The target score and target time
    // have no slot here: they are reached through _hudTarget.
    ContentType<HUDMain>("Vitrel.UI.HUDMain")
        .Field("uIData", &HUDMain::m_uIData)
        .Field("_hudModifier", &HUDMain::m_hudModifier)
        .Field("_hudTarget", &HUDMain::m_hudTarget)
        .Field("_hudScore", &HUDMain::m_hudScore)
        .Field("_hudExtraScore", &HUDMain::m_hudExtraScore)
        .Field("_hudPowerBar", &HUDMain::m_hudPowerBar)
        .Field("_hudPowerBar2", &HUDMain::m_hudPowerBar2)
        .Field("_hudLives", &HUDMain::m_hudLives)
        .Field("_hudBossBar", &HUDMain::m_hudBossBar)
        .Field("_hudPowerupTimer", &HUDMain::m_hudPowerupTimer)
        .Field("_hudTimeAttackTimer", &HUDMain::m_hudTimeAttackTimer)
        .Field("_hudBossRushTimer", &HUDMain::m_hudBossRushTimer)
        .Field("_levelLabel", &HUDMain::m_levelLabel)
        .Field("_powerUpPopup", &HUDMain::m_powerUpPopup)
        .Field("_camera", &HUDMain::m_camera)
        .Field("_hidableElementsLayers", &HUDMain::m_hidableElementsLayers)
        .Field("_unhidableElementsLayers", &HUDMain::m_unhidableElementsLayers);
}

}  // namespace Vitrel::UI
