// The log sink and the assert handler.
#include "engine/assert.h"
#include "engine/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The handler is a free function with no state of its own, so the expressions it receives are kept
// here.
std::vector<std::string> g_asserts;

void recordAssert(const char* expression, const char*, int) { g_asserts.emplace_back(expression); }

TEST(Log, SinkReceivesFormattedLinesWithTags) {
  std::vector<std::string> lines;
  auto previous = engine::setLogSink(
      [&](const std::string& tag, const std::string& line) { lines.push_back(tag + "|" + line); });
  engine::log("run_time : %f", 1.5);
  // A line of 2000 characters shows that long text arrives whole.
  engine::logTagged("main", "%s", std::string(2000, 'x').c_str());
  // The sink refers to the local lines, so it must be replaced before the test returns.
  engine::setLogSink(previous);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "|run_time : 1.500000");
  EXPECT_EQ(lines[1], "main|" + std::string(2000, 'x'));
}

TEST(Assert, ReportsThroughHandlerAndYieldsTheCondition) {
  auto previous = engine::setAssertHandler(recordAssert);
  const int* missing = nullptr;
  // A failed condition is reported and also handed back, so callers can branch on it. The true one
  // adds no entry.
  EXPECT_FALSE(ENGINE_ASSERT(missing != nullptr));
  EXPECT_TRUE(ENGINE_ASSERT(1 + 1 == 2));
  engine::setAssertHandler(previous);
  ASSERT_EQ(g_asserts.size(), 1u);
  EXPECT_EQ(g_asserts[0], "missing != nullptr");
}

}  // namespace
