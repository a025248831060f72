// The loading scene's tables; see LoadingTables.h.
#include "scenes/LoadingTables.h"

// The order carries meaning: places 0 to 13 pair by index with plistNames, and LoadingScene treats
// a later place as a picture without a sheet. A new picture with a sheet therefore goes in before
// "level/1.png", with its sheet at the same place in plistNames and both counts raised. A list
// shorter than its count would end in null pointers, while one too long does not compile.
const char* const imageNames[kLoadingImageCount] = {
    "plist/daily.png",   "plist/life.png",      "plist/lose.png",     "plist/play.png",
    "plist/spin.png",    "plist/win.png",       "plist/game.png",     "plist/prop.png",
    "plist/fuhuo.png",   "plist/shop.png",      "plist/rate.png",     "plist/quit.png",
    "plist/task.png",    "plist/task2.png",     "level/1.png",        "level/2.png",
    "level/3.png",       "level/4.png",         "level/5.png",        "level/6.png",
    "level/7.png",       "level/8.png",         "level/9.png",        "level/10.png",
    "level/11.png",      "level/12.png",        "fonts/baiibii.png",  "fonts/spin_22.png",
    "lizi/ r.png",       "ani/hand/hand001.png", "ani/hand/hand002.png", "ani/hand/hand003.png",
};

// Place i must name the sheet that belongs to picture i of imageNames: place 6 pairs
// "plist/game.plist" with "plist/game.png". The callback receives the index of its own request, so
// pictures may arrive in any order without upsetting the pairs.
const char* const plistNames[kLoadingSheetCount] = {
    "plist/daily.plist", "plist/life.plist", "plist/lose.plist", "plist/play.plist", "plist/spin.plist",
    "plist/win.plist",   "plist/game.plist", "plist/prop.plist", "plist/fuhuo.plist", "plist/shop.plist",
    "plist/rate.plist",  "plist/quit.plist", "plist/task.plist", "plist/task2.plist",
};

// Each entry is a path without its ending, which armatureFiles completes. Folder and file name are
// independent, as in "ani/xx_complete/zestreltime", so neither can be derived from the other.
const char* const aniNames[kLoadingArmatureCount] = {
    "ani/candyxiaogougou_1/candyxiaogougou",
    "ani/ice/ice",
    "ani/xx_complete/zestreltime",
    "ani/jiangpingzhanshi02/jiangpingzhanshi02",
    "ani/zhizhupadonghua/zhizhupadonghua",
    "ani/zizhuwangpiolie/zizhuwangpiolie",
    "ani/qiqiubaozha/qiqiubaozha",
    "ani/map_qiqiudonghua/map_qiqiudonghua",
    "ani/sanjiaojiantou/sanjiaojiantou",
    "ani/yuansubiansheng/yuansubiansheng",
    "ani/guojiangcaochengse/guojiangcaochengse",
    "ani/guojiangcaofense/guojiangcaofense",
    "ani/guojiangcaohongse/guojiangcaohongse",
    "ani/guojiangcaohuangse/guojiangcaohuangse",
    "ani/guojiangcaolanse/guojiangcaolanse",
    "ani/guojiangcaolvse/guojiangcaolvse",
    "ani/guojiangcaoqianlanse/guojiangcaoqianlanse",
    "ani/guojiangcaozise/guojiangcaozise",
    "ani/guojiangcaodaocao/guojiangcaodaocao",
    "ani/guojiangcaoniunai/guojiangcaoniunai",
    "ani/jelly/jelly",
    "ani/candy_aoliao/candy_aoliao",
    "ani/candygou/candygou",
    "ani/winstar/winstar",
    "ani/candy-failes/candy-failes",
    "ani/kanshipre_5/candykanshipreqiqiu",
    "ani/candyvideo5/candyvideo5",
    "ani/tuichuaixin/tuichuaixin",
    "ani/qiandaodonghua_1/qiandaodonghua",
    "ani/candyadcoin/candyadcoin",
    "ani/candypubdengpao/candypubdengpao",
    "ani/candypubdog/candypubdog",
    "ani/dorsk5mubiao/dorsk5mubiao",
    "ani/candymenzha1/candymenzha1",
    "ani/candyxiangzi_1/candyxiangzi21",
    "ani/vipcandy/vipcandy",
    "ani/candyhezidakai/candyhezidakai",
    "ani/candydaoju_caiqiu/candydaoju_caiqiu",
    "ani/candykaibaoxiang/candykaibaoxiang",
    "ani/candyyuansubaozha/candyyuansubaozha",
    "ani/candyzhadanbboom/candyzhadanbboom",
    "ani/qiaokelitang/qiaokelitang",
    "ani/candyyuansuxiaochu/candyyuansuxiaochu222",
    "ani/candycaiseqiu/candycaiseqiu",
    "ani/ccbean/ccbean",
    "ani/shouliandonghua/shouliandonghua",
    "ani/hengshuxiao/hengshuxiaoshuiguo",
    "ani/shengcdaoju/shengcdaoju",
};

