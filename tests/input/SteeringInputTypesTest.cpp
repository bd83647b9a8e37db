// Bat steering over the input service's registry of last input kinds.
#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "gameplay/data/GameplayConfig.h"
#include "input/InputManager.h"
#include "input/SteeringInputTypes.h"

namespace {

using Vitrel::ActiveInputType;
using Vitrel::Gameplay::GameplayConfig;
using Vitrel::Input::InputManager;

TEST(SteeringInputTypes, EachPlayerSteersWithTheSetOfTheKindTheRegistryHolds) {
    // The registry is static and shared with other tests, so a copy is kept and put back at the
    // end.
    const auto saved = InputManager::LastActiveInputType;
    InputManager::LastActiveInputType = {{0, ActiveInputType::Controller}, {1, ActiveInputType::Pointer}};
    const Vitrel::Input::SteeringInputTypes types;
    GameplayConfig::SetPlayerInputTypes(&types);
    GameplayConfig config;
    // Different speeds reveal which set was used: 4 for the controller of player 0, 2 for the
    // pointer of player 1.
    config.m_controllerSettings.m_batMoveSpeed = 4.0f;
    config.m_touchSettings.m_batMoveSpeed = 2.0f;
    EXPECT_EQ(config.BatMoveSpeed(0), 4.0f);
    EXPECT_EQ(config.BatMoveSpeed(1), 2.0f);
    // A player without an entry causes an exception; no default kind is assumed.
    InputManager::LastActiveInputType.erase(1);
    EXPECT_THROW(config.BatMoveSpeed(1), Base::ArgumentOutOfRangeException);
    // The configuration was given the address of a local object, so it must be cleared before that
    // object goes out of scope.
    GameplayConfig::SetPlayerInputTypes(nullptr);
    InputManager::LastActiveInputType = saved;
}

}  // namespace
