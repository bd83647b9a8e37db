/*
 * Runs a table of addresses through OpenURL with a recording opener installed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Application.h"

namespace {

TEST(OpenURL, OnlyWebAddressesReachTheOpener) {
    struct Case {
        const char* url;
        bool opened;
    };
    const Case cases[] = {
        {"https://store.example/app?id=1", true},
        {"HTTP://store.example", true},
        {"ftp://store.example/app", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"store.example/app", false},
        {"https://", false},
        {"https:///path", false},
        {"https://store.example/a b", false},
        {"https://store.example/\napp", false},
        {"", false},
    };
    std::vector<std::string> opened;
    // The lambda holds `opened` by reference, so the earlier opener has to go back in before this
    // function returns.
    auto previous = Engine::Application::SetURLOpener([&](const std::string& url) { opened.push_back(url); });
    for (const Case& c : cases) {
        opened.clear();
        EXPECT_EQ(Engine::Application::OpenURL(c.url), c.opened) << c.url;
        EXPECT_EQ(opened.size(), c.opened ? 1u : 0u) << c.url;
    }
    Engine::Application::SetURLOpener(std::move(previous));
}

}  // namespace
