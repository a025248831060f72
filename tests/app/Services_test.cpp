// The time-based services and audio on the engine stand-in: lives (ticks, periods, the catch-up across
// restarts and the background), the play-time counter and the music, sounds and landing limiter.
#include "AppWorld.h"
#include "StoreWrites.h"
#include "app/AudioUtils.h"
#include "app/GlobalSchedule.h"
#include "app/LifeSystem.h"
#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/director.h"
#include "engine/kvstore.h"
#include "scenes/GameScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }

class Lives : public AppWorld {
 protected:
  // n ticks of one second each, the clock moving with them.
  static void tick(LifeSystem* lives, int n) {
    for (int i = 0; i < n; ++i) {
      engine::clock::advance(1.0);
      lives->updata(1.0f);
    }
  }
  // A new process: the store reread from disk and a new singleton caught up.
  LifeSystem* restart() {
    LifeSystem::purgeInstance();
    save.restart();
    return LifeSystem::getInstance();
  }
};

TEST_F(Lives, FreshInstall) {
  LifeSystem* lives = LifeSystem::getInstance();
  ASSERT_NE(lives, nullptr);
  EXPECT_EQ(lives->life, 5);
  EXPECT_EQ(store().getInt("life", -1), 5);
  EXPECT_EQ(store().getInt("maxlife", -1), 5);
  EXPECT_FALSE(store().getBool("isFirstPlayGame", true));
  EXPECT_EQ(store().getInt("year", 0), 2024);
  EXPECT_EQ(store().getInt("month", 0), 5);
  EXPECT_EQ(store().getInt("day", 0), 10);
  EXPECT_EQ(store().getInt("hour", -1), 10);
}

TEST_F(Lives, CatchUpOverNight) {
  setLocalTime(2024, 5, 10, 23, 0, 0);
  LifeSystem::getInstance();
  store().setInt("life", 3);
  store().setInt("timenow", 600);
  setLocalTime(2024, 5, 11, 1, 0, 0);
  LifeSystem* lives = restart();
  EXPECT_EQ(lives->life, 5);
  EXPECT_EQ(lives->timeNow, 600);
  EXPECT_TRUE(lives->isTimeOne);
}

TEST_F(Lives, TicksRegenerateFromBelowTheCap) {
  LifeSystem* lives = LifeSystem::getInstance();
  tick(lives, 5);
  EXPECT_EQ(lives->timeNow, 0);  // at the cap nothing counts
  store().setInt("life", 4);     // a screen takes a life
  tick(lives, 1199);
  EXPECT_EQ(store().getInt("life", 0), 4);
  tick(lives, 1);
  EXPECT_EQ(store().getInt("life", 0), 5);
  EXPECT_EQ(lives->timeNow, 0);

  lives->addLife(3);
  EXPECT_EQ(store().getInt("life", 0), 5);
  store().setInt("life", 4);
  lives->addLife(-9);
  EXPECT_EQ(lives->life, 0);
  EXPECT_EQ(store().getInt("life", -1), 0);
}

TEST_F(Lives, TicksRunOnTheTimersOfEveryScene) {
  LifeSystem* lives = LifeSystem::getInstance();
  store().setInt("life", 2);
  play(3.0);
  showNewScene();
  play(2.0);
  EXPECT_EQ(lives->timeNow, 5);
}

TEST_F(Lives, UnlimitedPeriodGrowsAndEnds) {
  LifeSystem* lives = LifeSystem::getInstance();
  lives->setTwoHour(3600);
  EXPECT_FALSE(lives->isTimeOne);
  EXPECT_FALSE(store().getBool("istimeone", true));
  tick(lives, 100);
  lives->setTwoHour(1200);
  EXPECT_EQ(lives->timeOver, 4800);
  EXPECT_EQ(store().getInt("timeOver", 0), 4800);
  tick(lives, 4699);
  EXPECT_FALSE(lives->isTimeOne);
  tick(lives, 1);
  EXPECT_TRUE(lives->isTimeOne);
  EXPECT_EQ(lives->timeNow, 0);
}

TEST_F(Lives, PeriodGrantedDuringARunSurvivesARestart) {
  LifeSystem* lives = LifeSystem::getInstance();
  tick(lives, 3600);  // an hour after the catch-up
  lives->setTwoHour(3600);
  tick(lives, 300);   // closed five minutes later
  engine::clock::advance(300);
  lives = restart();  // started again five minutes after that
  EXPECT_FALSE(lives->isTimeOne);
  EXPECT_EQ(lives->timeNow, 600);
  tick(lives, 2999);
  EXPECT_FALSE(lives->isTimeOne);
  tick(lives, 1);
  EXPECT_TRUE(lives->isTimeOne);
}

