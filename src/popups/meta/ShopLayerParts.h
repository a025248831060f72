// What the coin shop's own files share: the names of its layout's widgets, the z-orders and looks of its reward
// displays and the window's centre they stand at. Private to ShopLayer*.cpp. Main thread only.
#pragma once

#include "engine/director.h"
#include "engine/types.h"

namespace shopparts {

constexpr const char* kLayout = "csb/shop_layer.csb";
constexpr const char* kFirstPage = "ScrollView_1";
constexpr const char* kFullList = "ScrollView_2";
constexpr const char* kPayButton = "Button_pay";
constexpr const char* kDiscount = "zhekou";
constexpr const char* kSuperRow = "Super_Sale";

// The reward displays: the dim (opacity 150, swallowing) at z 20, the shine and the rewards above it.
constexpr int kDimZ = 20;
constexpr int kDimOpacity = 150;
constexpr int kShineZ = 21;
constexpr int kRewardZ = 21;
constexpr float kRewardStartScale = 0.4f;
constexpr float kRewardPeak = 1.2f;
constexpr float kRewardStep = 0.2f;
constexpr float kRewardFade = 0.2f;
constexpr float kShineStartScale = 0.2f;
constexpr float kShineGrow = 0.3f;
constexpr float kShineFade = 0.3f;
constexpr const char* kRewardSound = "music/get_prop.mp3";


}  // namespace shopparts
