#include "backend/services/appintegration/GUIDAuthHandler.h"

namespace Corvane::Zephron::AppIntegration {

Base::Task<std::string> GUIDAuthHandler::AuthenticateUser(bool) {
    co_await Base::Task<>::NextFrame();
    co_return "0";
}

}  // namespace Corvane::Zephron::AppIntegration
