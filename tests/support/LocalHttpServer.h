#pragma once
// An httplib server on 127.0.0.1 at a free port, served from its own
// thread for the life of the object. Handlers are added before Start().
#include <httplib.h>

#include <string>
#include <thread>

namespace Vitrel::Tests {

class LocalHttpServer {
public:
    LocalHttpServer() = default;
    ~LocalHttpServer() { Stop(); }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& Server() { return m_server; }

    // Binds a free port and starts serving; returns once the server accepts.
    void Start();
    void Stop();
    int Port() const { return m_port; }
    std::string Url(const std::string& path = "") const;

private:
    httplib::Server m_server;
    std::thread m_thread;
    int m_port = 0;
};

// A port on 127.0.0.1 that refuses connections while this object lives.
class RefusingPort {
public:
    RefusingPort();
    ~RefusingPort();
    int Port() const { return m_port; }

private:
    int m_socket = -1;
    int m_port = 0;
};

}  // namespace Vitrel::Tests
