#include "TScoreHttpServer.hpp"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <optional>

#include "TGuardedHttpServer.hpp"

namespace {

using TSteady = std::chrono::steady_clock;

// Handler and logger of one request run on the same worker thread, so these carry what the handler
// learnt to the log line.
thread_local TSteady::time_point RequestStart{};
thread_local std::string RequestNote;

std::string ClientAddress(const httplib::Request& request, bool trustProxy) {
    const std::size_t lines = request.get_header_value_count("X-Forwarded-For");
    if (trustProxy && lines > 0) {
        // Only the proxy's entry can be trusted: it appends to the last line (or adds a line of its
        // own); every line and entry before it is whatever the client sent.
        const std::string forwarded = request.get_header_value("X-Forwarded-For", lines - 1);
        std::string last =
            forwarded.substr(forwarded.rfind(',') == std::string::npos ? 0 : forwarded.rfind(',') + 1);
        last.erase(0, last.find_first_not_of(' '));
        last.erase(last.find_last_not_of(' ') + 1);
        if (!last.empty() && last.size() <= 64)
            return last;
    }
    return request.remote_addr;
}

// Request text as it may appear in a log: printable ASCII as it is, anything else as \xNN, and cut
// short, so a request cannot forge log lines or flood the log.
std::string LogSafe(const std::string& text) {
    std::string out;
    for (char c : text.substr(0, 200)) {
        const auto code = static_cast<unsigned char>(c);
        if (code >= 0x20 && code < 0x7F && c != '"' && c != '\\') {
            out.push_back(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", code);
            out += escaped;
        }
    }
    if (text.size() > 200)
        out += "...";
    return out;
}

std::string UtcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

void Send(httplib::Response& response, const TServiceReply& reply) {
    response.status = reply.Status;
    response.set_header("X-Content-Type-Options", "nosniff");
    response.set_header("Referrer-Policy", "no-referrer");
    if (reply.ContentType.rfind("text/html", 0) == 0) {
        response.set_header("Content-Security-Policy",
                            "default-src 'none'; style-src 'self'; base-uri 'none'; form-action 'none'; "
                            "frame-ancestors 'none'");
        response.set_header("Cache-Control", "no-cache");
    } else if (reply.ContentType.rfind("text/css", 0) == 0) {
        response.set_header("Cache-Control", "max-age=3600");
    } else {
        response.set_header("Cache-Control", "no-store");
    }
    if (!reply.AttachmentName.empty())
        response.set_header("Content-Disposition", "attachment; filename=\"" + reply.AttachmentName + "\"");
    response.set_content(reply.Body, reply.ContentType.c_str());
    RequestNote = reply.Note;
}

// Bodies other than a replay's: nothing the server reads has one, so this only bounds what is skipped.
constexpr std::size_t MaxOtherBody = 1024;

// The body size the request announces; nullopt when it announces none or an unreadable one.
std::optional<std::size_t> AnnouncedLength(const httplib::Request& request) {
    if (!request.has_header("Content-Length") || request.get_header_value_count("Content-Length") != 1)
        return std::nullopt;
    const std::string text = request.get_header_value("Content-Length");
    if (text.empty() || text.size() > 12 || text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return static_cast<std::size_t>(std::stoull(text));
}

// Refuses the request before its body is read; the connection closes, as the unread body would
// otherwise be taken for the next request.
httplib::Server::HandlerResponse RefuseBody(httplib::Response& response, int status, const char* note) {
    response.status = status;
    response.set_header("Connection", "close");
    TGuardedHttpServer::CloseAfterCurrentRequest();
    RequestNote = note;
    return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

TScoreHttpServer::TScoreHttpServer(TScoreService& service, THttpOptions options, std::ostream* log)
    : m_service(service), m_options(std::move(options)), m_log(log) {
    TConnectionRules rules;
    rules.PerPeerGroup = m_options.ConnectionsPerAddress;
    rules.IdleTimeout = m_options.IdleTimeout;
    rules.RequestTimeout = m_options.RequestTimeout;
    m_server = std::make_unique<TGuardedHttpServer>(rules);
    httplib::Server& server = *m_server;
    const int threads = m_options.Threads > 0 ? m_options.Threads : 1;
    server.new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    const std::size_t maxReplay = m_service.Options().MaxReplayBytes;
    server.set_payload_max_length(std::max(maxReplay, MaxOtherBody));
    // SO_REUSEADDR only: restarts need not wait for old connections, but a second server on the same
    // port fails instead of silently sharing it (the library's default would set SO_REUSEPORT). The
    // socket is remembered so that Bind can lengthen the library's short accept queue.
    server.set_socket_options([this](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        m_listenSocket = socket;
    });

    server.set_pre_routing_handler(
        [this, maxReplay](const httplib::Request& request, httplib::Response& response) {
            RequestStart = TSteady::now();
            RequestNote.clear();
            if (request.target.size() > m_options.MaxTargetLength) {
                response.status = 414;
                RequestNote = "too-long";
                return httplib::Server::HandlerResponse::Handled;
            }
            const bool replay = request.method == "POST" && request.path == "/replay";
            const bool chunked = request.has_header("Transfer-Encoding");
            const std::optional<std::size_t> length = AnnouncedLength(request);
            if (replay && (chunked || !length))
                return RefuseBody(response, 411, "no-length");
            if (length && *length > (replay ? maxReplay : MaxOtherBody))
                return RefuseBody(response, 413, "body-too-large");
            // An accepted replay may exceed the connection's usual request size and time.
            if (replay)
                TGuardedHttpServer::ExtendCurrentRequest(*length, m_options.UploadTimeout);
            return httplib::Server::HandlerResponse::Unhandled;
        });
    server.Get("/cgi/version.pl", [this](const httplib::Request& request, httplib::Response& response) {
        Send(response, m_service.Handle(ClientAddress(request, m_options.TrustProxy), request.params));
    });
    server.Post("/replay", [this](const httplib::Request& request, httplib::Response& response) {
        Send(response, m_service.UploadReplay(ClientAddress(request, m_options.TrustProxy), request.params,
                                              request.body));
    });
    server.Get("/replay", [this](const httplib::Request& request, httplib::Response& response) {
        Send(response, m_service.DownloadReplay(request.params));
    });
    server.Get("/zarnix.css", [](const httplib::Request&, httplib::Response& response) {
        Send(response, TScoreService::Stylesheet());
    });
    server.Get("/", [](const httplib::Request&, httplib::Response& response) {
        Send(response, TScoreService::HomePage());
    });

    server.set_logger([this](const httplib::Request& request, const httplib::Response& response) {
        double ms = 0;
        if (RequestStart != TSteady::time_point{})
            ms = std::chrono::duration<double, std::milli>(TSteady::now() - RequestStart).count();
        char timing[32];
        std::snprintf(timing, sizeof timing, "%.1fms", ms);
        Log(UtcNow() + " " + LogSafe(ClientAddress(request, m_options.TrustProxy)) + " \"" +
            LogSafe(request.method) + " " + LogSafe(request.target) + "\" " +
            std::to_string(response.status) + " " + std::to_string(response.body.size()) + " " + timing +
            (RequestNote.empty() ? "" : " " + LogSafe(RequestNote)));
        RequestStart = {};
        RequestNote.clear();
    });
}

TScoreHttpServer::~TScoreHttpServer() {
    Stop();
}

bool TScoreHttpServer::Bind() {
    if (m_options.Port == 0) {
        m_port = m_server->bind_to_any_port(m_options.Address);
    } else if (m_server->bind_to_port(m_options.Address, m_options.Port)) {
        m_port = m_options.Port;
    }
    if (m_port <= 0)
        return false;
    // The library listens with a queue of 5: a burst of clients would see dropped connection attempts
    // and one-second retries. Listening again on the bound socket only changes the queue's length.
    if (m_listenSocket >= 0)
        listen(m_listenSocket, SOMAXCONN);
    return true;
}

void TScoreHttpServer::Run() {
    m_server->listen_after_bind();
}

void TScoreHttpServer::Stop() {
    m_server->stop();
}

std::string TScoreHttpServer::ServeWithoutSocket(std::string_view incoming, const std::string& peerAddress) {
    return m_server->ServeBytes(incoming, peerAddress);
}

void TScoreHttpServer::Log(const std::string& line) {
    if (!m_log)
        return;
    std::lock_guard lock(m_logMutex);
    *m_log << line << '\n';
    m_log->flush();
}
