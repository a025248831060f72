// The single-cell booster's flying copy, by what is on top of the cell.
#include <gtest/gtest.h>

#include "TextBoard.h"
#include "board/BoosterCopy.h"

namespace board {
namespace {

// Puts one piece of content on a one-cell board, asks boosterCopyLook how the flying copy should
// look and compares the answer field by field with a table. In each row an empty picture goes with
// kStays and a named one with kFliesOff, so a new row has to keep the two in step. Hiding is a
// separate choice: milk_ball and kala fly off while the content under them stays shown.
TEST(BoosterCopy, PictureAndFateByTopContent) {
  struct Case {
    const char* token;
    const char* picture;
    int copyState;
    bool hide;
    bool keepState;
  };
  const Case cases[] = {
      {".3........11", "box/paopao_11.png", copystate::kFliesOff, true, false},  // a bubble of level 1
      {".3........12", "", copystate::kStays, false, false},                     // a stronger bubble stays
      {".-..011", "box/obstacle_10.png", copystate::kFliesOff, true, false},
      {".-..021", "box/obstacle_21.png", copystate::kFliesOff, true, false},
      {".-..041", "box/obstacle_41.png", copystate::kFliesOff, true, false},
      {".-..042", "", copystate::kStays, false, false},
      {".-..121", "box/milk_ball.png", copystate::kFliesOff, false, false},
      {".-..112", "box/kala.png", copystate::kFliesOff, false, false},
      {".-..111", "", copystate::kStays, false, false},
      {".-..511", "", copystate::kStays, false, true},  // category 5 leaves the state
      {".-..311", "", copystate::kStays, false, false},
      {".3.......1", "", copystate::kStays, false, false},  // a caged tile
      {".3", "box/box3.png", copystate::kFliesOff, true, false},
      {".B", "box/sugar_box.png", copystate::kFliesOff, true, false},
      {".P", "box/popcorn.png", copystate::kFliesOff, true, false},
      {".L.1", "box/box101.png", copystate::kFliesOff, true, false},
      {".L.2", "", copystate::kStays, false, false},
      {".J", "box/jelly_1.png", copystate::kFliesOff, true, false},
      {".N", "", copystate::kStays, false, false},
  };
  for (const Case& c : cases) {
    const CopyLook look = boosterCopyLook(testsupport::textBoard(c.token).at(0, 0));
    EXPECT_EQ(look.picture, c.picture) << c.token;
    EXPECT_EQ(look.copyState, c.copyState) << c.token;
    EXPECT_EQ(look.hideContent, c.hide) << c.token;
    EXPECT_EQ(look.keepState, c.keepState) << c.token;
  }
  // The sugared flag is set by hand on a tile of colour 4, and the picture has to follow both:
  // colour 4 with the flag gives box/sugar_4.png.
  Board sugared = testsupport::textBoard(".4");
  sugared.at(0, 0).tile.sugared = true;
  EXPECT_EQ(boosterCopyLook(sugared.at(0, 0)).picture, "box/sugar_4.png");
  // The table has no column for scale, so the enlarged copy of obstacle 011 is checked on its own.
  EXPECT_FLOAT_EQ(boosterCopyLook(testsupport::textBoard(".-..011").at(0, 0)).scale, 1.1f);
}

}  // namespace
}  // namespace board
