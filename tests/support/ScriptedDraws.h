// A scripted random source for the rules that take one (a std::function<int()>): it hands out its numbers in order,
// then `after` for ever, and counts every draw. Pass it as std::ref(draws) to read the count afterwards.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace testsupport {

struct ScriptedDraws {
  explicit ScriptedDraws(std::vector<int> list = {}, int then = 0) : values(std::move(list)), after(then) {}
  int operator()() {
    const std::size_t i = static_cast<std::size_t>(calls++);
    return i < values.size() ? values[i] : after;
  }

  std::vector<int> values;
  int after = 0;
  int calls = 0;  // draws taken so far
};

}  // namespace testsupport
