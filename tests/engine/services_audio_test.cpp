// The audio stand-in: ids and their states, what can play, the voice limit, preloading from a worker and the
// record of calls.
#include <gtest/gtest.h>

#include <thread>

#include "engine/audio.h"
#include "engine/files.h"
#include "services_support.h"

namespace {

using engine::AudioEngine;
using engine::AudioState;

// These tests drive the static AudioEngine and check its answers through three views: the returned
// id, the state of that id, and the recorded list of calls. The fixture points the shared file
// search at two fixture folders and resets the engine before and after each test, so ids start at
// 0 every time. Sounds are played by name, then paused, resumed or stopped by id. The last test
// adds a worker thread that preloads while the main thread plays.
const std::string kFixtures = TOLVANE_SERVICES_FIXTURES;

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The search paths and the engine are both process-wide, so TearDown has to undo both or later
    // tests would inherit them.
    engine::FileUtils::instance().setSearchPaths({kFixtures + "/first", kFixtures + "/second"});
    AudioEngine::reset();
  }
  void TearDown() override {
    AudioEngine::reset();
    engine::FileUtils::instance().setSearchPaths({});
  }

  // The fixture manifest holds bad entries on purpose; their lines are not what these tests look at.
  services_test::LogCapture quiet;
};

// Ids are handed out in order from 0, so the exact numbers show which plays consumed one: three
// failures sit between ids 1 and 2.
TEST_F(AudioTest, PlaysManifestSoundsAndRealFilesOnly) {
  EXPECT_EQ(AudioEngine::play2d("music/click.mp3"), 0);       // listed in the manifest
  EXPECT_EQ(AudioEngine::play2d("music/real.mp3", true), 1);  // a real file
  services_test::LogCapture log;
  EXPECT_EQ(AudioEngine::play2d("music/missing.mp3"), -1);
  EXPECT_EQ(AudioEngine::play2d(""), -1);
  // The name climbs out of its search directory with "..", so it is refused like a missing file
  // and returns -1.
  EXPECT_EQ(AudioEngine::play2d("../second/music/real.mp3"), -1);
  EXPECT_TRUE(log.has("cannot play \"music/missing.mp3\""));
  EXPECT_EQ(AudioEngine::play2d("music/swap.mp3"), 2);  // a failed play uses no id
  EXPECT_EQ(AudioEngine::pathOf(1), "music/real.mp3");
  EXPECT_EQ(AudioEngine::liveIds(), (std::vector<int>{0, 1, 2}));
}

TEST_F(AudioTest, StatesFollowPauseResumeAndStop) {
  const int music = AudioEngine::play2d("music/click.mp3", true);
  const int effect = AudioEngine::play2d("music/swap.mp3");
  EXPECT_EQ(AudioEngine::state(music), AudioState::Playing);
  AudioEngine::resume(music);  // not paused: no change
  AudioEngine::pause(music);
  EXPECT_EQ(AudioEngine::state(music), AudioState::Paused);
  AudioEngine::pause(music);
  AudioEngine::resume(music);
  EXPECT_EQ(AudioEngine::state(music), AudioState::Playing);
  AudioEngine::pauseAll();
  EXPECT_EQ(AudioEngine::state(effect), AudioState::Paused);
  AudioEngine::resumeAll();
  EXPECT_EQ(AudioEngine::state(effect), AudioState::Playing);
  AudioEngine::stop(music);
  EXPECT_EQ(AudioEngine::state(music), AudioState::Stopped);
  AudioEngine::resume(music);  // a stopped id stays stopped
  EXPECT_EQ(AudioEngine::state(music), AudioState::Stopped);
  // Neither -1, the result of a failed play, nor an id never handed out needs a guard in the
  // caller: both read as Stopped and can be paused or stopped.
  for (int unknown : {-1, 99}) {
    AudioEngine::pause(unknown);
    AudioEngine::stop(unknown);
    EXPECT_EQ(AudioEngine::state(unknown), AudioState::Stopped);
  }
  AudioEngine::stopAll();
  EXPECT_TRUE(AudioEngine::liveIds().empty());
}

