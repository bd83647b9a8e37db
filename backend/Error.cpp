/*
 * Maps a backend error code to text through a single switch: a listed code yields its enumerator's
 * name, and any other value drops out of the switch and is printed as a decimal number.
 */
#include "backend/Error.h"

namespace Corvane::Zephron {

// Error has a fixed int32_t underlying type, so every int32_t number cast to it is a valid
// argument here, even when no enumerator carries it.
std::string ToString(Error error) {
    // There is no default case, which lets a compiler that checks enum switches report an
    // enumerator left out. One added to the enum but not here would print as its number.
    switch (error) {
        // Code 0 gives a word, not an empty string, so test the code and not the text for the
        // absence of an error.
        case Error::None: return "None";
        // The names are literals of their own: renaming an enumerator does not change its text.
        case Error::ServiceUnavailable: return "ServiceUnavailable";
        case Error::Unknown: return "Unknown";
        case Error::InternalError: return "InternalError";
        case Error::InvalidSession: return "InvalidSession";
        case Error::ExpiredSession: return "ExpiredSession";
        case Error::OldAppVersion: return "OldAppVersion";
        case Error::InvalidFacebookToken: return "InvalidFacebookToken";
        case Error::InvalidGoogleToken: return "InvalidGoogleToken";
        case Error::ChallengeNotFound: return "ChallengeNotFound";
        case Error::ChallengeUpdateError: return "ChallengeUpdateError";
        case Error::UserBanned: return "UserBanned";
        case Error::EmailAlreadyExists: return "EmailAlreadyExists";
        case Error::LoginIncorrect: return "LoginIncorrect";
        case Error::EmailNotRegistered: return "EmailNotRegistered";
        case Error::AuthTokenExpired: return "AuthTokenExpired";
        case Error::UserStateConflicted: return "UserStateConflicted";
        case Error::RewardNotValid: return "RewardNotValid";
        case Error::RewardAlreadyClaimed: return "RewardAlreadyClaimed";
        case Error::GameCenterAlreadyExists: return "GameCenterAlreadyExists";
        case Error::LoginFailed: return "LoginFailed";
        case Error::BindFailed: return "BindFailed";
        case Error::CreateAccountFailed: return "CreateAccountFailed";
        case Error::UpgradeAccountFailed: return "UpgradeAccountFailed";
        case Error::CodeNotFound: return "CodeNotFound";
        case Error::CodeUsed: return "CodeUsed";
        case Error::CodeExpired: return "CodeExpired";
        case Error::CodeBadJSON: return "CodeBadJSON";
        case Error::MatchInvalidMatch: return "MatchInvalidMatch";
        case Error::MatchInvalidLeaderboard: return "MatchInvalidLeaderboard";
        case Error::MatchInvalidOpponent: return "MatchInvalidOpponent";
        case Error::MatchInvalidResult: return "MatchInvalidResult";
        case Error::MatchIncorrectHost: return "MatchIncorrectHost";
        case Error::LeaderboardScoreNotANumber: return "LeaderboardScoreNotANumber";
        case Error::LeaderboardInvalid: return "LeaderboardInvalid";
        case Error::MessagingRecipientNotExist: return "MessagingRecipientNotExist";
        case Error::MessagingInvalidMarkRead: return "MessagingInvalidMarkRead";
        case Error::MessagingRecipientInvalid: return "MessagingRecipientInvalid";
        case Error::AWSError: return "AWSError";
        case Error::EventNotFound: return "EventNotFound";
        case Error::HTTPUnhandled: return "HTTPUnhandled";
        case Error::ZephronTimeOut: return "ZephronTimeOut";
    }
    // A scoped enum does not convert to a number implicitly, hence the cast. For example, 1234
    // matches no case and returns "1234".
    return std::to_string(static_cast<int32_t>(error));
}

}  // namespace Corvane::Zephron
