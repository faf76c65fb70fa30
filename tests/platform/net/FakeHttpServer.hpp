#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A deliberately primitive HTTP server on a loopback port of its own, for testing clients against
// servers that misbehave: it reads one request head per connection, records its request line and
// answers with whatever raw bytes the test's handler returns, or holds the connection open without a
// word. One connection at a time; everything stops when the object is destroyed.
class TFakeHttpServer {
public:
    struct TAnswer {
        // Sent as they are, then the connection closes.
        std::string Raw;
        // Keep the connection open and silent until the server is destroyed.
        bool Hang = false;
    };
    using THandler = std::function<TAnswer(const std::string& requestLine)>;

    // A well-formed reply with the given status and body.
    static TAnswer Reply(const std::string& body, int status = 200) {
        return {"HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: text/html\r\nContent-Length: " +
                    std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body,
                false};
    }

    explicit TFakeHttpServer(THandler handler) : m_handler(std::move(handler)) {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(m_listener, 16) != 0)
            return;
        socklen_t length = sizeof address;
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { Serve(); });
    }

    ~TFakeHttpServer() {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        close(m_listener);
    }

    int Port() const { return m_port; }
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port); }

    std::vector<std::string> RequestLines() const {
        std::lock_guard lock(m_mutex);
        return m_requestLines;
    }

private:
    // Waits until fd is readable or the server stops; false when stopping.
    bool WaitReadable(int fd) const {
        while (!m_stop) {
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, 20) > 0)
                return true;
        }
        return false;
    }

    void Serve() {
        while (WaitReadable(m_listener)) {
            const int connection = accept(m_listener, nullptr, nullptr);
            if (connection < 0)
                continue;
            std::string head;
            char buffer[4096];
            while (head.find("\r\n\r\n") == std::string::npos && WaitReadable(connection)) {
                const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
                if (n <= 0)
                    break;
                head.append(buffer, static_cast<size_t>(n));
            }
            const std::string requestLine = head.substr(0, head.find("\r\n"));
            {
                std::lock_guard lock(m_mutex);
                m_requestLines.push_back(requestLine);
            }
            const TAnswer answer = m_handler(requestLine);
            if (answer.Hang) {
                while (WaitReadable(connection)) {
                    if (recv(connection, buffer, sizeof buffer, 0) <= 0)
                        break;
                }
            } else {
                size_t sent = 0;
                while (sent < answer.Raw.size()) {
                    const ssize_t n =
                        send(connection, answer.Raw.data() + sent, answer.Raw.size() - sent, MSG_NOSIGNAL);
                    if (n <= 0)
                        break;
                    sent += static_cast<size_t>(n);
                }
            }
            close(connection);
        }
    }

    THandler m_handler;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requestLines;
};