const LoadingSkeleton loadingSkeletons[kLoadingSkeletonCount] = {
    {"chuizi", "ani/chuizispin/skeleton.atlas", "ani/chuizispin/skeleton.json"},
    {"shaozi", "ani/shaozidonghua/skeleton.atlas", "ani/shaozidonghua/skeleton.json"},
    {"girl", "ani/girl/chaichai.atlas", "ani/girl/chaichai.json"},
    {"hengshuxiao", "ani/hengshuxiao/skeleton.atlas", "ani/hengshuxiao/skeleton.json"},
    {"kala", "ani/kala/skeleton.atlas", "ani/kala/skeleton.json"},
    {"cage", "ani/cage/skeleton.atlas", "ani/cage/skeleton.json"},
    {"boom", "ani/boom_zhadan/skeleton.atlas", "ani/boom_zhadan/skeleton.json"},
    {"pizza", "ani/pizza/skeleton.atlas", "ani/pizza/skeleton.json"},
    {"paopaodiban", "ani/paopaodiban/skeleton.atlas", "ani/paopaodiban/skeleton.json"},
    {"yunzhongzi", "ani/yunzhongzi/skeleton.atlas", "ani/yunzhongzi/skeleton.json"},
    {"facebooklink", "ani/facebooklink/skeleton.atlas", "ani/facebooklink/skeleton.json"},
    {"banbanji", "ani/banbanji/skeleton.atlas", "ani/banbanji/skeleton.json"},
    {"gift_box", "ani/gift_box/skeleton.atlas", "ani/gift_box/skeleton.json"},
    {"daoju_ad", "ani/daoju_ad/skeleton.atlas", "ani/daoju_ad/skeleton.json"},
    {"boliqiu", "ani/boliqiu/skeleton.atlas", "ani/boliqiu/skeleton.json"},
    {"zhizhen", "ani/zhizhen/skeleton.atlas", "ani/zhizhen/skeleton.json"},
    {"candyxiangzi2", "ani/candyxiangzi2/skeleton.atlas", "ani/candyxiangzi2/skeleton.json"},
    {"jiangpai", "ani/jiangpai/skeleton.atlas", "ani/jiangpai/skeleton.json"},
};

namespace loading {

// The 0 is joined straight to the base: "ani/ice/ice" gives "ani/ice/ice0.png", and a base ending
// in 02 gives a picture ending in 020.png.
ArmatureFiles armatureFiles(const std::string& base) {
  return ArmatureFiles{base + "0.png", base + "0.plist", base + ".ExportJson"};
}

// Pictures and armatures weigh the same, 1.25 percent each: 32 pictures alone give 40, and 10
// armatures more give 52.5. Nothing is clamped here; the bar ends at 100 because LoadingScene
// counts failed pictures too.
float progressPercent(int pictures, int armatures) {
  constexpr int kItems = kLoadingImageCount + kLoadingArmatureCount;
  // The sum becomes a float before the division, since dividing the two counts as integers would
  // give 0 until the 80th item.
  return static_cast<float>(pictures + armatures) * 100.0f / static_cast<float>(kItems);
}

}  // namespace loading
