// Special combinations: two specials swapped together, or a colour ball swapped with a candy, start a combined
// effect at once (the table is board::comboOf); also the area and whole-board marks and the square comet.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/AudioUtils.h"
#include "board/BaseBox.h"
#include "board/EffectMarks.h"
#include "board/GameKernel.h"
#include "board/KernelPlay.h"
#include "board/TargetUtils.h"
#include "engine/action_ease.h"
#include "engine/particle.h"

namespace {

constexpr int kComboScore = 400;
// Added for a ball swapped with a candy, and then just when the candy is the first tile of the
// pair.
constexpr int kColourComboScore = 200;

bool isLine(int special) { return special == board::special::kRow || special == board::special::kColumn; }

}  // namespace

// Reads the line's special, so it has to run before the caller sets that special to kNone.
void GameKernel::countLineCopy(const BaseBox& line) {
  countFiredCopy(line.type, line.special, line.column, line.row, line.getPosition());
}

// Builds a stand-alone tile with the fired special's colour, look and position and offers it to
// setTarget, so target counting gets a tile of its own while the real one stays on the board.
void GameKernel::countFiredCopy(int type, int special, int column, int row, const engine::Vec2& at) {
  BaseBox* copy = BaseBox::create(type, column, row);
  if (copy == nullptr) return;
  copy->setSpecial(special);
  copy->setPosition(at);
  setTarget(column, row, TargetCode::kLineCopy, copy);
  // A copy that target counting did not take stops its look's actions, so nothing keeps it alive.
  if (copy->getParent() == nullptr) copy->cleanup();
}

// Returns false with nothing changed when the pair makes no combination. Otherwise it clears the
// specials it uses up, starts the effect around the first tile's cell or from the ball's, sets
// superRunTime and returns true. The two tiles are compared as they stand in a snapshot taken
// before any special is cleared.
bool GameKernel::matchSuper(BaseBox* first, BaseBox* second) {
  const board::Board b = snapshot();
  const board::Tile& dragged = b.at(first->column, first->row).tile;
  const board::Tile& other = b.at(second->column, second->row).tile;
  const int c = first->column;
  const int r = first->row;
  switch (board::comboOf(dragged, other)) {
    case board::Combo::None:
      return false;
    case board::Combo::RowAndColumn:
      // Both copies are taken while the tiles still carry their specials; after the two setSpecial
      // calls there would be no line left to count.
      countLineCopy(*second);
      countLineCopy(*first);
      first->setSpecial(board::special::kNone);
      second->setSpecial(board::special::kNone);
      markColAndCol(c, r);
      score += kComboScore;
      superRunTime = 0.2f;
      return true;
    case board::Combo::ThreeLines: {
      // The line may be either tile of the pair, and it is the one that gets counted.
      countLineCopy(isLine(first->special) ? *first : *second);
      first->setSpecial(board::special::kNone);
      second->setSpecial(board::special::kNone);
      AudioUtils::playSound("music/matchbonus1.mp3");
      // Up to three rows and three columns cross at the first tile, and those off the board are
      // left out. At column 0, row 4 of a 9 by 9 board this gives rows 3, 4 and 5 but just columns
      // 0 and 1.
      for (int rr = r - 1; rr <= r + 1; ++rr) {
        if (rr >= 0 && rr < rows) matchRow(c, rr, first->type, false);
      }
      for (int cc = c - 1; cc <= c + 1; ++cc) {
        if (cc >= 0 && cc < cols) matchCol(cc, r, first->type, false);
      }
      score += kComboScore;
      superRunTime = 0.2f;
      return true;
    }
    case board::Combo::BigBlast:
      first->setSpecial(board::special::kNone);
      second->setSpecial(board::special::kNone);
      markAreaAndArea(c, r);
      score += kComboScore;
      superRunTime = 0.55f;
      return true;
    case board::Combo::ColourEffect: {
      // The ball can be on either side of the swap, so it is looked up by its special, which must
      // happen before that special is cleared.
      BaseBox* ball = first->special == board::special::kBall ? first : second;
      BaseBox* plain = ball == first ? second : first;
      ball->setSpecial(board::special::kNone);
      superRunTime = matchColor(ball->column, ball->row, plain->type, plain->kind);
      if (plain == first) score += kColourComboScore;
      return true;
    }
    case board::Combo::ColourToLines:
    case board::Combo::ColourToBombs: {
      BaseBox* ball = first->special == board::special::kBall ? first : second;
      BaseBox* partner = ball == first ? second : first;
      // The ball has to be without a special before the call below: the delayed step in
      // colourToSpecials turns tiles into lines while the ball's special is kNone.
      ball->setSpecial(board::special::kNone);
      // Marks the swapped partner itself, so that fireComboMarked fires it together with the tiles
      // converted to match it.
      partner->comboMarked = true;
      const bool lines = isLine(partner->special);
      // Both calls return -1 rather than a length of time; the clearing is started later by
      // fireComboMarked.
      superRunTime = lines ? markColorAndCol(ball->column, ball->row, partner->type)
                           : markColorAndArea(ball->column, ball->row, partner->type);
      return true;
    }
    case board::Combo::WholeBoard:
      wholeBoard(first, second);
      superRunTime = 1.6f;
      return true;
  }
  return false;
}