// Calls that achieve nothing are recorded too, with ok false: the failed play and the second pause
// make the total five. The recorded volume is the clamped one, 1.0 for a requested 1.7.
TEST_F(AudioTest, TheRecordListsEveryCallInOrder) {
  const int id = AudioEngine::play2d("music/click.mp3", true, 1.7f);
  AudioEngine::play2d("nope.mp3", false, 0.5f);
  AudioEngine::pause(id);
  AudioEngine::pause(id);
  AudioEngine::stop(id);
  const std::vector<engine::AudioCall> calls = AudioEngine::calls();
  ASSERT_EQ(calls.size(), 5u);
  EXPECT_EQ(calls[0].op, "play2d");
  EXPECT_EQ(calls[0].id, id);
  EXPECT_TRUE(calls[0].loop);
  EXPECT_FLOAT_EQ(calls[0].volume, 1.0f);  // clamped
  EXPECT_TRUE(calls[0].ok);
  EXPECT_EQ(calls[1].path, "nope.mp3");
  EXPECT_EQ(calls[1].id, -1);
  EXPECT_FALSE(calls[1].ok);
  EXPECT_TRUE(calls[2].ok);   // paused a playing id
  EXPECT_FALSE(calls[3].ok);  // already paused
  EXPECT_EQ(calls[4].op, "stop");
  AudioEngine::clearCalls();
  EXPECT_TRUE(AudioEngine::calls().empty());
}

TEST_F(AudioTest, TheOldestEffectMakesRoomWhenEveryVoiceIsTaken) {
  const int music = AudioEngine::play2d("music/click.mp3", true);
  std::vector<int> effects;
  // The count starts at 1 because the music already holds a voice; the effects fill the remaining
  // kMaxVoices - 1.
  for (std::size_t i = 1; i < AudioEngine::kMaxVoices; ++i) effects.push_back(AudioEngine::play2d("music/swap.mp3"));
  EXPECT_EQ(AudioEngine::liveIds().size(), AudioEngine::kMaxVoices);
  // One play past the limit ends the first effect, so the live count stays the same. The music is
  // older still, but it loops and is passed over.
  const int extra = AudioEngine::play2d("music/swap.mp3");
  EXPECT_EQ(AudioEngine::liveIds().size(), AudioEngine::kMaxVoices);
  EXPECT_EQ(AudioEngine::state(effects.front()), AudioState::Stopped);
  EXPECT_EQ(AudioEngine::state(music), AudioState::Playing);  // the looping music keeps its voice
  EXPECT_EQ(AudioEngine::state(extra), AudioState::Playing);
}

TEST_F(AudioTest, PreloadAnswersOnTheCallingThreadFromAWorker) {
  std::vector<std::pair<std::string, bool>> answers;
  std::thread::id answeredOn;
  // The worker writes to answers and answeredOn by reference without a lock; the main thread may
  // read them only after the join.
  std::thread worker([&] {
    for (const char* path : {"music/click.mp3", "music/missing.mp3", "music/real.mp3"}) {
      AudioEngine::preload(path, [&, path](bool ok) {
        answers.emplace_back(path, ok);
        answeredOn = std::this_thread::get_id();
      });
    }
    AudioEngine::preload("music/swap.mp3", nullptr);  // no callback is fine
    // Keeps the id only if the last callback ran on this worker, and otherwise resets it to the
    // default id. This also needs the callbacks to have run before preload returned.
    answeredOn = answeredOn == std::this_thread::get_id() ? answeredOn : std::thread::id();
  });
  // The main thread keeps playing meanwhile; the sanitizer build checks that the two do not race.
  for (int i = 0; i < 50; ++i) AudioEngine::stop(AudioEngine::play2d("music/click.mp3"));
  worker.join();
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0], (std::pair<std::string, bool>{"music/click.mp3", true}));
  EXPECT_EQ(answers[1], (std::pair<std::string, bool>{"music/missing.mp3", false}));
  EXPECT_EQ(answers[2], (std::pair<std::string, bool>{"music/real.mp3", true}));
  EXPECT_NE(answeredOn, std::thread::id());
  EXPECT_NE(answeredOn, std::this_thread::get_id());
  int preloads = 0;
  // The main thread's plays and stops share the record, so the preloads are picked out by op:
  // three with a callback and one without.
  for (const engine::AudioCall& call : AudioEngine::calls()) preloads += call.op == "preload" ? 1 : 0;
  EXPECT_EQ(preloads, 4);
}

}  // namespace
