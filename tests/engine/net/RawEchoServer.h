/*
 * The constructor listens on a port picked by the system and starts the thread. The thread takes
 * one connection at a time, reads one whole request, sends it back as the body of a 200 answer and
 * closes the connection. The destructor shuts the listening socket down, which makes accept fail
 * and ends the loop, and then joins the thread.
 */
#pragma once
// A one-thread HTTP server on 127.0.0.1 that answers every request with
// the exact bytes it received, so tests can see the request line, the
// header order and the body as they went over the wire (including verbs a
// regular server library refuses).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>

class RawEchoServer {
public:
    RawEchoServer() {
        m_listen = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof(address));
        ::listen(m_listen, 8);
        socklen_t length = sizeof(address);
        ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length);
        // Port 0 asked the kernel for a free port, so the real number has to be read back before
        // Url can use it.
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Run(); });
    }
    ~RawEchoServer() {
        ::shutdown(m_listen, SHUT_RDWR);
        ::close(m_listen);
        m_thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

private:
    void Run() {
        for (;;) {
            const int connection = ::accept(m_listen, nullptr, nullptr);
            if (connection < 0) return;
            Serve(connection);
            ::close(connection);
        }
    }
    static void Serve(int connection) {
        std::string request;
        char buffer[4096];
        size_t headerEnd = std::string::npos;
        size_t expected = 0;
        for (;;) {
            // With headers ending at offset 60 and a Content-Length of 5, the request is complete
            // at 60 + 4 + 5 = 69 bytes; the 4 is the blank-line marker itself.
            if (headerEnd != std::string::npos && request.size() >= headerEnd + 4 + expected) break;
            const ssize_t n = ::recv(connection, buffer, sizeof(buffer), 0);
            if (n <= 0) return;
            request.append(buffer, static_cast<size_t>(n));
            // The search covers all bytes so far, so a marker split between two reads is still
            // found.
            if (headerEnd == std::string::npos && (headerEnd = request.find("\r\n\r\n")) != std::string::npos) {
                const size_t at = request.find("Content-Length: ");
                // 16 is the length of the searched text, and stoul stops at the carriage return
                // after the digits. Without the header, expected stays 0 and the request ends with
                // its headers.
                if (at != std::string::npos && at < headerEnd) expected = std::stoul(request.substr(at + 16));
            }
        }
        const std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nX-Echo: yes\r\nContent-Length: " +
                                   std::to_string(request.size()) + "\r\nConnection: close\r\n\r\n" + request;
        ::send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
    }

    int m_listen = -1;
    int m_port = 0;
    std::thread m_thread;
};
