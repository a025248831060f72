// The sample levels: writes "target.xml" (the records of levels 1..1750) and "map/map<n>.tmx" for each level into
// the directory named by the first argument, and the event levels' maps "jiannianhua/map/map<n>_<v>.tmx" (levels
// 1..8, variants 1..3, their records in their map properties; EventPlan.cpp says what each holds). The build runs
// it; the output is the same on every run.
//
// Which level shows what (levels 1..40 are set pieces; the maps of 20 and 22 are committed under assets/map/ and,
// being searched first, stand in for the generated ones):
//
//   1       tutorial swipe (cells of step 2, hand down), colour target
//   2-5     tutorial swipes (step 1; 2-4 to the left, 5 down), colour targets
//   6       floors floor_11, floor_12 (target 31), biscuit floor_33 (target 33), ice floor_51 (target 35)
//   7       booster lesson cells grade_2_*, plain blockers obstacle_41..43 (target 44)
//   8       numeric names: specials 11 22 33 44 52 41 13 24, colour ball 10, plain 30 and 1 2 3, levelled 101 104,
//           names that put nothing (95, 110), empty start cells "0"
//   9       cell kinds: void -1, spawner -2, closed -3
//   10      versus (pk_1 player cells, pk_2 computer cells), computer level 1; also every level n with
//           n % 30 == 10 from 70 on (computer level 3 at 70, 1 at 100, 2 at 130, and so on)
//   11      preset plain tiles under cages cage_11
//   12      chocolate obstacle_11..13 (target 41)
//   13      levelled tiles 101, 103 and levelled spawns (show entry 105) (target 21)
//   14      booster lesson cells; glowing obstacle_21, 22 (target 42) and boxed obstacle_31 (target 43)
//   15      bubbles paopao_11, paopao_3 (one digit: kind 1), paopao_22
//   16      big blockers bigobj_31 and bigobj_42 (target 83)
//   17      milk milk_ (target 62)
//   18      popcorn machine popcorn_1 (target 81)
//   19      colour bottles bottle_1..8 and the jelly bottle bottle_9; 12 moves for 24 pieces of colour 3, so that it
//           can be lost (host/scripts/result_popups.txt loses it)
//   20      conveyor paths move_A_B (committed map)
//   21      cages cage_12 and cage_32
//   22      teleports tp_down_N / tp_up_N across closed cells (committed map)
//   23      task items under floors: task_11_1 across, task_21_2 upright (targets 51, 52)
//   24      gift boxes gift_box_1_2, gift_box_2_1 (targets 91, 92)
//   25      sugar background sugar_bg (target 70)
//   26      sugar boxes sugar_box, sugar bottles sugar_bottle, sugar spawns (target 70)
//   27      dye ranse_1..8, ranse_10 (levelled), ranse_11, ranse_12 (column clearer)
//   28      bubble floors pp_bg
//   29      nuts nut_1, nut_2 and nut spawns (egg)
//   30      jelly jelly_1, jelly_2 (target 84) with jelly bottles
//   31      fixed spawn cells only_102 in the top row (levelled tiles of level 2)
//   32      double tiles double_bg
//   33      cars car_
//   34      booster lesson cells
//   35      joined blockers obstacle_61 in a 2 x 2 block and a pair, spreading on (target 46)
//   36      clouds obstacle_51 and seeds obstacle_50, spreading on (target 45)
//   37      fired line clearers (target 82)
//   38      a spawn weight of 1000 (counts as none)
//   39      carrots luobo_11 (target 61)
//   40      four colours and a colour target of colour 2, the first collection task's colour: the host's autoplay
//           wins it under --seed 1 (from a save at "maxlevel" 40, with its candies counted for the task)
//   41..    mixed: one or two of floors, blockers, chocolate, cages, bubbles, carrots, milk, a big blocker, jelly,
//           gift boxes, levelled tiles, clouds, popcorn, preset specials; sometimes void corners
//   251, 471, 622  mixed, with the cells of their swipe lessons: a line that one swap completes for each swipe
//           step (251 steps 1 and 3, 471 steps 2 and 3, 622 steps 1 to 3), each lower than the one before
//   every 12th level is marked hard.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "EventPlan.h"
#include "LevelFiles.h"
#include "LevelPlan.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: generate_levels <output directory>\n");
    return 2;
  }
  const std::string out = argv[1];
  std::error_code error;
  for (const char* folder : {"/map", "/jiannianhua/map"}) {
    std::filesystem::create_directories(out + folder, error);
    if (error) {
      std::fprintf(stderr, "generate_levels: cannot create %s%s: %s\n", out.c_str(), folder, error.message().c_str());
      return 1;
    }
  }
  for (int level = 1; level <= levelgen::kEventLevels; ++level) {
    for (int variant = 1; variant <= levelgen::kEventVariants; ++variant) {
      const levelgen::LevelPlan plan = levelgen::planEventLevel(level, variant);
      const std::string path =
          out + "/jiannianhua/map/map" + std::to_string(level) + "_" + std::to_string(variant) + ".tmx";
      if (!levelgen::writeText(path, levelgen::mapText(plan, levelgen::recordProperties(plan)))) return 1;
    }
  }
  std::vector<levelgen::LevelPlan> plans;
  plans.reserve(levelgen::kLevelCount);
  for (int n = 1; n <= levelgen::kLevelCount; ++n) {
    plans.push_back(levelgen::planLevel(n));
    const std::string path = out + "/map/map" + std::to_string(n) + ".tmx";
    if (!levelgen::writeText(path, levelgen::mapText(plans.back()))) return 1;
  }
  return levelgen::writeText(out + "/target.xml", levelgen::recordTableText(plans)) ? 0 : 1;
}
