/*
 * Connects a transport to the frame loop: each constructor makes the system current and registers
 * it with the application, and PollEvents advances the transport.
 */
#include "engine/net/WebRequestSystem.h"

#include "engine/net/CurlWebTransport.h"
#include "engine/runtime/Application.h"

namespace Engine {

namespace {
WebRequestSystem* s_current = nullptr;
}  // namespace

WebRequestSystem::WebRequestSystem(Application& app)
    : m_app(app), m_ownedTransport(std::make_unique<CurlWebTransport>()), m_transport(m_ownedTransport.get()) {
    s_current = this;
    app.AddFrameSystem(this, FrameOrder);
}

WebRequestSystem::WebRequestSystem(Application& app, IWebTransport& transport) : m_app(app), m_transport(&transport) {
    s_current = this;
    app.AddFrameSystem(this, FrameOrder);
}

WebRequestSystem::~WebRequestSystem() {
    m_app.RemoveFrameSystem(this);
    // A system made later has already taken the slot, and destroying the older one must not clear
    // it.
    if (s_current == this) s_current = nullptr;
}

WebRequestSystem* WebRequestSystem::Current() { return s_current; }

void WebRequestSystem::PollEvents() { m_transport->Poll(); }

}  // namespace Engine
