// The level controller: one object per level played, a layer that holds the whole state of the level — its
// board of at most 9 x 11 cells with the tiles, blockers and cell layers on it, the counters and the turn
// state — and the nodes that show it. Nothing is passed in: the controller reads the level to play from the
// game-flow statics and the player's state from the store and the player services.
//
// One class, several files by concern: GameKernel.cpp (construction and the set-up order),
// GameKernel_Board.cpp (board node, tile layer, cell geometry, the board as text and as a value),
// GameKernel_Map.cpp (the level's record and map, a board value put on the grids), GameKernel_Blockers.cpp (big
// blockers, joiners), GameKernel_Features.cpp (listeners and the pictures of cell features), and the turn:
// GameKernel_Touch.cpp (touch and swap), _Booster, _Match, _Fire (firing specials), _Combo (combinations),
// _Clear (the clear pass), _Refill, _Settle (the end of the move), _Hint (hints and the versus computer); the board
// mechanics that the clear pass and the end of the move call: _Hits (blocker hits), _ClearVisuals, _Spray,
// _BubbleFloor, _BigBlocker, _Nut, _Spread, _Car, _Conveyor, _TaskItems, _DoubleTile, _SugarBg and _Dye. The
// rules are plain functions over the board value (BoardModel.h, Match.h, EffectMarks.h, RefillPlan.h,
// SwapSearch.h, ...); these files take a snapshot, run a rule and play its result with nodes, actions and sounds,
// sharing the helpers of KernelPlay.h. The level flow lives in src/level/ as further GameKernel_*.cpp files (the
// screen, the start, the targets, the booster bar, the decision, the end bonus, the shuffle and their stand-ins).
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/Fonts.h"
#include "board/BoardGrid.h"
#include "board/BoardModel.h"
#include "board/MapObjectName.h"
#include "board/SpawnWeights.h"
#include "board/TargetUtils.h"
#include "engine/clipping.h"
#include "engine/event.h"
#include "engine/label.h"
#include "engine/layer_color.h"
#include "engine/progress.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/tilemap.h"
#include "engine/widgets.h"
#include "level/KernelLink.h"

class BaseBox;
class Obstacle;
class Cage;
class Floor;
class PaoPao;
namespace engine {
class Animate;
class FiniteTimeAction;
class SkeletonAnimation;
}
namespace flow {
struct DiscountLook;
}

class GameKernel : public engine::Layer {
 public:
  // A set-up controller (autoreleased), or null when the level cannot be built (logged): the scene then gets
  // no controller.
  static GameKernel* create();
  // The two-phase factory of a controller class: a set-up `Kernel` (autoreleased), or null when the level cannot
  // be built, logged as "<what> <level> could not be set up; no controller".
  template <typename Kernel>
  static Kernel* build(const char* what, int level) {
    auto* kernel = new Kernel();
    if (!kernel->init()) {
      logNotBuilt(what, level);
      delete kernel;
      return nullptr;
    }
    kernel->autorelease();
    return kernel;
  }
  // The log line of a controller that could not be set up.
  static void logNotBuilt(const char* what, int level);

  // Cells: column then row, the fixed grid's index.
  template <typename T>
  using Grid = std::array<T, board::kCellCount>;
  // A cell as a pair of floats (column, row), as the path and exit tables keep them.
  using CellPair = std::pair<float, float>;

  // The running level's spawn weights: colours 1..8, the sugar family, level x 100 + weight of levelled tiles.
  static int ProbType[board::kSpawnEntries];
  // ProbType as the draw's table type.
  static board::SpawnTable spawnWeights();

  // ---- Set-up (GameKernel.cpp) ------------------------------------------------------------------------------
  // The set-up in its fixed order; false when the layer cannot initialise or the level's data is unusable
  // (the engine's initialisers are not virtual: create() calls this one).
  bool init();
  // The level's map and record (virtual: the event mode reads its own). False when unusable (logged).
  virtual bool initData();
  // The level screen around the board (backgrounds, score bar, moves, mascot, task board; the target plates in a
  // targets level), which starts the level start sequence (level/GameKernel_Screen.cpp).
  virtual void initUi();
  // The win sequence's hand-off.
  virtual void showWin();

  // ---- Board node and geometry (GameKernel_Board.cpp) --------------------------------------------------------
  // Creates the board node (z 0 in the controller) and the tile layer (z 5 in the board node).
  void initClip();
  // Gives the tile layer its stencil and scales the board on screens narrower than 720 points.
  void setClip();
  // The centre of cell (column, row) in the board node's space, points.
  engine::Vec2 getPoint(int column, int row) const;
  // A point of the board node's space in the controller's space.
  engine::Vec2 getActualPoint(const engine::Vec2& p) const;
  // The board as text (see BoardText.h): one line a row, top row first.
  std::string boardText() const;
  // The board as a value: every cell's contents and marks; a tile's id is its cell index + 1.
  board::Board snapshot() const;
  // Copies the clear, hit and tip marks of `b` back into the grids.
  void applyMarks(const board::Board& b);
  // The shape of a tile node, by its class.
  static board::TileShape shapeOf(const BaseBox& tile);
  // Replaces the board's cells with `b` (tiles, blockers, layers, cell kinds and features; marks reset), for
  // fixture boards in tests and benchmarks; the board's size becomes b's (at most the map's).
  void setBoard(const board::Board& b);
  // A tile node showing `t` (shape, type, level, special, sugar, armed) for (column, row).
  static BaseBox* tileFrom(const board::Tile& t, int column, int row);

  // ---- Level map (GameKernel_Map.cpp) -----------------------------------------------------------------------
  // Reads the map's objects into the grids, builds the big blockers and runs the start fill.
  void initMap();
  // Loads the tile map `file` into levelMapData and puts its node (named `file`, of the map's pixel size) on the
  // board node at z 0, anchored at its centre at (W / 2, H / 2 - 115); the board has the map's width - 2 columns
  // and height - 2 rows. False (logged, nothing kept) when the file is missing or unreadable or its board is not
  // 1 x 1 to 9 x 11 cells.
  bool loadLevelMap(const std::string& file);
  // The tile map `file` when it loads and makes a board (board::mapFits); null, logged under `who`, otherwise.
  static std::unique_ptr<engine::TileMap> readBoardMap(const std::string& file, const char* who);
  // The in-level booster counts as the screen shows them: PropSystem's count of each booster whose key
  // "grade_tool_<k>" is true, -1 (locked) for the others.
  void copyBoosterCounts();
  // The spawn easing on its own (the +5 moves continue asks for it).
  void reduceProbType();

  // ---- Blockers (GameKernel_Blockers.cpp) -------------------------------------------------------------------
  // One BigObstacle per distinct id, shared by the blocker slots of its cells and placed at their mean.
  void initBigObs();
  // Joiner pictures between neighbouring linked blockers; adds only the missing ones.
  void obstacleUi();

  // ---- Cell features (GameKernel_Features.cpp) --------------------------------------------------------------
  // The board's touch listener (handlers: onTouchesBegan/Moved/Ended).
  void initListen();
  // Conveyor backgrounds; sets movingBoard when any cell gets one.
  void initMoveBoard();
  // Task item pictures, one per task group.
  void initOrange();
  // Teleport arrows at the entrances' lower and the exits' upper edges.
  void initTpHole();
  // Sugar background and dye pictures, then the first sugar-background step.
  void initSugarBg();
  // The mascot's touch listener (none when the level screen made no mascot).
  void addTouchListen();
  // The double-tile marker of one cell.
  void initDoubleBg(int column, int row);

