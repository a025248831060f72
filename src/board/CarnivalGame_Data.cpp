// The event level's data: which event level is played, one of its three map variants drawn at random, the map
// put on the board through the controller's own map step, and the record from the map's properties copied into
// the level settings. Nothing else of a level record applies: no hard-level gift, no rank mode, no spawn easing
// after losses, no collection-task colour.
#include <algorithm>
#include <cstdlib>

#include "board/CarnivalGame.h"
#include "carnival/Carnival.h"
#include "carnival/EventLevels.h"
#include "carnival/EventRecord.h"
#include "engine/log.h"

CarnivalGame* CarnivalGame::create() {
  return build<CarnivalGame>("CarnivalGame: event level", Carnival::g_curLevel);
}

bool CarnivalGame::initData() {
  level = Carnival::g_curLevel;
  if (level < 1 || level > Carnival::kLevels) {
    engine::log("CarnivalGame: event level %d is outside 1..%d", level, Carnival::kLevels);
    return false;
  }
  const std::string file = eventlevels::mapFile(level, std::rand() % eventlevels::kVariants + 1);
  if (!loadLevelMap(file)) return false;

  eventrecord::Record record;
  if (!eventlevels::readRecord(*levelMapData, file, "CarnivalGame", record)) return false;
  levelMode = 1;
  movesLeft = record.move;
  targetCount = static_cast<int>(record.targets.size());
  std::copy(record.targets.begin(), record.targets.end(), levelTargets.begin());
  sugarSpawnPercent = record.sugar;
  nutSpawnPercent = record.egg;
  for (std::size_t i = 0; i < starScores.size(); ++i) starScores[i] = static_cast<float>(record.star[i]);
  versus = false;
  hasSpreading = record.grow;
  static_assert(TargetUtils::kShowCount == board::kSpawnEntries,
                "a record's spawn weights fill the controller's table");
  std::copy(record.show.begin(), record.show.end(), ProbType);
  copyBoosterCounts();
  return true;
}
