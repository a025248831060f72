// The assert handler: a broken invariant is logged with its place; the caller returns safely afterwards.
#include "engine/assert.h"

#include "engine/log.h"

namespace engine {
namespace {

void logFailure(const char* expression, const char* file, int line) {
  log("assertion failed: %s (%s:%d)", expression, file, line);
}

AssertHandler g_handler = logFailure;

}  // namespace

AssertHandler setAssertHandler(AssertHandler handler) {
  AssertHandler previous = g_handler;
  g_handler = handler ? handler : logFailure;
  return previous;
}

void assertFailed(const char* expression, const char* file, int line) { g_handler(expression, file, line); }

}  // namespace engine
