// The native side of the calls into the app's Facebook plug-in class: one static function per Java static method,
// with no state and no policy. A class or method the Java side lacks is skipped: the call does nothing and
// isLogin answers false. Main thread only.
#pragma once

// The Java class whose static methods are called.
extern const char* const FBJavaClassName;

class FacebookInterface {
 public:
  // Asks for a login ("login", (ILjava/lang/String;)V): `number` and `text` as a Java string, a null string when
  // `text` is null. The answer comes later through the plug-in's callback as event 0.
  static void login(int number, const char* text);
  // Asks for a logout ("logout", (I)V, always with 2); the answer comes later as event 2.
  static void logout();
  // Whether a login is active ("isLogin", ()Z), asked each time; false when the plug-in cannot answer.
  static bool isLogin();
};
