// zarnix-scores: the world high-score server the game reports to. See the README's section on the
// score server for running it in public.
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "OpenScoreStore.hpp"
#include "TReplayVerifier.hpp"
#include "TScoreHttpServer.hpp"
#include "TScoreService.hpp"
#include "game/shell/Online/OnlineBuildSettings.hpp"

namespace {

// Options gathered from the command line; main hands Http to the server, Service to the score
// service and Verifier to the replay verifier, while DataDir only serves to derive Database when
// --database is not given.
struct TCommandLine {
    THttpOptions Http;
    TServiceOptions Service;
    std::string DataDir = ".";
    std::string Database;
    // Unset: 8 connections per client address, none behind a proxy (there every connection is the
    // proxy's, and a cap would only throttle it).
    std::optional<int> ConnectionsPerAddress;
    // Empty: replays are stored, not verified.
    TVerifierOptions Verifier;
};

// Shown when parsing fails or on --help. The default port and key are filled in from the build
// settings, so the text matches what ParseCommandLine starts with.
void PrintUsage() {
    std::printf(
        "usage: zarnix-scores [options]\n"
        "  --listen ADDRESS            address to listen on (default 127.0.0.1)\n"
        "  --port N                    port (default %d)\n"
        "  --data-dir DIR              keep the scores in DIR/scores.db (SQLite; default .)\n"
        "  --database CONNECTION       a SQLite file, or a PostgreSQL connection string\n"
        "                              (postgresql://user@host/db or \"host=... dbname=...\")\n"
        "  --key C                     the key the game's reports carry (default %c)\n"
        "  --reports-per-minute N      per client address; 0 = no limit (default 10)\n"
        "  --versions-per-minute N     per client address; 0 = no limit (default 30)\n"
        "  --token-lifetime SECONDS    how long a token stays usable (default 600)\n"
        "  --threads N                 requests served at once (default 32)\n"
        "  --connections-per-address N open connections per peer address (an IPv6 peer: per /64); more\n"
        "                              are closed at once; 0 = no cap (default 8, or 0 with --trust-proxy)\n"
        "  --trust-proxy               take client addresses from X-Forwarded-For (behind a proxy only)\n"
        "  --verifier PATH             verify uploaded replays with this program (the game's headless\n"
        "                              driver); without it replays are stored, not verified\n"
        "  --verifier-game-dir DIR     the game's data folder (Data/, Sounds/) the verifier plays in\n"
        "  --verifier-seconds N        wall-clock seconds per replay before the verifier is killed; CPU\n"
        "                              time is capped at the same (default 60)\n"
        "  --verifier-memory-mb N      the verifier's address-space limit in MiB (default 1024)\n"
        "  --replay-queue N            replays waiting or being verified; more get 503 (default 16)\n"
        "  --replays-per-minute N      replay uploads per client address; 0 = no limit (default 5)\n",
        OnlineBuild::ScoreServerPort, OnlineBuild::ScoreKey);
}

// Accepts only a whole decimal string within [low, high]: "80x" fails because end stops at 'x', an
// empty string fails on !*text, and an overflowing value saturates at the strtoll limit and fails
// the range check. On failure out is left unchanged.
bool ParseNumber(const char* text, int64_t low, int64_t high, int64_t& out) {
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (!*text || *end || value < low || value > high)
        return false;
    out = value;
    return true;
}

// false (with a message) on a bad command line.
bool ParseCommandLine(int argc, char** argv, TCommandLine& line) {
    // Defaults are set before the loop so that any option given later overrides them.
    line.Http.Port = OnlineBuild::ScoreServerPort;
    line.Service.Key = OnlineBuild::ScoreKey;
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        // This is the only option that takes no value, so it is checked before the value check
        // below.
        if (option == "--trust-proxy") {
            line.Http.TrustProxy = true;
            continue;
        }
        if (option == "--help" || option == "-h")
            return false;
        // Every other option, including unknown ones, consumes the next argument. An option that
        // comes last has none.
        if (i + 1 >= argc) {
            std::fprintf(stderr, "zarnix-scores: %s needs a value\n", option.c_str());
            return false;
        }
        const char* value = argv[++i];
        int64_t number = 0;
        bool ok = true;
        if (option == "--listen") {
            line.Http.Address = value;
        } else if (option == "--port") {
            // The field is written even when ok is false, but a false ok ends parsing below, so
            // main never uses it.
            ok = ParseNumber(value, 1, 65535, number);
            line.Http.Port = static_cast<int>(number);
        } else if (option == "--data-dir") {
            line.DataDir = value;
        } else if (option == "--database") {
            line.Database = value;
        } else if (option == "--key") {
            // The key must be exactly one character.
            ok = std::strlen(value) == 1;
            line.Service.Key = value[0];
        } else if (option == "--reports-per-minute") {
            ok = ParseNumber(value, 0, 1'000'000, number);
            line.Service.ReportsPerMinute = static_cast<int>(number);
        } else if (option == "--versions-per-minute") {
            ok = ParseNumber(value, 0, 1'000'000, number);
            line.Service.VersionsPerMinute = static_cast<int>(number);
        } else if (option == "--token-lifetime") {
            // Between one second and one day (86400 seconds).
            ok = ParseNumber(value, 1, 86400, number);
            line.Service.TokenLifetime = number;
        } else if (option == "--threads") {
            ok = ParseNumber(value, 1, 1024, number);
            line.Http.Threads = static_cast<int>(number);
        } else if (option == "--verifier") {
            line.Verifier.Program = value;
            // The program must exist and be executable by this process when the command line is
            // parsed, not only when a replay arrives.
            ok = access(value, X_OK) == 0;
        } else if (option == "--verifier-game-dir") {
            line.Verifier.GameDir = value;
            ok = std::filesystem::is_directory(line.Verifier.GameDir);
        } else if (option == "--verifier-seconds") {
            // One number sets both limits: --verifier-seconds 60 gives 60 seconds of wall time and
            // 60 CPU seconds.
            ok = ParseNumber(value, 1, 3600, number);
            line.Verifier.Limits.WallTime = std::chrono::seconds(number);
            line.Verifier.Limits.CpuSeconds = static_cast<uint64_t>(number);
        } else if (option == "--verifier-memory-mb") {
            ok = ParseNumber(value, 64, 1'048'576, number);
            // Converts MiB to bytes with a shift of 20: 1024 becomes 1024 << 20 = 1073741824
            // bytes. The range 64..1048576 keeps the result at most 2^40.
            line.Verifier.Limits.AddressSpaceBytes = static_cast<uint64_t>(number) << 20;
        } else if (option == "--replay-queue") {
            ok = ParseNumber(value, 1, 10'000, number);
            line.Verifier.Capacity = static_cast<int>(number);
        } else if (option == "--replays-per-minute") {
            ok = ParseNumber(value, 0, 1'000'000, number);
            line.Service.ReplaysPerMinute = static_cast<int>(number);
        } else if (option == "--connections-per-address") {
            ok = ParseNumber(value, 0, 1'000'000, number);
            // Held as an optional so that an explicit 0 (no cap) can be told apart from the option
            // being left out.
            line.ConnectionsPerAddress = static_cast<int>(number);
        } else {
            std::fprintf(stderr, "zarnix-scores: unknown option %s\n", option.c_str());
            return false;
        }
        if (!ok) {
            std::fprintf(stderr, "zarnix-scores: bad value for %s\n", option.c_str());
            return false;
        }
    }
    // The default is derived after the loop, so the order of --data-dir and --database does not
    // matter and an explicit --database always wins.
    if (line.Database.empty())
        line.Database = line.DataDir + "/scores.db";
    // With no explicit value the cap is 8, or 0 under --trust-proxy. An explicit value is used
    // whatever the proxy setting.
    line.Http.ConnectionsPerAddress = line.ConnectionsPerAddress.value_or(line.Http.TrustProxy ? 0 : 8);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    TCommandLine line;
    // A bad command line and --help both print the usage and exit with 2.
    if (!ParseCommandLine(argc, argv, line)) {
        PrintUsage();
        return 2;
    }

    // SIGINT and SIGTERM are taken by one thread that stops the server, so the store closes cleanly.
    // They are blocked before any other thread starts, so every thread inherits the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // With SIGPIPE ignored, writing to a connection the client has closed fails with an error
    // instead of ending the process.
    signal(SIGPIPE, SIG_IGN);

    try {
        // The store is declared first, so it is destroyed last and outlives the service and the
        // verifier, which are both built on *store.
        std::unique_ptr<IScoreStore> store = OpenScoreStore(line.Database);
        TScoreService service(*store, line.Service);
        std::unique_ptr<TReplayVerifier> verifier;
        if (!line.Verifier.Program.empty()) {
            verifier = std::make_unique<TReplayVerifier>(*store, line.Verifier, &std::cout);
            service.VerifyReplaysWith(verifier.get());
            // Replays stored but not verified when the server last stopped.
            verifier->ResumeStored();
        }
        TScoreHttpServer server(service, line.Http, &std::cout);
        // Binding comes before Run so that a port already in use ends with exit code 1 before any
        // request is served.
        if (!server.Bind()) {
            std::fprintf(stderr, "zarnix-scores: cannot listen on %s port %d\n", line.Http.Address.c_str(),
                         line.Http.Port);
            return 1;
        }
        std::fprintf(stderr, "zarnix-scores: %s store, listening on http://%s:%d/; replays %s\n",
                     IsPostgresConnection(line.Database) ? "PostgreSQL" : "SQLite", line.Http.Address.c_str(),
                     server.Port(), verifier ? "verified" : "stored, not verified");
        // sigwait can receive the signals because every thread has them blocked. It returns on the
        // first SIGINT or SIGTERM, and Stop then makes Run return.
        std::thread stopper([&] {
            int signalNumber = 0;
            sigwait(&stopSignals, &signalNumber);
            server.Stop();
        });
        server.Run();
        // Run can also end by itself (the listening socket failed): wake the stopper so it can join.
        pthread_kill(stopper.native_handle(), SIGTERM);
        // The thread must be joined before it leaves scope, since destroying a joinable
        // std::thread calls std::terminate.
        stopper.join();
        std::fprintf(stderr, "zarnix-scores: stopped\n");
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zarnix-scores: %s\n", error.what());
        return 1;
    }
}
