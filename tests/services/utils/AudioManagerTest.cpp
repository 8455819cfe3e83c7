/*
 * Checks how play, pause and stop requests, together with the stored music and sound switches,
 * turn into what the audio engine really plays. The fixture writes WAV files into a temporary
 * folder, puts it on the search path and resets engine and manager around each test. The tests
 * compare two states that may differ: whether the engine is sounding, and the track name and
 * playing mark the manager remembers. A paused or missing track, for one, is silent yet still
 * marked as playing.
 */
#include "services/utils/AudioManager.h"

#include <gtest/gtest.h>

#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "ServicesFixture.h"

namespace mj {
namespace {

// A short mono 8-bit WAV of silence, long enough to still sound while a test runs.
void writeWav(const std::filesystem::path& path, int samples = 80000) {
  std::filesystem::create_directories(path.parent_path());
  // Writes the lowest bytes first, as WAV requires: 8000, which is 0x1F40, goes out in four bytes
  // as 40 1F 00 00.
  auto le = [](std::ofstream& o, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) o.put(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  std::ofstream o(path, std::ios::binary);
  o << "RIFF";
  // This size counts everything after the field itself: 36 header bytes and the samples, so 80036
  // by default.
  le(o, 36 + samples, 4);
  o << "WAVEfmt ";
  // A 16-byte format block follows: PCM, one channel, 8000 samples and 8000 bytes a second, one
  // byte per frame, 8 bits. At that rate the default 80000 samples last ten seconds.
  le(o, 16, 4);
  le(o, 1, 2);
  le(o, 1, 2);
  le(o, 8000, 4);
  le(o, 8000, 4);
  le(o, 1, 2);
  le(o, 8, 2);
  o << "data";
  le(o, samples, 4);
  // Samples of 8-bit WAV are unsigned, so silence is the midpoint 128 and not 0.
  for (int i = 0; i < samples; ++i) o.put(static_cast<char>(128));
}

class Audio : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    // Engine and manager are shared by the whole process, so a track or name left by an earlier
    // test is cleared first.
    pf::AudioEngine::reset();
    AudioManager::reset();
    gMgr().getUserDefaultManager();
    for (const char* name : {"back_music/hall.wav", "back_music/room.wav", "sound/click.wav"}) writeWav(res.path() / name);
    writeWav(res.path() / "voice.wav");
    pf::FileUtils::getInstance().addSearchPath(res.str(), true);
    setSwitches(true, true);
    ASSERT_TRUE(engine().isAvailable()) << "the dummy audio driver must open";
  }
  void TearDown() override {
    AudioManager::reset();
    pf::AudioEngine::reset();
    ServicesFixture::TearDown();
  }
  // Only stores the two settings; the tests follow it with a manager call to see the effect.
  void setSwitches(bool music, bool sound) {
    setValue(kBgMusicState, music);
    setValue(kSoundState, sound);
  }
  static pf::AudioEngine& engine() { return pf::AudioEngine::getInstance(); }

