// What the loading scene loads, by name: the 32 pictures (the first 14 carry the sprite sheets of plistNames), the
// 48 armature base paths and the 18 skeletons cached by name, with the two rules read off them: the names an
// armature is registered from, and the progress the bar shows. Filled when the library is loaded; read-only.
#pragma once

#include <string>

constexpr int kLoadingImageCount = 32;
constexpr int kLoadingSheetCount = 14;
constexpr int kLoadingArmatureCount = 48;
constexpr int kLoadingSkeletonCount = 18;

// The pictures requested one a tick, in order; index 13 + k holds the map chunk "level/<k>.png".
extern const char* const imageNames[kLoadingImageCount];
// The sprite sheet of picture i, for i < kLoadingSheetCount.
extern const char* const plistNames[kLoadingSheetCount];
// The armature base paths, registered one a tick in order.
extern const char* const aniNames[kLoadingArmatureCount];

// One cached skeleton: the name it is cached under and its two files.
struct LoadingSkeleton {
  const char* name;
  const char* atlas;
  const char* skeleton;
};
extern const LoadingSkeleton loadingSkeletons[kLoadingSkeletonCount];

namespace loading {

// The three files an armature is registered from: "<base>0.png", "<base>0.plist" and "<base>.ExportJson".
struct ArmatureFiles {
  std::string picture;
  std::string sheet;
  std::string exportFile;
};
ArmatureFiles armatureFiles(const std::string& base);

// The bar's percentage with `pictures` arrived and `armatures` registered: their sum out of the 80 items.
float progressPercent(int pictures, int armatures);

}  // namespace loading
