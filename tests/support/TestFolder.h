#pragma once
// A temporary folder named after the running test and this process:
// <temporary folder>/<prefix>-<pid>-<test name>. A parameterised test's name
// holds a '/' ("Case/1"), which would make the folder a child of one that
// removing the folder leaves behind, so it becomes '_'.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace Vitrel::Tests {

inline std::filesystem::path TestFolder(const std::string& prefix) {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    return std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(::getpid()) + "-" + name);
}

}  // namespace Vitrel::Tests
