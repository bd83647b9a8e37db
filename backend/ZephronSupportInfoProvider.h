#pragma once
// Adds the signed-in player's backend identity to the customer-support
// link: "currentid", and for a primary sign-in method its "type" and
// "hashedid" (SHA-256 of its token, upper-case hexadecimal) — never the
// token itself. Without a token "hashedid" is left out.
#include <memory>
#include <string>

#include "backend/ICurrentUserProvider.h"
#include "core/platform/ISupportInfoProvider.h"

namespace Corvane::Zephron {

class ZephronSupportInfoProvider : public Core::ISupportInfoProvider {
public:
    explicit ZephronSupportInfoProvider(const ICurrentUserProvider* userService) : m_userService(userService) {}
    // Registered for the run while the service lives only as long as its
    // backend manager: once the service is gone nothing is added.
    explicit ZephronSupportInfoProvider(std::weak_ptr<const ICurrentUserProvider> userService)
        : m_sharedUserService(std::move(userService)) {}
    void AppendSupportArgs(Core::SupportArgs& args) const override;

private:
    const ICurrentUserProvider* m_userService = nullptr;
    std::weak_ptr<const ICurrentUserProvider> m_sharedUserService;
};

}  // namespace Corvane::Zephron
