/*
 * Checks the tutorial's static gameplay switches: they start empty, raise their change event on
 * each assignment, and answer queries by bit. The state is shared by the whole process, so the
 * test clears it again.
 */
#include <gtest/gtest.h>

#include "gameplay/tutorial/VitrelTutorialSwitches.h"

namespace {

using Vitrel::Tutorial::VitrelTutorialSwitches;
using Flags = VitrelTutorialSwitches::GamePlayInterventionFlags;

TEST(VitrelTutorialSwitches, StartWithoutTutorialAndAnnounceEveryAssignment) {
    EXPECT_EQ(static_cast<int>(VitrelTutorialSwitches::GamePlayInterventions()), 0);
    EXPECT_FLOAT_EQ(VitrelTutorialSwitches::ClampPowerValueRatio, 0.999f);

    int changes = 0;
    const Base::Delegate<void()> counter([&changes] { ++changes; });
    VitrelTutorialSwitches::OnGamePlayInterventionsChanged.Add(counter);
    VitrelTutorialSwitches::SetGamePlayInterventions(Flags::InfiniteBalls | Flags::FastPowerCharge);
    VitrelTutorialSwitches::SetGamePlayInterventions(Flags::InfiniteBalls | Flags::FastPowerCharge);
    // The second assignment repeats the same flags and still counts, so the event reports
    // assignments, not differences.
    EXPECT_EQ(changes, 2);
    EXPECT_TRUE(VitrelTutorialSwitches::HasGamePlayIntervention(Flags::FastPowerCharge));
    // Any of the bits asked for is enough.
    EXPECT_TRUE(VitrelTutorialSwitches::HasGamePlayIntervention(Flags::ClampPowerBar | Flags::InfiniteBalls));
    EXPECT_FALSE(VitrelTutorialSwitches::HasGamePlayIntervention(Flags::DisablePowerUps | Flags::ClampPowerBar));

    VitrelTutorialSwitches::SetGamePlayInterventions(Flags{});
    // The handler refers to a local variable while the event is static, so it must be removed
    // before the test returns.
    VitrelTutorialSwitches::OnGamePlayInterventionsChanged.Remove(counter);
    EXPECT_EQ(changes, 3);
}

}  // namespace
