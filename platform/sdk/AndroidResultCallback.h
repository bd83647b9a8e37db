#pragma once
// The per-call result callback of asynchronous operations: a proxy of the
// platform's result-callback interface (one method, "onResult") holding the
// completion source of the operation's pending result. The platform calls
// it on a thread of its choosing; it converts the result object with the
// operation's data parser and completes the pending result there, once.
//
// A pending result never stays pending because its answer could not be
// read: a missing data object or a failed conversion completes it with
// Common.Internal and the failure's text.
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "base/Task.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/JavaProxy.h"
#include "platform/sdk/AndroidJavaConverter.h"
#include "platform/sdk/ErrorCodes.h"

namespace Lumora::Games {

constexpr const char* kResultCallbackInterface = "com.lumora.games.sdk.LmgResultCallback";

template <class T>
class AndroidResultCallback : public Engine::JavaProxy {
public:
    using Result = LumoraResult<T>;

    AndroidResultCallback(Base::TaskCompletionSource<Result> tcs, AndroidJavaConverter::DataParser<T> parser)
        : Engine::JavaProxy(kResultCallbackInterface), tcs(std::move(tcs)), m_parser(std::move(parser)) {}

    Engine::JavaValue Invoke(const std::string& method, const Engine::JavaArgs& arguments) override {
        if (method != "onResult") return {};
        try {
            if (arguments.size() != 1) throw Engine::JavaException(kResultCallbackInterface, method, "expects one argument");
            tcs.TrySetResult(AndroidJavaConverter::toLumoraResult(arguments[0].AsObject(), m_parser));
        } catch (const std::exception& e) {
            tcs.TrySetResult(Result(ErrorCodes::Common::Internal, std::string(e.what())));
        }
        return {};
    }

    // Calls `method` on the SDK object with the arguments and a new callback
    // last; the pending result at once.
    template <class Callback, class... A>
    static Base::Task<Result> Call(const Engine::JavaObject& sdk, std::string_view method, A&&... arguments) {
        Base::TaskCompletionSource<Result> source;
        auto callback = std::make_shared<Callback>(source);
        Engine::Java::Call(sdk, method, std::forward<A>(arguments)..., std::static_pointer_cast<Engine::JavaProxy>(callback));
        return source.Task();
    }

private:
    Base::TaskCompletionSource<Result> tcs;
    AndroidJavaConverter::DataParser<T> m_parser;
};

}  // namespace Lumora::Games
