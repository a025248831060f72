// Calls into the Java SDK class through the shared JNI call helpers (app/JavaCall.h): a method looked up at each
// call, the arguments converted in order (a null text as ""), every local reference released.
#include "app/SDKInterface.h"

#include "app/JavaCall.h"

// Forwards each call to a static method of one Java class, found by its name and JNI signature.
// The two templates below supply the class name, and the methods after them add only the method
// name, the signature and the arguments. Names and signatures are plain text that the C++ compiler
// cannot check against Java, so a change on either side must be made on both.
const char* const SDKJavaClassName = "com/tolvane/TolvaneSdk";

namespace {

// The arguments must agree with the signature in number, order and type: an int for each I, a C
// string for each java.lang.String.
template <typename... Args>
void callVoid(const char* name, const char* signature, Args... args) {
  javacall::callVoid(SDKJavaClassName, name, signature, args...);
}

// The fallback comes before the method name here, and each query picks its own.
template <typename... Args>
bool callBool(bool fallback, const char* name, const char* signature, Args... args) {
  return javacall::callBool(SDKJavaClassName, fallback, name, signature, args...);
}

constexpr const char* kIntToVoid = "(I)V";
constexpr const char* kTwoStrings = "(Ljava/lang/String;Ljava/lang/String;)V";

}  // namespace

void SDKInterface::showInters(int type) { callVoid("showInters", kIntToVoid, type); }
void SDKInterface::loadInters(int type) { callVoid("loadInters", kIntToVoid, type); }
void SDKInterface::showBanner(int type) { callVoid("showBanner", kIntToVoid, type); }
void SDKInterface::hideBanner(int type) { callVoid("hideBanner", kIntToVoid, type); }
void SDKInterface::showNative(int type) { callVoid("showNative", kIntToVoid, type); }
void SDKInterface::hideNative(int type) { callVoid("hideNative", kIntToVoid, type); }
bool SDKInterface::hasVideo(int which) { return callBool(true, "hasVideo", "(I)Z", which); }
void SDKInterface::showVideo(int type) { callVoid("showVideo", kIntToVoid, type); }
void SDKInterface::buyGoods(int product) { callVoid("buyGoods", kIntToVoid, product); }
// The Java names of the level calls differ from the C++ ones, so renaming a method here must leave
// the quoted name alone.
void SDKInterface::startLevel(int level) { callVoid("UMStartLevel", kIntToVoid, level); }
void SDKInterface::finishLevel(int level) { callVoid("UMFinishLevel", kIntToVoid, level); }
void SDKInterface::failLevel(int level) { callVoid("UMFailLevel", kIntToVoid, level); }

// The Java method is called "UMUserAgent", not by the name used here.
void SDKInterface::umUserEvent(const char* event, const char* value) {
  callVoid("UMUserAgent", kTwoStrings, event, value);
}

void SDKInterface::dataPoint(const char* name, int days, int level) {
  callVoid("dataPoint", "(Ljava/lang/String;II)V", name, days, level);
}

void SDKInterface::dataPointVideo(const char* name, const char* place) {
  callVoid("dataPointVideo", kTwoStrings, name, place);
}

// All four parameters are strings, so swapping two of them would still match the signature and go
// unnoticed.
void SDKInterface::firebaselogEvent(const char* event, const char* p1, const char* p2, const char* p3) {
  callVoid("FirebaselogEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
           event, p1, p2, p3);
}

// The two ints come first, then the two strings, as "II" and the two String types in the signature
// require.
void SDKInterface::firebaseSaveDate(int level, int coins, const char* boosters, const char* stars) {
  callVoid("firebaseSaveDate", "(IILjava/lang/String;Ljava/lang/String;)V", level, coins, boosters, stars);
}

void SDKInterface::firebaseGetDate() { callVoid("firebaseGetDate", "()V"); }
void SDKInterface::getDate() { callVoid("getDate", "()V"); }
bool SDKInterface::isUpDate() { return callBool(false, "isUpDate", "()Z"); }
