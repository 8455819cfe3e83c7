#include "platform/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <csignal>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/base/LogCapture.h"
#include "platform/engine/Director.h"
#include "platform/render/DesktopWindow.h"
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

// The loudest 16-bit sample the disk driver has written to `raw` from `from` (bytes) on, waiting for
// one of at least `wanted`, or until `enough` bytes have come (the file grows in real time, one buffer
// each 23 ms). The wait gives up after a minute, which no loaded machine's audio thread needs.
int loudestSound(const std::string& raw, std::uintmax_t from, int wanted, std::uintmax_t enough = UINTMAX_MAX) {
  int loudest = 0;
  std::uintmax_t read = 0;
  for (int wait = 0; wait < 1200 && loudest < wanted && read < enough; ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(raw, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(from & ~std::uintmax_t{3}));
    std::int16_t sample = 0;
    for (read = 0; in.read(reinterpret_cast<char*>(&sample), sizeof sample); read += sizeof sample)
      loudest = std::max(loudest, std::abs(int{sample}));
  }
  return loudest;
}

// Waits for SDL's notice that an output device was lost (giving up after a minute), and leaves it
// waiting.
bool deviceLossAnnounced() {
  for (int wait = 0; wait < 1200; ++wait) {
    SDL_PumpEvents();
    SDL_Event e;
    if (SDL_PeepEvents(&e, 1, SDL_PEEKEVENT, SDL_AUDIODEVICEREMOVED, SDL_AUDIODEVICEREMOVED) == 1) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// Files written while it lives stop growing at `bytes` (writes past it fail, as on a full disk).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the process
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { lift(); }
  void lift() {
    if (lifted_) return;
    lifted_ = true;
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldSignal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*oldSignal_)(int) = SIG_DFL;
  bool lifted_ = false;
};

std::size_t linesWith(const testsupport::LogCapture& log, const std::string& text) {
  return static_cast<std::size_t>(std::count_if(log.lines.begin(), log.lines.end(),
                                                [&](const std::string& line) { return line.find(text) != std::string::npos; }));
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
  EXPECT_GE(loudestSound(raw, before, 10000), 10000) << "the tone is not in the sound made after it";
}

// SDL stops a device it has lost (here the disk driver's write fails once its file has reached the
// size limit, as on a full disk) and says so with a removal notice; the mixer's channels never end on
// a stopped device. The engine sees the loss (the device's state on its next call, or the notice
// through the window's event pump), says so in one line and reopens the device: the music goes on at
// its volume and pause state, and the next effect, loaded before the loss, is heard.
TEST_F(AudioEngineTest, ALostDeviceIsReopenedAndTheNextEffectIsHeard) {
  struct Case {
    const char* what;
    bool throughEventPump;
    bool musicPaused;
  };
  const Case cases[] = {
      {"the next call finds the device stopped, music playing", false, false},
      {"the next call finds the device stopped, music paused", false, true},
      {"the removal notice comes through the event pump, music playing", true, false},
      {"the removal notice comes through the event pump, music paused", true, true},
  };
  const std::string music = writeWav(dir_, "music.wav", 8000 * 60, 40);
  const std::string held = writeWav(dir_, "held.wav", 8000 * 60);
  const std::string tone = writeWav(dir_, "tone.wav", 4000, 100);
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string lost = (dir_.path() / ("lost" + std::to_string(run) + ".raw")).string();
    const std::string raw = (dir_.path() / ("out" + std::to_string(run++) + ".raw")).string();
    testsupport::AudioDriverScope driver("disk", lost);
    testsupport::LogCapture log;
    SDL_FlushEvent(SDL_AUDIODEVICEREMOVED);
    FileSizeLimit fullDisk(128 * 1024);  // about 0.7 s of sound
    auto& audio = AudioEngine::getInstance();
    ASSERT_TRUE(audio.isAvailable()) << "the disk audio driver must open";
    audio.setMusicVolume(0.4f);
    audio.playMusic(music, true);
    if (c.musicPaused) audio.pauseMusic();
    audio.preloadEffect(tone);
    const auto before = audio.playEffect(held);
    ASSERT_NE(before, AudioEngine::kNoEffect);
    ASSERT_TRUE(deviceLossAnnounced()) << "a write that fails must lose the device";
    fullDisk.lift();
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);  // the device opened next writes here
    EXPECT_TRUE(audio.isEffectPlaying(before)) << "the stopped mixer holds its effects";

    if (c.throughEventPump) {
      Director::reset();
      auto window = DesktopWindow::open("mahjong", Size(569, 320));
      ASSERT_TRUE(window);
      EXPECT_TRUE(window->pumpEvents());
      EXPECT_TRUE(std::filesystem::exists(raw)) << "the notice alone reopens the device";
      window.reset();
      Director::reset();
    } else {
      EXPECT_TRUE(audio.isAvailable());
    }
    EXPECT_EQ(linesWith(log, "audio device lost"), 1u);
    EXPECT_FALSE(audio.isEffectPlaying(before)) << "what played on the lost device is over";
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_PausedMusic() != 0, c.musicPaused);
    EXPECT_EQ(audio.isMusicPlaying(), !c.musicPaused);
    EXPECT_EQ(Mix_VolumeMusic(-1), 51) << "the music keeps its volume";
    // The music alone (a 40-step square at 0.4 is about 4,100), or nothing while it is paused.
    const int musicOnly = c.musicPaused ? loudestSound(raw, 0, INT_MAX, 64 * 1024) : loudestSound(raw, 0, 3000);
    if (c.musicPaused) EXPECT_LT(musicOnly, 100);
    else EXPECT_TRUE(musicOnly > 3000 && musicOnly < 8000) << musicOnly;

    const auto grown = std::filesystem::exists(raw) ? std::filesystem::file_size(raw) : 0;
    const auto after = audio.playEffect(tone);
    EXPECT_NE(after, AudioEngine::kNoEffect);
    EXPECT_GE(loudestSound(raw, grown, 20000), 20000) << "the effect after the loss is not heard";
    EXPECT_EQ(linesWith(log, "audio device lost"), 1u);
  }
}

