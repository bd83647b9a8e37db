#pragma once
// Adds the signed-in player's backend identity to the customer-support
// link: "currentid", and for a primary sign-in method its "type" and
// "hashedid" (SHA-256 of its token, upper-case hexadecimal) — never the
// token itself. Without a token "hashedid" is left out.
#include <map>
#include <string>

#include "backend/ICurrentUserProvider.h"

namespace Corvane::Zephron {

class ZephronSupportInfoProvider {
public:
    explicit ZephronSupportInfoProvider(const ICurrentUserProvider* userService) : m_userService(userService) {}
    void AppendSupportArgs(std::map<std::string, std::string>& args) const;

private:
    const ICurrentUserProvider* m_userService;
};

}  // namespace Corvane::Zephron
