// JNI support. The VM is kept in an atomic because worker threads (the sound preloader, Java callbacks on their
// own threads) ask for it; each thread that this code attaches is detached again by a thread-local guard when the
// thread ends, since a thread that dies attached keeps the VM from shutting down.
#include "engine/jni.h"

#include <atomic>

#include "engine/log.h"

namespace engine::jni {
namespace {

// Gives the calling thread its JNIEnv, looks up static Java methods and converts strings between
// UTF-8 and Java's UTF-16. setJavaVM has to come first: until it has stored a VM, env() returns
// null and getStaticMethodInfo fails with a log line. The lookup gets its environment from env(),
// which attaches the thread if needed, and clears a pending exception before it asks for the
// class. Both string directions go through the converters at the end, where malformed input
// becomes U+FFFD instead of an error.
std::atomic<JavaVM*> g_vm{nullptr};

// `vm` stays null unless env() attached this thread, so a thread that was already attached is left
// alone at its end. Copying is disabled because two guards holding the same VM would detach twice.
struct Attachment {
  JavaVM* vm = nullptr;
  Attachment() = default;
  Attachment(const Attachment&) = delete;
  Attachment& operator=(const Attachment&) = delete;
  ~Attachment() {
    if (vm != nullptr) vm->DetachCurrentThread();
  }
};

thread_local Attachment t_attachment;

constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 sequence at `text[i]`, advancing `i`; a malformed sequence gives U+FFFD and skips one byte.
char32_t decodeOne(const std::string& text, std::size_t& i) {
  const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  std::size_t length = 0;
  char32_t code = 0;
  // The smallest code point that needs this many bytes. C0 80, for instance, decodes to 0, which
  // is below 0x80, so it is rejected as overlong.
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, code = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, code = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, code = lead & 0x07, minimum = 0x10000;
  } else {
    ++i;
    return kReplacement;
  }
  // Must come before the loop, which reads up to `length - 1` bytes ahead. A text that ends in E2
  // 82 fails here at E2 and then at the stray 82, giving two replacements.
  if (i + length > text.size()) {
    ++i;
    return kReplacement;
  }
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      ++i;
      return kReplacement;
    }
    // Each continuation byte adds six bits. E2 82 AC starts as 2, becomes 2 * 64 + 2 = 130, then
    // 130 * 64 + 44 = 8364, which is U+20AC.
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  // Overlong forms, UTF-16 surrogates and values past Unicode are not characters.
  if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    ++i;
    return kReplacement;
  }
  i += length;
  return code;
}

// Does not check `code`: a surrogate would be encoded as three bytes like its neighbours, so
// utf16ToUtf8 replaces unpaired ones before calling.
void appendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// The text of a throwable's toString(), for the log; clears anything that the call itself throws.
std::string describe(JNIEnv* env, jthrowable error) {
  jclass objectClass = env->FindClass("java/lang/Object");
  jmethodID toStringMethod =
      objectClass != nullptr ? env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;") : nullptr;
  std::string text = "(no description)";
  if (toStringMethod != nullptr) {
    // The call is virtual, so the method ID taken from Object still runs the throwable's own
    // toString().
    auto description = static_cast<jstring>(env->CallObjectMethod(error, toStringMethod));
    if (!env->ExceptionCheck() && description != nullptr) text = toStdString(env, description);
    deleteLocalRef(env, description);
  }
  if (env->ExceptionCheck()) env->ExceptionClear();
  deleteLocalRef(env, objectClass);
  return text;
}

jint attach(JavaVM* vm, JNIEnv** out) {
#ifdef __ANDROID__
  // Android's jni.h declares this parameter as JNIEnv**, the desktop JDK's as void**, hence the
  // two forms.
  return vm->AttachCurrentThread(out, nullptr);
#else
  return vm->AttachCurrentThread(reinterpret_cast<void**>(out), nullptr);
#endif
}

}  // namespace

void setJavaVM(JavaVM* vm) { g_vm.store(vm); }

JavaVM* javaVM() { return g_vm.load(); }

// The pointer belongs to the calling thread, so it must not be kept for use on another one. An
// attached thread gets its existing environment; only a detached one goes on to attach().
JNIEnv* env() {
  JavaVM* vm = g_vm.load();
  if (vm == nullptr) return nullptr;
  JNIEnv* current = nullptr;
  const jint status = vm->GetEnv(reinterpret_cast<void**>(&current), JNI_VERSION_1_6);
  if (status == JNI_OK) return current;
  if (status != JNI_EDETACHED) {
    engine::log("jni: the VM does not offer JNI 1.6 (status %d)", static_cast<int>(status));
    return nullptr;
  }
  if (attach(vm, &current) != JNI_OK || current == nullptr) {
    engine::log("jni: cannot attach this thread to the VM");
    return nullptr;
  }
  // Reached only when the attach above was made here, which is what arms the guard.
  t_attachment.vm = vm;
  return current;
}

