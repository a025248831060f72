// One assert for broken invariants: it reports through a replaceable handler and the caller then returns safely.
#pragma once

namespace engine {

// Called with the failed expression and its place; the default handler logs the line and carries on.
using AssertHandler = void (*)(const char* expression, const char* file, int line);

// Replaces the handler (null restores the default). Returns the previous one.
AssertHandler setAssertHandler(AssertHandler handler);

// Reports a failed check; used by ENGINE_ASSERT.
void assertFailed(const char* expression, const char* file, int line);

}  // namespace engine

// Evaluates to the condition, so a caller can write: if (!ENGINE_ASSERT(p != nullptr)) return;
#define ENGINE_ASSERT(cond) \
  ((cond) ? true : (::engine::assertFailed(#cond, __FILE__, __LINE__), false))