  // ---- Touch and swap (GameKernel_Touch.cpp) ----------------------------------------------------------------
  // The board's touch handlers; began claims the touch (true) when the board takes input.
  bool onTouchesBegan(engine::Touch* t, engine::Event* event);
  void onTouchesMoved(engine::Touch* t, engine::Event* event);
  void onTouchesEnded(engine::Touch* t, engine::Event* event);
  // The animated swap of two neighbouring tiles; `first` is the dragged one. Resolves 0.2 s later.
  void swapCenter(BaseBox* first, BaseBox* second);
  // Exchanges two tiles' cells and grid slots with no animation and no test.
  void changeBoxWithBox(BaseBox* a, BaseBox* b);
  // Ends a booster selection (nothing when none is selected).
  void toolOver();

  // ---- In-level boosters (GameKernel_Booster.cpp) -------------------------------------------------------------
  // Selects in-level booster `slot` as its button would; false (logged) when it cannot be used.
  bool selectBooster(int slot);
  // Applies the selected booster at the cell (input is already off); the caller then ends the selection.
  void useTool(int column, int row);
  // Booster 0's one-cell mark (the third argument is not used).
  void markAvail(int column, int row, int unused = 0);

  // ---- Matching (GameKernel_Match.cpp; the rules are board/Match.h) --------------------------------------------
  // The swap test of one cell; marking writes the clear codes into the grids.
  bool matchItem(int column, int row, bool mark);
  // The scan of the whole board (with marking: always false).
  bool matchAll(bool mark);
  // Gives the blockers next to every cleared, uncaged cell their hit.
  void markObstacle();
  // The match of the whole board, or of a swap of the two cells (the first cell's tile marked first), on one
  // snapshot: when there is one, marks it and the hits of markObstacle() and writes the marks back; false, and
  // nothing marked, when there is none.
  bool markMatches();
  bool markMatches(board::CellRef first, board::CellRef second);

  // ---- Firing special tiles (GameKernel_Fire.cpp) --------------------------------------------------------------
  // Fires the tile at the cell; its run time in seconds, or -1 when it is no special.
  float matchSpecial(int column, int row, int type);
  // A line clearer's beams; with `count` the fired special is counted as a target (a copy of `colour`).
  void matchRow(int column, int row, int colour, bool count);
  void matchCol(int column, int row, int colour, bool count);
  // A bomb's blast over the 3 x 3 cells around the cell (the third argument has no effect).
  void matchArea(int column, int row, int colour);
  // The colour effect of a ball at the cell on every tile of (type, kind); its run time in seconds.
  float matchColor(int column, int row, int type, int kind);
  // Gives the blockers next to a cleared cell their hit.
  void markObstacle(int column, int row);
  // Nudges the cell's tile: direction 1 up, 2 down, 3 left, 4 right.
  void dongyidong(int column, int row, int direction);

  // ---- Special combinations (GameKernel_Combo.cpp) -------------------------------------------------------------
  // Starts the combination of the swapped tiles (both in their new cells); false when they do not combine.
  bool matchSuper(BaseBox* first, BaseBox* second);
  // A colour ball turning the tiles of `type` into line clearers / bombs and firing them; -1 (it drives its
  // own clear passes).
  float markColorAndCol(int column, int row, int type);
  float markColorAndArea(int column, int row, int type);
  // The 5 x 5 blast, the row and column through the cell, the whole board.
  void markAreaAndArea(int column, int row);
  void markColAndCol(int column, int row);
  void markAllClear();
  // The square comet from the cell, for tiles of `type`.
  void buildSquare(int column, int row, int type);
  // The whole board's ripple away from the cell.
  void shakeAll(int column, int row);

  // ---- Clear pass (GameKernel_Clear.cpp) ------------------------------------------------------------------------
  // One clear pass; with `refill` its last run starts the refill.
  void doClear(bool refill);
  // The hit of one cell's bubble, floor and cage.
  void clearPaoPao(int column, int row);
  void clearFloor(int column, int row);
  void clearCage(int column, int row);
  // A cleared sugar box sugars its neighbours; the sugar particle of one cell.
  void doSugar(int column, int row);
  void sugarLizi(int column, int row, int type);

  // ---- Refill (GameKernel_Refill.cpp; the rules are board/RefillPlan.h) ---------------------------------------------
  // Lets the tiles fall and spawns new ones, then runs settleBoard after the longest fall.
  void fillBox();

  // ---- End of move (GameKernel_Settle.cpp) -------------------------------------------------------------------------
  // After every refill: a cascade, the moving board, the once-per-move steps, the outcome and the hand-over.
  void settleBoard();
  // The shorter ending 0.5 s after the dye step.
  void dyeContinuation();

  // ---- Hints and the versus computer (GameKernel_Hint.cpp; the rules are board/SwapSearch.h) ------------------------
  // The match level of the cell after a trial swap; marks its match in tipMark.
  int checkAILv(int column, int row);
  // The trial swap of two tiles.
  bool checkSwap(BaseBox* a, BaseBox* b, int minLevel);
  // The search for the hint / for the computer; with `animate` / `play` the swap found is shown / made.
  bool checkTip(bool animate, int minLevel);
  bool checkCanMatch(bool play, int minLevel);
  // True when some valid swap is left.
  bool validateBox();
  // The hint, every 6 s while the player may move (seconds since the last call).
  void showTip(float dt);
  void showTipAction(BaseBox* a, BaseBox* b);
  // The computer's turn at its level; the player's turn.
  void doAI(int level);
  void yourRound();
  void showAiAction(BaseBox* a, BaseBox* b);
  // Repaints a cleared cell for the side that is moving.
  void setPkBackguand(int column, int row);
  // Starts the hint timer (every 6 s); stops it.
  void startHintTimer();
  void stopHintTimer();

  // ---- Level screen (level/GameKernel_Screen.cpp, _ScoreBar, _TaskBoard) ----------------------------------------
  // What the level screen's build varies by the kind of level (the normal level's and the event's): the pictures
  // of the plank and of the two backgrounds, and the parts that only some screens have.
  struct ScreenLook {
    const char* plank;
    const char* upperBackground;
    const char* lowerBackground;
    bool taskBoard;           // the daily task's board
    bool mascotMix;           // the mix between the mascot's animations
    bool stretchPlank;        // the plank stretches on screens wider than flow::kPlankWidth
    bool outlinedLevelLabel;  // the level label in the score label's look, else in the level's red, no outline
  };
  // Builds the level screen of `look` with the level label showing `levelText`, then starts the level start
  // sequence (the body of initUi).
  void buildScreen(const ScreenLook& look, const std::string& levelText);
  // The three star marks on `node` (the moves panel).
  void initStar(engine::Node* node);
  // Score, ring, stars and booster counts every frame; the mascot's idle every 2 s (both ignore `dt`).
  void updateScore(float dt);
  void updatedog(float dt);
  // Shows the moves left after every change of movesLeft (`moves` is the new value): the banner at 5, the
  // video offer at 6.
  void setMove(int moves);
  // The pause button (hidden until the level start brings it in).
  void initPause();

  // ---- Level start (level/GameKernel_Start.cpp) ----------------------------------------------------------------
  // The start sequence: the target banner over a dimmed screen, the start bonuses, input, the pause button, the
  // tutorial step and the hint timer (the argument is ignored).
  void showTarget(float unused = 0);

  // ---- Target panel and counting (level/GameKernel_TargetPanel.cpp, _Counting) -------------------------------------
  // The target plates on the plank.
  void initTarget();
  // Counts what a target may want (the one entry of target counting); `node` is the cleared thing's own node
  // for task items (50..59) and fired line clearers (82), else null. Counted at once (a floor 0.1 s later); the
  // flying copy waits `flyDelay` seconds (a task item's picture at least its 0.3 s entrance). True when a target
  // took it, a double-tile candy handed on included.
  bool setTarget(int column, int row, int code, engine::Node* node = nullptr, float flyDelay = 0);
  // The flight of a counted copy to target `target`'s plate after `delay` (the fourth argument is not used).
  void boxCollect(int target, int column, int row, int unused, engine::Node* copy, float delay);
  // The end of a target whose shown count reached 0.
  void Targetlizi(int target);
  // Called by the clear code; does nothing.
  void collectAdd1(int unused1, int unused2);
  // The targets the level plays with: targetCount, clamped to 0..4, and 0 in a level without targets.
  int activeTargetCount() const;

