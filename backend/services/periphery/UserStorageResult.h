#pragma once
// The outcome of a call that reports its status in the result itself, and
// the storage fetch's result with the records it read.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/services/periphery/PublicUserText.h"

namespace Corvane::Zephron::Services {

class GenericResult {
public:
    virtual ~GenericResult() = default;

    bool IsSuccessful = false;
    int32_t ErrorCode = 0;
    std::optional<std::string> ErrorMessage;
};

class UserStorageResult : public GenericResult {
public:
    std::vector<std::shared_ptr<PublicUserStorage>> UserStores;
};

}  // namespace Corvane::Zephron::Services