  testsupport::TempDir res;
  const std::string hall = "back_music/hall.wav";
  const std::string room = "back_music/room.wav";
};

TEST_F(Audio, WithMusicOffNothingPlaysUntilMusicIsSwitchedOn) {
  setSwitches(false, true);
  gAudioMgr().playBackgroundMusic(hall);
  EXPECT_FALSE(engine().isMusicPlaying());
  EXPECT_FALSE(gAudioMgr().getIsPlayMusic());
  // The request is remembered although nothing plays, which lets resumeBackgroundMusic start this
  // track later.
  EXPECT_EQ(gAudioMgr().getMusicName(), hall);
  gAudioMgr().resumeBackgroundMusic();
  EXPECT_FALSE(engine().isMusicPlaying()) << "still off";

  setSwitches(true, true);
  gAudioMgr().resumeBackgroundMusic();
  EXPECT_TRUE(engine().isMusicPlaying()) << "the remembered track starts";
}

TEST_F(Audio, TheSameTrackIsResumedNotRestarted) {
  gAudioMgr().playBackgroundMusic(hall);
  ASSERT_TRUE(engine().isMusicPlaying());
  // Without its file a restart could start nothing, so a track that keeps sounding was not restarted.
  std::filesystem::remove(res.path() / hall);
  gAudioMgr().playBackgroundMusic(hall);
  EXPECT_TRUE(engine().isMusicPlaying());

  gAudioMgr().pauseBackgroundMusic(hall);
  EXPECT_FALSE(engine().isMusicPlaying());
  EXPECT_TRUE(gAudioMgr().getIsPlayMusic()) << "a pause keeps the playing mark";
  // The file is still gone, so sound here can only be the paused track going on.
  gAudioMgr().playBackgroundMusic(hall);
  EXPECT_TRUE(engine().isMusicPlaying()) << "a paused track goes on";
}

TEST_F(Audio, StopAndPauseOnlyTouchTheCurrentTrack) {
  gAudioMgr().playBackgroundMusic(hall);
  gAudioMgr().playBackgroundMusic(room);
  EXPECT_EQ(gAudioMgr().getMusicName(), room);
  EXPECT_TRUE(engine().isMusicPlaying());
  gAudioMgr().stopBackgroundMusic(hall);
  gAudioMgr().pauseBackgroundMusic(hall);
  EXPECT_TRUE(engine().isMusicPlaying()) << "another track's name does nothing";
  // Without a name the stop applies to whatever is current. Unlike a pause, it also clears the
  // playing mark.
  gAudioMgr().stopBackgroundMusic();
  EXPECT_FALSE(engine().isMusicPlaying());
  EXPECT_FALSE(gAudioMgr().getIsPlayMusic());

  gAudioMgr().playBackgroundMusic(room);
  gAudioMgr().playBackgroundMusic("");
  EXPECT_FALSE(engine().isMusicPlaying()) << "an empty name stops the music";
  EXPECT_EQ(gAudioMgr().getMusicName(), "");

  gAudioMgr().playBackgroundMusic("back_music/missing.wav");
  EXPECT_FALSE(engine().isMusicPlaying());
  EXPECT_TRUE(gAudioMgr().getIsPlayMusic()) << "a missing file sounds nothing but stays marked playing";
}

TEST_F(Audio, EffectsFollowTheirSwitchButSpeechAlwaysPlays) {
  // A row says whether playEffect must return a handle; an empty one means that nothing was
  // started, be it for the switch or for a missing file.
  struct Case {
    bool sound;
    const char* effect;
    bool plays;
  };
  const std::vector<Case> cases = {
      {true, "sound/click.wav", true},
      {false, "sound/click.wav", false},
      {true, "sound/missing.wav", false},
  };
  for (const auto& c : cases) {
    setSwitches(true, c.sound);
    auto handle = gAudioMgr().playEffect(c.effect);
    EXPECT_EQ(handle.has_value(), c.plays) << c.effect << " sound " << c.sound;
    if (handle) {
      EXPECT_TRUE(engine().isEffectPlaying(*handle));
    }
    // The clip lasts ten seconds and would otherwise sound on into the next row.
    gAudioMgr().stopAllEffect();
  }

  setSwitches(true, false);
  // Lowered first, so the check for 1.0 shows that speech raises the volume itself, even with the
  // sound switch off.
  engine().setEffectsVolume(0.2f);
  auto speech = gAudioMgr().playSpeechEffect((res.path() / "voice.wav").string());
  ASSERT_TRUE(speech.has_value());
  EXPECT_TRUE(engine().isEffectPlaying(*speech));
  EXPECT_FLOAT_EQ(engine().getEffectsVolume(), 1.0f);
  EXPECT_EQ(gAudioMgr().playSpeechEffect((res.path() / "gone.wav").string()), std::nullopt);

  gAudioMgr().stopEffect(speech);
  EXPECT_FALSE(engine().isEffectPlaying(*speech));
  gAudioMgr().stopEffect(std::nullopt);  // logged, nothing else
}

TEST_F(Audio, TheBridgesVoiceMessagesReachTheSpeakers) {
  setSwitches(true, false);
  // The result is not needed: the call brings the manager into being after the reset in SetUp,
  // before the bridge is asked to play.
  gAudioMgr();
  engine().setEffectsVolume(0.2f);
  gAppMiddleMgr().speech_play((res.path() / "voice.wav").string());
  // The bridge returns no handle to check, so the raised volume, the mark of speech playback,
  // serves as evidence.
  EXPECT_FLOAT_EQ(engine().getEffectsVolume(), 1.0f);
}

}  // namespace
}  // namespace mj
