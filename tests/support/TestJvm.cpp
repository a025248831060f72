// Creating the tests' JVM; see TestJvm.h.
#include "TestJvm.h"

#include "engine/jni.h"

// The JVM handles SIGSEGV itself (null checks, safepoints), so the address sanitizer must leave that signal to it;
// the JVM's own allocations are not ours to report as leaks. Every program with a test JVM links this file.
extern "C" __attribute__((used, visibility("default"))) const char* __asan_default_options() {
  return "handle_segv=0:detect_leaks=0:allow_user_segv_handler=1";
}

namespace testsupport {

JNIEnv* createTestJvm(const std::string& classPath, const std::vector<std::string>& options) {
  std::vector<std::string> texts = {"-Djava.class.path=" + classPath};
  texts.insert(texts.end(), options.begin(), options.end());
  std::vector<JavaVMOption> vmOptions(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    vmOptions[i].optionString = texts[i].data();
    vmOptions[i].extraInfo = nullptr;
  }
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(vmOptions.size());
  args.options = vmOptions.data();
  args.ignoreUnrecognized = JNI_FALSE;
  JavaVM* vm = nullptr;
  JNIEnv* env = nullptr;
  if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) return nullptr;
  engine::jni::setJavaVM(vm);
  return env;
}

}  // namespace testsupport
