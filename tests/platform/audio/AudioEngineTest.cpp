#include "platform/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "platform/base/LogCapture.h"
#include "platform/files/FileUtils.h"
#include "support/TempDir.h"

namespace pf {
namespace {

// A short mono 8-bit WAV of silence.
std::string writeWav(const testsupport::TempDir& dir, const std::string& name, int samples = 8000) {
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
  for (int i = 0; i < samples; ++i) o.put(static_cast<char>(128));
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
  const char* old = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = old ? old : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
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
  AudioEngine::reset();
  if (old) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace pf