// A device that is lost again each time soon after it opens (the disk stays full): the engine
// tries a few times, the later tries spaced out, then says once that the game plays mute; every
// call stays harmless and the log is not flooded.
TEST_F(AudioEngineTest, ADeviceThatKeepsFailingEndsInMuteWithOneLine) {
  testsupport::AudioDriverScope driver("disk", "/dev/full");
  testsupport::LogCapture log;
  SDL_FlushEvent(SDL_AUDIODEVICEREMOVED);
  const std::string tone = writeWav(dir_, "tone.wav", 4000, 100);
  auto& audio = AudioEngine::getInstance();
  ASSERT_TRUE(audio.isAvailable());
  audio.playMusic(tone, true);
  for (int wait = 0; wait < 1200 && linesWith(log, "keeps failing") == 0; ++wait) {  // a minute at most
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    SDL_PumpEvents();
    audio.playEffect(tone);
  }
  EXPECT_EQ(linesWith(log, "keeps failing"), 1u);
  EXPECT_LE(linesWith(log, "audio device"), 4u);
  EXPECT_FALSE(audio.isAvailable());
  EXPECT_EQ(audio.playEffect(tone), AudioEngine::kNoEffect);
  EXPECT_FALSE(audio.isMusicPlaying());
  audio.stopEffect(1);
  audio.pauseEffect(1);
  EXPECT_FALSE(audio.isEffectPlaying(1));
  EXPECT_FALSE(audio.isFilePlaying(tone));
  audio.unloadEffect(tone);
  audio.deviceRemoved(2, false);
  EXPECT_EQ(linesWith(log, "keeps failing"), 1u);
  SDL_FlushEvent(SDL_AUDIODEVICEREMOVED);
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
