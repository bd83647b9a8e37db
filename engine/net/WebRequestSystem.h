#pragma once
// Advances the process's web requests from the frame loop. In frame step 1
// it polls its transport once, so a request that ended since the last frame
// runs its completion handler before Update, routines and awaited tasks of
// that same frame, and no frame ever waits on the network.
//
// One exists at a time (Current()); the game makes it at start-up, right
// after the application, with the libcurl transport. Whatever sends requests
// without being handed a transport uses Current()->transport().
//
//   Engine::Application app(options);
//   Engine::WebRequestSystem web(app);
#include <memory>

#include "engine/net/IWebTransport.h"
#include "engine/runtime/FrameSystem.h"

namespace Engine {

class Application;

class WebRequestSystem final : public IFrameSystem {
public:
    // After the platform's event pump (-1000) and input (-900).
    static constexpr int FrameOrder = -800;

    // With a libcurl transport of its own.
    explicit WebRequestSystem(Application& app);
    // With a transport it does not own, which must outlive it.
    WebRequestSystem(Application& app, IWebTransport& transport);
    ~WebRequestSystem() override;
    WebRequestSystem(const WebRequestSystem&) = delete;
    WebRequestSystem& operator=(const WebRequestSystem&) = delete;

    // The system of the running application; null when none exists.
    static WebRequestSystem* Current();

    IWebTransport& transport() { return *m_transport; }

    void PollEvents() override;

private:
    Application& m_app;
    // Set only when the system made its transport; requests still under way
    // when it goes end as aborted without running their handlers.
    std::unique_ptr<IWebTransport> m_ownedTransport;
    IWebTransport* m_transport;
};

}  // namespace Engine
