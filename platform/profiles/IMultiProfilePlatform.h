#pragma once
// The platform side of the profile manager: where the current profile comes
// from, the platform's account button and preferred language, and the
// backend sign-in with the platform's credentials.
#include <memory>
#include <string>

#include "base/Event.h"
#include "base/Task.h"
#include "shell/startup/Services.h"

namespace Vitrel {

// (previous profile or null, current profile).
using UserProfileChangedDelegate = Base::Event<std::shared_ptr<UserProfile>, std::shared_ptr<UserProfile>>;

class IMultiProfilePlatform {
public:
    virtual ~IMultiProfilePlatform() = default;

    virtual UserProfileChangedDelegate& OnUserProfileChanged() = 0;
    // Completes once the platform has produced a profile.
    virtual Base::Task<std::shared_ptr<UserProfile>> Initialise(std::shared_ptr<Services> services) = 0;
    virtual void Reinitialise() = 0;
    virtual void SetLocale(const std::string& language) = 0;
    virtual void ShowProfileMenu() = 0;
    virtual void HideProfileMenu() = 0;
    virtual Base::Task<bool> SignInToZephron() = 0;
};

}  // namespace Vitrel