TEST_F(Lives, LivesRegeneratedDuringARunAreNotCountedAgain) {
  LifeSystem* lives = LifeSystem::getInstance();
  store().setInt("life", 3);
  tick(lives, 1200);
  EXPECT_EQ(store().getInt("life", 0), 4);
  tick(lives, 300);
  engine::clock::advance(800);
  lives = restart();  // 1100 s after the regenerated life
  EXPECT_EQ(lives->life, 4);
  EXPECT_EQ(lives->timeNow, 1100);
}

TEST_F(Lives, ALifeTakenAtTheCapCountsFromThatMoment) {
  LifeSystem* lives = LifeSystem::getInstance();
  tick(lives, 5000);     // full all along
  store().setInt("life", 4);
  tick(lives, 100);
  lives = restart();
  EXPECT_EQ(lives->life, 4);
  EXPECT_EQ(lives->timeNow, 100);
}

TEST_F(Lives, BackgroundTimeCountsTowardRegeneration) {
  LifeSystem* lives = LifeSystem::getInstance();
  store().setInt("life", 3);
  tick(lives, 200);
  LifeSystem::onEnterBackground();
  engine::clock::advance(1300);  // no ticks in the background
  LifeSystem::onEnterForeground();
  EXPECT_EQ(lives->life, 4);
  EXPECT_EQ(lives->timeNow, 300);
}

TEST_F(Lives, ClockSetBackRefills) {
  LifeSystem::getInstance();
  store().setInt("life", 1);
  setLocalTime(2024, 5, 10, 9, 0, 0);
  LifeSystem* lives = restart();
  EXPECT_EQ(lives->life, 5);
  EXPECT_EQ(store().getInt("life", 0), 5);
}

// What the screens ask of the lives. A store that holds no "life" yet plays with the starting lives, never with 0.
TEST_F(Lives, AStoreWithoutLivesReadsTheStartingLives) {
  struct Case {
    const char* stored;
    int lives;
  };
  const Case cases[] = {
      {"{}", 5},
      {R"({"isFirstPlayGame":false,"maxlife":7})", 7},
      {R"({"isFirstPlayGame":false,"maxlife":3})", 3},
      {R"({"isFirstPlayGame":false,"maxlife":7,"life":6})", 6},
      {R"({"life":2})", 2},
      {R"({"life":0})", 0},
  };
  for (const Case& c : cases) {
    LifeSystem::purgeInstance();
    save.write(engine::KeyValueStore::kFileName, c.stored);
    save.restart();
    EXPECT_EQ(LifeSystem::lives(), c.lives) << c.stored;
    EXPECT_EQ(LifeSystem::canPlay(), c.lives > 0) << c.stored;
    EXPECT_TRUE(LifeSystem::livesCounted()) << c.stored;
  }
}

// Every read of "life" the lives make themselves (a grant, a tick) falls back on the starting lives too.
TEST_F(Lives, ALifeCountMissingFromTheStoreIsTheStartingLivesForGrantsAndTicks) {
  struct Case {
    const char* what;
    int maxLife;
    std::function<void(LifeSystem*)> act;
    int after;
  };
  const Case cases[] = {
      {"a life added", 7, [](LifeSystem* l) { l->addLife(1); }, 7},
      {"a life taken", 7, [](LifeSystem* l) { l->addLife(-1); }, 6},
      {"a tick", 7, [](LifeSystem* l) { tick(l, 1); }, 7},
      {"a catch-up", 3, [](LifeSystem* l) { l->timeAndTime(); }, 3},
  };
  for (const Case& c : cases) {
    LifeSystem::purgeInstance();
    save.write(engine::KeyValueStore::kFileName,
               R"({"isFirstPlayGame":false,"maxlife":)" + std::to_string(c.maxLife) + "}");
    save.restart();
    LifeSystem* lives = LifeSystem::getInstance();
    ASSERT_NE(lives, nullptr);
    store().remove("life");  // as a store from before lives were kept holds it
    c.act(lives);
    EXPECT_EQ(lives->life, c.after) << c.what;
    EXPECT_EQ(LifeSystem::lives(), c.after) << c.what;
    EXPECT_EQ(lives->timeNow, 0) << c.what << ": at the cap nothing counts";
  }
}

