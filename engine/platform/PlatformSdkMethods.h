#pragma once
// Inside the platform SDK stand-in: how its Java methods are bound and
// answered. Only PlatformSdkStandIn*.cpp include this.
#include <memory>

#include "engine/platform/PlatformSdkStandIn.h"

namespace Engine {

struct PlatformSdkMethods {
    using Member = JavaValue (*)(PlatformSdkStandIn&, JavaStandInCall&);

    // Binds a Java method to a function of the stand-in; calls after the
    // stand-in has gone fail with a JavaException.
    // The answer of a call the platform refuses.
    static PlatformSdkStandIn::Outcome Failed(int32_t code, const char* message) {
        return {PlatformSdkStandIn::Error{code, message}, {}};
    }

    static void Bind(JavaStandInClass& cls, const std::weak_ptr<PlatformSdkStandIn>& sdk, const char* name,
                     int argumentCount, Member member);

    // The SDK object, account access and profiles.
    static void BindCore(JavaStandInClass& cls, const std::weak_ptr<PlatformSdkStandIn>& sdk);
    // Leaderboards, stats, achievements, blob store, messaging, deep links,
    // telemetry and crash reporting.
    static void BindFamilies(JavaStandInClass& cls, const std::weak_ptr<PlatformSdkStandIn>& sdk);
};

template <class Compute>
JavaValue PlatformSdkStandIn::Answer(JavaStandInCall& call, size_t callbackIndex, Compute compute) {
    std::shared_ptr<JavaProxy> callback = call.Proxy(callbackIndex, ResultCallbackInterface);
    std::lock_guard lock(m_mutex);
    std::optional<Outcome> outcome = Scripted(call.Member());
    if (!outcome) outcome = compute();
    bool late = m_scripts.count(call.Member()) && m_scripts[call.Member()].late;
    Send(call.Member(), std::move(callback), PlatformSdkRecords::Result(outcome->error, outcome->data), late);
    return JavaValue();
}

template <class Compute> JavaValue PlatformSdkStandIn::AnswerNow(JavaStandInCall& call, Compute compute) {
    std::lock_guard lock(m_mutex);
    std::optional<Outcome> outcome = Scripted(call.Member());
    if (!outcome) outcome = compute();
    return JavaValue(PlatformSdkRecords::Result(outcome->error, outcome->data));
}

}  // namespace Engine