// The marks are set at once and just the show is delayed. The balls rise, wait and meet, a swirl
// grows at the meeting point, and bigBlast follows after 1.8 s.
void GameKernel::wholeBoard(BaseBox* first, BaseBox* second) {
  first->setSpecial(board::special::kNone);
  second->setSpecial(board::special::kNone);
  const engine::Vec2 meet = (first->getPosition() + second->getPosition()) * 0.5f + engine::Vec2(0, 20);
  // The balls set off for the meeting point after 0.5 + 0.3 = 0.8 s and arrive at 1.0 s, the same
  // span in which the swirl grows from nothing to double size.
  for (BaseBox* ball : {first, second}) {
    ball->setLocalZOrder(board::layer::kLifted);
    ball->runAction(engine::Sequence::create({kernelplay::moveScale(0.5f, engine::Vec2(0, 20), 1.25f, 1.25f),
                                              engine::DelayTime::create(0.3f), engine::MoveTo::create(0.2f, meet),
                                              engine::FadeOut::create(0.1f)}));
  }
  const char* look = takeColourLook();
  // The cell is copied as plain numbers because the blast runs much later, when the tile may have
  // moved or gone.
  const int c = first->column;
  const int r = first->row;
  if (engine::Node* swirl = kernelplay::playArmature(boardNode, look, 0, meet, 10, 0.0f)) {
    swirl->setScale(0.0f);
    swirl->runAction(engine::Sequence::create(
        {engine::DelayTime::create(0.8f), engine::ScaleTo::create(0.2f, 2.0f), engine::DelayTime::create(0.6f),
         engine::ScaleTo::create(0.2f, 1.0f), engine::CallFunc::create([this, c, r] { bigBlast(c, r); }),
         engine::Spawn::create({engine::ScaleTo::create(0.3f, 3.0f), engine::FadeOut::create(0.3f)}),
         engine::RemoveSelf::create()}));
  } else {
    // Without the swirl the blast keeps its moment: 0.8 + 0.2 + 0.6 + 0.2 = 1.8 s.
    kernelplay::after(this, 1.8f, [this, c, r] { bigBlast(c, r); });
  }
  markAllClear();
}

// Purely visual: it marks and clears nothing. The explosion stands at a fixed place on the screen,
// while the tiles shake away from the given cell.
void GameKernel::bigBlast(int column, int row) {
  const engine::Vec2 centre(visibleSize.width * 0.5f, visibleSize.height * 0.5f - 105.0f);
  if (engine::Node* boom = kernelplay::playSkeletonOnce(this, "boom", "animation2", centre, 20, 0.8f)) {
    boom->runAction(engine::ScaleTo::create(0.5f, 4.0f));
  }
  shakeAll(column, row);
}

float GameKernel::markColorAndCol(int column, int row, int type) { return colourToSpecials(column, row, type, false); }