// The lives' own checkpoint (the time, the count and the kind of count) is one store write wherever it is taken.
TEST_F(Lives, EveryCheckpointIsOneStoreWrite) {
  LifeSystem* lives = LifeSystem::getInstance();
  ASSERT_NE(lives, nullptr);
  store().setInt("life", 3);
  tick(lives, 1);
  struct Case {
    const char* what;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"a regenerated life", [lives] { tick(lives, lives->regenTime - lives->timeNow); }},
      {"the background", [] { LifeSystem::onEnterBackground(); }},
      {"the foreground", [] {
         engine::clock::advance(30);
         LifeSystem::onEnterForeground();
       }},
      {"a period granted", [lives] { lives->setTwoHour(60); }},
      {"a period ended", [lives] { tick(lives, 60); }},
  };
  for (const Case& c : cases) {
    StoreWrites writes(save.path());
    c.act();
    EXPECT_EQ(writes.take(), 1) << c.what;
  }
  EXPECT_EQ(store().getInt("life", 0), 4);
  EXPECT_TRUE(lives->isTimeOne);
}

// A lost level takes a life only while lives are counted and one is left; the count never goes below 0.
TEST_F(Lives, ALostLevelTakesALifeOnlyWhileCountedAndNeverBelowZero) {
  struct Case {
    int stored;
    bool unlimited;
    bool taken;
    int after;
    bool canPlayAfter;
  };
  const Case cases[] = {
      {3, false, true, 2, true},   {1, false, true, 0, false},  {0, false, false, 0, false},
      {-2, false, false, -2, false},  // a hand-edited count is left as it is, never lowered further
      {3, true, false, 3, true},   {0, true, false, 0, true},   // unlimited lives: nothing taken, play on
  };
  for (const Case& c : cases) {
    LifeSystem::purgeInstance();
    save.write(engine::KeyValueStore::kFileName, "{}");
    save.restart();
    LifeSystem* lives = LifeSystem::getInstance();
    store().setInt("life", c.stored);
    if (c.unlimited) lives->setTwoHour(600);
    EXPECT_EQ(LifeSystem::livesCounted(), !c.unlimited) << c.stored;
    EXPECT_EQ(LifeSystem::takeLife(), c.taken) << c.stored << " unlimited " << c.unlimited;
    EXPECT_EQ(store().getInt("life", 99), c.after) << c.stored;
    EXPECT_EQ(LifeSystem::lives(), c.after) << c.stored;
    if (c.taken) {
      EXPECT_EQ(lives->life, c.after);
    }
    EXPECT_EQ(LifeSystem::canPlay(), c.canPlayAfter) << c.stored << " unlimited " << c.unlimited;
    // Another loss on the last life: nothing more to take.
    if (c.after == 0 && !c.unlimited) {
      EXPECT_FALSE(LifeSystem::takeLife());
      EXPECT_EQ(store().getInt("life", 99), 0);
    }
  }
}

class PlayTime : public AppWorld {};

TEST_F(PlayTime, CountsStoresAndResets) {
  store().setInt("Spin_Times", 7);
  GlobalSchedule::start(1.0f, 0.0f);
  ASSERT_NE(GlobalSchedule::m_pSchedule, nullptr);
  play(3.02);
  EXPECT_EQ(GlobalSchedule::getPlayTimes(), 10);

  GlobalSchedule::reset();
  EXPECT_EQ(GlobalSchedule::getPlayTimes(), 0);
  for (int i = 0; i < 3000; ++i) GlobalSchedule::m_pSchedule->globalUpdate(1.0f);
  EXPECT_EQ(GlobalSchedule::getPlayTimes(), 3000);
  EXPECT_EQ(store().getInt("Spin_Times", -1), 0);

  GlobalSchedule::save();
  EXPECT_EQ(store().getInt("Spin_Times", -1), 3000);
  GlobalSchedule::m_pSchedule->globalUpdate(1.0f);
  GlobalSchedule::stop();
  EXPECT_EQ(GlobalSchedule::m_pSchedule, nullptr);
  EXPECT_EQ(store().getInt("Spin_Times", -1), 3001);
  GlobalSchedule::stop();  // without a counter: nothing
  play(2.0);
}

class Audio : public AppWorld {
 protected:
  // The paths of the successful plays recorded since the last call.
  static std::vector<std::string> plays() {
    std::vector<std::string> paths;
    for (const engine::AudioCall& call : engine::AudioEngine::calls()) {
      if (call.op == "play2d" && call.ok) paths.push_back(call.path + (call.loop ? " loop" : ""));
    }
    engine::AudioEngine::clearCalls();
    return paths;
  }
};

