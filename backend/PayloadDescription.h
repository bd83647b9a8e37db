#pragma once
// A downloadable payload as the backend describes it: where it is, what
// it is called and which version and CRC the downloaded bytes must have.
// Remote configuration resources and inbox messages carry one.
#include <cstdint>
#include <memory>
#include <string>

#include "core/json/JSONValue.h"

namespace Corvane::Zephron {

class PayloadDescription {
public:
    std::string GUID;
    int32_t ID = 0;
    std::string URL;
    std::string Hash;
    std::string Alias;
    uint32_t CRC = 0;
    int32_t Version = 0;

    // Null when a member is missing or of the wrong kind: "guid", "url",
    // "hash" and "alias" strings, "id" and "version" numbers that fit 32
    // bits, "crc" a number whose low 32 bits are kept. A number outside
    // its type's range raises Base::OverflowException.
    static std::shared_ptr<PayloadDescription> CreateFromDataTree(const Core::JSONObject& dataTree);
    // The seven members, in the order above.
    Core::JSONObject ToDataTree() const;
    std::string ToString() const;
};

}  // namespace Corvane::Zephron
