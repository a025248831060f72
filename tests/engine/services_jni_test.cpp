// JNI support against a real JVM from the machine's JDK: method lookup and calls of each shape, missing classes
// and methods skipped without a pending exception, exceptions cleared, strings both ways (including characters
// outside the BMP), thread attachment, and native callbacks from Java.
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "TestJvm.h"
#include "engine/jni.h"
#include "services_support.h"

namespace {

// These tests start one real JVM for the program and exercise the engine's JNI helpers against a
// Java probe class. The usual path is a method lookup that yields an env, a class reference and a
// method id, then the JNI call, an exception check, and release of the local references. The
// fixture wraps that path for the common call shapes. Strings are converted between UTF-8 and
// UTF-16 on the way in and out, and callbacks from Java land in a mutex-guarded record that the
// last test reads.
constexpr const char* kProbe = "org/standin/enginetest/ServicesProbe";

// One JVM for the whole program: a process can create only one.
class JvmEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // -Xcheck:jni: the JVM itself then checks every call we make.
    ASSERT_NE(testsupport::createTestJvm(TOLVANE_TEST_CLASSPATH, {"-Xcheck:jni"}), nullptr);
  }
};

// Registered during static initialization, so the JVM is up before the first test runs. GoogleTest
// takes ownership of the environment and deletes it; the variable exists only to make the
// registration happen.
[[maybe_unused]] auto* const g_jvm = ::testing::AddGlobalTestEnvironment(new JvmEnvironment);

// What the native callback received, from whichever thread it ran on.
struct Received {
  std::mutex mutex;
  std::vector<std::pair<int, std::string>> calls;
  // Runs parallel to calls: entry i is the thread that delivered call i, so both are pushed and
  // cleared together under the mutex.
  std::vector<std::thread::id> threads;
};
Received g_received;

// The signature mirrors a static Java method taking (int, String): env and the class come first,
// then the arguments. The registration string in the last test must match it.
void JNICALL nativeCallback(JNIEnv* env, jclass, jint code, jstring text) {
  std::lock_guard<std::mutex> lock(g_received.mutex);
  // The text is copied out because the jstring reference is valid only until this callback
  // returns.
  g_received.calls.emplace_back(code, engine::jni::toStdString(env, text));
  g_received.threads.push_back(std::this_thread::get_id());
}

class JniTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A JNIEnv belongs to one thread, so this pointer serves the test's own thread only; the
    // worker test fetches another.
    env = engine::jni::env();
    ASSERT_NE(env, nullptr);
  }

  // Looks up a static method of the probe class, failing the test when it is not there.
  engine::jni::StaticMethodInfo method(const char* name, const char* signature) {
    engine::jni::StaticMethodInfo info;
    EXPECT_TRUE(engine::jni::getStaticMethodInfo(info, kProbe, name, signature)) << name;
    return info;
  }

  // Returns -1 when the lookup fails, which has already failed the test, so that a null method id
  // never reaches the JVM.
  int callInt(const char* name) {
    engine::jni::StaticMethodInfo info = method(name, "()I");
    if (info.methodId == nullptr) return -1;
    const jint result = env->CallStaticIntMethod(info.classId, info.methodId);
    expectNoException();
    engine::jni::deleteLocalRef(env, info.classId);
    return result;
  }

  // Same path with one string argument, which adds a second local reference to release after the
  // call.
  int callIntWithText(const char* name, const std::string& text) {
    engine::jni::StaticMethodInfo info = method(name, "(Ljava/lang/String;)I");
    if (info.methodId == nullptr) return -1;
    jstring argument = engine::jni::toJString(env, text);
    const jint result = env->CallStaticIntMethod(info.classId, info.methodId, argument);
    expectNoException();
    engine::jni::deleteLocalRef(env, argument);
    engine::jni::deleteLocalRef(env, info.classId);
    return result;
  }

  // A null argument selects the call without parameters, so the signature passed in has to agree:
  // "()..." with null, "(Ljava/lang/String;)..." otherwise. JNI does not derive the arguments from
  // the signature.
  std::string callText(const char* name, const char* signature, const std::string* argument) {
    engine::jni::StaticMethodInfo info = method(name, signature);
    if (info.methodId == nullptr) return "";
    jstring in = argument != nullptr ? engine::jni::toJString(env, *argument) : nullptr;
    auto out = static_cast<jstring>(argument != nullptr ? env->CallStaticObjectMethod(info.classId, info.methodId, in)
                                                        : env->CallStaticObjectMethod(info.classId, info.methodId));
    expectNoException();
    // Copies the characters before the reference to the Java string is released.
    std::string text = engine::jni::toStdString(env, out);
    engine::jni::deleteLocalRef(env, out);
    engine::jni::deleteLocalRef(env, in);
    engine::jni::deleteLocalRef(env, info.classId);
    return text;
  }

  // After every call into Java, as the game's bridge does: nothing may be left pending.
  void expectNoException() { EXPECT_FALSE(engine::jni::clearException(env)); }

  // Set again for each test, because GoogleTest builds a fresh fixture object every time.
  JNIEnv* env = nullptr;
};