  // ---- Booster bar and unlocks (level/GameKernel_BoosterBar.cpp, _BoosterUnlock) ----------------------------------
  // The bar of the three in-level boosters.
  void initTool();
  // Enters the selection of selectedBooster (nothing unless it is 0..2); the board's dimming around the playable
  // cells.
  void perpareTool();
  void initToolBg();
  // The booster tip at exactly four moves left.
  void showToolTip();
  // The unlock of booster `booster` (0..2) with a gift of three; input comes back after the start bonuses.
  void openTools(int booster);
  // A touch on booster `booster`'s button as it begins (the bar's handler; selectBooster plays it too).
  void onToolButton(int booster);

  // ---- Start bonuses (level/GameKernel_StartBonus.cpp) -----------------------------------------------------------
  // Free boosters, the chosen pre-level boosters and the win-streak bonus, in this order; each that does
  // something switches input off and sets levelStart.startBonusWait. A bonus with too few tiles to place its
  // specials on stays owed to the next level start.
  void initFreeBoots();
  void initBringTools();
  void liansheng();

  // ---- Win and loss decision (level/GameKernel_Decision.cpp, _TaskProgress) --------------------------------------
  // The win and loss test after a settled move: true when the level is decided (it has then started what
  // follows: the versus win, the level complete, a pass or wave of the end bonus, the final win or the loss).
  bool checkGame();
  // The third-loss offer's test of the end of the move; always false.
  bool firstFail3Times();

  // ---- Level complete and end bonus (level/GameKernel_EndBonus.cpp, _Celebration) ---------------------------------
  // The celebration of a won targets level (input already off), then the end bonus.
  void levelComplete();
  // The end bonus: every move left flies as a comet onto a plain tile, which becomes a special (1000 points);
  // the detonation waves follow n x 0.15 + 1 s later.
  void zestrelTime();
  // One detonation wave: the first three specials, top row first, are cleared through the clear pass.
  void doZestrel();
  // The versus win's celebration and hand-off.
  void pkShowWin();

  // ---- Shuffle and praise (level/GameKernel_Shuffle.cpp, _Praise, _RainbowGift) -------------------------------------
  // The shuffle when no move is left (refused, logged, while one runs); the praise for the cascade, which resets
  // comboCount.
  void exchangeBox();
  void doCombo();
  // Mode 2: one random plain tile becomes a colour ball (other modes do nothing).
  void rewardGift(int mode);

  // ---- Result hand-off and level gifts (level/GameKernel_ResultHandOff.cpp, _HardGift, _VideoCoin) ------------
  // The hard-level gift: 50 coins, or 100 coins and 20 minutes of unlimited lives for a video; then showWin.
  void hardgift();
  // The hard-level gift's video reward.
  void videohardlevel();
  // The in-level coin video button, shown when `available` is 1 (then true).
  bool hasVideocoin(int available);
  // The coin video's reward: 30 coins.
  void videoResultcoin();

  // ---- Continue offer and the moves grants (level/GameKernel_ContinueOffer.cpp, _MovesGrant) ------------------
  // The continue panel when the moves are used up; `videoReady` 1 shows its video button. Refused (logged) while
  // an offer panel is on the controller; without its layout the level goes on as declined.
  void showVideoOutofMove(int videoReady);
  // 5, 3 or 2 extra moves with their fly-in, landing one by one about 2 s later (add5Step from the second continue
  // on also makes a colour ball). add5Step and add3Step take a lost level back into play and end with input on or
  // the shuffle; add2Step (the level start's) leaves input to the start and only shuffles a board without a swap.
  void add5Step();
  void add3Step();
  void add2Step();

  // ---- Revive gift (level/GameKernel_ReviveGift.cpp) -------------------------------------------------------------
  // The paid revive pack offered from the third out-of-moves on (the argument is not used).
  void fuhuogift(int available);
  // The follow-up of a revive pack already credited (RevivePurchase): the pack's display and its 5 moves. Both
  // arguments are ignored; false (logged, nothing done) unless the revive gift is open.
  bool buySuccess(int sku, int result);

  // ---- In-level video rewards (level/GameKernel_VideoRewards.cpp) -------------------------------------------------
  // The rewarded-video answer ("VideoCallback"), by the bridge's remembered placement.
  void videoResult(engine::Ref* object);
  // The in-level grant: the rainbow gift, the continue discount, or 3 moves.
  void videoResult();
  // The video offer during play / the offers when the moves are used up.
  bool hasVideo(int videoReady);

  // ---- Level tutorials and their presenters (level/GameKernel_Tutorial.cpp, _TutorialPresenters) -----------------
  // The level's tutorial script, one step a call.
  void showGrade();
  // The first step of the booster lessons of levels 7, 14 and 34: the spotlight on the booster's button.
  void showGrade9_1();
  void showGrade12_1();
  void showGrade25_1();
  // The swipe lesson with the level's picture (the arguments are not used), the swipe lesson with a text, the
  // information panel, the spotlight on a button and the short booster tip.
  void gradeTempSprite(const engine::Vec2& unused1, const engine::Vec2& unused2, float unused3, float unused4);
  void gradeTemp2(const std::string& text);
  void gradeTemp3(const std::string& text);
  void gradeTemp4(const engine::Vec2& target, const engine::Vec2& bubble, float scaleX, float scaleY,
                  const std::string& text);
  void gradeTip(const engine::Vec2& target, const engine::Vec2& unused, float scaleX, float scaleY);
  // One pass of the pointing hand's frames (flow::kHandFrame), autoreleased; null when its pictures are missing.
  static engine::Animate* handTap();

  // ---- Blocker hits (GameKernel_Hits.cpp) ---------------------------------------------------------------------
  // One hit on the cell when its hitMark is 3: scores, plays the reaction, counts and removes what is used up.
  void clearObstacle(int column, int row);
  // Removes the joiner pictures that touch the cell.
  void removeObstacleUi(int column, int row);
  // When every gift box of `kind` is open, removes them all (true); else false.
  bool checkGiftBox(int kind);

  // ---- Clear visuals (GameKernel_ClearVisuals.cpp) -----------------------------------------------------------
  // A cleared tile of `type` (also counts the daily task's candies); a floor and a cage about to take a hit;
  // a bubble that took one; a blocker taking one.
  void boxAction(int type, int column, int row);
  void floorAction(int kind, int column, int row);
  void cageAction(int kind, int column, int row);
  void paopaoAction(int kind, int column, int row);
  void obstacleAction(int kind, int column, int row);

  // ---- Once-per-move blocker mechanics (GameKernel_Spray.cpp, _BubbleFloor, _BigBlocker, _Nut, _Spread, _Car) ----
  // Every ready popcorn machine, bottle and sugar bottle sprays; true (and a refill 1 s later) when one was ready.
  bool sprayPopcorn();
  // One step of every bubble floor.
  void doPPBg();
  // Every big blocker may advance one stage at its next hit (called when a cascade step starts).
  void setBigObjCan();
  // Completes the big blockers at their last stage; true (and a refill 0.5 s later) when one completed.
  bool doBigObj();
  // Empties the blocker slots that hold this big blocker.
  void resetBigObs(const Obstacle* big);
  // Bursts the cracked nuts; true (and a refill 0.5 s later) when one burst.
  bool doNut();
  // One comet from the cell that makes a random tile special (the third argument is not used).
  void buildSquare2(int column, int row, int unused = 0);
  // At most one spreading blocker grows by one cell; one growth into a cell (direction 1 right, 2 left, 3 up,
  // 4 down), true when it grew.
  void extendObstacle();
  bool extendObstacle(int column, int row, int kind, int direction);
  // Charged cars throw levelled tiles; every car takes its end-of-move step.
  void doCar();

