// The event level's record from its map's properties. The lists are read by the level records' bounded parsers,
// so a list longer than its room is counted, not written past; the counts then decide whether the record is
// usable.
#include "carnival/EventRecord.h"

#include "board/BoardGrid.h"
#include "board/LevelRecordParse.h"
#include "engine/tilemap.h"

namespace eventrecord {

Refusal read(const engine::TileProperties& properties, Record& out) {
  out = Record();
  out.move = properties.getInt("move");
  int pairs = 0;
  out.targets = level_records::parseCondition(properties.getString("condition"), board::kMaxLevelTargets, &pairs);
  out.sugar = properties.getInt("sugar");
  out.egg = properties.getInt("egg");
  const int stars =
      level_records::parseIntList(properties.getString("star"), out.star.data(), static_cast<int>(out.star.size()));
  out.grow = properties.getInt("grow") == 1;
  const int shows =
      level_records::parseIntList(properties.getString("show"), out.show.data(), static_cast<int>(out.show.size()));

  if (pairs == 0) return Refusal::NoTarget;
  if (pairs > board::kMaxLevelTargets) return Refusal::TooManyTargets;
  for (const CollectTarget& target : out.targets) {
    if (!TargetCode::isKnown(target.id) || target.count < 1) return Refusal::BadTarget;
  }
  if (shows != TargetUtils::kShowCount) return Refusal::ShowCount;
  if (stars != TargetUtils::kStarCount) return Refusal::StarCount;
  if (!(out.star[0] < out.star[1] && out.star[1] < out.star[2])) return Refusal::StarsNotRising;
  return Refusal::None;
}

const char* describe(Refusal refusal) {
  switch (refusal) {
    case Refusal::None:
      return "accepted";
    case Refusal::NoTarget:
      return "\"condition\" names no target";
    case Refusal::TooManyTargets:
      return "\"condition\" names more targets than a level holds";
    case Refusal::BadTarget:
      return "\"condition\" names an unknown target or a count below 1";
    case Refusal::ShowCount:
      return "\"show\" does not hold ten spawn weights";
    case Refusal::StarCount:
      return "\"star\" does not hold three thresholds";
    case Refusal::StarsNotRising:
      return "the \"star\" thresholds do not rise";
  }
  return "refused";
}

}  // namespace eventrecord
