// Creating the JVM and linking the game library's Java callbacks into it.
//
// The JVM resolves a native method by searching the libraries loaded through System.load; the host loads the
// game library itself (as a plain dlopen), so it asks its NativeLinker class which natives a class declares and
// registers the library's functions for them with RegisterNatives.
#include "Jvm.h"

#include <dlfcn.h>

#include <cstdlib>
#include <vector>

#include "JniNames.h"
#include "engine/jni.h"

#ifndef HOST_CLASS_PATH
#define HOST_CLASS_PATH ""
#endif

namespace host {

std::string hostClassPath() {
  const char* fromEnvironment = std::getenv("TOLVANE_HOST_CLASSPATH");
  // A variable that is set but empty counts as unset and falls through to the compiled-in path.
  if (fromEnvironment && *fromEnvironment) return fromEnvironment;
  return HOST_CLASS_PATH;
}

bool JavaRuntime::start(const std::string& classPath, std::string& error) {
  // A second call succeeds at once and ignores its classPath, since the running VM keeps the one
  // it started with.
  if (vm_) return true;
  std::string classPathOption = "-Djava.class.path=" + classPath;
  // -Xrs leaves SIGINT and SIGTERM to the host; no perf data files are left in /tmp.
  std::vector<std::string> texts = {classPathOption, "-Xrs", "-XX:-UsePerfData"};
  // The options only point into the strings of texts, so texts must stay alive and unchanged until
  // JNI_CreateJavaVM returns.
  std::vector<JavaVMOption> options(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    options[i].optionString = texts[i].data();
    options[i].extraInfo = nullptr;
  }
  JavaVMInitArgs args{};
  args.version = JNI_VERSION_1_8;
  args.nOptions = static_cast<jint>(options.size());
  args.options = options.data();
  // With JNI_FALSE an option the VM does not know makes creation fail instead of being dropped
  // silently.
  args.ignoreUnrecognized = JNI_FALSE;
  void* env = nullptr;
  const jint result = JNI_CreateJavaVM(&vm_, &env, &args);
  if (result != JNI_OK) {
    // Null again, so that a later start does not take the failed attempt for a running VM.
    vm_ = nullptr;
    error = "cannot start the Java VM (JNI_CreateJavaVM returned " + std::to_string(result) + ")";
    return false;
  }
  // A JNIEnv is valid only on its own thread, here the one that called start, so the methods using
  // env_ must run on that thread.
  env_ = static_cast<JNIEnv*>(env);
  return true;
}

std::string JavaRuntime::takeException() {
  if (!env_ || !env_->ExceptionCheck()) return "";
  // The throwable is fetched before the clear, which would lose it, and cleared before the lookups
  // below, because most JNI calls are not allowed while an exception is pending.
  jthrowable thrown = env_->ExceptionOccurred();
  env_->ExceptionClear();
  std::string text = "a Java exception";
  jclass objectClass = env_->FindClass("java/lang/Object");
  jmethodID toString = objectClass ? env_->GetMethodID(objectClass, "toString", "()Ljava/lang/String;") : nullptr;
  if (toString) {
    auto description = static_cast<jstring>(env_->CallObjectMethod(thrown, toString));
    // toString is Java code and may throw as well; then the generic text stays and the second
    // exception is cleared too.
    if (description && !env_->ExceptionCheck()) text = toUtf8(description);
    env_->ExceptionClear();
    env_->DeleteLocalRef(description);
  }
  env_->DeleteLocalRef(objectClass);
  env_->DeleteLocalRef(thrown);
  return text;
}

jclass JavaRuntime::findClass(const char* slashName) {
  if (!env_) return nullptr;
  jclass local = env_->FindClass(slashName);
  if (!local) {
    takeException();
    return nullptr;
  }
  // A local reference ends with its native frame, so the class is returned as a global one.
  // Nothing here deletes it; that is up to the caller.
  auto global = static_cast<jclass>(env_->NewGlobalRef(local));
  env_->DeleteLocalRef(local);
  return global;
}

std::string JavaRuntime::toUtf8(jstring text) {
  if (!env_ || !text) return "";
  // The length counts UTF-16 units, not characters: one character outside the BMP counts as 2. It
  // is passed on because the units need not end in a zero.
  const jsize length = env_->GetStringLength(text);
  const jchar* units = env_->GetStringChars(text, nullptr);
  if (!units) {
    takeException();
    return "";
  }
  std::u16string copy(reinterpret_cast<const char16_t*>(units), static_cast<size_t>(length));
  env_->ReleaseStringChars(text, units);
  return engine::jni::utf16ToUtf8(copy);
}

jstring JavaRuntime::toJava(const std::string& text) {
  if (!env_) return nullptr;
  const std::u16string units = engine::jni::utf8ToUtf16(text);
  jstring result = env_->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
  if (!result) takeException();
  return result;
}

jobjectArray JavaRuntime::newStringArray(const std::vector<std::string>& items) {
  if (!env_) return nullptr;
  jclass stringClass = env_->FindClass("java/lang/String");
  if (!stringClass) {
    takeException();
    return nullptr;
  }
  jobjectArray array = env_->NewObjectArray(static_cast<jsize>(items.size()), stringClass, nullptr);
  env_->DeleteLocalRef(stringClass);
  if (!array) {
    takeException();
    return nullptr;
  }
  for (size_t i = 0; i < items.size(); ++i) {
    jstring item = toJava(items[i]);
    if (!item) {
      // toJava has already cleared the exception, so only the half-filled array is left to
      // release.
      env_->DeleteLocalRef(array);
      return nullptr;
    }
    env_->SetObjectArrayElement(array, static_cast<jsize>(i), item);
    // Released on each pass, so a long list does not pile up local references.
    env_->DeleteLocalRef(item);
  }
  return array;
}

int JavaRuntime::linkNatives(const char* slashName, void* library, std::string& missing) {
  if (!env_) return 0;
  jclass linker = env_->FindClass("org/standin/host/NativeLinker");
  jmethodID describe =
      linker ? env_->GetStaticMethodID(linker, "describe", "(Ljava/lang/String;)[Ljava/lang/String;") : nullptr;
  // Each lookup runs only if the one before it succeeded, so no JNI lookup is made with an
  // exception pending, and the single takeException below covers whichever failed.
  jclass target = describe ? env_->FindClass(slashName) : nullptr;
  if (!target) {
    takeException();
    env_->DeleteLocalRef(linker);
    return 0;
  }
  jstring name = toJava(slashName);
  auto described = static_cast<jobjectArray>(env_->CallStaticObjectMethod(linker, describe, name));
  // An exception thrown by describe has to be cleared before the JNI calls that follow.
  takeException();
  int registered = 0;
  const jsize count = described ? env_->GetArrayLength(described) : 0;
  for (jsize i = 0; i < count; ++i) {
    auto entry = static_cast<jstring>(env_->GetObjectArrayElement(described, i));
    const std::string text = toUtf8(entry);
    env_->DeleteLocalRef(entry);
    // Each entry is the method name, a space and the JNI signature: "foo (I)V" splits at index 3
    // into "foo" and "(I)V". An entry without a space is skipped and not listed in missing.
    const size_t space = text.find(' ');
    if (space == std::string::npos) continue;
    const std::string method = text.substr(0, space);
    const std::string signature = text.substr(space + 1);
    const std::string symbol = jniShortName(slashName, method);
    // A name that jniShortName cannot mangle gives an empty symbol and is listed as missing, just
    // like one the library does not export.
    void* code = symbol.empty() ? nullptr : dlsym(library, symbol.c_str());
    if (!code) {
      missing += (missing.empty() ? "" : ", ") + method;
      continue;
    }
    JNINativeMethod native{const_cast<char*>(method.c_str()), const_cast<char*>(signature.c_str()), code};
    if (env_->RegisterNatives(target, &native, 1) == JNI_OK) {
      ++registered;
    } else {
      // A failed RegisterNatives leaves a Java exception pending, which would spoil the next pass
      // of the loop.
      takeException();
      missing += (missing.empty() ? "" : ", ") + method;
    }
  }
  env_->DeleteLocalRef(described);
  env_->DeleteLocalRef(name);
  env_->DeleteLocalRef(target);
  env_->DeleteLocalRef(linker);
  return registered;
}

jmethodID JavaRuntime::findStaticMethod(jclass type, const char* name, const char* signature) {
  if (!env_ || !type) return nullptr;
  // This call also initializes the class if needed, so an exception from its static initializer
  // ends as null here too.
  jmethodID method = env_->GetStaticMethodID(type, name, signature);
  if (!method) takeException();
  return method;
}

}  // namespace host