  // ---- Per-move cell mechanics (GameKernel_Conveyor.cpp, _TaskItems, _DoubleTile, _SugarBg, _Dye) ----------------
  // Every conveyor path advances one step; the refill follows 0.5 s later.
  void moveBoard();
  // Moves the contents of step `from` of a path to step `to` (0-based): the source is closed (-3), the target
  // opened. Refused (logged) unless the source is plain and the target plain or closed and empty.
  void replaceBoard(int path, int from, int to);
  // Collects every task item none of whose cells has a floor left.
  void doOrange();
  // Collects task item index + 1 when none of its cells on `b` (doOrange's one snapshot) has a floor left.
  void checkOrange(int index, const board::Board& b);
  // Counts a candy of `type` on a double tile twice for the open colour targets; false when the cell is none.
  bool doDouble(int column, int row, int type);
  // Sugars the plain candies on sugar-background cells.
  void doSugarBg();
  // The dye step: recolours, levels or makes special the candies on dye cells; its continuation follows.
  void doRanSe();
  // True when some tile on the board is a special tile.
  bool hasSpecial() const;

  // ---- Grids (column first; see BoardGrid.h) ----------------------------------------------------------------
  Grid<BaseBox*> pieces{};            // the cell's tile, or null
  Grid<int> clearMark{};              // clear code of the pass: 1 none, 3 clear, 4..8 specials; 0 at load: empty
  Grid<int> cellKind{};               // 0 plain, -1 void, -2 spawner, -3 closed
  Grid<int> hitMark{};                // 3: the cell's blocker, bubble or levelled tile takes a hit
  Grid<Floor*> floors{};              // floor slot
  Grid<Obstacle*> obstacles{};        // blocker slot; a big blocker's four cells share one node
  Grid<Cage*> cages{};                // cage slot
  Grid<PaoPao*> bubbles{};            // bubble slot
  Grid<int> conveyorStep{};           // step of the conveyor path through the cell, 0 none
  Grid<int> taskGroup{};              // task item covering the cell (1..20), 0 none
  Grid<int> taskType{};               // picture number of that task item
  Grid<engine::Sprite*> versusTiles{};  // versus owner background
  Grid<std::array<int, board::kTutorialSteps>> tutorialCells{};  // per tutorial step: 2+ = usable
  Grid<int> tipMark{};                // 2: a cell of the hinted match
  Grid<int> teleportIn{};             // teleport entrance id, 0 none
  Grid<int> teleportOut{};            // teleport exit id, 0 none
  Grid<std::array<engine::Sprite*, 3>> joiners{};  // joiner pictures: 0 up, 1 right, 2 up-right
  Grid<int> bigObstacleId{};          // two-digit id of the covering big blocker, 0 none
  Grid<bool> sugarBackground{};       // sugar background cell
  Grid<int> dyeColour{};              // dye value, 0 none
  Grid<int> bubbleFloor{};            // bubble floor: its move count since its last bubble; -1 none
  Grid<int> spawnTable{};             // fixed spawn kind: 0 mix, 203 nut, 1..100 a type, >100 levelled
  Grid<int> doubleTile{};             // 1: double-tile cell
  Grid<engine::Sprite*> doubleSprites{};  // the double-tile marker's turning picture

  // ---- Other tables -----------------------------------------------------------------------------------------
  std::array<CellPair, board::kTeleportSlots> teleportExits{};  // exit cell by id, (-1, -1) none
  std::array<std::array<CellPair, board::kConveyorSteps>, board::kConveyorPaths> conveyorPaths{};  // [A-1][B-1]
  std::array<int, board::kConveyorPaths> conveyorPathLength{};  // steps of path A at
  int conveyorPathCount = 0;
  std::array<bool, board::kTaskItems> taskItemFlags{};  // one per task item 1..20
  int taskItemCount = 0;
  std::array<CollectTarget, board::kMaxLevelTargets> levelTargets{};  // first targetCount are used

  // ---- Board geometry and nodes -----------------------------------------------------------------------------
  engine::Size visibleSize;
  engine::Node* levelMap = nullptr;           // the map's node in the board node (its size is the map's)
  std::unique_ptr<engine::TileMap> levelMapData;  // the map's objects and sizes, owned
  int rows = 0;
  int cols = 0;
  engine::Node* boardNode = nullptr;          // child of the controller
  engine::ClippingNode* tileLayer = nullptr;  // child of the board node
  float uiScale = 1.0f;

  // ---- Level settings copied at set-up ----------------------------------------------------------------------
  int level = 0;
  int levelMode = 0;
  bool versus = false;
  int movesLeft = 0;
  int goal = 0;
  int targetCount = 0;
  int aiLevel = 0;
  int sugarSpawnPercent = 0;
  int nutSpawnPercent = 0;
  bool hardLevel = false;
  bool hasSpreading = false;
  std::array<float, 3> starScores{};
  bool taskColourSpawns = false;
  std::array<int, 3> boosterCounts{};

  // ---- Turn state -------------------------------------------------------------------------------------------
  // The touch in progress.
  struct TouchState {
    bool tileHeld = false;
    engine::Vec2 touchStart;          // where it began, in the board node's space
    CellPair heldCell{-1.0f, -1.0f};  // cell of the held tile
    CellPair targetCell{-1.0f, -1.0f};  // cell of the drag's neighbour
    int fingerId = -1;                // the claimed touch; other fingers are ignored
    CellPair refusedCell{-1.0f, -1.0f};  // the neighbour a tutorial refused in this drag
  };
  // Per-move state read by the end of the move.
  struct MoveFlags {
    bool moveBoardDue = false;
    bool spreadArmed = false;
    bool sugarBgDone = false;
    bool dyeDone = false;
    bool bubbleFloorDone = false;
    bool ballMade = false;  // a colour ball was made in this move: the side keeps the turn once
  };
  // Effect sounds started very recently (each clears itself a little later).
  struct SoundCooldowns {
    bool clear = false;
    bool line = false;
    bool bomb = false;
    bool fruit = false;      // popcorn, fruit and spray sounds (0.15 s)
    int obstacleSounds = 0;  // blocker hit sounds of the current burst: at most 4, reset 0.1 s after each
    bool special = false;    // the special-creation sound of the end bonus (0.15 s)
  };
  // The clear passes of one move: how many re-runs are scheduled and whether one owes the refill.
  struct ClearChains {
    int pending = 0;
    bool refillOwed = false;
    float refillDelay = 0;
  };
  // The in-level boosters' state.
  struct BoosterState {
    bool colourBoosterLook = false;  // the next colour effect plays the booster's look
    int copyState = 0;               // booster 0's flying copy: 0 stays, 1 removed, 2 flies off
  };

