// The target panel's rules: the code table, the counting rules, the plates' places and the copies' scale.
#include "level/TargetRules.h"

#include <algorithm>

#include "board/TargetUtils.h"

namespace flow {

namespace {

// A picture "box/<stem><n><tail>".
std::string boxPicture(const char* stem, int n, const char* tail) {
  // The number and the tail are joined without a separator: "floor_", 2 and "1.png" give
  // "box/floor_21.png".
  return std::string("box/") + stem + std::to_string(n) + tail;
}

// A family spans ten codes, so from 10 on it takes 10 to 19 and 20 belongs to the next one.
bool inFamily(int code, int first) { return code >= first && code <= first + 9; }

// The blocker targets' own pictures: kind 1 has its own, the others show their first level.
std::string blockerPicture(int kind) {
  // Kind 2 gives "box/obstacle_21.png": the kind first, then level 1.
  return kind == 1 ? "box/obstacle_10.png" : boxPicture("obstacle_", kind, "1.png");
}

// The rules that fly a picture at the cell: the rule and its picture.
Count pictureCount(CountRule rule, const std::string& picture) {
  // What is not set here keeps the defaults of Count: z kCopyZ, no offset, no wait, and the
  // booster copy left alone. Callers change only what differs.
  Count out;
  out.rule = rule;
  out.copy = CopyKind::Picture;
  out.picture = picture;
  return out;
}

// Levelled tiles and blockers of kind 3 leave the booster copy alone: their content stays in a boxed look.
constexpr int kBoxedKind = 3;

}  // namespace

std::string platePicture(int target) {
  // The last digit is the kind within a family. The single codes in the switch below do not use
  // it.
  const int kind = target % 10;
  if (inFamily(target, TargetCode::kColourFirst)) return boxPicture("box", kind, ".png");
  // All levelled kinds share this one picture, whatever their last digit.
  if (inFamily(target, TargetCode::kLevelledFirst)) return "box/box101.png";
  if (inFamily(target, TargetCode::kFloorFirst)) return boxPicture("floor_", kind, "1.png");
  if (inFamily(target, TargetCode::kBlockerFirst)) return blockerPicture(kind);
  // Kind 3 gives "box/task_30_mubiao.png"; the 0 belongs to the tail, not to the kind.
  if (inFamily(target, TargetCode::kTaskItemFirst)) return boxPicture("task_", kind, "0_mubiao.png");
  if (inFamily(target, TargetCode::kCookieFirst)) return boxPicture("cookie", kind, ".png");
  switch (target) {
    case TargetCode::kCarrot:
      return "box/kala.png";
    case TargetCode::kMilk:
      return "box/milk.png";
    case TargetCode::kSugared:
      return "box/sugar_target.png";
    case TargetCode::kPopcorn:
      return "box/popcorn.png";
    case TargetCode::kLineCopy:
      return "box/tiao.png";
    case TargetCode::kBigBlocker:
      return "box/bigobs_0.png";
    case TargetCode::kJelly:
      return "box/jelly_1.png";
    default:
      return "";
  }
}

float plateScale(int target) { return target == TargetCode::kBigBlocker ? 0.4f : 0.8f; }

Count countFor(int target, int code, int remaining) {
  // Kept as a flag instead of an early return, because a task item is still answered when nothing
  // is left to collect.
  const bool open = remaining >= 1;
  const int kind = target % 10;
  if (inFamily(target, TargetCode::kColourFirst)) {
    // A colour arrives as its bare number, not as a target code: target 13 takes code 3. This is
    // why the rule stands before the test that target and code are equal.
    if (!open || code != kind) return Count{};
    Count out;
    out.rule = CountRule::Colour;
    out.copy = CopyKind::Tile;
    out.tileType = code;
    out.dropsBoosterCopy = true;
    return out;
  }
  if (target == TargetCode::kSugared) {
    // One target takes ten codes here, so it too must come before the equality test. Code 74 flies
    // a sugared tile of type 4.
    if (!open || !inFamily(code, TargetCode::kSugared)) return Count{};
    Count out;
    out.rule = CountRule::Sugared;
    out.copy = CopyKind::Tile;
    out.tileType = code % 10;
    out.sugared = true;
    out.dropsBoosterCopy = true;
    return out;
  }
  // Every other rule takes only its own code.
  if (target != code) return Count{};
  // Must stay ahead of the `open` test below. With 0 remaining the answer is TaskItemMet without a
  // copy, although picture and delay are filled in all the same; callers have to go by `copy`.
  if (inFamily(target, TargetCode::kTaskItemFirst)) {
    Count out;
    out.rule = open ? CountRule::TaskItem : CountRule::TaskItemMet;
    out.copy = open ? CopyKind::OwnNode : CopyKind::None;
    out.picture = platePicture(target);
    out.minFlyDelay = kTaskItemFlyDelay;
    return out;
  }
  // From here on a target with nothing left takes nothing.
  if (!open) return Count{};
  if (inFamily(target, TargetCode::kLevelledFirst)) {
    Count out = pictureCount(CountRule::Levelled, platePicture(target));
    // Code 22 drops the booster copy, code 23 keeps it.
    out.dropsBoosterCopy = kind != kBoxedKind;
    return out;
  }
  if (inFamily(target, TargetCode::kFloorFirst)) {
    // Floor 31 flies a ball instead of its plate picture and stands at z 20; the other floors fly
    // their plate picture at z 19.
    const bool ball = target == TargetCode::kFloorFirst + 1;
    Count out = pictureCount(CountRule::Floor, ball ? "box/ball.png" : platePicture(target));
    out.z = ball ? kCopyZ : kFloorCopyZ;
    out.wait = kFloorCopyWait;
    return out;
  }
  if (inFamily(target, TargetCode::kBlockerFirst)) {
    Count out = pictureCount(CountRule::Blocker, platePicture(target));
    out.takesBlocker = true;
    out.dropsBoosterCopy = kind != kBoxedKind;
    return out;
  }
  // Returns directly, so a cookie leaves the booster copy alone, as floors do.
  if (inFamily(target, TargetCode::kCookieFirst)) return pictureCount(CountRule::Cookie, platePicture(target));
  Count out;
  // The cases that break share the line after the switch that drops the booster copy. A new case
  // that must keep that copy has to return by itself, as the big blocker does.
  switch (target) {
    case TargetCode::kCarrot:
      out = pictureCount(CountRule::CarrotOrMilk, platePicture(target));
      break;
    case TargetCode::kMilk:
      // The flying milk has its own picture, different from the plate's, and starts 10 points left
      // of the cell's point and 70 off it in y.
      out = pictureCount(CountRule::CarrotOrMilk, "box/milk_ball.png");
      out.offsetX = -10.0f;
      out.offsetY = 70.0f;
      break;
    case TargetCode::kPopcorn:
      out = pictureCount(CountRule::Popcorn, platePicture(target));
      break;
    case TargetCode::kLineCopy:
      // Filled by hand because pictureCount would make the copy a Picture; here the caller's node
      // flies and the picture is only the fallback.
      out.rule = CountRule::LineCopy;
      out.copy = CopyKind::OwnNode;
      out.picture = platePicture(target);
      break;
    case TargetCode::kBigBlocker:
      out = pictureCount(CountRule::BigBlocker, platePicture(target));
      out.fromBigBlockerCentre = true;
      return out;
    case TargetCode::kJelly:
      out = pictureCount(CountRule::Jelly, platePicture(target));
      break;
    default:
      return Count{};
  }
  out.dropsBoosterCopy = true;
  return out;
}

float plateY(float plankY, float plankHeight) { return plankY + plankHeight * 0.25f; }

// Three plates with the mascot at x 400 rest at 80, 200 and 320; a single plate rests at 200.
float plateRestX(int i, int count, float mascotX) {
  return mascotX / 2 - 60.0f * static_cast<float>(count - 1) + 120.0f * static_cast<float>(i);
}

// The narrower spacing draws the outer aims inwards: for the same three plates they are 90, 200
// and 310. Keep the centre equal to plateRestX, or copies land beside their plates.
float aimX(int i, int count, float mascotX) {
  return mascotX / 2 - 55.0f * static_cast<float>(count - 1) + 110.0f * static_cast<float>(i);
}

float fitScale(float width, float height) {
  const float side = std::max(width, height);
  // A 150 x 200 copy gets 0.5; an 80 x 60 one keeps 1, since small copies are not enlarged. A size
  // of 0 also gives 1, without a division.
  return side > 100.0f ? 100.0f / side : 1.0f;
}

bool offersCoinVideo(int level, bool eventLevel) { return level >= 16 || eventLevel; }

}  // namespace flow
