/*
 * Calls static Java methods through engine::jni, first with no VM in the process and then with a
 * support::Jvm alive in the test's scope. A failed call shows in its result, an empty string or
 * false, and in the error log that takeErrors() reads.
 */
#include "engine/jni/Jni.h"
#include "support/EngineTest.h"
#include "support/Jvm.h"

namespace jni = engine::jni;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using JniTest = support::EngineTest;

constexpr jni::StaticMethod kValueOf{"java.lang.String", "valueOf", "(Ljava/lang/Object;)Ljava/lang/String;"};

TEST_F(JniTest, WithoutAVmCallsQuietlyDoNothing) {
    EXPECT_EQ(jni::callString(kValueOf, {"text"}), "");
    EXPECT_FALSE(jni::callVoid({"java/lang/System", "gc", "()V"}));
    EXPECT_FALSE(jni::hasMethod(kValueOf));
}

TEST_F(JniTest, TextsCrossAsRealUtf8AndLeaveNoReferences) {
    const support::Jvm jvm;
    JNIEnv* env = jni::currentEnv();
    const std::string text("Zoë\0🧩", 9);
    // The 9 bytes become 6 UTF-16 units: Z, o, ë and the NUL take one each, the emoji a surrogate
    // pair.
    EXPECT_EQ(env->GetStringLength(jni::toJava(env, text).get()), 6);
    EXPECT_EQ(jni::callString(kValueOf, {"a\xff"}), "a\uFFFD");

    // A hundred megabytes would not fit the VM's heap if the calls kept their strings.
    const std::string large = text + std::string(500'000, 'x');
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(jni::callString(kValueOf, {large}) == large);
    EXPECT_THAT(jni::toStrings(env, jni::toJava(env, std::vector<std::string>{text, ""}).get()), ElementsAre(text, ""));
}

TEST_F(JniTest, FailuresAreLoggedAndLeaveTheVmUsable) {
    const support::Jvm jvm;
    EXPECT_EQ(jni::callString({"no/Such", "method", "()Ljava/lang/String;"}), "");
    EXPECT_FALSE(jni::callBool({"java/lang/String", "noSuchMethod", "()Z"}));
    // sleep() throws for a negative time, so this failure arises inside a Java method that was
    // found and entered.
    EXPECT_FALSE(jni::callVoid({"java/lang/Thread", "sleep", "(J)V"}, {std::int64_t{-1}}));
    EXPECT_FALSE(jni::hasMethod({"java/lang/String", "noSuchMethod", "()Z"}));
    // Four calls failed but three errors are expected, since hasMethod() only asks and logs
    // nothing.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("no/Such"), HasSubstr("noSuchMethod"), HasSubstr("negative")));
    EXPECT_TRUE(jni::callBool({"java/lang/Boolean", "logicalXor", "(ZZ)Z"}, {true, false}));
}

}  // namespace
