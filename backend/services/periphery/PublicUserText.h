#pragma once
// A user's public text as the backend keeps it, with the real time it was
// last filled. The service's cache owns each record and hands out the
// record itself, so later reads show through.
#include <cstdint>
#include <string>

#include "backend/Request.h"
#include "base/Format.h"

namespace Corvane::Zephron::Services {

class PublicUserText {
public:
    int64_t UserID = 0;
    std::string State;
    // Seconds of real time since start-up.
    float LastReadTime = 0.0f;

    float TimeSinceLastRead() const { return RequestManager::Request::RealtimeSinceStartup() - LastReadTime; }

protected:
    std::string TextForm(const char* kind) const {
        return Base::Format("[{0}: UserID={1}, State={2}, TimeSinceLastRead={3}]", kind, UserID, State,
                            TimeSinceLastRead());
    }
};

// The public state text of one user.
class PublicUserState : public PublicUserText {
public:
    std::string ToString() const { return TextForm("PublicUserState"); }
};

// The public storage text of one user.
class PublicUserStorage : public PublicUserText {
public:
    std::string ToString() const { return TextForm("PublicUserStorage"); }
};

}  // namespace Corvane::Zephron::Services
