/*
 * Tests the bridge that routes static Java-style calls, named by class, method and JNI signature,
 * to C++ handlers or to a backend. The bridge is a singleton, so the fixture empties its handlers
 * before and after each test and also takes the backend away afterwards. A call yields a found
 * flag and a value whose type follows the signature's result, which the tests check for matches,
 * misses and converted answers. The last test covers the signature parser by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/JniSignature.h"
#include "engine/platform/StaticMethodBridge.h"

namespace {

using engine::BridgeValue;
using engine::StaticMethodBridge;

const char kPlatform[] = "com/quillon/platform/Platform";

class StaticMethodBridgeTest : public ::testing::Test {
protected:
    void SetUp() override { bridge()->removeAllHandlers(); }
    void TearDown() override {
        bridge()->removeAllHandlers();
        // The bridge is given a plain pointer to an object local to a test, so it must be cleared
        // before another test makes a call.
        bridge()->setBackend(nullptr);
    }
    static StaticMethodBridge* bridge() { return StaticMethodBridge::getInstance(); }
};

TEST_F(StaticMethodBridgeTest, ACallReachesTheHandlerOfItsClassMethodAndSignature) {
    // Filled by the first handler, to compare what arrived with what was passed.
    std::vector<BridgeValue> seen;
    bridge()->setHandler(kPlatform, "SocialSystem_LeaderboardReportScore", "(II)V",
                         [&](const std::vector<BridgeValue>& args) {
                             seen = args;
                             return BridgeValue();
                         });
    bridge()->setHandler(kPlatform, "SocialSystem_IsConnectedAndLogged", "()Z",
                         [](const std::vector<BridgeValue>&) { return BridgeValue(true); });
    bridge()->setHandler(kPlatform, "System_MemoryFree", "()I",
                         [](const std::vector<BridgeValue>&) { return BridgeValue(4096); });
    // Uses a string, a 64-bit integer and a double together, which shows that arguments keep their
    // order and their own types.
    bridge()->setHandler("com/quillon/Echo", "echo", "(Ljava/lang/String;JD)Ljava/lang/String;",
                         [](const std::vector<BridgeValue>& args) {
                             return BridgeValue(args[0].asString() + std::to_string(args[1].asLong()) + "/" +
                                                std::to_string(static_cast<int>(args[2].asDouble())));
                         });

    const auto report = bridge()->call(kPlatform, "SocialSystem_LeaderboardReportScore", "(II)V", {7, 1234});
    EXPECT_TRUE(report.found);
    EXPECT_TRUE(report.value.isVoid());
    EXPECT_EQ(seen, (std::vector<BridgeValue>{7, 1234}));

    EXPECT_TRUE(bridge()->call(kPlatform, "SocialSystem_IsConnectedAndLogged", "()Z").asBool());
    EXPECT_EQ(bridge()->call(kPlatform, "System_MemoryFree", "()I").asInt(), 4096);
    // 9000000000 does not fit in 32 bits, so a cut to int would change the text. The float 2.5f is
    // accepted for the D parameter and the handler cuts it to 2, giving "id" + "9000000000" + "/"
    // + "2".
    const auto echo = bridge()->call("com/quillon/Echo", "echo", "(Ljava/lang/String;JD)Ljava/lang/String;",
                                     {"id", 9000000000LL, 2.5f});
    EXPECT_EQ(echo.asString(), "id9000000000/2");
}

TEST_F(StaticMethodBridgeTest, CallsThatFindNoHandlerOrDoNotFitDoNothing) {
    // Counts runs of the one handler, since a call could report nothing found and still have run
    // it.
    int calls = 0;
    bridge()->setHandler(kPlatform, "OpenUrl", "(Ljava/lang/String;)V", [&](const std::vector<BridgeValue>&) {
        ++calls;
        return BridgeValue();
    });
    struct Case {
        const char* name;
        const char* className;
        const char* method;
        const char* signature;
        std::vector<BridgeValue> args;
    };
    // Each row departs from the registered call in one way. "OpenURL" differs from "OpenUrl" only
    // in case, so names are matched exactly. The two rows with wrong arguments use the right key,
    // so there it is the check of arguments against the signature that stops the call. The last
    // signature lacks its closing bracket.
    const Case cases[] = {
        {"other class", "com/quillon/Other", "OpenUrl", "(Ljava/lang/String;)V", {"u"}},
        {"other method", kPlatform, "OpenURL", "(Ljava/lang/String;)V", {"u"}},
        {"other signature", kPlatform, "OpenUrl", "(I)V", {1}},
        {"argument of the wrong type", kPlatform, "OpenUrl", "(Ljava/lang/String;)V", {1}},
        {"too many arguments", kPlatform, "OpenUrl", "(Ljava/lang/String;)V", {"u", "v"}},
        {"malformed signature", kPlatform, "OpenUrl", "(Ljava/lang/String;V", {"u"}},
    };
    for (const Case& c : cases) {
        const auto result = bridge()->call(c.className, c.method, c.signature, c.args);
        EXPECT_FALSE(result.found) << c.name;
    }
    EXPECT_EQ(calls, 0);

    // A call that finds nothing still answers with the empty value of the signature's result type:
    // 0 for I, false for Z and "" for a string. Callers can thus read the value without testing
    // found first.
    const auto missing = bridge()->call(kPlatform, "System_MemoryUsed", "()I");
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(missing.value.getType(), BridgeValue::Type::Int);
    EXPECT_EQ(missing.asInt(), 0);
    EXPECT_FALSE(bridge()->call(kPlatform, "SocialSystem_IsConnectedAndLogged", "()Z").asBool());
    EXPECT_EQ(bridge()->call(kPlatform, "Name", "()Ljava/lang/String;").asString(), "");
}

TEST_F(StaticMethodBridgeTest, AnswersTakeTheSignaturesResultType) {
    // The answer is converted to the type in the signature: 3.9 is cut to 3 for I, not rounded to
    // 4. Text has no boolean meaning here, so "yes" becomes false for Z, yet the call still counts
    // as found.
    bridge()->setHandler(kPlatform, "Count", "()I", [](const std::vector<BridgeValue>&) { return BridgeValue(3.9); });
    bridge()->setHandler(kPlatform, "Flag", "()Z", [](const std::vector<BridgeValue>&) { return BridgeValue("yes"); });
    const auto count = bridge()->call(kPlatform, "Count", "()I");
    EXPECT_EQ(count.value, BridgeValue(3));
    const auto flag = bridge()->call(kPlatform, "Flag", "()Z");
    EXPECT_TRUE(flag.found);
    EXPECT_EQ(flag.value, BridgeValue(false));
}

TEST_F(StaticMethodBridgeTest, AHandlerMayRemoveItselfAndABackendTakesTheHandlersPlace) {
    int calls = 0;
    // The handler removes its own entry while it is running, so the bridge must not rely on that
    // entry once the handler has started. The second call then finds nothing and the count stays
    // at 1.
    bridge()->setHandler(kPlatform, "Once", "()V", [&](const std::vector<BridgeValue>&) {
        ++calls;
        bridge()->removeHandler(kPlatform, "Once", "()V");
        return BridgeValue();
    });
    EXPECT_TRUE(bridge()->call(kPlatform, "Once", "()V").found);
    EXPECT_FALSE(bridge()->call(kPlatform, "Once", "()V").found);
    EXPECT_EQ(calls, 1);

    // Stands in for a platform: it notes the call it was given and answers 42. No handler is
    // registered for the method called below, so the answer can only come from here.
    struct Recorder : engine::StaticMethodBackend {
        std::string last;
        bool invoke(const engine::StaticMethodCall& call, const engine::JniSignature&, BridgeValue& result) override {
            last = call.className + "." + call.methodName + call.signature;
            result = BridgeValue(42);
            return true;
        }
    } backend;
    bridge()->setBackend(&backend);
    EXPECT_EQ(bridge()->call(kPlatform, "System_MemoryTotal", "()I").asInt(), 42);
    EXPECT_EQ(backend.last, "com/quillon/platform/Platform.System_MemoryTotal()I");
}

TEST(JniSignature, ParsesWhatTheBridgeCarries) {
    using Kind = engine::JniSignature::Kind;
    struct Case {
        const char* text;
        bool good;
        std::vector<Kind> parameters;
        Kind result;
    };
    // Primitive types are accepted as parameters, but of the object types only java/lang/String
    // is. A void parameter, an array, a missing bracket or result, and text after the result all
    // fail. A failed parse leaves no parameters and a Void result, even for "(I", where one good
    // parameter came before the error.
    const Case cases[] = {
        {"()V", true, {}, Kind::Void},
        {"(II)V", true, {Kind::Int, Kind::Int}, Kind::Void},
        {"(Ljava/lang/String;I)V", true, {Kind::String, Kind::Int}, Kind::Void},
        {"(ZBCSJFD)Ljava/lang/String;",
         true,
         {Kind::Boolean, Kind::Byte, Kind::Char, Kind::Short, Kind::Long, Kind::Float, Kind::Double},
         Kind::String},
        {"()Z", true, {}, Kind::Boolean},
        {"", false, {}, Kind::Void},
        {"II)V", false, {}, Kind::Void},
        {"(I", false, {}, Kind::Void},
        {"(I)", false, {}, Kind::Void},
        {"(I)VV", false, {}, Kind::Void},
        {"(V)V", false, {}, Kind::Void},
        {"([I)V", false, {}, Kind::Void},
        {"(Ljava/lang/Object;)V", false, {}, Kind::Void},
        {"(Ljava/lang/String)V", false, {}, Kind::Void},
    };
    for (const Case& c : cases) {
        engine::JniSignature signature;
        EXPECT_EQ(signature.parse(c.text), c.good) << c.text;
        EXPECT_EQ(signature.getParameters(), c.parameters) << c.text;
        EXPECT_EQ(signature.getResult(), c.result) << c.text;
    }
}

}  // namespace
