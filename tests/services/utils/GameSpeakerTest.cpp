// A seat's speaker turns clip names into the voice files of the seated player's sex and plays them
// through the audio manager.
#include "services/utils/GameSpeaker.h"

#include <gtest/gtest.h>

#include <deque>

#include "services/configs/PlatformConfig.h"
#include "services/configs/IdConfig.h"
#include "rules/mahjongLogic/MjCardId.h"
#include "rules/mahjongLogic/MjGameType.h"
#include "services/utils/AudioManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "ServicesFixture.h"
#include "platform/base/Random.h"

namespace mj {
namespace {

// Answers the draws from a script, then the low bound.
class ScriptedDraws : public pf::Random {
 public:
  explicit ScriptedDraws(std::deque<int> script) : script_(std::move(script)) {}
  int next(int lo, int hi) override {
    // Counted before the script is looked at, so draws beyond its end count too.
    ++draws_;
    // The smaller bound is returned even if the two come in reverse order.
    if (script_.empty()) return std::min(lo, hi);
    const int value = script_.front();
    script_.pop_front();
    // Handed out without a check against the bounds, so a script should hold only values that a
    // real draw could give.
    return value;
  }
  int draws_ = 0;

 private:
  std::deque<int> script_;
};

class GameSpeakerTest : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    AudioManager::reset();
    gMgr().getUserDefaultManager();
    setValue(kSoundState, true);
    // Set after the reset above, on the manager the test will use. The tests judge by the names
    // that arrive here, not by sound.
    gAudioMgr().setEffectListener([this](const std::string& name) { played_.push_back(name); });
  }
  void TearDown() override {
    // Takes the scripted source out again, so later tests do not draw from it.
    pf::setRandom(nullptr);
    AudioManager::reset();
    ServicesFixture::TearDown();
  }
  // Installs the script and also returns it, so a test can read how many draws were made.
  std::shared_ptr<ScriptedDraws> script(std::deque<int> draws) {
    auto source = std::make_shared<ScriptedDraws>(std::move(draws));
    pf::setRandom(source);
    return source;
  }

  std::vector<std::string> played_;
};

TEST_F(GameSpeakerTest, TheSeatedPlayersSexPicksTheRecordings) {
  struct Case {
    std::optional<int> sex;
    const char* file;
  };
  // Only kFemale selects the woman's folder and the "w_" prefix. No sex at all and an unknown
  // value such as 7 both fall back to the man's recordings.
  const Case cases[] = {{kFemale, "voice/woman/w_pong.mp3"},
                        {kMale, "voice/man/m_pong.mp3"},
                        {std::nullopt, "voice/man/m_pong.mp3"},
                        {7, "voice/man/m_pong.mp3"}};
  for (const auto& c : cases) {
    played_.clear();
    GameSpeaker speaker;
    speaker.setSex(c.sex);
    speaker.speak("pong");
    EXPECT_EQ(played_, std::vector<std::string>{c.file}) << c.sex.value_or(-1);
  }
}

TEST_F(GameSpeakerTest, TheFileSuffixIsThePlatformsAudioSuffix) {
  const std::string suffix = kAudioFileSuffix;
  kAudioFileSuffix = "ogg";
  GameSpeaker speaker;
  speaker.setSex(kFemale);
  speaker.speakCommon(3);
  // The suffix is a global, so it is put back before the check.
  kAudioFileSuffix = suffix;
  EXPECT_EQ(played_, std::vector<std::string>{"voice/woman/w_common3.ogg"});
}