  // The target panel's counts and nodes (the level screen builds them; at most four targets).
  struct TargetPanel {
    std::array<int, board::kMaxLevelTargets> remainingTargets{};  // counted, copies in flight included
    std::array<int, board::kMaxLevelTargets> targetShown{};       // shown on the plates
    std::array<engine::Label*, board::kMaxLevelTargets> targetLabels{};
    std::array<engine::Node*, board::kMaxLevelTargets> targetPlates{};
    std::array<engine::Vec2, board::kMaxLevelTargets> targetSlots{};  // where copies aim
    bool collectSoundLock = false;  // the collect sound played less than 0.2 s ago
  };
  // The nodes of the level screen around the board (all children of the controller unless said).
  struct LevelScreen {
    engine::Sprite* movesPanel = nullptr;          // parent of movesLabel, scoreRing and starMarks
    engine::ProgressTimer* scoreRing = nullptr;    // radial, percentage 0..100 (more shows a full circle)
    std::array<engine::Sprite*, 3> starMarks{};    // tag 0 unlit, 1 lit
    engine::Label* scoreLabel = nullptr;           // "Score:%d" of shownScore
    engine::Label* movesLabel = nullptr;           // "%d" of movesLeft; only in a targets level
    engine::Sprite* targetPlank = nullptr;         // under the target plates
    engine::Sprite* lowerBackground = nullptr;
    engine::ui::Button* pauseButton = nullptr;
    int topBarBottom = 0;                          // y of the upper background's lower edge
    float mascotX = 0;                             // x of the mascot's place (kept when there is no mascot)
    int sideButtonY = 0;                           // height of the side buttons (the coin video button)
  };
  // The level start sequence's own state.
  struct LevelStart {
    bool startMovesVideo = false;  // the start video was watched (two extra moves at the bonus step)
    float startBonusWait = 0;      // seconds between the start bonuses and input coming on
    bool startDone = false;        // the sequence has ended (pause button in, hint timer running)
  };
  // The booster bar (index: the booster slot 0..2).
  struct BoosterBar {
    std::array<engine::Sprite*, 3> toolBackgrounds{};
    std::array<engine::ui::Button*, 3> toolButtons{};
    std::array<engine::Sprite*, 3> toolBadges{};      // count, plus or lock
    std::array<engine::Label*, 3> toolCountLabels{};
    engine::Sprite* selectionOverlay = nullptr;        // made when a booster is selected
    engine::LayerColor* boardDim = nullptr;            // dims all but the playable cells while selected
  };
  // How the level was decided, for testers (the host's state line): none yet, won, lost; and whether the
  // outcome has been handed on (the win presentation or the loss offers were reached).
  enum class Outcome { None, Won, Lost };
  // The daily task's board in the level (the level screen builds it; no label: no collection).
  struct DailyTask {
    int taskIndex = 0;     // the task, 1..8 active
    int taskTarget = 0;    // the amount it needs
    int taskProgress = 0;  // collected so far, this level included
    engine::Label* taskLabel = nullptr;
    engine::ProgressTimer* taskBar = nullptr;
    engine::Node* taskIndicator = nullptr;  // the board; its child "task_game_yuansu" is the task icon
    bool taskIconPulsing = false;
  };

  bool inputEnabled = false;
  // The level start sequence switches input on first; until it has, no hand-over of the turn does.
  bool startInputOn = false;
  TouchState touch;
  bool tutorialPending = false;
  int tutorialStep = 0;
  int selectedBooster = -1;
  BoosterState boosters;
  float superRunTime = 0;
  MoveFlags moveFlags;
  SoundCooldowns cooldowns;
  ClearChains chains;
  bool movingBoard = false;
  bool hasDye = false;
  int comboCount = 0;
  bool computerTurn = false;
  int pk1Cells = 0;
  int pk2Cells = 0;
  bool bonusMode = false;
  bool levelEnded = false;
  TargetPanel targetPanel;
  DailyTask dailyTask;
  LevelScreen screen;
  LevelStart levelStart;
  BoosterBar boosterBar;
  int shuffleCount = 0;      // shuffles since the last move that left a valid move
  int continuesUsed = 0;     // continues taken in this level
  bool continueDiscount = false;  // the continue video was watched: the next continue is free or cheaper
  bool rainbowOffered = false;    // the rainbow video offer was shown in this level
  bool toolTutorialPending = false;  // this run unlocked a booster: its lesson is to be shown
  Outcome outcome = Outcome::None;
  bool outcomeHandedOn = false;
  // The offer panel open on the controller (the continue offer, the revive gift or the hard-level gift), at most
  // one at a time: its dim layer "out_of_layer" and its layout. `settled` from the first action that ends or pays
  // it (a close, a paid buy, a grant), which switched its buttons off: later presses and late answers find it
  // settled and do nothing.
  struct OfferPanel {
    // Z-orders on the controller: the dim at rest, the layout, and over them a reward display's dim, shine and
    // items.
    static constexpr int kDimZ = 120;
    static constexpr int kLayoutZ = 121;
    static constexpr int kDisplayDimZ = 122;
    static constexpr int kDisplayShineZ = 123;
    static constexpr int kDisplayItemZ = 124;
    enum class Kind { None, Continue, Revive, HardGift };
    Kind kind = Kind::None;
    engine::RefPtr<engine::Node> dim;
    engine::RefPtr<engine::Node> layout;
    bool settled = false;
  };
  OfferPanel offer;
  // A reward display (the revive pack's, the hard-level gift video's, the coin video's) holds LevelScene::rewarding
  // from its start to its end; a controller that goes before then lets it go (the destructor), so that the
  // buttons that test it do not stay dead.
  struct RewardingHold {
    bool held = false;
    RewardingHold() = default;
    RewardingHold(const RewardingHold&) = delete;
    RewardingHold& operator=(const RewardingHold&) = delete;
    ~RewardingHold();
    // Sets LevelScene::rewarding and holds it / clears it and lets it go.
    void take();
    void release();
  };
  RewardingHold rewardingHold;
  // Cut when the controller goes: answers that may come later (a purchase) hold the link, not the controller.
  engine::RefPtr<KernelLink> link;

  // ---- Score and screen state (the level screen fills these) ------------------------------------------------
  int score = 0;
  int shownScore = 0;  // rises towards score by 20 a frame
  int stars = 0;
  engine::SkeletonAnimation* mascot = nullptr;  // made by the level screen; null until then
  bool mascotBusy = false;

  std::string typeName() const override { return "GameKernel"; }

 protected:
  GameKernel();
  ~GameKernel() override;

  // The dim layout under the win and loss popups: W x H, black at opacity 100, swallowing touches, z 99, tag 800.
  void addResultDim();

 private:
  // The one place a map object's reading is applied to its cell.
  void applyMapObject(const board::MapObject& object, int column, int row);
  // Stores a tile in the cell's slot and on the tile layer; a tile already there leaves the layer first.
  void placeTile(BaseBox* tile, int column, int row);
  // Puts a blocker or cell layer node into a slot on the tile layer at z; an earlier node there leaves first.
  template <typename T>
  void placeInSlot(Grid<T*>& grid, T* node, int column, int row, int z);
  // Copies the level's record into the settings, with the stored keys that adjust them.
  void copyRecord(const TargetUtils& record);
  // The start fill over the cells no object filled.
  void startFill();
  // Handles a touch on the mascot (the mascot's listener).
  bool onMascotTouch(engine::Touch* t);
  // The decision when a swap's animation ends: a combination, a match, or the swap back.
  void resolveSwap(BaseBox* first, BaseBox* second);
  // A move is used: the count goes down and the per-move state starts.
  void useMove();
  // The clear sound of the cascade level, at most once per `cooldown` seconds.
  void playClearSound(float cooldown);
  // A line clearer's two beams across (or up and down) from the cell.
  void fireBeams(int column, int row, int colour, bool count, bool across);
  // Scores and counts a tile cleared at the cell, and plays its clear visual.
  void scoreClearedTile(const BaseBox& tile, int column, int row);
  // The armature of a colour ball's effect: the booster's look once after the colour booster, else the ball's.
  const char* takeColourLook();
  // The colour beam from a ball's cell to the tile at (column, row), the k-th of its effect, after `delay`.
  void playColourBeam(int fromColumn, int fromRow, int column, int row, int k, float delay);
  // The beam's hit on the tile it aimed at, when that tile still stands in the cell.
  void landColourBeam(BaseBox* aimed, int column, int row);
  // Counts a copy of a line clearer used in a combination as a fired special.
  void countLineCopy(const BaseBox& line);
  // Counts a new tile of `type` with `special` at `at` as a fired special (target code 82).
  void countFiredCopy(int type, int special, int column, int row, const engine::Vec2& at);
  // Two colour balls: their flight, the swirl, the whole board marked; the big blast at its end.
  void wholeBoard(BaseBox* first, BaseBox* second);
  void bigBlast(int column, int row);
  // A colour ball turning the tiles of `type` into line clearers or armed bombs; then fires them one by one.
  float colourToSpecials(int column, int row, int type, bool bombs);
  void fireComboMarked(bool bombs);
  // The clear pass's gathering (true when a tile moved) and removal (the extra refill delay, seconds), both on
  // the snapshot `b` taken after the pass's hits.
  bool gatherRuns(const board::Board& b);
  float removeCleared(const board::Board& b);
  // Nudges the four neighbours of a cleared tile away from it.
  void nudgeNeighbours(int column, int row);
  // One hit on the cell's floor.
  void hitFloor(int column, int row);
  // Hands the turn over at the end of a move: the side that made a colour ball keeps it, once.
  void flipTurn();
  // The steps the end of the move and the dye continuation share: bubble floors, big blockers, nuts, spreading,
  // the outcome (with the third-loss offer when `withFirstFail`), the shuffle, the praise and the turn flip; true
  // when one of them ended the step.
  bool settleMechanicsAndOutcome(bool withFirstFail);
  // A versus level's hand-over: the computer moves or the player's turn is announced.
  void handTurnOver();
  // The three boosters' own steps after the common ones.
  void useSingleCell(int column, int row);
  void useRowAndColumn(int column, int row);
  void useColour(int column, int row);
  // Booster 0's copy of the cell's top content (on the board node), or null when none is made; it goes when
  // the clear pass starts.
  engine::Node* makeBoosterCopy(int column, int row);
  void sendBoosterCopy(engine::Node* copy, int column, int row);
  // The first swap in search order reaching `minLevel`: its two tiles. False when there is none.
  bool searchSwap(int minLevel, BaseBox*& a, BaseBox*& b);
  // A tile node for a tile the refill spawned.
  static BaseBox* createSpawned(const board::Tile& tile, int column, int row);
  // Gives the turn back to the player: input on (once the level start has switched it on) and the hints.
  void handBackInput();

