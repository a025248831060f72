// Music and sound playback; see AudioUtils.h.
#include "app/AudioUtils.h"

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/log.h"
#include "scenes/GameScene.h"

#include <thread>

// Plays the game's audio through the engine, with one tracked voice and untracked effects. Music
// and jingles go through replaceMusic, which keeps their id in nowid, the id that pauseMusic and
// resumeMusic act on. Effects go through playSound, which drops the id. The landing sound adds a
// limiter shared between isBuzy, a start time and a global timer. Preloading runs on one worker
// that walks a constant table, and it must be joined before another can start.
bool AudioUtils::music = true;
bool AudioUtils::sound = true;
int AudioUtils::nowid = -1;
bool AudioUtils::isBuzy = false;

namespace {

constexpr double kLandingQuiet = 0.2;
constexpr const char* kLandingTimer = "AudioUtils.landing";

// When the current landing quiet time began (game time); a backstop for a director reset that drops the timer.
double g_landingStart = -1.0;

// The preloading worker. Only the main thread starts and joins it, so it needs no lock; it is joined at the
// latest when the library is unloaded, so it never outlives the audio engine and its std::thread never ends
// joinable (which would abort).
struct Preloader {
  std::thread worker;
  ~Preloader() {
    if (worker.joinable()) worker.join();
  }
};
Preloader g_preloader;

// The table and its strings are constant and live as long as the library, so the worker can read
// them without a lock and preloadList can hand them out uncopied.
const char* const kSounds[] = {
    "music/5left.mp3", "music/add5move.mp3", "music/ballon.mp3", "music/bg_jnh.mp3", "music/bigbomb.mp3",
    "music/bomb.mp3", "music/Boost2.mp3", "music/btn_zhekou.mp3", "music/bubbles3.mp3", "music/build.mp3",
    "music/butterfly.mp3", "music/cage_2.mp3", "music/chest_appear.mp3", "music/chest_open.mp3",
    "music/clear.mp3", "music/clear01.mp3", "music/clear02.mp3", "music/clear03.mp3", "music/click.mp3",
    "music/collect_complete.mp3", "music/CollectTarget.mp3", "music/daily_open.mp3", "music/dan1.mp3",
    "music/daocao1.mp3", "music/daoju_1.mp3", "music/daoju_2.mp3", "music/dog_bark.mp3", "music/dog_scratch.mp3",
    "music/dog_sniff.mp3", "music/DonutFall.mp3", "music/ElementFall.mp3", "music/exchange.mp3",
    "music/fly_boy.mp3", "music/fly_coin.mp3", "music/fly_xiangzi.mp3", "music/fly_yuansu.mp3",
    "music/freeboots.mp3", "music/fruit1.mp3", "music/fruit2.mp3", "music/fuhuo_1.mp3", "music/fuhuo_2.mp3",
    "music/game_bg.mp3", "music/GameWin_Bg.mp3", "music/get_coin.mp3", "music/get_life.mp3", "music/get_prop.mp3",
    "music/good.mp3", "music/guochang.mp3", "music/hard_bgm.mp3", "music/zestrel_time.mp3", "music/hengshu.mp3",
    "music/hengshu2.mp3", "music/ice.mp3", "music/item_fall.mp3", "music/keyborad.mp3", "music/level_bg.mp3",
    "music/lose_bg.mp3", "music/map_tip.mp3", "music/matchbonus1.mp3", "music/matchbonus2.mp3",
    "music/move_broad.mp3", "music/niba.mp3", "music/nice.mp3", "music/ob_cage.mp3", "music/ob_jamfloor.mp3",
    "music/ob_pizza.mp3", "music/ob_popcorn.mp3", "music/ob_taffy2.mp3", "music/obstacle_1.mp3",
    "music/obstacle_2.mp3", "music/outoflives.mp3", "music/outofmove.mp3", "music/pack_open.mp3",
    "music/panzijinchang.mp3", "music/paoshuiguo.mp3", "music/perfect.mp3", "music/popup.mp3",
    "music/popup_star1.mp3", "music/popup_star2.mp3", "music/popup_star3.mp3", "music/qiandaotexiao.mp3",
    "music/return_jnh.mp3", "music/reward.mp3", "music/runout.mp3", "music/shengcheng.mp3", "music/show_task.mp3",
    "music/shuichao.mp3", "music/soil.mp3", "music/spill.mp3", "music/spin_1.mp3", "music/spin_2.mp3",
    "music/split.mp3", "music/star1.mp3", "music/star2.mp3", "music/star3.mp3", "music/swap.mp3",
    "music/swing1.mp3", "music/swing2.mp3", "music/swing3.mp3", "music/swing4.mp3", "music/target_1.mp3",
    "music/target_2.mp3", "music/task_1.mp3", "music/teskyuansudianliang.mp3", "music/tool_0.mp3",
    "music/tool_1.mp3", "music/tool_2.mp3", "music/tuzi_001.mp3", "music/tuzi_002.mp3", "music/tuzi_tiao.mp3",
    "music/tuzi_tiao2.mp3", "music/ui_win_streak_grow.mp3", "music/vip_open.mp3", "music/win_bg.mp3",
    "music/wrong.mp3", "music/your_turn.mp3", "music/yun_1.mp3", "music/yun_2.mp3",
};
// Adding or removing a path stops the build until this count is changed too.
static_assert(sizeof(kSounds) / sizeof(kSounds[0]) == 118, "the game preloads 118 sounds");

}  // namespace