TEST_F(Audio, MusicAndJinglesReplaceEachOther) {
  struct Case {
    bool music;
    bool sound;
    void (*play)();
    std::vector<std::string> started;
  };
  const Case cases[] = {
      {true, true, &AudioUtils::playLevelMusic, {"music/level_bg.mp3 loop"}},
      {true, true, &AudioUtils::StartHomeMusic, {"music/level_bg.mp3 loop"}},
      {true, true, &AudioUtils::playGameMusic, {"music/game_bg.mp3 loop"}},
      {false, true, &AudioUtils::playLevelMusic, {}},
      {false, true, &AudioUtils::playWinMusic, {"music/win_bg.mp3"}},
      {true, false, &AudioUtils::playWinMusic, {}},
      {true, true, &AudioUtils::playLoseMusic, {"music/lose_bg.mp3"}},
      {true, true, &AudioUtils::playBonusMusic, {"music/GameWin_Bg.mp3"}},
  };
  for (const Case& c : cases) {
    AudioUtils::music = true;
    AudioUtils::sound = true;
    AudioUtils::playLevelMusic();
    const int before = AudioUtils::nowid;
    plays();
    AudioUtils::music = c.music;
    AudioUtils::sound = c.sound;
    c.play();
    EXPECT_EQ(plays(), c.started);
    // Whatever plays next, the previous music is stopped.
    EXPECT_EQ(engine::AudioEngine::state(before), engine::AudioState::Stopped);
    EXPECT_EQ(AudioUtils::nowid >= 0, !c.started.empty());
  }
  GameScene::g_sceneType = 1;
  AudioUtils::music = true;
  AudioUtils::playGameMusic();
  GameScene::g_sceneType = 0;
  EXPECT_EQ(plays(), std::vector<std::string>{"music/bg_jnh.mp3 loop"});
}

TEST_F(Audio, SoundsNeedTheSoundSwitch) {
  AudioUtils::playClearSound(1);
  AudioUtils::playClearSound(5);
  AudioUtils::playClickSound();
  EXPECT_EQ(plays(), (std::vector<std::string>{"music/clear02.mp3", "music/clear02.mp3", "music/click.mp3"}));
  AudioUtils::sound = false;
  AudioUtils::playSound("music/swap.mp3");
  AudioUtils::playcoinSound("music/get_coin.mp3");
  EXPECT_TRUE(plays().empty());

  // Pause and resume of an id need the sound switch; the background's music pause does not.
  AudioUtils::sound = true;
  AudioUtils::playLevelMusic();
  AudioUtils::sound = false;
  AudioUtils::pauseSound(AudioUtils::nowid);
  EXPECT_EQ(engine::AudioEngine::state(AudioUtils::nowid), engine::AudioState::Playing);
  AudioUtils::pauseMusic();
  EXPECT_EQ(engine::AudioEngine::state(AudioUtils::nowid), engine::AudioState::Paused);
  AudioUtils::resumeMusic();
  EXPECT_EQ(engine::AudioEngine::state(AudioUtils::nowid), engine::AudioState::Playing);
}

TEST_F(Audio, LandingSoundAtMostOncePerFifthOfASecond) {
  AudioUtils::playLandingSound();
  play(0.1);
  AudioUtils::playLandingSound();
  play(0.15);
  AudioUtils::playLandingSound();  // 0.25 s after the first
  EXPECT_EQ(plays(), (std::vector<std::string>{"music/item_fall.mp3", "music/item_fall.mp3"}));
}

TEST_F(Audio, LandingLimiterSurvivesASceneChange) {
  AudioUtils::playLandingSound();
  play(0.05);
  showNewScene();
  play(0.2);
  EXPECT_FALSE(AudioUtils::isBuzy);
  AudioUtils::playLandingSound();
  EXPECT_EQ(plays().size(), 2u);
}

TEST_F(Audio, PreloaderRequestsEverySoundInOrderAndIsJoined) {
  AudioUtils::startPreloading();
  AudioUtils::startPreloading();  // one worker at a time
  AudioUtils::finishPreloading();
  AudioUtils::finishPreloading();
  int count = 0;
  const char* const* list = AudioUtils::preloadList(count);
  std::vector<std::string> preloaded;
  for (const engine::AudioCall& call : engine::AudioEngine::calls()) {
    if (call.op == "preload") {
      EXPECT_TRUE(call.ok) << call.path;
      preloaded.push_back(call.path);
    }
  }
  ASSERT_EQ(preloaded.size(), 118u);
  for (int i = 0; i < count; ++i) EXPECT_EQ(preloaded[static_cast<size_t>(i)], list[i]);
  EXPECT_EQ(AudioUtils::nowid, -1);
}

}  // namespace
