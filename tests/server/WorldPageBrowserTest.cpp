/*
 * Starts the score server over a SQLite store in a per-process temporary folder and submits nine
 * scores through the game's own submission path. It marks one score verified and then loads the
 * world page in headless Chromium. RunChromium forks Chromium into its own process group, sends
 * its standard output to a file in the work folder and polls for its exit. The test can therefore
 * read the serialized DOM and check rank order, escaping and verification marks in it. Two more
 * runs write screenshots into the review folder. The server is stopped and its thread joined
 * before the inner scope closes, so the store and server are gone before the work folder is
 * removed.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "TScoreHttpServer.hpp"
#include "TSqliteScoreStore.hpp"
#include "game/shell/Online/ScoreSubmission.hpp"
#include "platform/headless/THeadlessApplication.hpp"
#include "platform/headless/TSteppedClock.hpp"
#include "platform/net/TCurlHttpClient.hpp"

namespace fs = std::filesystem;

// The world page in a real browser (headless Chromium): the DOM it builds lists the scores in rank
// order, and screenshots at desktop and phone sizes land in the build's review folder for a person to
// look at. Skips when Chromium is not installed.

namespace {

const char* const Chromium = "/usr/bin/chromium";

// Runs Chromium headless on url with extra arguments; its standard output, or nullopt after a minute.
std::optional<std::string> RunChromium(const std::string& url, std::vector<std::string> extra,
                                       const fs::path& work) {
    // The profile lives in the work folder, so each run starts from an empty profile that is
    // deleted with that folder.
    std::vector<std::string> args{Chromium,
                                  "--headless",
                                  "--no-sandbox",
                                  "--disable-gpu",
                                  "--disable-quic",
                                  "--no-first-run",
                                  "--disable-background-networking",
                                  "--disable-component-update",
                                  "--disable-sync",
                                  "--hide-scrollbars",
                                  "--user-data-dir=" + (work / "profile").string()};
    args.insert(args.end(), extra.begin(), extra.end());
    args.push_back(url);
    // execv takes mutable, null-terminated char pointers; these point into args, which must stay
    // unchanged until the exec.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    const std::string out = (work / "stdout.txt").string();
    const pid_t pid = fork();
    if (pid == 0) {
        // Gives the child its own process group, so kill(-pid) at the timeout reaches any
        // processes Chromium starts, not only the main one.
        setpgid(0, 0);
        const int file = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int null = open("/dev/null", O_WRONLY);
        // Standard output goes to the file the parent reads after the exit; standard error is
        // discarded.
        dup2(file, 1);
        dup2(null, 2);
        execv(Chromium, argv.data());
        // Reached only if execv fails; _exit avoids running the forked copy of the test's exit
        // handlers and stream flushes.
        _exit(127);
    }
    int status = 0;
    // 600 polls of 100 ms make the one-minute limit; the output file is read only after the child
    // has been reaped.
    for (int i = 0; i < 600; ++i) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::ifstream in(out);
            std::stringstream text;
            text << in.rdbuf();
            return text.str();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // The negative pid signals the whole group, and the blocking waitpid then reaps the child.
    kill(-pid, SIGKILL);
    waitpid(pid, &status, 0);
    return std::nullopt;
}

}  // namespace

TEST(WorldPageInBrowser, ShowsTheTopEntriesInOrder) {
    if (access(Chromium, X_OK) != 0)
        GTEST_SKIP() << "Chromium is not installed (" << Chromium << ")";

    // A per-process folder name keeps parallel runs from sharing a store or profile.
    const fs::path work = fs::temp_directory_path() / ("zarnix-browser-" + std::to_string(getpid()));
    fs::create_directories(work);
    {
        TSqliteScoreStore store((work / "scores.db").string());
        TServiceOptions options;
        options.Key = 'K';
        options.ReportsPerMinute = 0;
        options.VersionsPerMinute = 0;
        TScoreService service(store, options);
        TScoreHttpServer server(service, THttpOptions{}, nullptr);
        ASSERT_TRUE(server.Bind());
        // Bind has already succeeded, so Port() is known when the URL is built below.
        std::thread thread([&] { server.Run(); });

        TOnlineSettings settings;
        settings.ScoreServer = "http://127.0.0.1:" + std::to_string(server.Port());
        // Uses the same key as the service options.
        settings.Key = 'K';
        TCurlHttpClient http;
        TSteppedClock clock;
        THeadlessApplication app(clock);
        // Kestrel and Orbit tie at 131700 and one name holds markup; the order check below relies
        // on Kestrel being submitted before Orbit.
        const TScoreEntry entries[] = {
            {"Nova", 48250, "gg"},
            {"Kestrel", 131700, "stage 14!"},
            {"<b>bold</b>", 99999, "<i>"},
            {"J\xF6rg", 76420, "gr\xFC\xDF"},
            {"Ace", 205300, "no hits"},
            {"Vega", 12000, ""},
            {"Orbit", 131700, "tie"},
            {"Pixel", 5400, "first try"},
            {"Zed", 250, ""},
        };
        for (const TScoreEntry& entry : entries)
            SubmitScoreTo(&http, &app, settings, entry);
        ASSERT_EQ(store.ScoreCount(), 9);
        // One score verified; this server verifies nothing itself, so its page shows every score.
        for (const TStoredScore& row : store.TopScores(0, 9)) {
            if (row.Name == "Kestrel")
                store.SetVerification(row.Id, TVerification::Verified);
        }

        const std::string url = settings.WorldScoresUrl();
        const std::optional<std::string> dom = RunChromium(url, {"--dump-dom"}, work);
        ASSERT_TRUE(dom) << "Chromium did not finish";
        // Rank order: highest first, the earlier of two equal scores first; markup in names is text.
        const char* const order[] = {">Ace<",         ">Kestrel<", ">Orbit<", ">&lt;b&gt;bold&lt;/b&gt;<",
                                     ">J\xC3\xB6rg<", ">Nova<",    ">Vega<",  ">Pixel<",
                                     ">Zed<"};
        // Each name is searched from where the previous one was found, so a missing name or one
        // ahead of its predecessor fails: Ace 205300, then Kestrel and Orbit at 131700 in
        // submission order, then 99999, 76420, 48250, 12000, 5400 and 250.
        std::size_t last = 0;
        for (const char* name : order) {
            const std::size_t at = dom->find(name, last);
            ASSERT_NE(at, std::string::npos) << name << " missing or out of order";
            last = at;
        }
        // The raw tag never appears, so the name was not parsed into an element.
        EXPECT_EQ(dom->find("<b>bold"), std::string::npos);
        // Each row carries its mark, and the verified one the link to its replay.
        const std::size_t kestrel = dom->find(">Kestrel<");
        ASSERT_NE(kestrel, std::string::npos);
        // The first mark span after Kestrel's name must be the verified one, which ties that mark
        // to Kestrel's row and not to a later row.
        EXPECT_EQ(dom->find("<span class=\"mark verified\">verified</span>", kestrel),
                  dom->find("<span class=\"mark", kestrel));
        EXPECT_NE(dom->find("<span class=\"mark unverified\">unverified</span>"), std::string::npos);
        EXPECT_NE(dom->find("/replay?score="), std::string::npos);

        const fs::path review = fs::path(ZARNIX_REVIEW_DIR);
        fs::create_directories(review);
        for (const auto& [file, size] :
             {std::pair{"world-page.png", "1024,900"}, std::pair{"world-page-phone.png", "390,844"}}) {
            const fs::path shot = review / file;
            // Removing an old shot first keeps a screenshot from an earlier run from passing the
            // size check.
            fs::remove(shot);
            ASSERT_TRUE(RunChromium(
                url, {"--window-size=" + std::string(size), "--screenshot=" + shot.string()}, work));
            // More than 1000 bytes rules out an empty or cut-off file.
            EXPECT_TRUE(fs::exists(shot) && fs::file_size(shot) > 1000) << shot;
        }
        server.Stop();
        thread.join();
    }
    fs::remove_all(work);
}