  // ---- Blocker hits and clear visuals ----
  // The hit of the cell's blocker by its category; of the cell's levelled tile (type 10 or more).
  void hitBlocker(Obstacle& blocker, int column, int row);
  void hitLevelledTile(BaseBox& tile, int column, int row);
  // A used-up generic blocker leaves its slot at once, is counted (`code`, 0 none; its picture flies after
  // `flyDelay` seconds) and shrinks away; a boxed one (`boxed`) shows its box first.
  void destroyBlocker(Obstacle& blocker, int code, float flyDelay, bool boxed, int column, int row);
  // A popcorn machine, bottle or sugar bottle: ready (`readies`), or one charge up by `charge` with its sparkle.
  void chargeBlocker(Obstacle& blocker, bool readies, void (Obstacle::*charge)(), int column, int row);
  // A hit milk's sound and splash (its count is taken at the hit).
  void pourMilk(int column, int row);
  // The daily task's collection of a cleared candy of `type`, with its flying "+1".
  void collectDailyTask(int type, int column, int row);
  // The blocker hit sound, at most four in one burst.
  void playObstacleSound();

  // ---- Once-per-move blocker mechanics ----
  // How a thrown tile flies (seconds, scales, points): after `wait` it grows to `liftScale` in 0.2 s, then jumps
  // `height` high onto its cell in 0.5 s while it grows to `peakScale` and back to 1 (0.2 s each).
  struct TileThrow {
    float wait;
    float liftScale;
    float peakScale;
    float height;
  };
  // The throw of a popcorn machine and a colour bottle (GameKernel_Spray.cpp), and a car's (GameKernel_Car.cpp).
  static const TileThrow kSprayThrow;
  static const TileThrow kCarThrow;
  // Throws `tile` (new, not yet on the layer; may be null) from `from` (board space) onto the cell: it replaces
  // the cell's tile in `pieces` at once and flies reserved at z 8; when it lands (after wait + 0.7 s) it rests
  // at z 5, the replaced tile goes and `landed` runs. It plays its jump 0.7 s after the start. A null tile
  // changes nothing, and `landed` still runs at that time.
  void throwTile(BaseBox* tile, const engine::Vec2& from, int column, int row, const TileThrow& look,
                 std::function<void()> landed);
  // Sets a new node of a cell layer or blocker at the cell's point on the tile layer at z.
  void addOnLayer(engine::Node* node, int column, int row, int z);
  // A comet's landing on the cell: the tile there, when it is a colour, takes `special`, with its flash.
  void landComet(int column, int row, int special);

  // ---- Per-move cell mechanics ----
  // A copy of a double-tile candy arriving at target `target`'s plate; `aim` is its aim point.
  void landDoubleCopy(int target, const engine::Vec2& aim);
  // The splash of a dye cell: the levelling cells' armature for texture 0, else a pooled particle system
  // showing "lizi/%d.png" (none when that picture is missing).
  void playDyeSplash(int column, int row, int texture);

  // ---- What the offers and gifts share (level/GameKernel_OfferPanel.cpp) ----
  // The dim colour layer "out_of_layer" under an offer: black, alpha 0, on the controller at z 120, fading to 180
  // in 0.2 s. Null when it cannot be made.
  engine::LayerColor* addOfferDim();
  // Registers the panel just opened (its dim and layout, either may be null).
  void openOffer(OfferPanel::Kind kind, engine::Node* dim, engine::Node* layout);
  // True while the panel of `kind` is open and not settled.
  bool offerOpen(OfferPanel::Kind kind) const;
  // The first action that ends or pays the open panel: every button of its layout stops taking touches.
  void settleOffer();
  // The panel has gone (or is going): nothing is open any more.
  void forgetOffer();
  // The panel `panel` has left: the offer is forgotten unless another panel has been registered since.
  void forgetPanel(const engine::Node* panel);
  // An out-of-moves offer opens: the coin bar raised, the out-of-moves sound, the dim, and the layout of `file`
  // registered as the open panel of `kind` (for the caller to place and add). Null when the layout is missing:
  // the dim has gone again, the bar is back and the lost level is left.
  engine::Node* openLossOffer(OfferPanel::Kind kind, const char* file);
  // The open panel leaves: its dim fades out in `dimFade` s and its layout runs `exit`; once the layout has gone
  // the offer is forgotten (unless another panel has been registered since) and `then` runs (at once without one).
  void closeOfferPanel(float dimFade, engine::FiniteTimeAction* exit, const std::function<void()>& then);
  // An out-of-moves offer declined: it settles, the coin bar goes back, the dim fades out in 0.1 s and the layout
  // shrinks away in 0.4 s (eased in at rate 2); then the lost level is left.
  void declineOffer();
  // The level scene's coin bar above the offers (z 200, touches on) or back (z 0, touches off); nothing when no
  // level scene or coin bar is live.
  void raiseCoinBar(bool raised);
  // Declining an out-of-moves offer: back to the event map in the event mode, else the loss popup over its dim.
  void leaveLostLevel();
  // The dim over a reward display: `size`, black at opacity 100, swallowing touches, on the controller at z; it
  // stays `stay` s, fades out in 0.2 s and goes.
  void addRewardDim(const engine::Size& size, int z, float stay);
  // The reward display's shine: the armature "jiangpingzhanshi02" on the controller at `at`, z, looping its first
  // movement, at `startScale`; after `wait` it grows to 1 in 0.3 s, stays `stay` s, fades out in `fade` s and
  // goes. Null when the armature is not registered.
  engine::Node* addRewardShine(const engine::Vec2& at, int z, float startScale, float wait, float stay, float fade);
  // The reward display's item: the picture on the controller at `at`, z, at `scale`, with cascading opacity,
  // carrying `label` (may be null) at (half its width, 0) at `labelZ`. Null when the picture is missing.
  engine::Sprite* addRewardPicture(const std::string& picture, engine::Node* label, int labelZ,
                                   const engine::Vec2& at, int z, float scale);
  // A reward display's item popping in: addRewardPicture's item; after `wait` s it grows to 1.45 in 0.2 s and
  // settles to 1.25 in 0.1 s, stays `stay` s, fades out in `fade` s (none at 0) and goes. Null when the picture is
  // missing.
  engine::Sprite* popRewardPicture(const std::string& picture, engine::Node* label, int labelZ,
                                   const engine::Vec2& at, int z, float scale, float wait, float stay, float fade);
  // The reward amounts' two looks: the level's font at 36 points with a 3-point outline, and the bitmap font
  // "fonts/baiibii.fnt". Null when the font cannot be used.
  static engine::Node* rewardAmountLabel(const std::string& text);
  static engine::Node* rewardAmountBitmap(const std::string& text);

