/*
 * Holds the sign-in arguments and filters the type on its way in, for the constructor and later
 * changes alike.
 */
#include "backend/services/auth/model/GuidFacebookParams.h"

#include "backend/AuthType.h"
#include "backend/CredentialMask.h"
#include "base/Format.h"

namespace Corvane::Zephron::Services::Auth::Model {

GuidFacebookParams::GuidFacebookParams(std::string authType, std::string authToken, std::string platform)
    : AuthToken(std::move(authToken)), Platform(std::move(platform)) {
    // With an unaccepted type the object is still built, but its type stays none.
    SetAuthType(std::move(authType));
}

void GuidFacebookParams::SetAuthType(std::string authType) {
    // After "guid", setting "lumora" is silently ignored and "guid" remains.
    if (authType == Zephron::AuthType::Guid || authType == Zephron::AuthType::Facebook) m_authType = std::move(authType);
}

std::string GuidFacebookParams::ToString() const {
    return Base::Format("[{0}: AuthType={1}, AuthToken={2}, Platform={3}]", TypeName, m_authType.value_or(""),
                        RequestManager::CredentialMask::Mask, Platform);
}

}  // namespace Corvane::Zephron::Services::Auth::Model
