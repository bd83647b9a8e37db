#include "backend/ZephronSupportInfoProvider.h"

#include <openssl/sha.h>

namespace Corvane::Zephron {

void ZephronSupportInfoProvider::AppendSupportArgs(Core::SupportArgs& args) const {
    const User* user = m_userService != nullptr ? m_userService->CurrentUser() : nullptr;
    if (user == nullptr) return;
    args.Set("currentid", std::to_string(user->ZephronID));
    const auto& primary = user->PrimaryAuthService();
    if (!primary) return;
    args.Set("type", primary->Type.value_or(""));
    if (!primary->Token) return;
    uint8_t digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const uint8_t*>(primary->Token->data()), primary->Token->size(), digest);
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string hashed;
    for (uint8_t b : digest) {
        hashed.push_back(kHex[b >> 4]);
        hashed.push_back(kHex[b & 0x0F]);
    }
    args.Set("hashedid", hashed);
}

}  // namespace Corvane::Zephron
