// A fresh folder for one test, named after the process and the running test so parallel runs never meet,
// and removed with everything in it when the test ends.
#pragma once
#include <filesystem>
#include <string>
#include <unistd.h>
#include <gtest/gtest.h>

class TempFolder {
public:
    explicit TempFolder(const std::string& purpose)
        : path_(std::filesystem::temp_directory_path() /
                ("zorlin_" + purpose + "_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
