// Load test of the score server: N clients, each asking for a version line and sending a report in a
// loop, for a fixed time, against the real server (SQLite store in a temporary directory) on a
// loopback port. Prints requests per second, latency percentiles, and checks that every report the
// server accepted is in the table.
//
//   bench_scores [--clients 50] [--seconds 30] [--database <connection>]
//
// Clients and server share the machine, so the figures are for both together. Rate limits are off
// (every client comes from 127.0.0.1).
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "OpenScoreStore.hpp"
#include "TScoreHttpServer.hpp"
#include "game/shell/Online/ScoreReport.hpp"
#include "platform/net/TCurlHttpClient.hpp"

namespace {

using TClock = std::chrono::steady_clock;

// Each client thread writes only its own entry, so the threads share no counters and need no lock.
// A full round adds two latency samples (version, then report). A round whose version request
// fails adds one.
struct TClientResult {
    std::vector<double> LatenciesMs;
    int64_t Accepted = 0;
    int64_t Refused = 0;
    int64_t Failed = 0;
};

// Nearest rank with no interpolation: index = floor(p/100 * size), clamped to the last element.
// With 200 samples, p99 gives index 198 and p100 would give 200, which clamps to 199. An empty
// vector yields 0. The caller must sort first.
double Percentile(std::vector<double>& sorted, double p) {
    if (sorted.empty())
        return 0;
    const std::size_t index =
        std::min(sorted.size() - 1, static_cast<std::size_t>(p / 100.0 * sorted.size()));
    return sorted[index];
}

}  // namespace

int main(int argc, char** argv) {
    int clients = 50;
    int seconds = 30;
    std::string database;
    // Options are read as flag/value pairs, so a final flag with no value is ignored. A
    // non-numeric value makes atoi return 0, which then clamps to one client or one second.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--clients"))
            clients = std::max(1, std::atoi(argv[i + 1]));
        else if (!std::strcmp(argv[i], "--seconds"))
            seconds = std::clamp(std::atoi(argv[i + 1]), 1, 600);
        else if (!std::strcmp(argv[i], "--database"))
            database = argv[i + 1];
    }
    // The process id keeps concurrent runs from sharing one SQLite file.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("zarnix-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    if (database.empty())
        database = (dir / "scores.db").string();

    // The inner scope destroys the server, service and store before remove_all deletes the
    // directory holding the database.
    int exitCode = 0;
    {
        std::unique_ptr<IScoreStore> store = OpenScoreStore(database);
        // Only rows added during this run are compared, so an existing database with rows still
        // checks correctly.
        const int64_t before = store->ScoreCount();
        TServiceOptions options;
        // This is the same key character the clients pass to EncodedScoreReport.
        options.Key = 'K';
        options.ReportsPerMinute = 0;
        options.VersionsPerMinute = 0;
        TScoreService service(*store, options);
        THttpOptions http;
        http.Threads = 64;
        TScoreHttpServer server(service, http, nullptr);
        if (!server.Bind()) {
            std::fprintf(stderr, "cannot bind\n");
            return 1;
        }
        // Run blocks until Stop. The lambda captures the server by reference, and the server lives
        // until after the join.
        std::thread serverThread([&] { server.Run(); });
        const std::string base = "http://127.0.0.1:" + std::to_string(server.Port());

        // The vector is sized before any thread starts and never resized, so each thread's
        // reference to its entry stays valid.
        std::vector<TClientResult> results(static_cast<std::size_t>(clients));
        const TClock::time_point start = TClock::now();
        // The deadline is checked only at the top of a round, so rounds begun just before it still
        // finish. The elapsed time, taken after the joins, includes that tail.
        const TClock::time_point end = start + std::chrono::seconds(seconds);
        std::vector<std::thread> threads;
        for (int c = 0; c < clients; ++c) {
            threads.emplace_back([&, c] {
                TCurlHttpClient client;
                TClientResult& result = results[static_cast<std::size_t>(c)];
                int round = 0;
                while (TClock::now() < end) {
                    const TClock::time_point t0 = TClock::now();
                    // The version reply comes first because VersionLineToken takes the report's
                    // token from its body, so each report carries a fresh token.
                    const THttpReply version = client.Get(base + "/cgi/version.pl?version&prg=Zarnix");
                    const TClock::time_point t1 = TClock::now();
                    result.LatenciesMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
                    if (!version.Ok) {
                        ++result.Failed;
                        // Skipping the increment of round makes the retry reuse the same name.
                        continue;
                    }
                    // A name looks like "c3r12". substr caps it at 12 characters, so very long
                    // runs truncate it.
                    const std::string name = "c" + std::to_string(c) + "r" + std::to_string(round);
                    const std::string inf =
                        EncodedScoreReport(name.substr(0, 12), (c * 7919 + round * 104729) % 1000000, 'K',
                                           VersionLineToken(version.Body), "load");
                    const THttpReply report = client.Get(base + "/cgi/version.pl?hs&prg=Zarnix&inf=" + inf);
                    const TClock::time_point t2 = TClock::now();
                    result.LatenciesMs.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
                    // A report is accepted only when the reply is Ok and the body is exactly "OK".
                    // Status 403 counts as refused; anything else counts as failed.
                    if (report.Ok && report.Body == "OK")
                        ++result.Accepted;
                    else if (report.Status == 403)
                        ++result.Refused;
                    else
                        ++result.Failed;
                    ++round;
                }
            });
        }
        for (std::thread& t : threads)
            t.join();
        const double elapsed = std::chrono::duration<double>(TClock::now() - start).count();
        // Stop makes Run return so the join can finish. The requests are already over because the
        // clients have joined.
        server.Stop();
        serverThread.join();

        std::vector<double> latencies;
        TClientResult total;
        for (TClientResult& r : results) {
            latencies.insert(latencies.end(), r.LatenciesMs.begin(), r.LatenciesMs.end());
            total.Accepted += r.Accepted;
            total.Refused += r.Refused;
            total.Failed += r.Failed;
        }
        std::sort(latencies.begin(), latencies.end());
        // Accepted reports that are missing from the table, or extra rows, show up here as a
        // mismatch.
        const int64_t stored = store->ScoreCount() - before;
        std::printf("score server load: %d clients x %d s, version + report per round, %s store\n", clients,
                    seconds, IsPostgresConnection(database) ? "PostgreSQL" : "SQLite");
        // Each latency sample is one request, version or report, so this count covers both kinds.
        std::printf("  requests        %zu in %.1f s = %.0f requests/s\n", latencies.size(), elapsed,
                    static_cast<double>(latencies.size()) / elapsed);
        std::printf("  latency ms      p50 %.2f  p90 %.2f  p99 %.2f  max %.2f\n", Percentile(latencies, 50),
                    Percentile(latencies, 90), Percentile(latencies, 99),
                    latencies.empty() ? 0.0 : latencies.back());
        std::printf("  reports         accepted %lld, refused %lld, failed %lld\n",
                    static_cast<long long>(total.Accepted), static_cast<long long>(total.Refused),
                    static_cast<long long>(total.Failed));
        std::printf("  stored in table %lld  (%s)\n", static_cast<long long>(stored),
                    stored == total.Accepted ? "count in = count stored" : "MISMATCH");
        // Refused reports alone do not fail the run.
        if (stored != total.Accepted || total.Failed > 0)
            exitCode = 1;
    }
    std::filesystem::remove_all(dir);
    return exitCode;
}