// On failure `info` is left in its default state. On success `classId` is a local reference that
// is not released here, so it lives until the caller deletes it or its native frame returns.
bool getStaticMethodInfo(StaticMethodInfo& info, const char* className, const char* method, const char* signature) {
  info = StaticMethodInfo();
  if (className == nullptr || method == nullptr || signature == nullptr) {
    engine::log("jni: static method lookup without a class, name or signature");
    return false;
  }
  JNIEnv* current = env();
  if (current == nullptr) {
    engine::log("jni: no VM; %s.%s skipped", className, method);
    return false;
  }
  // A lookup with an exception already pending is undefined in JNI; an earlier caller forgot to clear it.
  clearException(current);
  jclass classId = current->FindClass(className);
  if (classId == nullptr) {
    // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed until it
    // is cleared.
    current->ExceptionClear();
    engine::log("jni: class %s not found; %s skipped", className, method);
    return false;
  }
  jmethodID methodId = current->GetStaticMethodID(classId, method, signature);
  if (methodId == nullptr) {
    current->ExceptionClear();
    current->DeleteLocalRef(classId);
    engine::log("jni: static method %s.%s%s not found; skipped", className, method, signature);
    return false;
  }
  info.env = current;
  info.classId = classId;
  info.methodId = methodId;
  return true;
}

std::string toStdString(JNIEnv* env, jstring text) {
  if (env == nullptr || text == nullptr) return "";
  const jsize length = env->GetStringLength(text);
  // The UTF-16 form is read because JNI's own UTF-8 calls use a modified encoding, with surrogates
  // encoded separately, which decodeOne would reject.
  const jchar* chars = env->GetStringChars(text, nullptr);
  if (chars == nullptr) {
    clearException(env);
    engine::log("jni: cannot read a Java string of %d characters", static_cast<int>(length));
    return "";
  }
  // The buffer need not be zero-terminated, so the length is passed; the copy has to be made
  // before the release below.
  std::u16string units(reinterpret_cast<const char16_t*>(chars), static_cast<std::size_t>(length));
  env->ReleaseStringChars(text, chars);
  return utf16ToUtf8(units);
}

jstring toJString(JNIEnv* env, const std::string& text) {
  if (env == nullptr) return nullptr;
  const std::u16string units = utf8ToUtf16(text);
  jstring result = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
  if (result == nullptr) {
    clearException(env);
    engine::log("jni: cannot make a Java string of %zu bytes", text.size());
  }
  return result;
}

bool clearException(JNIEnv* env) {
  if (env == nullptr || !env->ExceptionCheck()) return false;
  // The throwable has to be fetched before the clear, which forgets it, and the clear has to
  // precede describe(), which calls into Java.
  jthrowable error = env->ExceptionOccurred();
  env->ExceptionClear();
  engine::log("jni: Java exception cleared: %s", describe(env, error).c_str());
  deleteLocalRef(env, error);
  return true;
}

void deleteLocalRef(JNIEnv* env, jobject object) {
  if (env != nullptr && object != nullptr) env->DeleteLocalRef(object);
}

std::u16string utf8ToUtf16(const std::string& text) {
  std::u16string out;
  // Enough for any input: one to three bytes, or one bad byte, give one unit, and four bytes give
  // two.
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const char32_t code = decodeOne(text, i);
    if (code >= 0x10000) {
      // U+1F600 has offset 0xF600: the upper ten bits are 0x3D and the lower ten 0x200, giving the
      // pair D83D DE00.
      const char32_t offset = code - 0x10000;
      out += static_cast<char16_t>(0xD800 + (offset >> 10));
      out += static_cast<char16_t>(0xDC00 + (offset & 0x3FF));
    } else {
      out += static_cast<char16_t>(code);
    }
  }
  return out;
}

std::string utf16ToUtf8(const std::u16string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t unit = text[i];
    // The size test comes before `text[i + 1]` is read, so a high surrogate at the very end falls
    // through to the replacement.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (static_cast<char32_t>(text[i + 1]) - 0xDC00));
      ++i;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      appendUtf8(out, kReplacement);  // a surrogate without its partner
    } else {
      appendUtf8(out, unit);
    }
  }
  return out;
}

}  // namespace engine::jni
