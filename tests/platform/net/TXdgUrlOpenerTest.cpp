/*
 * Tests TXdgUrlOpener with a shell script standing in for the system's opener. The script writes
 * each argument it receives on a line of its own and then the argument count. It writes these to a
 * temporary file and renames that file last. Because the opener runs detached, the test waits for
 * the final file to appear and then reads a complete record.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/net/TXdgUrlOpener.hpp"

namespace fs = std::filesystem;

namespace {

// A stand-in opener that writes each of its arguments on a line of its own.
class OpenerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps the directories of test processes running at the same time apart.
        dir = fs::temp_directory_path() / ("zarnix-opener-" + std::to_string(getpid()));
        fs::create_directories(dir);
        script = (dir / "fake-open").string();
        std::ofstream(script)
            << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$0.args.tmp\"\n"
               "echo $# >> \"$0.args.tmp\"\nmv \"$0.args.tmp\" \"$0.args\"\n";
        // owner_all grants read, write and execute to the owner, so the script can run through its
        // #! line.
        fs::permissions(script, fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(dir); }

    // What the stand-in received, once it has finished (it runs detached).
    std::string ReceivedArguments() {
        const fs::path args = script + ".args";
        // Polls up to 500 times at 10 ms, about five seconds. If the file never appears, the
        // stream reads nothing and the comparison fails.
        for (int i = 0; i < 500 && !fs::exists(args); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(args);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir;
    std::string script;
};

}  // namespace

TEST_F(OpenerFixture, AddressArrivesAsOneUntouchedArgument) {
    TXdgUrlOpener opener(script);
    const std::string url =
        "http://127.0.0.1:8642/cgi/version.pl?prg=Zarnix&show&type=0;$(touch x) `id` 'q' \"w\"";
    ASSERT_TRUE(opener.Open(url));
    EXPECT_EQ(ReceivedArguments(), url + "\n1\n");
    EXPECT_FALSE(fs::exists(dir / "x"));
}

TEST_F(OpenerFixture, OnlyWebAddressesAreOpened) {
    TXdgUrlOpener opener(script);
    for (const char* url :
         {"-version", "file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)", "", "HTTP:"})
        EXPECT_FALSE(opener.Open(url)) << url;
    EXPECT_TRUE(opener.Open("https://example.invalid/"));
    EXPECT_EQ(ReceivedArguments(), "https://example.invalid/\n1\n");
}

TEST(TXdgUrlOpener, MissingOpenerReportsFalse) {
    // A program that cannot be found makes Open report false.
    TXdgUrlOpener opener("zarnix-no-such-opener-program");
    EXPECT_FALSE(opener.Open("http://127.0.0.1/"));
}