float GameKernel::markColorAndArea(int column, int row, int type) { return colourToSpecials(column, row, type, true); }

// Runs on timers counted from one start. Target n, from 1, is converted at 0.4 + 0.06n s, and with
// N targets the firing starts at 0.8 + 0.06N s. For ten targets the first changes at 0.46 s, the
// last at 1.0 s, and firing begins at 1.4 s. Changing one delay means checking the others, since a
// tile converted after the firing scan would be missed.
float GameKernel::colourToSpecials(int column, int row, int type, bool bombs) {
  const std::size_t ballCell = cellAt(column, row);
  clearMark[ballCell] = board::mark::kClear;
  engine::RefPtr<BaseBox> ball(pieces[ballCell]);
  if (ball) {
    ball->setTag(board::kBlastTag);
    ball->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.2f, 1.15f), engine::ScaleTo::create(0.2f, 0.0f)}));
  }
  engine::RefPtr<engine::Node> look(
      kernelplay::playArmature(boardNode, "candycaiseqiu", 0, getPoint(column, row), 21, 0.0f));
  AudioUtils::playSound("music/butterfly.mp3");

  const std::vector<board::CellRef> targets = board::colourComboTiles(snapshot(), type);
  for (std::size_t n = 1; n <= targets.size(); ++n) {
    const board::CellRef t = targets[n - 1];
    const float k = static_cast<float>(n);
    const int draw = std::rand();
    const std::size_t i = cellAt(t.column, t.row);
    playColourBeam(column, row, t.column, t.row, static_cast<int>(n), 0.1f + 0.06f * k);
    // A caged target loses its cage and its tile is not converted. This happens at 0.6 + 0.06n s,
    // still 0.2 s or more before the firing starts.
    if (cages[i] != nullptr) {
      clearMark[i] = board::mark::kClear;
      kernelplay::after(this, 0.6f + 0.06f * k, [this, t, i] {
        clearMark[i] = board::mark::kClear;
        clearCage(t.column, t.row);
      });
      continue;
    }
    // The reference keeps the tile alive until its timer runs, even if the board drops it in the
    // meantime.
    engine::RefPtr<BaseBox> tile(pieces[i]);
    kernelplay::after(this, 0.4f + 0.06f * k, [this, tile, ball, i, draw, bombs] {
      // The cell may hold another tile by now, or none; then the conversion is skipped so that a
      // newcomer is not changed by mistake.
      if (!tile || pieces[i] != tile.get()) return;
      tile->comboMarked = true;
      if (bombs) {
        if (tile->special != board::special::kBomb) tile->setSpecial(board::special::kBomb);
        tile->willBomb();
      } else if (!ball || ball->special == board::special::kNone) {
        // The direction was drawn when the effect started. A special the tile already had is
        // overwritten, so a row tile can become a column tile.
        tile->setSpecial(draw % 2 == 0 ? board::special::kRow : board::special::kColumn);
      }
    });
  }
  const float n = static_cast<float>(targets.size());
  kernelplay::after(this, 0.8f + 0.06f * n, [this, bombs] { fireComboMarked(bombs); });
  // The ball's look outlasts the start of the firing by 0.1 s; the captured reference keeps the
  // pointer valid until then.
  kernelplay::after(this, 0.9f + 0.06f * n, [look] {
    if (look) look->removeFromParent();
  });
  return -1.0f;
}

