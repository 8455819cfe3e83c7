// The table settings dialog: each switch starts from its setting, writes it and saves it shortly
// after, and the two sound switches act on the audio at once.
#include "ui/views/game/ui/GameSettingLayer.h"

#include <gtest/gtest.h>

#include "services/utils/AudioManager.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "ui/views/game/seat/SeatViewFixture.h"
#include "support/Screenshot.h"
#include "support/TempDir.h"

namespace mj {
namespace {

class GameSettingLayerTest : public testsupport::SeatViewFixture {
 protected:
  // The data is published before the dialog is created, so the stored values are in place when the
  // switches take their starting state. The effect listener is set on the fresh audio manager,
  // after the reset.
  void SetUp() override {
    SeatViewFixture::SetUp();
    AudioManager::reset();
    state = GameState::create("cipher", (folder.path() / "vkdata.dat").string(), std::string("secret"));
    // Only the discard key is stored. The other three are absent, so their switches show the
    // defaults.
    auto data = std::make_shared<pf::Table>(pf::Table{{kClickDiscard, true}});
    publishVKData(data, state);
    gAudioMgr().setEffectListener([this](const std::string& name) { effects.push_back(name); });
    dialog = GameSettingLayer::create();
    scene_->addChild(dialog, 100);
  }
  // The listener captures this fixture and is removed first. The fixture then lets go of the
  // dialog before the data and the audio it works with are reset.
  void TearDown() override {
    gAudioMgr().setEffectListener(nullptr);
    dialog.reset();
    resetVKData();
    AudioManager::reset();
    SeatViewFixture::TearDown();
  }
  static pf::Vec2 centreOf(const pf::Node& node) {
    const pf::Size size = node.getContentSize();
    return node.convertToWorldSpace(pf::Vec2(size.width / 2, size.height / 2));
  }

  testsupport::TempDir folder;
  std::shared_ptr<GameState> state;
  std::shared_ptr<GameSettingLayer> dialog;
  std::vector<std::string> effects;
};

TEST_F(GameSettingLayerTest, EachSwitchStartsFromItsSettingAndIsSavedATenthOfASecondAfterAChange) {
  EXPECT_TRUE(dialog->getMusicSwitch()->getOn()) << "music is on by default";
  EXPECT_TRUE(dialog->getSoundSwitch()->getOn());
  EXPECT_TRUE(dialog->getChatSwitch()->getOn());
  EXPECT_TRUE(dialog->getDiscardSwitch()->getOn()) << "from the stored setting";
  testsupport::screenshot("table_settings_dialog");

  // Pairs a switch with the key it must write, so one loop covers the four of them.
  struct Case {
    VKSwitchButtonPtr button;
    const char* key;
  };
  const Case cases[] = {{dialog->getMusicSwitch(), kBgMusicState},
                        {dialog->getSoundSwitch(), kSoundState},
                        {dialog->getChatSwitch(), kChatState},
                        {dialog->getDiscardSwitch(), kClickDiscard}};
  for (const Case& c : cases) {
    const bool before = c.button->getOn();
    tap(centreOf(*c.button));
    ASSERT_NE(c.button->getOn(), before) << c.key;
    EXPECT_EQ(VKData()[c.key], !before) << c.key << " is written at once";
    EXPECT_TRUE(state->isSavePending());
    // Together the two steps bracket the delay of 0.1 s: at 0.05 s the save is still waiting, at
    // 0.15 s it is done. It must be done before the next round, whose pending check would
    // otherwise pass on the old save.
    step(0.05f);
    EXPECT_TRUE(state->isSavePending()) << c.key;
    step(0.1f);
    EXPECT_FALSE(state->isSavePending()) << c.key;
    EXPECT_EQ((*state->load())[c.key], !before) << c.key << " is in the state file";
  }
}

TEST_F(GameSettingLayerTest, SoundOnPlaysTheClickAtOnce) {
  auto& sound = *dialog->getSoundSwitch();
  // The switch is set first and the handler called by hand, so the handler sees the new value.
  // Switching off plays nothing; switching on must add exactly one effect.
  sound.setOn(false);
  dialog->soundDidChangedValue(sound);
  EXPECT_EQ(VKData()[kSoundState], false);
  EXPECT_TRUE(effects.empty());
  sound.setOn(true);
  dialog->soundDidChangedValue(sound);
  EXPECT_EQ(effects, std::vector<std::string>{"sound/click.mp3"});
}

TEST_F(GameSettingLayerTest, TheFrameCloseButtonHidesTheDialogWithoutATarget) {
  dialog->frameNodeDidClickedClose(*dialog);
  EXPECT_TRUE(dialog->getHiding());
  step(0.2f);
  // The fixture's own pointer keeps the dialog alive after it has left the scene, so its parent
  // can still be asked for.
  EXPECT_EQ(dialog->getParent(), nullptr);
}

}  // namespace
}  // namespace mj
