// The bat-steering tuning: which set a player's input kind selects, the
// final speeds over the saved ones, the slider bounds, and the defaults of
// a new set.
#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "gameplay/data/GameplayConfig.h"

namespace Vitrel::Gameplay {
namespace {

// Gives a GameplayConfig two sets of numbers that can't be confused, touch and controller, and
// checks which set each query reads. The player's recorded input kind chooses the set, and the
// saved speed of that kind is multiplied by the level's scale. Input kinds and saved speeds reach
// the config through static pointers, which the fixture sets before each test and clears after it.
class Steering : public ::testing::Test {
protected:
    Steering() {
        GameplayConfig::SetPlayerInputTypes(&types);
        GameplayConfig::SetSteeringSpeeds(&speeds);
        config.m_touchSettings.m_batMoveSpeed = 1.0f;
        config.m_touchSettings.m_minSpeed = 0.1f;
        config.m_controllerSettings.m_batMoveSpeed = 2.0f;
        config.m_controllerSettings.m_minSpeed = 0.2f;
    }
    // The statics outlive the fixture, so they are cleared before the members they point to are
    // gone.
    ~Steering() override {
        GameplayConfig::SetPlayerInputTypes(nullptr);
        GameplayConfig::SetSteeringSpeeds(nullptr);
    }

    InMemoryPlayerInputTypes types;
    InMemorySteeringSpeeds speeds;
    GameplayConfig config;
};

TEST_F(Steering, ControllerOrKeyboardBitsSelectTheControllerSet) {
    struct {
        ActiveInputType type;
        bool controller;
    } cases[] = {
        {ActiveInputType::None, false},
        {ActiveInputType::Pointer, false},
        {ActiveInputType::Controller, true},
        {ActiveInputType::Keyboard, true},
        {ActiveInputType::Pointer | ActiveInputType::Keyboard, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(GameplayConfig::UsesControllerSettings(c.type), c.controller);
        types.Set(1, c.type);
        // The speed reveals the set: 2 comes from the controller, 1 from touch.
        EXPECT_EQ(config.BatMoveSpeed(1), c.controller ? 2.0f : 1.0f);
    }
}

TEST_F(Steering, FinalSpeedsScaleTheSavedSpeedOfThePlayersKind) {
    config.m_controllerSettings.SetHorizontalLevelSpeedScale(1.5f);
    config.m_controllerSettings.SetVerticalLevelSpeedScale(0.5f);
    config.m_touchSettings.SetCircleLevelSpeedScale(3.0f);
    speeds.SetControllerSpeed(2.0f);
    speeds.SetTouchSpeed(0.5f);
    types.Set(0, ActiveInputType::Controller);
    // Level scale 1.5 times the saved controller speed 2 gives 3; the vertical 0.5 times 2 gives
    // 1.
    EXPECT_FLOAT_EQ(config.GetHorizontalFinalSpeed(0), 3.0f);
    EXPECT_FLOAT_EQ(config.GetVerticalFinalSpeed(0), 1.0f);
    // Circle scale 3 times the saved touch speed 0.5 gives 1.5.
    EXPECT_FLOAT_EQ(config.GetCircleFinalSpeed(1), 1.5f);  // player 1 still on touch
}

TEST_F(Steering, SliderBoundsFollowTheGivenKindElsePlayerZeros) {
    types.Set(0, ActiveInputType::Controller);
    EXPECT_FLOAT_EQ(config.MinSpeedScale(ActiveInputType::Pointer), 0.1f);
    // Without an argument the kind recorded for player 0 decides, so the controller's 0.2 is
    // returned.
    EXPECT_FLOAT_EQ(config.MinSpeedScale(), 0.2f);
    // A flat touch curve makes a wrong choice visible: it would answer 7 where the controller's
    // default curve returns its input.
    config.m_touchSettings.m_speedCurve = Engine::AnimationCurve::Constant(0, 1, 7);
    EXPECT_FLOAT_EQ(config.SpeedCurve().Evaluate(5.0f), 5.0f);  // player 0's controller set
}

TEST_F(Steering, APlayerWithNoRecordedKindIsRefused) {
    // Players 0 and 1 have a kind from the start; index 2 has none and must throw instead of
    // falling back to touch.
    EXPECT_THROW(config.BatMoveSpeed(2), Base::ArgumentOutOfRangeException);
}

TEST(SteeringSettings, ANewSetHoldsTheDefaults) {
    const GameplayConfigSettings set;
    EXPECT_FLOAT_EQ(set.BatMoveSpeed(), 3.25f);
    EXPECT_FLOAT_EQ(set.BallAlignmentSpeedFactor(), 0.5555f);
    EXPECT_FLOAT_EQ(set.BatTurnThreshold(), 0.3f);
    EXPECT_FLOAT_EQ(set.MinSpeed(), 0.5f);
    EXPECT_FLOAT_EQ(set.MaxSpeed(), 2.5f);
    EXPECT_FLOAT_EQ(set.DefaultSpeed(), 1.0f);
    EXPECT_FLOAT_EQ(set.HorizontalLevelSpeedScale() * set.VerticalLevelSpeedScale() * set.CircleLevelSpeedScale(), 1.0f);
    // The default curve returns its input, so it leaves a speed unchanged.
    for (float t : {0.0f, 2.5f, 10.0f}) EXPECT_FLOAT_EQ(set.SpeedCurve().Evaluate(t), t);
}

}  // namespace
}  // namespace Vitrel::Gameplay
