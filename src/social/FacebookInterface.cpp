// Calls into the Facebook plug-in class through the shared JNI call helpers (app/JavaCall.h).
#include "social/FacebookInterface.h"

#include "app/JavaCall.h"

const char* const FBJavaClassName = "org/Plugin/Facebook/FacebookPlugin";

namespace {

// The number the plug-in's logout is always called with.
constexpr int kLogoutNumber = 2;

}  // namespace

void FacebookInterface::login(int number, const char* text) {
  javacall::callVoid(FBJavaClassName, "login", "(ILjava/lang/String;)V", number, javacall::nullable(text));
}

void FacebookInterface::logout() { javacall::callVoid(FBJavaClassName, "logout", "(I)V", kLogoutNumber); }

bool FacebookInterface::isLogin() { return javacall::callBool(FBJavaClassName, false, "isLogin", "()Z"); }
