#include "platform/sdk/AndroidJavaConverter.h"

#include "base/Exceptions.h"

namespace Lumora::Games {

using Engine::JavaObject;
namespace Java = Engine::Java;

std::optional<LumoraError> AndroidJavaConverter::ReadError(const JavaObject& javaResult) {
    JavaObject error = Java::Get<JavaObject>(javaResult, "error");
    if (!error) return std::nullopt;
    return LumoraError(Java::Get<int32_t>(error, "code"), Java::Get<std::optional<std::string>>(error, "message"));
}

LumoraResult<> AndroidJavaConverter::toUntypedLumoraResult(const JavaObject& javaResult) {
    if (std::optional<LumoraError> error = ReadError(javaResult)) return LumoraResult<>(std::move(*error));
    return LumoraResult<>();
}

const JavaObject& AndroidJavaConverter::RequireData(const JavaObject& data) {
    if (!data) throw Base::NullReferenceException("The platform's answer carries no data object.");
    return data;
}

std::string AndroidJavaConverter::DataText(const JavaObject& data) {
    return Java::Call<std::string>(RequireData(data), "toString");
}

}  // namespace Lumora::Games
