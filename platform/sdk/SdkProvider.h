#pragma once
// The back end of the run and the SDK pump. GetSdk creates the back end on
// first use (Android's over the Java bridge when the running platform is
// Android, the dummy otherwise); it may be called before any provider
// exists.
//
// The provider component lives on the authored object "SdkProvider" of the
// first scene and is kept across scene loads. Its creation records the main
// thread and makes sure the back end exists; a copy created by a reloaded
// first scene records the thread again and removes itself. Every frame it
// drains the response queue, then runs the back end's OnUpdate subscribers
// (the access family's event drain among them).
#include <memory>
#include <thread>

#include "engine/runtime/Component.h"
#include "platform/sdk/IPlatformSdk.h"

namespace Lumora::Games {

class SdkProvider final : public Engine::Cloneable<SdkProvider> {
public:
    static IPlatformSdk& GetSdk();
    // The thread that created a provider; a default id before.
    static std::thread::id GetMainThread();
    static void InitializeSdkImpl();

    void Awake() override;
    void Update() override;

    static void RegisterContent();

    // Tests only: forgets the back end (destroying it), the facade over it,
    // the main thread and the kept provider, as a new process would start.
    static void ResetForTests();
};

}  // namespace Lumora::Games
