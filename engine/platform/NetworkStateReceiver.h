#pragma once
// Desktop stand-in for the app's Java connectivity receiver
// ("com.corvane.NetworkStateReceiver"): it answers whether the device is
// connected and, once told the receiver's object name, delivers
// "OnNetworkConnectivityChanged" with "true" or "false" to that object on the
// main thread when connectivity changes.
#include <string>

namespace Engine {

class NetworkStateReceiver {
public:
    static constexpr const char* JavaClassName = "com.corvane.NetworkStateReceiver";

    // The static "IsConnected" of the Java class. A desktop is taken as
    // connected unless told otherwise.
    static bool IsConnected();
    // The static "SetReceiverName".
    static void SetReceiverName(const std::string& objectName);
    static const std::string& ReceiverName();

    // Reports a change the way the platform does: the flag changes and the
    // message is queued for the named object (no message before a name is set).
    static void SetConnected(bool connected);
};

}  // namespace Engine
