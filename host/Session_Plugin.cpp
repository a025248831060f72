// The script's switches for the host's Facebook plug-in: how it answers the logins and the cloud requests.
#include "Session.h"
#include "TextFile.h"

namespace host {

// Tells the Java plug-in how to answer by static calls into pluginClass_. A step is refused when
// its plug-in method is null, and a cloud step also when the file it names cannot be read.
// Otherwise the text becomes a Java string, the call is made and a Java exception is reported.
void Session::setLoginAnswer(const Step& step) {
  if (pluginAnswerLogins_ == nullptr) return refuse("login", "the host's Facebook plug-in cannot be told how to answer");
  JNIEnv* env = java_.env();
  jstring userId = java_.toJava(step.name);
  env->CallStaticVoidMethod(pluginClass_, pluginAnswerLogins_, static_cast<jint>(step.login), userId);
  env->DeleteLocalRef(userId);
  reportJavaException("FacebookPlugin.hostAnswerLogins");
}

void Session::setCloudAnswer(const Step& step) {
  const bool answered = step.cloud != CloudAnswer::None;
  const std::string what =
      std::string("cloud ") + kCloudWords[static_cast<int>(step.cloud)] + (answered ? " " + step.name : "");
  if (pluginAnswerCloud_ == nullptr) return refuse(what, "the host's Facebook plug-in cannot be told how to answer");
  std::string text;
  if (answered && !readTextFile(step.name, text)) return refuse(what, "cannot read '" + step.name + "'");
  JNIEnv* env = java_.env();
  // None carries no text: no file is read and Java gets null.
  jstring copy = answered ? java_.toJava(text) : nullptr;
  env->CallStaticVoidMethod(pluginClass_, pluginAnswerCloud_, static_cast<jint>(step.cloud), copy);
  // JNI allows DeleteLocalRef while an exception is pending, so the reference can go before the
  // exception is reported.
  env->DeleteLocalRef(copy);
  reportJavaException("FacebookPlugin.hostAnswerCloud");
}

}  // namespace host
