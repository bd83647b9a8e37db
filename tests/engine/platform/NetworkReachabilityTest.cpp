#include <gtest/gtest.h>

#include "engine/platform/NetworkReachability.h"
#include "engine/platform/NetworkStateReceiver.h"

namespace {

TEST(NetworkReachability, FollowsTheConnectivityReceiver) {
    Engine::NetworkStateReceiver::SetConnected(false);
    EXPECT_EQ(Engine::InternetReachability(), Engine::NetworkReachability::NotReachable);
    Engine::NetworkStateReceiver::SetConnected(true);
    EXPECT_EQ(Engine::InternetReachability(), Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_STREQ(Engine::ToString(Engine::InternetReachability()), "ReachableViaLocalAreaNetwork");
}

}  // namespace