  // ---- Result hand-off and level gifts: their own steps ----
  // The win's first screen, chosen from the game flow and the store and opened: the rating prompt (never for a
  // versus win; marked offered in this run), the hard-level gift, or the win popup (GameKernel_ResultHandOff.cpp).
  void handOnWin(bool versusWin);
  // The win popup over its dim, after the level-complete banner is hidden and the daily task's progress saved.
  // Once per level: a further call logs and opens nothing.
  void openWinPopup();
  // The hard-level gift's take button: 50 coins with their display, then the win again (GameKernel_HardGift.cpp).
  void takeHardGift();
  // The hard-level gift goes: its dim back to z 120 fading out in 0.1 s, its layout popping out; the win again.
  void closeHardGift();
  // The video coin button's touch (GameKernel_VideoCoin.cpp).
  void onVideoCoinTouch(engine::Ref* sender, engine::ui::TouchEventType type);

  // ---- Result hand-off and level gifts: their own state ----
  struct HandOff {
    // The video coin button's name on the controller.
    static constexpr const char* kCoinVideoButton = "free_video_coin";
    bool winPopupOpened = false;    // the win popup was opened: no second one over it
    bool coinVideoShown = false;    // the video coin button was made (at most one a level)
    bool coinVideoGranted = false;  // its 30 coins were granted: later answers grant nothing
  };
  HandOff handOff;

  // ---- Continue offer and moves grants: their own steps ----
  // The continue panel's buttons (GameKernel_ContinueOffer.cpp); each acts only while the panel is open and not
  // settled. The close leads to the loss; the video asks for the discount and leaves the panel usable; the buy opens
  // the coin shop when the coins are too few (the panel stays), else pays, settles the panel and sends it away.
  void closeContinueOffer();
  void watchContinueVideo();
  void buyContinue();
  // The grant of a bought continue once its panel has gone; `bought` continues had been bought before it.
  void grantContinue(int bought);
  // The watched video's 3 moves with the panel open: it settles and drops away, then the moves come.
  void closeContinueForMoves();
  // The open continue panel's button `name` (directly under its root: flow::kContinue*Button), or null.
  engine::ui::Button* continueButton(const char* name) const;
  // A +1 move step of a grant (GameKernel_MovesGrant.cpp); `afterLoss` for the grants that take a lost level back
  // into play. The end step: input back (`inputBack`) when a swap is left, else the shuffle.
  void landGrantedMove(bool afterLoss);
  void endMovesGrant(bool inputBack);
  // The +5 moves' colour ball: a random gift candidate is held (z 6, reserved) and a comet brings the ball to its
  // cell; it turns only if that tile still stands there, plain, when the comet arrives.
  void sendContinueBall();
  void landContinueBall(board::CellRef cell, BaseBox* aimed);

  // ---- Revive gift: their own steps ----
  // The gift's buttons as a touch ends: the decline, which leads to the loss, and the buy, which asks the bridge
  // for the pack; each acts only while the gift is open.
  void declineReviveGift();
  void buyReviveGift();
  // Booster slot 0 after the pack's credit: its shown count is the wallet's, on its label and badge; a locked slot
  // gets its button and count as the unlock gives them.
  void refreshRevivedSlot();
  // Item `item` (0..2) of the pack's display, and the end step of its display (the last one's goes on with the
  // level: the gift's nodes go, rewarding ends, 5 moves come).
  void showRevivePackItem(int item);
  void endRevivePackItem(int item);

  // ---- In-level video rewards: their own steps ----
  // The rainbow offer during play: its button "video_free" grows, flies onto the bar's third slot, and the bar
  // makes room for it (GameKernel_VideoRewards.cpp).
  void showRainbowOffer();
  // The rainbow button's tap (its touch has ended): while input is on, its video is asked for.
  void onRainbowTap();
  // The bar's nodes move aside for the rainbow button after 0.6 s; they go back to where they stood, once.
  void moveBarAside();
  void bringBarBack();
  // The grants of a watched video: the rainbow gift with the button gone and the bar back; the continue panel's
  // cheaper buy button; the level start's two moves.
  void giveRainbowGift();
  void giveContinueDiscount();
  void grantStartMoves();
  // The buy button's new look `look` and the sign over it once the discount shows.
  void showDiscountLook(engine::ui::Button* buy, const flow::DiscountLook& look);
  // The pointing hand on the continue panel at the buy button's lower right.
  void pointAtBuyButton(engine::Node* panel, const engine::ui::Button& buy);

  // ---- In-level video rewards: their own state ----
  // The rainbow offer's button and the bar's room for it.
  struct RainbowOffer {
    // A booster bar node moved aside and the x it came from.
    struct AsideNode {
      engine::RefPtr<engine::Node> node;
      float homeX = 0;
    };
    bool videoAsked = false;            // the button asked for a video whose answer has not been granted
    std::array<AsideNode, 9> aside{};   // three nodes a slot; empty entries for missing nodes
  };
  RainbowOffer rainbow;

  // ---- Level tutorials and presenters: their own steps ----
  // The lesson of booster `booster` (0..2) at its unlock level: its unlock, the spotlight on its button, the tap
  // lesson or, when an earlier visit unlocked it, its key alone (GameKernel_Tutorial.cpp).
  void runToolLesson(int booster);
  // The spotlight on booster `booster`'s button with its lesson's text: tutorialStep 1, pending. Nothing (logged)
  // when the button is missing, since the spotlight would wait for a press that cannot come.
  void showToolSpotlight(int booster);
  // The current tutorial step's mark of a cell: 0 dark, 1 shown, 2 or more a swipe cell; 0 outside the board or
  // past the last step (GameKernel_TutorialPresenters.cpp).
  int lessonMark(int column, int row) const;
  // A stencil of the cells of the current step: a hole of `picture(column, row, mark)` (null: none) at each cell's
  // point, rows outer from row 0 and columns inner; the holes of the swipe cells go into `swipeHoles` in that order
  // when it is given. Autoreleased; null when the layer cannot be made.
  engine::Layer* lessonStencil(const std::function<const char*(int, int, int)>& picture,
                               std::vector<engine::RefPtr<engine::Sprite>>* swipeHoles);
  // What the two swipe lessons share: the board node over the screen, the veil with the holes of the step's cells
  // (touches on a swipe cell reach the board), the hand, and the hidden bubble at (W / 2 - 10, `bubbleY`) inside
  // the veil. The bubble (its content is the caller's), or null when it cannot be made.
  engine::Sprite* openSwipeLesson(float bubbleY);