// Gathers the marked tiles first and fires them afterwards, 0.06 s apart, because each doClear can
// change the grid the scan walks over.
void GameKernel::fireComboMarked(bool bombs) {
  std::vector<engine::RefPtr<BaseBox>> marked;
  for (int r = rows - 1; r >= 0; --r) {
    for (int c = 0; c < cols; ++c) {
      BaseBox* tile = pieces[cellAt(c, r)];
      if (tile == nullptr || !tile->comboMarked) continue;
      // A marked tile whose special does not match this kind of combination is passed over.
      const bool fits = bombs ? tile->special == board::special::kBomb : isLine(tile->special);
      if (fits) marked.emplace_back(tile);
    }
  }
  // The last one fired starts the refill, however many there are; with none the move still ends.
  if (marked.empty()) {
    doClear(true);
    return;
  }
  for (std::size_t d = 1; d <= marked.size(); ++d) {
    engine::RefPtr<BaseBox> tile = marked[d - 1];
    const bool last = d == marked.size();
    // Counted when scheduled and taken off before doClear runs, so doClear sees how many are still
    // to come. With three tiles, this loop's share is 2, 1 and 0 at the three calls.
    chains.pending += 1;
    kernelplay::after(this, 0.06f * static_cast<float>(d), [this, tile, last] {
      chains.pending -= 1;
      // An earlier shot may already have removed the tile. Its mark is then skipped, but doClear
      // still runs, so the last call is not lost. The cell is read afresh because the tile may
      // have moved.
      if (tile && pieces[cellAt(tile->column, tile->row)] == tile.get()) {
        clearMark[cellAt(tile->column, tile->row)] = board::mark::kClear;
      }
      doClear(last);
    });
  }
}

void GameKernel::markAreaAndArea(int column, int row) {
  AudioUtils::playSound("music/matchbonus1.mp3");
  board::Board b = snapshot();
  // The marks are worked out on a copy of the board and reach the real one through applyMarks.
  const board::AreaResult area = board::markBigBlast(b, column, row);
  applyMarks(b);
  // Gives the push direction: direct neighbours get double strength, the centre's own row or
  // column none. A dc of -1 gives -2, a dc of 3 gives 1.
  auto factor = [](int d) { return d == 0 ? 0.0f : (std::abs(d) == 1 ? 2.0f : 1.0f) * kernelplay::sign(d); };
  for (const board::CellRef& j : area.jellies) {
    const int dc = j.column - column;
    const int dr = j.row - row;
    const engine::Vec2 away(10.0f * static_cast<float>(dc), 10.0f * static_cast<float>(dr));
    kernelplay::squashJelly(pieces[cellAt(j.column, j.row)], 0.5f, dc != 0 ? 0.8f : 1.0f, dr != 0 ? 0.8f : 1.0f, away);
  }
  for (const board::CellRef& t : area.tiles) {
    BaseBox* tile = pieces[cellAt(t.column, t.row)];
    if (tile == nullptr) continue;
    const int dc = t.column - column;
    const int dr = t.row - row;
    const engine::Vec2 f(factor(dc), factor(dr));
    const float peak = 1.5f - 0.1f * static_cast<float>(std::abs(dc) + std::abs(dr));
    tile->light();
    // Pulls in, throws out, settles back. The offsets -20, 30 and -10 add up to zero, so the tile
    // ends where it began, and 0.2 + 0.2 + 0.15 s equals the 0.55 s matchSuper sets for this
    // blast.
    tile->runAction(engine::Sequence::create({kernelplay::moveScale(0.2f, f * -20.0f, 1.1f, 1.1f),
                                              kernelplay::moveScale(0.2f, f * 30.0f, peak, peak),
                                              kernelplay::moveScale(0.15f, f * -10.0f, 1.1f, 1.1f)}));
  }
  const engine::Vec2 at = getPoint(column, row);
  kernelplay::after(this, 0.5f,
                    [this, at] { kernelplay::playSkeletonOnce(boardNode, "boom", "animation2", at, 20, 1.0f); });
}

// The row and the column each draw their own colour from 1 to kColours, so the two can differ in
// colour.
void GameKernel::markColAndCol(int column, int row) {
  const int rowColour = std::rand() % board::kColours + 1;
  matchRow(column, row, rowColour, false);
  const int columnColour = std::rand() % board::kColours + 1;
  matchCol(column, row, columnColour, false);
  kernelplay::playCooled(this, cooldowns.line, 0.15f, "music/hengshu2.mp3");
}

void GameKernel::markAllClear() {
  AudioUtils::playSound("music/matchbonus2.mp3");
  board::Board b = snapshot();
  board::markAllClear(b);
  applyMarks(b);
}

