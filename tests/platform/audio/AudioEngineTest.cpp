#include "platform/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/base/LogCapture.h"
#include "support/AudioDriverScope.h"
#include "platform/files/FileUtils.h"
#include "support/TempDir.h"

namespace pf {
namespace {

// A short mono 8-bit WAV at 8 kHz: silence, or a 200 Hz square wave of the given amplitude (0-127).
std::string writeWav(const testsupport::TempDir& dir, const std::string& name, int samples = 8000, int amplitude = 0) {
  auto le = [](std::ofstream& o, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) o.put(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  const std::string path = (dir.path() / name).string();
  std::ofstream o(path, std::ios::binary);
  o << "RIFF";
  le(o, 36 + samples, 4);
  o << "WAVEfmt ";
  le(o, 16, 4);
  le(o, 1, 2);     // PCM
  le(o, 1, 2);     // mono
  le(o, 8000, 4);  // rate
  le(o, 8000, 4);  // bytes per second
  le(o, 1, 2);
  le(o, 8, 2);
  o << "data";
  le(o, samples, 4);
  for (int i = 0; i < samples; ++i) o.put(static_cast<char>(128 + ((i / 20) % 2 ? amplitude : -amplitude)));
  return path;
}

class AudioEngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 0);  // CTest sets it; a plain run of the runner may not
    AudioEngine::reset();
  }
  void TearDown() override { AudioEngine::reset(); }
  testsupport::TempDir dir_;
};

TEST_F(AudioEngineTest, EffectsGetDistinctHandlesAndStopByHandle) {
  auto& audio = AudioEngine::getInstance();
  ASSERT_TRUE(audio.isAvailable()) << "the dummy audio driver must open";
  const std::string wav = writeWav(dir_, "click.wav");
  const auto a = audio.playEffect(wav, true);
  const auto b = audio.playEffect(wav, true);
  ASSERT_NE(a, AudioEngine::kNoEffect);
  ASSERT_NE(b, AudioEngine::kNoEffect);
  EXPECT_NE(a, b);
  EXPECT_TRUE(audio.isEffectPlaying(a));
  audio.pauseEffect(a);
  EXPECT_FALSE(audio.isEffectPlaying(a));
  audio.resumeEffect(a);
  EXPECT_TRUE(audio.isEffectPlaying(a));
  audio.stopEffect(a);
  EXPECT_FALSE(audio.isEffectPlaying(a));
  EXPECT_TRUE(audio.isEffectPlaying(b));
  audio.unloadEffect(wav);  // stops what still plays it before freeing
  EXPECT_FALSE(audio.isEffectPlaying(b));
  audio.stopEffect(AudioEngine::kNoEffect);
  audio.stopEffect(12345);
}

// Every channel taken (the mixer behind its effects, as when its device stalls or sounds come
// faster than they end): a new effect takes the channel of the oldest one that does not loop, so the
// newest sound is heard; looping effects keep theirs.
TEST_F(AudioEngineTest, WithEveryChannelTakenTheOldestOneShotMakesWayForTheNewEffect) {
  auto& audio = AudioEngine::getInstance();
  ASSERT_TRUE(audio.isAvailable()) << "the dummy audio driver must open";
  const std::string held = writeWav(dir_, "held.wav", 8000 * 60);  // a minute: it outlasts the test
  const std::string fresh = writeWav(dir_, "fresh.wav", 8000 * 60);
  struct Case {
    const char* what;
    int loops;  // how many of the held effects loop; the others come before them
    bool plays;
  };
  const Case cases[] = {
      {"only one-shots held", 0, true},
      {"loops and one one-shot held", 31, true},
      {"only loops held", 32, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    audio.stopAllEffects();
    std::vector<AudioEngine::EffectHandle> handles;
    for (int i = 0; i < 32; ++i) handles.push_back(audio.playEffect(held, i >= 32 - c.loops));
    ASSERT_EQ(std::count(handles.begin(), handles.end(), AudioEngine::kNoEffect), 0) << "32 channels";
    ASSERT_FALSE(audio.isFilePlaying(fresh));
    const auto handle = audio.playEffect(fresh);
    EXPECT_EQ(handle != AudioEngine::kNoEffect, c.plays);
    EXPECT_EQ(audio.isEffectPlaying(handle), c.plays);
    EXPECT_EQ(audio.isFilePlaying(fresh), c.plays);
    EXPECT_EQ(audio.isEffectPlaying(handles.front()), !c.plays) << "the oldest one-shot makes way";
    for (std::size_t i = 1; i < handles.size(); ++i) EXPECT_TRUE(audio.isEffectPlaying(handles[i])) << i;
  }
  audio.stopAllEffects();
  EXPECT_FALSE(audio.isFilePlaying(held));
}

// The same through SDL's disk driver, which writes what the mixer makes to a file: a tone played
// while every channel holds a silent effect is in the sound made after it.
TEST_F(AudioEngineTest, ANewEffectIsInTheSoundMadeWhileEveryChannelIsTaken) {
  const std::string raw = (dir_.path() / "out.raw").string();
  testsupport::AudioDriverScope driver("disk", raw);
  auto& audio = AudioEngine::getInstance();
  ASSERT_TRUE(audio.isAvailable()) << "the disk audio driver must open";
  const std::string silent = writeWav(dir_, "silent.wav", 8000 * 60);
  const std::string tone = writeWav(dir_, "tone.wav", 4000, 100);
  for (int i = 0; i < 32; ++i) ASSERT_NE(audio.playEffect(silent), AudioEngine::kNoEffect);
  const auto before = std::filesystem::file_size(raw);
  EXPECT_NE(audio.playEffect(tone), AudioEngine::kNoEffect);
  // 16-bit stereo samples; the file grows in real time, one buffer each 23 ms.
  int loudest = 0;
  for (int wait = 0; wait < 100 && loudest < 10000; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(raw, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(before & ~std::uintmax_t{3}));
    std::int16_t sample = 0;
    while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) loudest = std::max(loudest, std::abs(int{sample}));
  }
  EXPECT_GE(loudest, 10000) << "the tone is not in the sound made after it";
}

