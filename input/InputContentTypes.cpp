/*
 * Describes the input types to the content system: each gets a registered name, and each listed
 * field name is tied to a member that authored data can fill. Only authored members are listed;
 * what the components work out while running stays out.
 */
#include "input/InputContentTypes.h"

#include <mutex>

#include "engine/content/ContentType.h"
#include "engine/content/TextAsset.h"
#include "engine/content/Template.h"
#include "engine/input/InputActionAsset.h"
#include "input/AppFocusListener.h"
#include "input/GenericPlayerInputHelper.h"
#include "input/PlayerInputManager.h"
#include "input/RumbleResources.h"

namespace Vitrel::Input {

void RegisterInputContentTypes() {
    // Repeated calls are harmless: the first does the registration, and a call arriving from
    // another thread meanwhile waits until it is finished.
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        using Engine::ContentType;
        // Authored data names a pattern by these strings, so renaming an enumerator in code need
        // not change its string here.
        Engine::ContentEnum<RumblePattern>(
            "Vitrel.RumblePattern",
            {{"BossDamage", RumblePattern::BossDamage},
             {"BatBrickCollision", RumblePattern::BatBrickCollision},
             {"BallBrickCollision", RumblePattern::BallBrickCollision},
             {"ShardStorm", RumblePattern::ShardStorm},
             {"BallLost", RumblePattern::BallLost},
             {"LevelComplete", RumblePattern::LevelComplete},
             {"BonusBallLost", RumblePattern::BonusBallLost},
             {"BonusBallContact", RumblePattern::BonusBallContact},
             {"BallLaunch", RumblePattern::BallLaunch},
             {"BatPickupCollision", RumblePattern::BatPickupCollision},
             {"BatBallCollision", RumblePattern::BatBallCollision},
             {"Settings", RumblePattern::Settings}});
        ContentType<Actuator>("Vitrel.Input.Actuator")
            .Field("StartStrength", &Actuator::StartStrength)
            .Field("EndStrength", &Actuator::EndStrength);
        // The field strings are names in their own right: "Lenght" must stay spelled as the
        // authored data spells it. In the mix m_first drives the low motor and m_second the high
        // one.
        ContentType<RumblePatternValues>("Vitrel.Input.RumblePatternValues")
            .Field("Lenght", &RumblePatternValues::Lenght)
            .Field("m_first", &RumblePatternValues::m_first)
            .Field("m_second", &RumblePatternValues::m_second);
        ContentType<RumblePatternValuesCollection>("Vitrel.Input.RumblePatternValuesCollection")
            .Field("_values", &RumblePatternValuesCollection::_values);
        ContentType<Rumbles>("Vitrel.Input.Rumbles").Field("_rumbles", &Rumbles::_rumbles);
        ContentType<RumbleResources>("Vitrel.Input.RumbleResources")
            .Field("m_rumbleSettings", &RumbleResources::m_rumbleSettings)
            .Field("m_rumbles", &RumbleResources::m_rumbles)
            .Field("m_strengthIndex", &RumbleResources::m_strengthIndex);
        // The player index is not listed because OnEnable reads it from the player.
        ContentType<GenericPlayerInputHelper>("Vitrel.Input.GenericPlayerInputHelper")
            .Field("m_playerInput", &GenericPlayerInputHelper::m_playerInput);
        ContentType<AppFocusListener>("Vitrel.Input.AppFocusListener")
            .Field("ForceTimescalePauseOnLoseFocus", &AppFocusListener::ForceTimescalePauseOnLoseFocus);
        // Both fields matter at run time: without the template CreatePlayer logs an error and
        // returns null, and without InputActions matching a pressed control throws.
        ContentType<PlayerInputManager>("Vitrel.Input.PlayerInputManager")
            .Field("m_playerInputTemplate", &PlayerInputManager::m_playerInputTemplate)
            .Field("InputActions", &PlayerInputManager::InputActions);
    });
}

}  // namespace Vitrel::Input
