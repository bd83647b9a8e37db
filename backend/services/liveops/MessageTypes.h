#pragma once
// The numbers the inbox uses for a message's type. The client passes them
// through; what each one shows is the app's business.
#include <cstdint>

namespace Corvane::Zephron::Services {

struct MessageTypes {
    static constexpr int32_t MessageTypeBackground = 0;
    static constexpr int32_t MessageTypeInbox = 1;
    static constexpr int32_t MessageTypePopup = 2;
    static constexpr int32_t MessageTypeFullScreen = 3;
    static constexpr int32_t MessageTypeSale = 10;
    static constexpr int32_t MessageTypeStore = 11;
    static constexpr int32_t MessageTypeCatalogue = 12;
    static constexpr int32_t MessageTypeCustom = 100;
};

}  // namespace Corvane::Zephron::Services
