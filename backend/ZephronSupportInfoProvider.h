#pragma once
// Adds the signed-in player's backend identity to the customer-support
// link: "currentid", and for a primary sign-in method its "type" and
// "hashedid" (SHA-256 of its token, upper-case hexadecimal) — never the
// token itself. Without a token "hashedid" is left out.
#include <string>

#include "backend/ICurrentUserProvider.h"
#include "core/platform/ISupportInfoProvider.h"

namespace Corvane::Zephron {

class ZephronSupportInfoProvider : public Core::ISupportInfoProvider {
public:
    explicit ZephronSupportInfoProvider(const ICurrentUserProvider* userService) : m_userService(userService) {}
    void AppendSupportArgs(Core::SupportArgs& args) const override;

private:
    const ICurrentUserProvider* m_userService;
};

}  // namespace Corvane::Zephron
