#pragma once
// The platform's Java result objects as results: field "error" (null on
// success, else {"code" int, "message" String}) and field "data", the
// payload of a success, handed to the operation's data parser. An error
// wins: "data" is not read then. Bridge failures (JavaException) are not
// caught here.
#include <functional>
#include <string>

#include "engine/platform/JavaBridge.h"
#include "platform/sdk/LumoraError.h"

namespace Lumora::Games {

class AndroidJavaConverter {
public:
    template <class T>
    using DataParser = std::function<T(const Engine::JavaObject& data)>;

    template <class T>
    static LumoraResult<T> toLumoraResult(const Engine::JavaObject& javaResult, const DataParser<T>& parser) {
        if (std::optional<LumoraError> error = ReadError(javaResult)) return LumoraResult<T>(std::move(*error));
        return LumoraResult<T>(parser(Engine::Java::Get<Engine::JavaObject>(javaResult, "data")));
    }

    static LumoraResult<> toUntypedLumoraResult(const Engine::JavaObject& javaResult);

    // Parsers shared by several operations. Both need the data object and
    // fail with Base::NullReferenceException without one.
    static std::string DataText(const Engine::JavaObject& data);  // its "toString"
    static const Engine::JavaObject& RequireData(const Engine::JavaObject& data);

private:
    static std::optional<LumoraError> ReadError(const Engine::JavaObject& javaResult);
};

}  // namespace Lumora::Games
