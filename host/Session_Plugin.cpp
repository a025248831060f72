// The script's switches for the host's Facebook plug-in: how it answers the logins and the cloud requests.
#include "Session.h"
#include "TextFile.h"

namespace host {
namespace {

// The plug-in's numbers for the answers (org/Plugin/Facebook/FacebookPlugin.java: LOGIN_OK, LOGIN_FAIL,
// LOGIN_CANCEL; CLOUD_NONE, CLOUD_FIRST, CLOUD_AGAIN).
jint loginOutcome(LoginAnswer answer) {
  switch (answer) {
    case LoginAnswer::Ok:
      return 0;
    case LoginAnswer::Fail:
      return 1;
    case LoginAnswer::Cancel:
      return 2;
  }
  return 1;
}

jint cloudKind(CloudAnswer answer) {
  switch (answer) {
    case CloudAnswer::None:
      return 0;
    case CloudAnswer::First:
      return 1;
    case CloudAnswer::Again:
      return 2;
  }
  return 0;
}

const char* cloudWord(CloudAnswer answer) {
  switch (answer) {
    case CloudAnswer::None:
      return "none";
    case CloudAnswer::First:
      return "first";
    case CloudAnswer::Again:
      return "again";
  }
  return "";
}

}  // namespace

void Session::setLoginAnswer(const Step& step) {
  if (pluginAnswerLogins_ == nullptr) return refuse("login", "the host's Facebook plug-in cannot be told how to answer");
  JNIEnv* env = java_.env();
  jstring userId = java_.toJava(step.name);
  env->CallStaticVoidMethod(pluginClass_, pluginAnswerLogins_, loginOutcome(step.login), userId);
  env->DeleteLocalRef(userId);
  reportJavaException("FacebookPlugin.hostAnswerLogins");
}

void Session::setCloudAnswer(const Step& step) {
  const std::string what = std::string("cloud ") + cloudWord(step.cloud) + (step.name.empty() ? "" : " " + step.name);
  if (pluginAnswerCloud_ == nullptr) return refuse(what, "the host's Facebook plug-in cannot be told how to answer");
  std::string text;
  if (step.cloud != CloudAnswer::None && !readTextFile(step.name, text)) {
    return refuse(what, "cannot read '" + step.name + "'");
  }
  JNIEnv* env = java_.env();
  jstring copy = step.cloud == CloudAnswer::None ? nullptr : java_.toJava(text);
  env->CallStaticVoidMethod(pluginClass_, pluginAnswerCloud_, cloudKind(step.cloud), copy);
  env->DeleteLocalRef(copy);
  reportJavaException("FacebookPlugin.hostAnswerCloud");
}

}  // namespace host