TEST_F(AudioEngineTest, MusicLoopsPausesResumesAndStops) {
  auto& audio = AudioEngine::getInstance();
  const std::string wav = writeWav(dir_, "hall.wav");
  audio.playMusic(wav, true);
  EXPECT_TRUE(audio.isMusicPlaying());
  audio.pauseMusic();
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.resumeMusic();
  EXPECT_TRUE(audio.isMusicPlaying());
  audio.stopMusic(true);
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.setMusicVolume(3.0f);
  EXPECT_FLOAT_EQ(audio.getMusicVolume(), 1.0f);
  audio.setEffectsVolume(-1.0f);
  EXPECT_FLOAT_EQ(audio.getEffectsVolume(), 0.0f);
}

TEST_F(AudioEngineTest, NamesResolveAlongTheSearchPaths) {
  FileUtils::getInstance().addSearchPath(dir_.str(), true);
  writeWav(dir_, "sound_click.wav");
  const auto handle = AudioEngine::getInstance().playEffect("sound_click.wav");
  EXPECT_NE(handle, AudioEngine::kNoEffect);
  FileUtils::reset();
}

TEST_F(AudioEngineTest, MissingOrBrokenFilesPlayNothing) {
  testsupport::LogCapture log;
  auto& audio = AudioEngine::getInstance();
  EXPECT_EQ(audio.playEffect((dir_.path() / "none.mp3").string()), AudioEngine::kNoEffect);
  std::ofstream((dir_.path() / "bad.wav").string()) << "garbage";
  EXPECT_EQ(audio.playEffect((dir_.path() / "bad.wav").string()), AudioEngine::kNoEffect);
  audio.playMusic((dir_.path() / "none.mp3").string());
  EXPECT_FALSE(audio.isMusicPlaying());
  EXPECT_EQ(audio.playEffect((dir_.path() / "none.mp3").string()), AudioEngine::kNoEffect);
  EXPECT_EQ(log.lines.size(), 2u);  // once per file, however often and as whatever it is played
}

TEST_F(AudioEngineTest, WithoutAnAudioDeviceEveryCallIsHarmless) {
  testsupport::AudioDriverScope driver("no-such-driver");
  auto& audio = AudioEngine::getInstance();
  EXPECT_FALSE(audio.isAvailable());
  const std::string wav = writeWav(dir_, "x.wav");
  EXPECT_EQ(audio.playEffect(wav), AudioEngine::kNoEffect);
  audio.playMusic(wav);
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.pauseMusic();
  audio.resumeMusic();
  audio.stopAllEffects();
  audio.pauseAllEffects();
  audio.resumeAllEffects();
  audio.unloadEffect(wav);
  audio.setMusicVolume(0.5f);
  EXPECT_FLOAT_EQ(audio.getMusicVolume(), 0.5f);
}

}  // namespace
}  // namespace pf
