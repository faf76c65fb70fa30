#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

// A private game folder for one test: the build's generated pictures and sounds linked in, nothing
// else (no settings file), and the current directory moved there for the test's lifetime. The game
// reads and writes its files relative to the current directory, so a test never reads the settings
// another test wrote, nor leaves any in the build's game folder.
class TestGameFolder {
public:
    TestGameFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        m_dir = std::filesystem::temp_directory_path() /
                ("zarnix-" + std::string(info->test_suite_name()) + "-" + info->name() + "-" +
                 std::to_string(::getpid()) + "-" + std::to_string(NextNumber()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        std::filesystem::create_directory_symlink(std::filesystem::path(ZARNIX_RUNTIME_DIR) / "Data",
                                                  m_dir / "Data");
        std::filesystem::create_directory_symlink(std::filesystem::path(ZARNIX_RUNTIME_DIR) / "Sounds",
                                                  m_dir / "Sounds");
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_dir);
    }
    ~TestGameFolder() {
        std::filesystem::current_path(m_previous);
        std::error_code ignored;
        std::filesystem::remove_all(m_dir, ignored);
    }
    TestGameFolder(const TestGameFolder&) = delete;
    TestGameFolder& operator=(const TestGameFolder&) = delete;

    const std::filesystem::path& Path() const { return m_dir; }

private:
    // Several folders in one test (one after another, or nested) each get their own.
    static int NextNumber() {
        static int number = 0;
        return ++number;
    }

    std::filesystem::path m_dir;
    std::filesystem::path m_previous;
};