TEST_F(JniTest, CallsStaticMethodsOfEachShape) {
  // The counter lives in the Java class and outlasts a single test, so the check is on the
  // difference of two, not on a total.
  const int pingsBefore = callInt("pings");
  engine::jni::StaticMethodInfo ping = method("ping", "()V");
  ASSERT_NE(ping.methodId, nullptr);
  EXPECT_EQ(ping.env, env);
  ping.env->CallStaticVoidMethod(ping.classId, ping.methodId);
  expectNoException();
  ping.env->CallStaticVoidMethod(ping.classId, ping.methodId);
  expectNoException();
  engine::jni::deleteLocalRef(env, ping.classId);
  EXPECT_EQ(callInt("pings"), pingsBefore + 2);

  engine::jni::StaticMethodInfo takeInt = method("takeInt", "(I)V");
  // The argument goes through C varargs, where nothing converts it; the cast makes its type match
  // the "I" in the signature.
  env->CallStaticVoidMethod(takeInt.classId, takeInt.methodId, static_cast<jint>(-123456));
  expectNoException();
  engine::jni::deleteLocalRef(env, takeInt.classId);
  EXPECT_EQ(callInt("lastInt"), -123456);

  const std::string text = "buy-----sku : 7";
  engine::jni::StaticMethodInfo takeText = method("takeText", "(Ljava/lang/String;)V");
  jstring argument = engine::jni::toJString(env, text);
  env->CallStaticVoidMethod(takeText.classId, takeText.methodId, argument);
  expectNoException();
  engine::jni::deleteLocalRef(env, argument);
  engine::jni::deleteLocalRef(env, takeText.classId);
  EXPECT_EQ(callText("lastText", "()Ljava/lang/String;", nullptr), text);

  engine::jni::StaticMethodInfo isEven = method("isEven", "(I)Z");
  for (int value : {4, 7}) {
    // A Java boolean comes back as a jboolean, an unsigned byte, and is compared with JNI_TRUE. Of
    // the two values only 4 is even.
    const jboolean even = env->CallStaticBooleanMethod(isEven.classId, isEven.methodId, static_cast<jint>(value));
    expectNoException();
    EXPECT_EQ(even == JNI_TRUE, value == 4);
  }
  engine::jni::deleteLocalRef(env, isEven.classId);
  EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(JniTest, MissingClassesAndMethodsAreSkippedWithoutAPendingException) {
  struct Case {
    const char* className;
    const char* name;
    const char* signature;
  };
  const Case cases[] = {
      {"com/tolvane/NoSuchSdk", "hasVideo", "(I)Z"},
      {kProbe, "hasVideo", "(I)Z"},
      {kProbe, "ping", "(I)V"},                                 // the name exists with another signature
      {kProbe, "isEven", "(I)Z "},                              // a malformed signature
      {"org.standin.enginetest.ServicesProbe", "ping", "()V"},  // dots are not a JNI class name
  };
  for (const Case& c : cases) {
    services_test::LogCapture log;
    engine::jni::StaticMethodInfo info;
    // A non-null marker is planted so that the later null check shows the failed lookup cleared
    // the field, not that it was null from the start.
    info.methodId = reinterpret_cast<jmethodID>(1);
    EXPECT_FALSE(engine::jni::getStaticMethodInfo(info, c.className, c.name, c.signature)) << c.name;
    EXPECT_FALSE(env->ExceptionCheck()) << c.name;
    EXPECT_EQ(info.classId, nullptr);
    EXPECT_EQ(info.methodId, nullptr);
    // One line per miss, whether the class or the method was the part not found.
    EXPECT_EQ(log.lines().size(), 1u) << c.name;
    EXPECT_TRUE(log.has("skipped")) << c.name;
  }
  engine::jni::StaticMethodInfo info;
  // A null class name is turned down as a failed lookup, before the normal lookup below shows the
  // helpers still work.
  EXPECT_FALSE(engine::jni::getStaticMethodInfo(info, nullptr, "ping", "()V"));
  // The lookup after the misses still works.
  EXPECT_GE(callInt("pings"), 0);
}

TEST_F(JniTest, AJavaExceptionIsClearedAndLogged) {
  engine::jni::StaticMethodInfo fail = method("fail", "()V");
  env->CallStaticVoidMethod(fail.classId, fail.methodId);
  // DeleteLocalRef is among the few JNI calls permitted while an exception is pending, so the
  // reference can be released before the exception is cleared.
  engine::jni::deleteLocalRef(env, fail.classId);
  services_test::LogCapture log;
  // Returns true only when there was something to clear, hence false on the repeat and for a null
  // env.
  EXPECT_TRUE(engine::jni::clearException(env));
  EXPECT_FALSE(env->ExceptionCheck());
  EXPECT_TRUE(log.has("java.lang.IllegalStateException: probe failure"));
  EXPECT_FALSE(engine::jni::clearException(env));  // nothing pending now
  EXPECT_FALSE(engine::jni::clearException(nullptr));

  // A lookup made while an exception is still pending clears it first instead of misbehaving.
  fail = method("fail", "()V");
  env->CallStaticVoidMethod(fail.classId, fail.methodId);
  engine::jni::deleteLocalRef(env, fail.classId);
  log.clear();
  // callInt begins with a lookup, and that is where the old exception is cleared and logged. By
  // the time callInt makes its own check nothing is pending, so that check passes.
  EXPECT_GT(callInt("liveThreads"), 0);
  EXPECT_TRUE(log.has("probe failure"));
  EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(JniTest, StringsCrossAsUnicode) {
  struct Case {
    const char* label;
    std::string text;
    int units;       // as Java counts
    int codePoints;  // characters
  };
  // Java's length counts UTF-16 units, so a character outside the BMP takes two. In "a", emoji,
  // "z" that gives 1 + 2 + 1 = 4 units but 3 code points. The last row needs its explicit length
  // to carry the zero byte.
  const Case cases[] = {
      {"ascii", "Ann", 3, 3},
      {"empty", "", 0, 0},
      {"cjk", "\xe5\x90\x8d\xe5\xad\x97", 2, 2},
      {"emoji outside the BMP", "a\xf0\x9f\x98\x80z", 4, 3},
      {"embedded nul", std::string("a\0b", 3), 3, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(callIntWithText("units", c.text), c.units) << c.label;
    EXPECT_EQ(callIntWithText("codePoints", c.text), c.codePoints) << c.label;
    EXPECT_EQ(callText("echo", "(Ljava/lang/String;)Ljava/lang/String;", &c.text), c.text) << c.label;
  }
  // Bytes that are not UTF-8 arrive as U+FFFD, one per bad byte, instead of corrupting the Java string.
  const std::string bad = "a\xff\xc0\x80z";
  EXPECT_EQ(callText("echo", "(Ljava/lang/String;)Ljava/lang/String;", &bad), "a\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbdz");
  // Null strings and null envs give empty results, so callers can convert a Java null without
  // checking first.
  EXPECT_EQ(engine::jni::toStdString(env, nullptr), "");
  EXPECT_EQ(engine::jni::toStdString(nullptr, nullptr), "");
  EXPECT_EQ(engine::jni::toJString(nullptr, "x"), nullptr);
}

TEST(JniUtfTest, LoneSurrogatesAndTruncatedSequencesBecomeReplacements) {
  // The expected literal is split because "b" is a hex digit: written together, the escape would
  // swallow it and read as \xbdb.
  EXPECT_EQ(engine::jni::utf16ToUtf8(std::u16string{u'a', 0xD800, u'b'}),
            "a\xef\xbf\xbd"
            "b");
  EXPECT_EQ(engine::jni::utf16ToUtf8(std::u16string{0xDC00}), "\xef\xbf\xbd");
  // The first three bytes of a four-byte sequence give one replacement each, not one for the whole
  // fragment.
  EXPECT_EQ(engine::jni::utf8ToUtf16("\xf0\x9f\x98"), (std::u16string{0xFFFD, 0xFFFD, 0xFFFD}));
  EXPECT_EQ(engine::jni::utf8ToUtf16("\xed\xa0\x80"), (std::u16string{0xFFFD, 0xFFFD, 0xFFFD}));  // a surrogate
  // These bytes would decode to U+110000, one past the last valid code point, so all four are
  // replaced.
  EXPECT_EQ(engine::jni::utf8ToUtf16("\xf4\x90\x80\x80"), (std::u16string{0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD}));
  // The highest valid code point: 0x10FFFF - 0x10000 = 0xFFFFF, whose upper and lower ten bits are
  // both 0x3FF, giving 0xD800 + 0x3FF = 0xDBFF and 0xDC00 + 0x3FF = 0xDFFF.
  EXPECT_EQ(engine::jni::utf8ToUtf16("\xf4\x8f\xbf\xbf"), (std::u16string{0xDBFF, 0xDFFF}));  // U+10FFFF
}

TEST_F(JniTest, AWorkerThreadIsAttachedAndDetachedAgain) {
  const int before = callInt("liveThreads");
  int during = -1;
  bool wasDetached = false;
  std::thread worker([&] {
    JNIEnv* unused = nullptr;
    // GetEnv only reports the state and does not attach, so it has to run before
    // engine::jni::env(), which does.
    wasDetached = engine::jni::javaVM()->GetEnv(reinterpret_cast<void**>(&unused), JNI_VERSION_1_6) == JNI_EDETACHED;
    JNIEnv* workerEnv = engine::jni::env();
    // A failed ASSERT here leaves only the lambda; during then keeps its -1 and the checks after
    // the join fail as well.
    ASSERT_NE(workerEnv, nullptr);
    EXPECT_EQ(engine::jni::env(), workerEnv);  // attached once, then reused
    engine::jni::StaticMethodInfo info;
    ASSERT_TRUE(engine::jni::getStaticMethodInfo(info, kProbe, "liveThreads", "()I"));
    EXPECT_EQ(info.env, workerEnv);
    // The call goes through info.env, the worker's own pointer. The fixture's env belongs to the
    // main thread and must not be used here.
    during = info.env->CallStaticIntMethod(info.classId, info.methodId);
    EXPECT_FALSE(engine::jni::clearException(info.env));
    engine::jni::deleteLocalRef(info.env, info.classId);
  });
  // The results are read after the join. By then the thread has also run its exit work, which is
  // what the final live count relies on.
  worker.join();
  EXPECT_TRUE(wasDetached);
  EXPECT_EQ(during, before + 1);
  // The thread's end detached it: Java no longer counts it.
  EXPECT_EQ(callInt("liveThreads"), before);
}

TEST_F(JniTest, JavaCallsBackIntoNativeCode) {
  jclass probe = env->FindClass(kProbe);
  ASSERT_NE(probe, nullptr);
  // The casts are needed because JNINativeMethod declares name and signature as plain char*. Both
  // must match the native method declared in Java, or RegisterNatives fails.
  JNINativeMethod natives[] = {{const_cast<char*>("nativeCallback"), const_cast<char*>("(ILjava/lang/String;)V"),
                                reinterpret_cast<void*>(&nativeCallback)}};
  // Registration has to come before the Java calls below, which would otherwise find no
  // implementation. It stays with the class, so the local reference can go straight after.
  ASSERT_EQ(env->RegisterNatives(probe, natives, 1), JNI_OK);
  engine::jni::deleteLocalRef(env, probe);
  {
    // The inner scope releases the lock before Java is called: nativeCallback takes the same
    // mutex, and on this thread that would block forever.
    std::lock_guard<std::mutex> lock(g_received.mutex);
    g_received.calls.clear();
    g_received.threads.clear();
  }
  const std::string text = "login \xf0\x9f\x98\x80";
  jstring argument = engine::jni::toJString(env, text);
  // The one argument reference serves both calls and is released after the loop, while each
  // lookup's class reference goes within its own round.
  for (const char* name : {"callBack", "callBackFromThread"}) {
    engine::jni::StaticMethodInfo info = method(name, "(ILjava/lang/String;)V");
    env->CallStaticVoidMethod(info.classId, info.methodId, static_cast<jint>(7), argument);
    expectNoException();
    engine::jni::deleteLocalRef(env, info.classId);
  }
  engine::jni::deleteLocalRef(env, argument);
  // Held to the end of the test, as no more calls into Java follow. Both callbacks must have
  // arrived by now, so callBackFromThread has to wait for its thread before it returns.
  std::lock_guard<std::mutex> lock(g_received.mutex);
  ASSERT_EQ(g_received.calls.size(), 2u);
  EXPECT_EQ(g_received.calls[0], (std::pair<int, std::string>{7, text}));
  EXPECT_EQ(g_received.calls[1], (std::pair<int, std::string>{7, text}));
  EXPECT_EQ(g_received.threads[0], std::this_thread::get_id());  // on the caller's thread
  EXPECT_NE(g_received.threads[1], std::this_thread::get_id());  // on Java's own thread
}

}  // namespace