  // ---- Level screen and start: their own steps ----
  struct StartBanner;
  // The outline colour of the level's texts.
  static constexpr engine::Color4B kTextOutline = fonts::kTextOutline;
  // A text of the level in its font ("fonts/MIKADO.TTF") at `size` points, with an outline of `outline` points
  // (0: none) in `colour` (the level's brown by default). Autoreleased; null only when the engine refuses the
  // size. Every label of the level screen, its plates, its booster bar and its panels is made here.
  static engine::Label* screenLabel(const std::string& text, float size, int outline,
                                    const engine::Color4B& colour = kTextOutline);
  // The daily task's icon, label and bar on the task board, and whether the board stays visible
  // (GameKernel_TaskBoard.cpp).
  void initTaskBoard();
  // Lights star mark `star` (1..3): its lit frame, a sparkle and, with a video to offer, the balloon sound.
  void lightStarMark(int star);
  // The banner that crosses the board at five moves left.
  void showFiveMovesBanner();
  // The level start's parts and steps (GameKernel_Start.cpp): the dim layout, the banner with the video offer
  // group and the target list (all null in a level without targets), and the steps of its timeline.
  StartBanner buildStartBanner();
  void dropStartBanner(const StartBanner& start);
  void startOfferStep(const StartBanner& start);
  void startBonusStep(const StartBanner& start);
  void startEndStep(const StartBanner& start);
  // A versus level announces its first turn once both the end step and the start bonuses' wait are over (or
  // the bonus step stopped for a booster's unlock); each calls this once.
  void openStartTurnGate();
  // The dye step of the start; its end hands the board back.
  void runStartDye();

  // ---- Level screen and start: their own state ----
  // What the level start's steps hold on to (they are not kept in fields; every member may be null).
  struct StartBanner {
    engine::RefPtr<engine::Node> dim;         // the dim layout that swallows touches until the end step
    engine::RefPtr<engine::Node> banner;      // "taget_bg_l"
    engine::RefPtr<engine::Node> offerBase;   // "see_ad_bg", the video offer group
    engine::RefPtr<engine::ui::Button> offerButton;
  };
  // Where the level start's own steps stand.
  struct StartFlow {
    int turnGates = 2;      // a versus level: gates still closed before its first turn is announced
    bool dyeWaits = false;  // the start's dye step waits for the end of the start bonuses' wait
  };
  StartFlow startFlow;

  // ---- Target panel and counting: their own steps ----
  // True for a target the level plays with: 0 .. activeTargetCount() - 1.
  bool isPlayedTarget(int target) const;
  // Removes booster 0's flying copy (the board node's child board::kBoosterCopyName) when there is one.
  void dropBoosterCopy();
  // A copy of a counted node for a further target: a new tile like it, a sprite of its picture, else a sprite of
  // `fallback`; null when none can be made. Autoreleased, no parent.
  engine::Node* copyOfCounted(const engine::Node* node, const std::string& fallback) const;
  // The centre of the big blocker over the cell (the mean of the cells it fills), in the controller's space; the
  // cell's own point when it holds no blocker.
  engine::Vec2 bigBlockerCentre(int column, int row) const;
  // Puts `copy` (may be null) on the controller at `at`, z, and flies it to target `target` after `delay` s.
  void flyFrom(int target, int column, int row, engine::Node* copy, const engine::Vec2& at, int z, float delay);
  // Flies the caller's own node: from where it stands when it is on the controller, else from `at`, z.
  void flyOwnNode(int target, int column, int row, engine::Node* node, const engine::Vec2& at, int z, float delay);
  // A copy's arrival at target `target`'s plate; `aim` is its end point (the controller's space).
  void arriveAtPlate(int target, const engine::Vec2& aim);

  // ---- Booster bar, unlocks and start bonuses: their own steps ----
  // Shows booster `slot`'s count from boosterCounts on its label and badge: the count, or the plus and no text
  // at 0 (GameKernel_BoosterBar.cpp).
  void showToolCount(int slot);
  // Switches on the touches of the unlocked booster buttons and of the pause button.
  void enableToolTouches();
  // The end of the selection of `slot` once its dimming has faded: its nodes back under the board, its button
  // back to its normal scale, and selectedBooster -1 unless another selection has begun.
  void restoreToolSlot(int slot);
  // Gives booster `slot` a new badge of `picture` on the controller at `at` and z (its old badge goes), with its
  // count label showing `text` at the badge's centre; both become the slot's. The badge, or null when the picture
  // is missing.
  engine::Sprite* makeToolBadge(int slot, const std::string& picture, const engine::Vec2& at, int z,
                                const std::string& text);
  // The unlock's two steps (GameKernel_BoosterUnlock.cpp): the gift reaches the bar and the lock goes; the gift has
  // arrived and the button takes touches, then the tutorial, the start bonuses and, after them, input.
  void unlockFirstStep(int booster);
  void unlockSecondStep(int booster);
  // Locked booster `slot` opens: its button shows its picture and takes touches, and a count badge of
  // boosterCounts[slot] stands at its lower right on the controller at `badgeZ`. The badge, or null when its
  // picture is missing.
  engine::Sprite* openToolSlot(int slot, int badgeZ);

  // ---- Decision and end bonus: their own steps ----
  // The final win (levelEnded is set): the task progress when it is due, then showWin 1.0 s later (4.0 s with
  // the task progress).
  void finishWin();
  // The loss step: input off, and 0.5 s later the offers (handOnLoss).
  void loseLevel();
  void handOnLoss();
  // The task progress panel of the final win; false (nothing shown) when its panel picture is missing.
  bool playTaskProgress();
  // One count step of the task progress: bar and label at `count`; the step `step` that is `last` also ticks a
  // met task, saves the progress and sends the panel away.
  void showTaskCount(engine::Node* panel, int count, bool last, int step);
  // A comet of the end bonus from the moves panel to the cell, whose tile takes `special` when it arrives.
  void sendBonusComet(board::CellRef cell, int special);
  void landBonusComet(board::CellRef cell, int special);
  // The fruit throw of a celebration (the versus look or the level-complete look) under a black layer; when the
  // throw is over the layer goes and `then` runs.
  void celebrate(bool versusWin, std::function<void()> then);
  // The versus win's hand-off to the hard-level gift or the win popup.
  void handOnVersusWin();

  // ---- Decision and end bonus: their own state ----
  // The end bonus's progress over the level.
  struct EndBonus {
    bool started = false;  // the level-complete sequence has run: later passes convert the moves left at once
  };
  EndBonus endBonus;

  // ---- Shuffle, praise and rainbow gift: their own steps ----
  // The shuffle's wave over the tiles it recolours, then its follow-up once the wave has settled.
  void shuffleWave();
  void shuffleFollowUp();
  // A shuffle left a swap: the outcome test, then the move ends and the turn goes to the side that moves next.
  void endShuffledMove();
  // No swap can ever be made on the board (not even with the free colour ball): the level ends as out of moves.
  void endDeadBoard();
  // Turns a random gift candidate (flow::giftCandidates) into a colour ball with its sparkle and flash. False when
  // there is none.
  bool giveColourBall(bool makesSwap);
  // `tile` becomes a colour ball with the change sparkle and the flash at `at` (the controller's space); the gift's
  // ball and the continue's share this look.
  void turnIntoColourBall(BaseBox& tile, const engine::Vec2& at);
  // The change sparkle at `at` (the controller's space), z 20, removed after 1.5 s.
  void playChangeSparkle(const engine::Vec2& at);
  // Shows `picture` at the screen's centre on the controller at z: hidden (scale 0) for `wait` seconds, then from
  // the scale (scaleX, scaleY) it pops (MyUtils::showAction) and goes. The picture, or null when it is missing.
  engine::Sprite* popCentreText(const std::string& picture, int z, float wait, float scaleX, float scaleY);

  // ---- Shuffle, praise and rainbow gift: their own state ----
  struct ShuffleState {
    bool running = false;  // from a shuffle's start to its follow-up: a second one is refused meanwhile
  };
  ShuffleState shuffleState;
};

// Index of a cell of the fixed grid, for the controller's code.
inline std::size_t cellAt(int column, int row) { return static_cast<std::size_t>(board::cellIndex(column, row)); }
