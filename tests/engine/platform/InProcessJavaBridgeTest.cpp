#include "engine/platform/InProcessJavaBridge.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/JavaCollections.h"
#include "engine/platform/JavaProxy.h"

namespace Engine {
namespace {

// A small class with every kind of member.
std::shared_ptr<JavaStandInClass> CounterClass() {
    struct Count {
        int32_t value = 0;
    };
    auto cls = std::make_shared<JavaStandInClass>("com.example.Counter");
    cls->Constructor(1, [](JavaStandInCall& call) {
            call.self->SetNative(std::make_shared<Count>(Count{call.Int(0)}));
            call.self->SetField("label", "counter");
            return JavaValue();
        })
        .Field("label")
        .Field("unset")
        .Method("add", 1, [](JavaStandInCall& call) {
            auto count = NativeOf<Count>(call);
            count->value += call.Int(0);
            return JavaValue(count->value);
        })
        .Method("name", 0, [](JavaStandInCall&) { return JavaValue("the counter"); })
        .Method("boom", 0, [](JavaStandInCall&) -> JavaValue { throw std::runtime_error("kaput"); })
        .Method("nothing", 0, [](JavaStandInCall&) { return JavaValue(); })
        .Method("greet", 2, [](JavaStandInCall& call) {
            return JavaValue(call.String(0).value_or("?") + ":" + std::to_string(call.Int(1)));
        })
        .StaticMethod("twice", 1, [](JavaStandInCall& call) { return JavaValue(call.Long(0) * 2); })
        .StaticField("LIMIT", [] { return JavaValue(int32_t{99}); });
    return cls;
}

class InProcessJavaBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_bridge.RegisterClass(CounterClass());
        m_bridge.SetRecordCalls(true);
    }
    InProcessJavaBridge m_bridge;
};

TEST_F(InProcessJavaBridgeTest, ObjectsAnswerTheirMethodsFieldsAndStatics) {
    JavaObject counter = m_bridge.NewObject("com.example.Counter", {5});
    EXPECT_EQ(counter.ClassName(), "com.example.Counter");
    EXPECT_EQ(m_bridge.CallMethod(counter, "add", JavaType::Int, {3}).AsInt(), 8);
    EXPECT_EQ(m_bridge.CallMethod(counter, "add", JavaType::Int, {-1}).AsInt(), 7);
    EXPECT_EQ(m_bridge.GetField(counter, "label", JavaType::String).AsString(), "counter");
    EXPECT_TRUE(m_bridge.GetField(counter, "unset", JavaType::Object).IsNull());
    EXPECT_EQ(m_bridge.CallStatic("com.example.Counter", "twice", JavaType::Long, {int64_t{21}}).AsLong(), 42);
    EXPECT_EQ(m_bridge.GetStaticField("com.example.Counter", "LIMIT", JavaType::Int).AsInt(), 99);
    // A void call answers nothing, whatever the method returns.
    EXPECT_EQ(m_bridge.CallMethod(counter, "add", JavaType::Void, {1}).Type(), JavaType::Void);
    // Every object answers toString, named after its class.
    EXPECT_EQ(m_bridge.CallMethod(counter, "toString", JavaType::String).AsString()->rfind("com.example.Counter@", 0),
              0u);
}

TEST_F(InProcessJavaBridgeTest, StringsAreObjectsAndStringObjectsReadAsStrings) {
    JavaObject counter = m_bridge.NewObject("com.example.Counter", {0});
    // A String answer asked for as Object is a String object whose
    // toString is the text, as a method declared to return Object gives.
    JavaValue boxed = m_bridge.CallMethod(counter, "name", JavaType::Object);
    ASSERT_EQ(boxed.Type(), JavaType::Object);
    EXPECT_EQ(boxed.AsObject().ClassName(), "java.lang.String");
    EXPECT_EQ(m_bridge.CallMethod(boxed.AsObject(), "toString", JavaType::String).AsString(), "the counter");
    // Null fits every reference type.
    JavaValue none = m_bridge.CallMethod(counter, "nothing", JavaType::String);
    EXPECT_EQ(none.Type(), JavaType::String);
    EXPECT_TRUE(none.IsNull());
}

