#pragma once
// What the request manager needs of the user service: whether a user is
// signed in with a session, and that user.
#include "backend/User.h"

namespace Corvane::Zephron {

class ICurrentUserProvider {
public:
    virtual ~ICurrentUserProvider() = default;
    virtual bool IsCurrentUserAuthenticated() const = 0;
    // The signed-in user, or null.
    virtual const User* CurrentUser() const = 0;
};

}  // namespace Corvane::Zephron
