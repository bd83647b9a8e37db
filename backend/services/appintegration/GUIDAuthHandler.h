#pragma once
// The handler of the anonymous type "guid". The anonymous account's
// identity comes from the backend, so this handler asks no provider and
// stores nothing: its constant token only tells a login flow that the type
// is available (the flow then signs in with the user's own guid token).
#include <string>

#include "backend/services/appintegration/AuthServiceHandler.h"

namespace Corvane::Zephron::AppIntegration {

class GUIDAuthHandler : public AuthServiceHandler {
public:
    static constexpr const char* TypeName = "guid";

    std::string AuthServiceName() const override { return TypeName; }
    // Completes with "0" on a later frame, never before returning.
    Base::Task<std::string> AuthenticateUser(bool presentUi) override;
};

}  // namespace Corvane::Zephron::AppIntegration