TEST_F(InProcessJavaBridgeTest, EveryFailureIsAJavaExceptionNamingClassAndMember) {
    JavaObject counter = m_bridge.NewObject("com.example.Counter", {0});
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* className;
        const char* member;
    };
    const Case cases[] = {
        {"missing class", [&] { m_bridge.NewObject("com.example.Missing"); }, "com.example.Missing", "<init>"},
        {"no such constructor", [&] { m_bridge.NewObject("com.example.Counter", {1, 2}); }, "com.example.Counter",
         "<init>"},
        {"missing method", [&] { m_bridge.CallMethod(counter, "subtract", JavaType::Int, {1}); },
         "com.example.Counter", "subtract"},
        {"wrong argument count", [&] { m_bridge.CallMethod(counter, "add", JavaType::Int, {1, 2}); },
         "com.example.Counter", "add"},
        {"wrong argument type", [&] { m_bridge.CallMethod(counter, "greet", JavaType::String, {3, "secret"}); },
         "com.example.Counter", "greet"},
        {"answer of another type", [&] { m_bridge.CallMethod(counter, "add", JavaType::String, {1}); },
         "com.example.Counter", "add"},
        {"missing field", [&] { m_bridge.GetField(counter, "size", JavaType::Int); }, "com.example.Counter", "size"},
        {"missing static method", [&] { m_bridge.CallStatic("com.example.Counter", "thrice", JavaType::Long, {1}); },
         "com.example.Counter", "thrice"},
        {"missing static field", [&] { m_bridge.GetStaticField("com.example.Counter", "MAX", JavaType::Int); },
         "com.example.Counter", "MAX"},
        {"a throwing stand-in", [&] { m_bridge.CallMethod(counter, "boom", JavaType::Void); }, "com.example.Counter",
         "boom"},
        {"a call on null", [&] { m_bridge.CallMethod(JavaObject(), "add", JavaType::Int, {1}); }, "null", "add"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.call();
            ADD_FAILURE() << "no exception";
        } catch (const JavaException& e) {
            EXPECT_EQ(e.ClassName(), c.className);
            EXPECT_EQ(e.Member(), c.member);
            EXPECT_NE(std::string(e.what()).find(std::string(c.className) + "." + c.member), std::string::npos)
                << e.what();
            // Texts name types, never argument values (they may be secrets).
            EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(m_bridge.CallMethod(counter, "boom", JavaType::Void), Base::Exception);
}

TEST_F(InProcessJavaBridgeTest, RecordsTheCallsThatReachedAStandIn) {
    JavaObject counter = m_bridge.NewObject("com.example.Counter", {1});
    m_bridge.CallMethod(counter, "greet", JavaType::String, {JavaValue::NullString(), 2});
    EXPECT_THROW(m_bridge.CallMethod(counter, "missing", JavaType::Void), JavaException);
    std::vector<JavaCall> calls = m_bridge.RecordedCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].member, "<init>");
    EXPECT_EQ(calls[0].arguments, JavaArgs{1});
    EXPECT_EQ(calls[1].member, "greet");
    EXPECT_EQ(calls[1].arguments, (JavaArgs{JavaValue::NullString(), 2}));

    m_bridge.ClearRecordedCalls();
    m_bridge.SetRecordCalls(false);
    m_bridge.CallMethod(counter, "add", JavaType::Int, {1});
    EXPECT_TRUE(m_bridge.RecordedCalls().empty());
}

TEST_F(InProcessJavaBridgeTest, ListsAndMapsWalkAsJavaCollections) {
    JavaObject list = JavaCollections::NewList({JavaValue("a"), JavaValue::NullObject(), JavaValue("c")});
    ASSERT_EQ(m_bridge.CallMethod(list, "size", JavaType::Int).AsInt(), 3);
    EXPECT_EQ(m_bridge.CallMethod(list, "get", JavaType::String, {0}).AsString(), "a");
    EXPECT_TRUE(m_bridge.CallMethod(list, "get", JavaType::Object, {1}).IsNull());
    EXPECT_THROW(m_bridge.CallMethod(list, "get", JavaType::Object, {3}), JavaException);

    JavaObject map = JavaCollections::NewMap({{JavaValue("p1"), JavaValue(1)}, {JavaValue("p2"), JavaValue(2)}});
    JavaObject iterator = m_bridge.CallMethod(m_bridge.CallMethod(map, "entrySet", JavaType::Object).AsObject(),
                                              "iterator", JavaType::Object)
                              .AsObject();
    std::vector<std::pair<std::string, int32_t>> walked;
    while (m_bridge.CallMethod(iterator, "hasNext", JavaType::Boolean).AsBool()) {
        JavaObject entry = m_bridge.CallMethod(iterator, "next", JavaType::Object).AsObject();
        JavaObject key = m_bridge.CallMethod(entry, "getKey", JavaType::Object).AsObject();
        walked.emplace_back(*m_bridge.CallMethod(key, "toString", JavaType::String).AsString(),
                            m_bridge.CallMethod(entry, "getValue", JavaType::Int).AsInt());
    }
    EXPECT_EQ(walked, (std::vector<std::pair<std::string, int32_t>>{{"p1", 1}, {"p2", 2}}));
    EXPECT_THROW(m_bridge.CallMethod(iterator, "next", JavaType::Object), JavaException);
}

TEST(JavaProxyTest, ADetachedOrReleasedProxyIsNeverCalled) {
    int calls = 0;
    auto proxy = std::make_shared<FunctionJavaProxy>("com.example.Listener", [&](const std::string&, const JavaArgs&) {
        ++calls;
        return JavaValue();
    });
    std::weak_ptr<JavaProxy> held = proxy;
    EXPECT_TRUE(DeliverToProxy(held, "onEvent", {}));
    proxy->Detach();
    EXPECT_FALSE(DeliverToProxy(held, "onEvent", {}));
    proxy.reset();
    EXPECT_FALSE(DeliverToProxy(held, "onEvent", {}));
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Engine
