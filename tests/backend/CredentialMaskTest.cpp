/*
 * Checks that credential values are replaced by "***" in JSON text and in URL queries while
 * everything around them stays byte for byte the same.
 */
#include "backend/CredentialMask.h"

#include <gtest/gtest.h>

using Corvane::RequestManager::CredentialMask;

TEST(CredentialMask, MasksCredentialValuesInJson) {
    // Masking goes by member name and replaces the whole value: an object becomes one "***", and
    // the number 12345 becomes a quoted one. "token" as a list element is no member name and
    // stays. Cut-off input still gets a mask.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"user":{"id":7,"session_id":"abc"}})", R"({"user":{"id":7,"session_id":"***"}})"},
        {R"({"token" : "x\"y", "name":"n"})", R"({"token" : "***", "name":"n"})"},
        {R"({"credentials":{"AccessKeyId":"A","SecretKey":"B"},"n":1})", R"({"credentials":"***","n":1})"},
        {R"({"services":[{"type":"guid","authToken":"t"}]})", R"({"services":[{"type":"guid","authToken":"***"}]})"},
        {R"({"msg":{"nonce":"n1"},"key":"k","hash":"h"})", R"({"msg":{"nonce":"n1"},"key":"***","hash":"***"})"},
        {R"({"sessionId":12345})", R"({"sessionId":"***"})"},
        {R"(["token","session_id"])", R"(["token","session_id"])"},
        {"not json at all", "not json at all"},
        {R"({"password":)", R"({"password":"***")"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(CredentialMask::MaskJson(in), out) << in;
}

TEST(CredentialMask, MasksCredentialQueryParameters) {
    EXPECT_EQ(CredentialMask::MaskUrl("http://h/p?a=1&session_id=S&token=T"), "http://h/p?a=1&session_id=***&token=***");
    EXPECT_EQ(CredentialMask::MaskUrl("http://h/p"), "http://h/p");
    // A parameter without "=" passes through unchanged.
    EXPECT_EQ(CredentialMask::MaskUrl("http://h/p?flag&b=2"), "http://h/p?flag&b=2");
}
