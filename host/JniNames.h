// The names under which a JVM looks for the native code of a Java method, so that the host can find the game
// library's callbacks by dlsym and hand them to the JVM as a phone's class loader would.
#pragma once

#include <string>

namespace host {

// The short JNI symbol of `method` in `className` ("com/tolvane/TolvaneSdk", "VideoCallBack" ->
// "Java_com_tolvane_TolvaneSdk_VideoCallBack"): '/' becomes '_', '_' "_1", ';' "_2", '[' "_3", '$' "_00024".
// Names with other characters (non-ASCII letters) are not supported and give "".
std::string jniShortName(const std::string& className, const std::string& method);

}  // namespace host
