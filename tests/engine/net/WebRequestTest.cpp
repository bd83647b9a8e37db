/*
 * Checks the parts of WebRequest that need no network: URL escaping, the rules for request headers
 * and the single send. The last test uses the fake transport, which answers on Poll.
 */
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include "base/Exceptions.h"
#include "engine/net/FakeWebTransport.h"

using Engine::WebRequest;

TEST(WebRequest, EscapeURLLeavesOnlyUnreservedCharacters) {
    // Escaping works on bytes: the two UTF-8 bytes of one accented letter become two escapes. The
    // percent sign is escaped as well, so text that is already escaped would be escaped again.
    const std::pair<const char*, const char*> cases[] = {
        {"abc-XYZ_0.9~", "abc-XYZ_0.9~"},
        {"a b", "a%20b"},
        {"x&admin=1", "x%26admin%3D1"},
        {"?#/%+", "%3F%23%2F%25%2B"},
        {"\xC3\xA9", "%C3%A9"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(WebRequest::EscapeURL(in), out) << in;
}

TEST(WebRequest, HeaderOfTheSameNameIsReplacedInPlace) {
    WebRequest request("http://127.0.0.1/", "POST");
    request.SetRequestHeader("a", "1");
    request.SetRequestHeader("b", "2");
    // Names match without regard to case. The new value takes the old slot and keeps the first
    // spelling, so the order of the headers does not change.
    request.SetRequestHeader("A", "3");
    const Engine::WebHeaderList expected = {{"a", "3"}, {"b", "2"}};
    EXPECT_EQ(request.RequestHeaders(), expected);
}

TEST(WebRequest, HeaderLineInjectionIsRefused) {
    WebRequest request("http://127.0.0.1/", "POST");
    EXPECT_THROW(request.SetRequestHeader("x", "1\r\nevil: 2"), Base::ArgumentException);
    EXPECT_THROW(request.SetRequestHeader("x\n", "1"), Base::ArgumentException);
    EXPECT_THROW(request.SetRequestHeader("x: y", "1"), Base::ArgumentException);
    // A refused header leaves nothing behind in the list.
    EXPECT_TRUE(request.RequestHeaders().empty());
}

TEST(WebRequest, IsSentOnlyOnce) {
    Engine::FakeWebTransport transport;
    WebRequest request("http://127.0.0.1/", "GET");
    request.Send(transport);
    EXPECT_THROW(request.Send(transport), Base::InvalidOperationException);
    // Headers are frozen from Send onwards, even while the answer is still pending.
    EXPECT_THROW(request.SetRequestHeader("a", "b"), Base::InvalidOperationException);
    EXPECT_FALSE(request.IsDone());
    transport.Poll();
    EXPECT_TRUE(request.IsDone());
    EXPECT_EQ(request.ResponseCode(), 200);
}
