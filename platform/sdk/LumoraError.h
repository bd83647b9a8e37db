#pragma once
// What every platform SDK call answers: data or an error, never an
// exception for what the platform reports. Success is a null Error alone;
// a successful result may carry empty data when the platform sent none.
// Results are built by the SDK layer; game code only reads them.
//
// LumoraResult<T> carries data of T; LumoraResult<> (T = void) is the
// untyped result of calls that answer no data.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Lumora::Games {

class LumoraError {
public:
    explicit LumoraError(int32_t code, std::optional<std::string> message = std::nullopt)
        : code(code), message(std::move(message)) {}

    int32_t code;
    std::optional<std::string> message;  // may be null
};

template <class ResultType = void>
class LumoraResult {
public:
    // A failed result: Data is the type's default.
    explicit LumoraResult(LumoraError error) : Error(std::make_shared<const LumoraError>(std::move(error))) {}
    LumoraResult(int32_t code, std::optional<std::string> message)
        : LumoraResult(LumoraError(code, std::move(message))) {}
    // A successful result, even when the data is null.
    explicit LumoraResult(ResultType data) : Data(std::move(data)) {}

    ResultType Data{};
    std::shared_ptr<const LumoraError> Error;  // null on success
};

template <>
class LumoraResult<void> {
public:
    LumoraResult() = default;  // success
    explicit LumoraResult(LumoraError error) : Error(std::make_shared<const LumoraError>(std::move(error))) {}

    std::shared_ptr<const LumoraError> Error;  // null on success
};

}  // namespace Lumora::Games