TEST_F(GameSpeakerTest, EachTileSpeaksItsClipAndTheTwoRecordingTilesFollowTheDraw) {
  // The clip is the bare name; the loop adds the folder, the "m_" prefix and the suffix.
  struct Case {
    std::optional<int> gameType;
    int tile;
    int draw;
    const char* clip;
  };
  // Three tiles have a second recording: SUO_1, ZI_BEI and ZI_FA. For them draw 1 gives the plain
  // clip and draw 2 the one ending in 2, so SUO_1 speaks "1tiao" or "1tiao2". Other tiles ignore
  // the draw: SUO_1 + 4 with draw 2 is still "5tiao". A missing game type does not stop a tile
  // from being spoken.
  const Case cases[] = {
      {kGuoBiaoDaZhongGame, WAN_1, 1, "1w"},       {kGuoBiaoDaZhongGame, WAN_9, 2, "9w"},
      {kGuoBiaoDaZhongGame, SUO_1, 1, "1tiao"},    {kGuoBiaoDaZhongGame, SUO_1, 2, "1tiao2"},
      {kGuoBiaoDaZhongGame, SUO_1 + 4, 2, "5tiao"}, {kGuoBiaoDaZhongGame, TONG_1 + 2, 2, "3tong"},
      {kGuoBiaoDaZhongGame, TONG_9, 1, "9tong"},   {std::nullopt, ZI_DONG, 2, "east"},
      {kSiChuanXueLiuGame, ZI_NAN, 1, "south"},    {kSiChuanXueLiuGame, ZI_XI, 2, "west"},
      {kSiChuanXueLiuGame, ZI_BEI, 1, "north"},    {kSiChuanXueLiuGame, ZI_BEI, 2, "north2"},
      {kGuoBiaoErRenGame, ZI_ZHONG, 2, "red"},     {kGuoBiaoErRenGame, ZI_FA, 1, "green"},
      {kGuoBiaoErRenGame, ZI_FA, 2, "green2"},     {kGuoBiaoErRenGame, ZI_BAI, 2, "white"},
      // The Guiyang game always takes the second recording, whatever the draw.
      {kGuiYangZhuoJiGame, SUO_1, 1, "1tiao2"},    {kGuiYangZhuoJiGame, ZI_BEI, 1, "north2"},
      {kGuiYangZhuoJiGame, ZI_FA, 1, "green2"},    {kGuiYangZhuoJiGame, SUO_1 + 1, 1, "2tiao"},
  };
  GameSpeaker speaker;
  speaker.setSex(kMale);
  for (const auto& c : cases) {
    played_.clear();
    // Each row gets a new script, so a draw that one tile leaves unused cannot shift the next
    // row's result.
    script({c.draw});
    speaker.speakCard(c.gameType, c.tile);
    EXPECT_EQ(played_, std::vector<std::string>{std::string("voice/man/m_") + c.clip + ".mp3"}) << c.tile;
  }
}

TEST_F(GameSpeakerTest, EveryCallDrawsAgain) {
  // The draws 1, 2, 1 must come out as green, green2, green. A choice remembered per tile or per
  // speaker would repeat the first clip and draw fewer than three times.
  const auto source = script({1, 2, 1});
  GameSpeaker speaker;
  for (int i = 0; i < 3; ++i) speaker.speakCard(kGuoBiaoDaZhongGame, ZI_FA);
  EXPECT_EQ(source->draws_, 3);
  EXPECT_EQ(played_, (std::vector<std::string>{"voice/man/m_green.mp3", "voice/man/m_green2.mp3",
                                               "voice/man/m_green.mp3"}));
}

TEST_F(GameSpeakerTest, WhatHasNoClipSpeaksNothing) {
  GameSpeaker speaker;
  // 0 and 99 are no tiles, and the two HUA tiles have no clip; such values are passed over
  // silently, as is a common phrase without a number.
  for (int tile : {0, HUA_CHUN, HUA_JU, 99}) speaker.speakCard(kGuoBiaoDaZhongGame, tile);
  speaker.speakCommon(std::nullopt);
  EXPECT_TRUE(played_.empty());
}

TEST_F(GameSpeakerTest, WithEffectsSwitchedOffNothingSounds) {
  // With the switch off the listener hears nothing either, so names reach it only for effects that
  // are allowed to play.
  setValue(kSoundState, false);
  GameSpeaker speaker;
  speaker.setSex(kFemale);
  speaker.speak("hu");
  speaker.speakCard(kGuoBiaoDaZhongGame, WAN_1);
  speaker.speakCommon(1);
  EXPECT_TRUE(played_.empty());
}

}  // namespace
}  // namespace mj
