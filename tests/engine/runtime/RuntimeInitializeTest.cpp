/*
 * Registers routines through namespace-scope objects and checks which ones each phase runs.
 */
#include "engine/runtime/RuntimeInitialize.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

std::string s_order;
void First() { s_order += "1"; }
void Second() { s_order += "2"; }
void Later() { s_order += "L"; }

// Objects in one file are constructed from top to bottom, so the order of these lines is the
// registration order.
const RuntimeInitializeOnLoad s_first(RuntimeInitializeLoadType::BeforeSceneLoad, &First);
const RuntimeInitializeOnLoad s_later(RuntimeInitializeLoadType::AfterSceneLoad, &Later);
const RuntimeInitializeOnLoad s_second(RuntimeInitializeLoadType::BeforeSceneLoad, &Second);
const RuntimeInitializeOnLoad s_firstAgain(RuntimeInitializeLoadType::BeforeSceneLoad, &First);  // held once

TEST(RuntimeInitialize, EachPhaseRunsItsRoutinesInRegistrationOrderOnce) {
    s_order.clear();
    RuntimeInitialize::RunBeforeSceneLoad();
    // Later, though registered second, waits for its own phase.
    EXPECT_EQ(s_order, "12");
    RuntimeInitialize::RunAfterSceneLoad();
    EXPECT_EQ(s_order, "12L");
}

}  // namespace
}  // namespace Engine
