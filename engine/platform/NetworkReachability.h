#pragma once
// Desktop stand-in for the device's network reachability: a desktop has no
// carrier network, so it answers the local-area kind while the connectivity
// receiver reports a connection and not reachable otherwise.
#include <cstdint>

namespace Engine {

enum class NetworkReachability : int32_t {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

const char* ToString(NetworkReachability reachability);

// The reachability now; follows NetworkStateReceiver::SetConnected.
NetworkReachability InternetReachability();

}  // namespace Engine