// Picks a random candidate, flies a comet to its cell and gives the tile a random line special on
// landing. Without a candidate no tile is changed.
void GameKernel::buildSquare(int column, int row, int type) {
  const int special = std::rand() % 2 == 0 ? board::special::kRow : board::special::kColumn;
  const engine::Vec2 start = getPoint(column, row);
  engine::ParticleSystem* comet = engine::ParticleSystem::create("lizi/FX_Hero_Comet.plist");
  if (comet != nullptr) {
    comet->setPosition(start);
    boardNode->addChild(comet, 100, "fly_sp");
  }
  const std::vector<board::CellRef> candidates = board::squareCometCandidates(snapshot(), type);
  if (candidates.empty()) {
    // Nothing to aim at: the comet does not stay on the board.
    if (comet != nullptr) comet->removeFromParent();
    return;
  }
  const board::CellRef target = candidates[static_cast<std::size_t>(std::rand()) % candidates.size()];
  engine::RefPtr<BaseBox> aimed(pieces[cellAt(target.column, target.row)]);
  // The flag stays set for the whole flight, and land takes it off before any of its other checks,
  // so a tile that can no longer be changed does not stay reserved.
  if (aimed) aimed->reserved = true;
  // The comet lands on the tile it chose, wherever the refill has moved it, while it is still on the board.
  auto land = [this, aimed, special] {
    if (!aimed) return;
    aimed->reserved = false;
    const bool onBoard =
        board::inGrid(aimed->column, aimed->row) && pieces[cellAt(aimed->column, aimed->row)] == aimed.get();
    // A tile that is no longer a plain colour candy, for instance one that became a special during
    // the flight, keeps what it is.
    if (onBoard && board::isColour(aimed->type) && aimed->special == board::special::kNone) {
      AudioUtils::playSound("music/build.mp3");
      aimed->setSpecial(special);
    }
  };
  // The flight path is fixed here and does not follow the tile if it falls; the special still goes
  // to the tile itself.
  const engine::Vec2 end = getPoint(target.column, target.row);
  engine::BezierConfig curve;
  curve.controlPoint_1 = (start + end) * 0.5f + engine::Vec2(50, 50);
  curve.controlPoint_2 = (start + end) * (2.0f / 3.0f) - engine::Vec2(50, 50);
  curve.endPosition = end;
  if (comet == nullptr) {
    // Matches the comet's own time, 0.3 s of flight plus 0.05 s of fading.
    kernelplay::after(this, 0.35f, land);
    return;
  }
  comet->runAction(engine::Sequence::create({engine::BezierTo::create(0.3f, curve), engine::FadeOut::create(0.05f),
                                             engine::CallFunc::create(land), engine::RemoveSelf::create()}));
}

void GameKernel::shakeAll(int column, int row) {
  for (int c = 0; c < cols; ++c) {
    for (int r = 0; r < rows; ++r) {
      BaseBox* tile = pieces[cellAt(c, r)];
      if (tile == nullptr || tile->special == board::special::kBall) continue;
      const int dc = c - column;
      const int dr = r - row;
      // The push weakens with distance, 2 at one cell and 0.5 at four, and keeps the sign of the
      // direction. A zero distance is handled apart to avoid dividing by zero.
      const engine::Vec2 f(dc == 0 ? 0.0f : 2.0f / static_cast<float>(dc),
                           dr == 0 ? 0.0f : 2.0f / static_cast<float>(dr));
      // The peak scale drops by 0.1 per cell: 1.4 next to the centre, 1.0 at five cells, and below
      // normal size beyond that. The last step returns the tile to scale 1.0, and the offsets -25,
      // 30 and -5 cancel out.
      const float peak = 1.5f - 0.1f * static_cast<float>(std::abs(dc) + std::abs(dr));
      tile->runAction(engine::Sequence::create(
          {kernelplay::moveScale(0.2f, f * -25.0f, 1.1f, 1.1f), engine::DelayTime::create(0.05f),
           kernelplay::moveScale(0.2f, f * 30.0f, peak, peak), kernelplay::moveScale(0.1f, f * -5.0f, 1.0f, 1.0f)}));
    }
  }
}
