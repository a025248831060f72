// A level controller on fixture maps: a fresh director with a 720 x 1280 view, a temporary asset folder with a
// generated level table (every record alike unless a test overrides one) searched before the fixture maps and
// the sample manifest, a fresh key-value store, and log lines captured.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "board/GameKernel.h"

namespace boardtest {

// The texts of one level record, as "target.xml" holds them.
struct RecordText {
  std::string mode = "1";
  std::string move = "20";
  std::string conditionNumber = "1";
  std::string condition = "11:10";
  std::string show = "10:10:10:10:10:0:0:0:0:0";
  std::string star = "100:200:300";
  std::string hard = "0";
};

class BoardFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Overrides the record of one level; call before open().
  void setRecord(int level, const RecordText& record) { records_[level] = record; }
  // Writes the level table (once per test) and builds the controller of `level` on the running scene;
  // null when the set-up failed.
  GameKernel* open(int level);
  // True when a captured log line contains `part`.
  bool logged(const std::string& part) const;
  // Children of the tile layer of a type (dynamic_cast) or with a name.
  template <typename T>
  int countOnLayer(const GameKernel& kernel) const {
    int n = 0;
    for (engine::Node* child : kernel.tileLayer->getChildren()) n += dynamic_cast<T*>(child) != nullptr ? 1 : 0;
    return n;
  }

  std::string folder_;
  std::vector<std::string> logs_;
  std::map<int, RecordText> records_;
  bool tableWritten_ = false;
};

}  // namespace boardtest
