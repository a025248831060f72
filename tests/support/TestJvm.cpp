// Creating the tests' JVM; see TestJvm.h.
#include "TestJvm.h"

#include "engine/jni.h"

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
