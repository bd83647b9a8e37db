#pragma once
// Readable names of results for logs: "Ok" for a success, otherwise the
// name of the error's code; a code outside the table (NotSupported among
// them) is "UnknownErrorCode".
#include <cstdint>
#include <memory>
#include <string>

#include "platform/sdk/LumoraError.h"

class ErrorCodeStrings {
public:
    template <class T>
    static std::string GetErrorString(const Lumora::Games::LumoraResult<T>& result) {
        return NameOf(result.Error.get());
    }

private:
    static std::string NameOf(const Lumora::Games::LumoraError* error);
};
