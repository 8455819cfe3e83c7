// The bag controller: the back key, the install and uninstall answers and the merge answers.
#include <gtest/gtest.h>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/EquipPartIdConfig.h"
#include "services/utils/AudioManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/MsgManager.h"
#include "support/BackKey.h"
#include "ui/views/bag/BagScreenFixture.h"
#include "ui/views/bag/ItemAlertOpeners.h"
#include "ui/views/bag/ItemDetailLayer.h"
#include "ui/views/reward/GainAwardAlertLayer.h"

namespace mj::fixture {
namespace {

class BagControllerTest : public BagScreenFixture {
 protected:
  void SetUp() override {
    BagScreenFixture::SetUp();
    AudioManager::reset();
    setValue(kSoundState, true);
    gAudioMgr().setEffectListener([this](const std::string& name) { effects.push_back(name); });
  }
  // The listener writes into this test: it goes with it, before a later test plays a sound.
  void TearDown() override {
    gAudioMgr().setEffectListener(nullptr);
    BagScreenFixture::TearDown();
  }
  static std::string sceneName() {
    auto* scene = running<SceneBase>();
    return scene ? scene->getSceneName() : "";
  }
  std::vector<std::string> effects;
};

TEST_F(BagControllerTest, BackWaitsForTheGuideThenRecountsAndLeaves) {
  script->setCount(kOwn, 5001, 4);
  script->setCount(kOwn, 3001, 3);  // wearable in the empty hand slot: the red point counts it
  ASSERT_NO_FATAL_FAILURE(logInAt(5));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  gMgr().getBagManager()->setIsHasUnread(false);
  bagController()->getGuideRootLayer()->executeGuideStep(3, {cellOf(5001), {}});
  frames(0.1);
  ASSERT_NE(bagController()->getGuideRootLayer()->getGuideLayer(), nullptr);
  testsupport::pressBackKey();
  frames(0.7);
  EXPECT_EQ(sceneName(), "BagScene");
  EXPECT_FALSE(gMgr().getBagManager()->getIsHasUnread());

  bagController()->getGuideRootLayer()->removeGuideLayer();
  testsupport::pressBackKey();
  EXPECT_TRUE(gMgr().getBagManager()->getIsHasUnread()) << "the empty slot that a held item fills counts again";
  frames(1.0);
  EXPECT_NE(sceneName(), "BagScene");
}

// A successful install leaves no dialog of the screen open and plays the equip sound once; an
// uninstall plays it too and closes nothing.
TEST_F(BagControllerTest, AnInstallClosesTheDialogsAndPlaysTheSoundOnce) {
  script->setCount(kOwn, 3001, 3);
  script->setCount(kOwn, 3101, 3);
  ASSERT_NO_FATAL_FAILURE(logInAt(5));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  ItemAlertOpeners(alerts()).showSaleFailed(3101, 36);
  ItemAlertOpeners(alerts()).showSaleSuccessful(3101, 36);
  frames(0.3);
  ASSERT_EQ(alerts().getAlertArr().size(), 2u);
  auto bag = gMgr().getBagManager();
  bag->requestInstallEquip(kOwn, kHandPartId, bag->getItem(3001));
  ASSERT_TRUE(framesUntil([&] { return bag->getEquipIdWithPartId(kHandPartId) == 3001; }));
  frames(0.3);
  EXPECT_TRUE(alerts().getAlertArr().empty());
  EXPECT_EQ(effects, std::vector<std::string>{"sound/use_equip.mp3"});

  ItemAlertOpeners(alerts()).showSaleFailed(3101, 36);
  frames(0.3);
  effects.clear();
  bag->requestUninstallEquip(kOwn, kHandPartId, bag->getItem(3001));
  ASSERT_TRUE(framesUntil([&] { return !bag->getEquipIdWithPartId(kHandPartId); }));
  frames(0.3);
  EXPECT_EQ(alerts().getAlertArr().size(), 1u);
  EXPECT_EQ(effects, std::vector<std::string>{"sound/use_equip.mp3"});
}

// The merge answer's product becomes the award: 30 of it when the answer names no count, none
// for product 0 or a failed merge.
TEST_F(BagControllerTest, AMergeAnswerAwardsItsProduct) {
  ASSERT_NO_FATAL_FAILURE(logInAt(5));
  ASSERT_NO_FATAL_FAILURE(enterBag());
  struct Case {
    pf::Table payload;
    pf::Table awarded;  // null: no award dialog
  };
  const std::vector<Case> cases = {
      {{{"code", 200}, {"mergeId", 3001}}, pf::Table::array({{{"id", 3001}, {"count", 30}}})},
      {{{"code", 200}, {"mergeId", 3002}, {"mergeCount", 7}}, pf::Table::array({{{"id", 3002}, {"count", 7}}})},
      {{{"code", 200}, {"mergeId", 0}}, nullptr},
      {{{"code", 501}, {"mergeId", 3001}}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.payload.dump());
    sendMsg("responseMergeFragment", c.payload);
    frames(0.3);
    const AlertLayerBasePtr open = alerts().getAlertLayerWithId(AlertId::kGainAward);
    if (c.awarded.is_null()) {
      EXPECT_EQ(open, nullptr);
    } else {
      auto award = std::dynamic_pointer_cast<GainAwardAlertLayer>(open);
      ASSERT_NE(award, nullptr);
      ASSERT_NE(award->getData(), nullptr);
      EXPECT_EQ(award->getData()->getItems(), c.awarded);
      EXPECT_EQ(award->getCells().size(), 1u) << "the product flies into the grid";
    }
    alerts().popAllAlertLayer(false);
    frames(0.1);
  }
}

}  // namespace
}  // namespace mj::fixture
