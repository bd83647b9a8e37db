#pragma once
// Receives the URLs that open the app. When made it names its scene object
// to the running activity, which then sends "OnOpenURL" with each URL.
// Subclasses say what a link does.
#include <string>

#include "engine/runtime/Component.h"

namespace Corvane::Core {

class DeepLinkReceiver : public Engine::Component {
public:
    static constexpr const char* OpenURLMessage = "OnOpenURL";
    // The activity's method that takes the receiver's object name.
    static constexpr const char* RegisterMethod = "registerDeepLinkReceiver";

    void Awake() override;
    // Logs the link; an empty one goes no further.
    void OnOpenURL(const std::string& url);

protected:
    virtual void ProcessURL(const std::string& url) = 0;
};

}  // namespace Corvane::Core