// The old voice is stopped and nowid reset before the switch is looked at, so a disabled request
// still ends what was playing and leaves nowid at -1 instead of a stopped id.
void AudioUtils::replaceMusic(const char* path, bool loop, bool enabled) {
  if (nowid >= 0) {
    engine::AudioEngine::stop(nowid);
    nowid = -1;
  }
  if (enabled) nowid = engine::AudioEngine::play2d(path, loop, 1.0f);
}

void AudioUtils::playLevelMusic() { replaceMusic("music/level_bg.mp3", true, music); }
void AudioUtils::StartHomeMusic() { replaceMusic("music/level_bg.mp3", true, music); }

// The track is chosen at the moment of the call, so GameScene must already know whether its level
// is an event level.
void AudioUtils::playGameMusic() {
  replaceMusic(GameScene::isEventLevel() ? "music/bg_jnh.mp3" : "music/game_bg.mp3", true, music);
}

// Jingles follow the sound switch, so they play even with music off. They share nowid with the
// music, so starting one ends the music, and nothing here brings it back afterwards.
void AudioUtils::playWinMusic() { replaceMusic("music/win_bg.mp3", false, sound); }
void AudioUtils::playLoseMusic() { replaceMusic("music/lose_bg.mp3", false, sound); }
void AudioUtils::playBonusMusic() { replaceMusic("music/GameWin_Bg.mp3", false, sound); }

void AudioUtils::playClickSound() { playSound("music/click.mp3"); }

void AudioUtils::playSound(const std::string& path) {
  if (sound) engine::AudioEngine::play2d(path, false, 1.0f);
}

void AudioUtils::playcoinSound(const std::string& path) { playSound(path); }

void AudioUtils::playClearSound(int /*level*/) { playSound("music/clear02.mp3"); }

void AudioUtils::playLandingSound() {
  engine::Director& director = engine::Director::instance();
  const double now = director.elapsed();
  // A landing at 10.0 s plays, one at 10.1 s is dropped without extending the quiet time, and one
  // at 10.25 s plays even if the timer never fired. The lower bound covers a clock that went back:
  // with a start of 50.0 and a time of 3.0 the sound is not held up.
  const bool quiet = isBuzy && now >= g_landingStart && now < g_landingStart + kLandingQuiet;
  if (quiet) return;
  // The quiet time starts even with the sound switch off, as playSound checks the switch by
  // itself.
  isBuzy = true;
  g_landingStart = now;
  playSound("music/item_fall.mp3");
  director.scheduler().scheduleGlobal([](float) { isBuzy = false; }, kLandingTimer, 0.0f, 0, static_cast<float>(kLandingQuiet));
}

void AudioUtils::pauseSound(int id) {
  if (id >= 0 && sound) engine::AudioEngine::pause(id);
}

void AudioUtils::resumeSound(int id) {
  if (id >= 0 && sound) engine::AudioEngine::resume(id);
}

// The switches are not consulted, because a jingle can be playing with the music switch off.
void AudioUtils::pauseMusic() {
  if (nowid >= 0) engine::AudioEngine::pause(nowid);
}

void AudioUtils::resumeMusic() {
  if (nowid >= 0) engine::AudioEngine::resume(nowid);
}

void AudioUtils::init() {
  for (const char* path : kSounds) engine::AudioEngine::preload(path, {});
}

void AudioUtils::startPreloading(void (*body)()) {
  // A worker whose body has ended stays joinable until it is joined. Assigning a new thread over a
  // joinable one would terminate the program, so this check must come before the assignment.
  if (g_preloader.worker.joinable() || body == nullptr) return;
  g_preloader.worker = std::thread(body);
}

void AudioUtils::finishPreloading() {
  // After the join the worker is no longer joinable, so a second call returns at once and
  // startPreloading may start a new one.
  if (g_preloader.worker.joinable()) g_preloader.worker.join();
}

const char* const* AudioUtils::preloadList(int& count) {
  count = static_cast<int>(sizeof(kSounds) / sizeof(kSounds[0]));
  return kSounds;
}
