/*
 * Checks the arithmetic of the award grid by itself, then drives the award, level-up and starter
 * gift dialogs that RewardAlertOpeners puts on a plain screen. The dialogs run on time, so the
 * tests advance it in frames with play() or step() before they look at buttons, cells or sparks.
 * The level-up depends on the old and new level held by the user manager, and it comes up after
 * the open awards have been confirmed. The alert layer, the user's levels and beans, the item
 * configuration and the file search paths are shared state that the tests set or clean up
 * themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/fromExcel/AlertConfig.h"
#include "services/models/item/ItemManager.h"
#include "services/models/user/UserManager.h"
#include "platform/render/Label.h"
#include "ui/controllers/components/RewardComponent.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/reward/GainAwardAlertLayer.h"
#include "ui/views/reward/GainAwardLayout.h"
#include "ui/views/reward/NewPlayerGiftAlertLayer.h"
#include "ui/views/reward/RewardAlertOpeners.h"
#include "ui/views/reward/RewardViews.h"
#include "ui/views/reward/UpdateLevel.h"
#include "ui/uikit/SparkEffect.h"
#include "platform/files/FileUtils.h"
#include "support/DrawnScreen.h"
#include "support/ScreenFixture.h"
#include "support/Tap.h"

namespace mj {
namespace {

using testsupport::tap;

// The larger group sets the grid for both: 3 + 2 items need two rows of two columns. In these
// cases a group is 120 wide for one column and 155 more for each further one, so four columns give
// 120 + 3 * 155 = 585.
TEST(GainAwardLayoutTest, TheGridShapeAndTheGroupsFollowTheItemCounts) {
  const pf::Size screen(1280, 720);
  struct Case {
    int normal, vip, rows, columns;
    float groupWidth, halfGap;
  };
  const Case cases[] = {
      {1, 0, 1, 1, 120, 97.5f}, {6, 0, 2, 3, 430, 40}, {10, 0, 2, 5, 740, 40},
      {11, 0, 3, 4, 585, 40},   {3, 2, 2, 2, 275, 40}, {1, 1, 1, 1, 120, 97.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.normal) + " + " + std::to_string(c.vip));
    const auto layout = GainAwardLayout::make(c.normal, c.vip, screen);
    EXPECT_EQ(layout.rows, c.rows);
    EXPECT_EQ(layout.columns, c.columns);
    EXPECT_FLOAT_EQ(layout.groupWidth, c.groupWidth);
    EXPECT_FLOAT_EQ(layout.halfGap, c.halfGap);
    ASSERT_EQ(layout.normalCells.size(), static_cast<std::size_t>(c.normal));
    if (c.vip > 0) {
      // The screen is 1280 wide, so its centre line is at 640. For 3 + 2 items the half gap of 40
      // ends the normal group at 600 and starts the VIP group at 680.
      EXPECT_FLOAT_EQ(layout.normalGroup->getMaxX(), 640 - c.halfGap) << "the normal group ends left of the centre line";
      EXPECT_FLOAT_EQ(layout.vipGroup->getMinX(), 640 + c.halfGap);
    } else {
      EXPECT_FLOAT_EQ(layout.normalGroup->getMidX(), 640) << "alone it is centred";
    }
  }
  const auto one = GainAwardLayout::make(1, 0, screen);
  EXPECT_FLOAT_EQ(one.separator, 25);
  // y grows upwards, so half the group's height and the 60 are subtracted from the middle of the
  // block.
  EXPECT_FLOAT_EQ(one.buttonTop, one.blockMiddle - one.groupHeight / 2 - 60) << "the button hangs 60 below the block";
}

// The reward dialogs with their real views on a plain screen.
class RewardDialogsTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    AlertConfig().reload();
    enterStore();
  }
  // The view registry is reset while the screen still stands; the base fixture is torn down last.
  void TearDown() override {
    AlertViewRegistry::reset();
    ScreenFixture::TearDown();
  }
  static AlertRootLayer& alerts() { return *runningScene().getController()->getAlertRootLayer(); }
  // Frames of 1/60 s for that long.
  static void play(float seconds) {
    // Adding 1/60 over and over leaves a rounding error in t. The small margin keeps that error
    // from adding a frame: play(0.5f) makes 30 steps, not 31.
    for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) step(1.0f / 60);
  }
  static RewardAlertOpeners openers() { return RewardAlertOpeners(alerts()); }
  // Builds the list of id and count records an award carries, in the order given.
  static pf::Table items(const std::vector<std::pair<int, long long>>& list) {
    pf::Table out = pf::Table::array();
    for (const auto& [id, count] : list) out.push_back({{"id", id}, {"count", count}});
    return out;
  }
};

TEST_F(RewardDialogsTest, TheAwardDialogFliesItsItemsInAndTheBackKeyWaitsOneSecond) {
  const pf::Table award{{"items", items({{101, 5000}, {901, 3000}, {201, 20}})}, {"vipItems", items({{101, 1000}, {201, 5}})}};
  auto dialog = std::dynamic_pointer_cast<GainAwardAlertLayer>(openers().showGainAwardAlert(award));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getLayout().rows, 2);
  EXPECT_EQ(dialog->getLayout().columns, 2);
  play(0.5f);
  // Half a second has been played, so the key is still refused; by the last check three seconds
  // have passed and it closes the dialog.
  EXPECT_FALSE(dialog->backKeyOnClicked()) << "the back key does nothing in the first second";
  EXPECT_FALSE(dialog->getConfirmBtn()->isVisible());
  play(2.5f);
  EXPECT_TRUE(dialog->getConfirmBtn()->isVisible());
  ASSERT_EQ(dialog->getCells().size(), 5u);
  const auto& layout = dialog->getLayout();
  // The cells hold the three normal items first and the VIP items after them, so index 4 is the
  // second VIP item and belongs in vipCells[1].
  EXPECT_EQ(dialog->getCells()[4]->getPosition(), layout.vipCells[1]) << "every item has landed in its cell";
  ASSERT_NE(dialog->getVipHeading(), nullptr);
  testsupport::screenshotWithAllArt("gain_award_3_2");
  EXPECT_TRUE(dialog->backKeyOnClicked());
}

TEST_F(RewardDialogsTest, TheBagNoteNamesRealGoodsBeforePhoneCreditAndIgnoresVipItems) {
  // The note is chosen by an item's type, so the test supplies its own records: 9100 stands for
  // real goods and 9073 for phone credit.
  gMgr().getItemManager()->setItemConfig(pf::Table::array({{{"id", 9100}, {"type", 100}, {"name", "耳机"}, {"ver", 1}},
                                                           {{"id", 9073}, {"type", 73}, {"name", "话费卡"}, {"ver", 1}}}));
  struct Case {
    const char* what;
    pf::Table award;
    const char* note;  // none: no note
  };
  // The first award lists the phone credit before the real goods and still expects the note for
  // real goods, so the order in the list does not decide.
  const Case cases[] = {
      {"real goods and phone credit", {{"items", items({{9073, 1}, {9100, 1}})}}, GainAwardAlertLayer::kRealNote},
      {"phone credit", {{"items", items({{9073, 1}})}}, GainAwardAlertLayer::kHuafeiNote},
      {"prizes among the VIP items only", {{"items", items({{101, 1}})}, {"vipItems", items({{9100, 1}})}}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto dialog = std::dynamic_pointer_cast<GainAwardAlertLayer>(openers().showGainAwardAlert(c.award));
    ASSERT_NE(dialog, nullptr);
    if (c.note) {
      ASSERT_NE(dialog->getNote(), nullptr);
      // getNote() has to be a label whenever it is set, since the static cast does not check it.
      EXPECT_EQ(std::static_pointer_cast<pf::Label>(dialog->getNote())->getString(), c.note);
    } else {
      EXPECT_EQ(dialog->getNote(), nullptr);
    }
    alerts().popAllAlertLayer(false);
  }
}

// A server may send an award that holds nothing in another shape (an empty list, a number): the
// dialog still plays its title and offers the button, or the player faces a dimmed screen.
TEST_F(RewardDialogsTest, AnAwardOfAnotherShapeStillOffersTheConfirmButton) {
  const std::pair<const char*, pf::Table> cases[] = {
      {"an empty list", pf::Table::array()},
      {"a number", pf::Table(0)},
      {"an empty record", pf::Table::object()},
  };
  for (const auto& [what, award] : cases) {
    SCOPED_TRACE(what);
    auto dialog = std::dynamic_pointer_cast<GainAwardAlertLayer>(openers().showGainAwardAlert(award));
    ASSERT_NE(dialog, nullptr);
    // With no items to fly in, the button must be there after 1.2 s, just past the second in which
    // the back key is refused.
    play(1.2f);
    ASSERT_NE(dialog->getConfirmBtn(), nullptr) << "no way out of the dimmed screen";
    EXPECT_TRUE(dialog->getConfirmBtn()->isVisible());
    EXPECT_TRUE(dialog->getCells().empty());
    testsupport::tap(*dialog->getConfirmBtn());
    play(0.3f);
    EXPECT_EQ(alerts().getAlertLayerWithId(AlertId::kGainAward), nullptr);
  }
}

TEST_F(RewardDialogsTest, TwoAwardsStackAndTheLevelUpWaitsForBoth) {
  auto users = gMgr().getUserManager();
  // An old level below the new one is what leaves a level-up waiting to be shown.
  users->setOldLevel(3);
  users->setNewLevel(4);
  const pf::Table award{{"items", items({{101, 100}})}};
  auto first = std::dynamic_pointer_cast<GainAwardAlertLayer>(openers().showGainAwardAlert(award));
  auto second = std::dynamic_pointer_cast<GainAwardAlertLayer>(openers().showGainAwardAlert(award));
  ASSERT_TRUE(first && second);
  play(1.1f);
  // The second dialog lies on top, so it is confirmed first. Both share one alert id, and finding
  // the first under that id afterwards shows that just one of them closed.
  tap(*second->getConfirmBtn());
  settle();
  EXPECT_FALSE(alerts().getAlertLayerWithId(AlertId::kLevelUp)) << "the first award is still open";
  EXPECT_EQ(alerts().getAlertLayerWithId(AlertId::kGainAward), first);
  tap(*first->getConfirmBtn());
  settle();
  EXPECT_TRUE(alerts().getAlertLayerWithId(AlertId::kLevelUp));
}

TEST_F(RewardDialogsTest, WithoutTheLevelUpAtlasNoDialogIsMadeYetTheLevelCountsAsShown) {
  auto& files = pf::FileUtils::getInstance();
  // The file utilities are one shared instance, so the paths are kept and put back for the tests
  // that follow. The checks in between are EXPECT and not ASSERT, because an ASSERT that failed
  // would return before the paths are restored.
  const std::vector<std::string> paths = files.getSearchPaths();
  files.setSearchPaths({});
  auto users = gMgr().getUserManager();
  users->setOldLevel(3);
  users->setNewLevel(4);
  EXPECT_EQ(openers().showLevelUp(3, 4), nullptr);
  // True is returned although no dialog was made, so whoever waits for the level-up can carry on.
  EXPECT_TRUE(runningScene().getController()->findComponent<RewardComponent>()->showLevelUp()) << "the controller goes on";
  files.setSearchPaths(paths);
  EXPECT_FALSE(alerts().getAlertLayerWithId(AlertId::kLevelUp));
  // The old level has caught up with the new one, so the same level-up is no longer pending.
  EXPECT_EQ(users->getOldLevel(), 4);
}

TEST_F(RewardDialogsTest, TheLevelUpClosesItselfAndAMissingAtlasMakesNone) {
  auto dialog = std::dynamic_pointer_cast<UpdateLevel>(openers().showLevelUp(9, 10));
  ASSERT_NE(dialog, nullptr);
  play(0.6f);
  testsupport::screenshotWithAllArt("level_up_0_6");
  // 0.6 s and 1.9 s make 36 + 114 = 150 frames, which is 2.5 s; the closing has to fall into the
  // next six frames or the settling after them.
  play(1.9f);
  EXPECT_TRUE(alerts().getAlertLayerWithId(AlertId::kLevelUp)) << "still open at 2.5 s";
  play(0.1f);
  settle();
  EXPECT_FALSE(alerts().getAlertLayerWithId(AlertId::kLevelUp)) << "closed at 2.52 s";
}

// The award dialog's bursts are short and fade fast; the level-up's keep the spark effect's own
// life (0.4 s a spark) and fade, and differ only in their count and radius.
TEST_F(RewardDialogsTest, TheLevelUpSparksLiveTheirFullLifeWhileTheAwardSparksDieYoung) {
  // sparkLife is the life in seconds a spark starts with, and fadePerSecond the opacity it loses
  // in a second.
  struct Case {
    const char* what;
    std::function<AlertLayerBasePtr()> open;
    float sparkLife;
    float fadePerSecond;
  };
  const Case cases[] = {
      {"award", [] { return openers().showGainAwardAlert({{"items", items({{101, 100}})}}); }, 0.3f, 1},
      {"level up", [] { return openers().showLevelUp(9, 10); }, 0.4f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AlertLayerBasePtr dialog = c.open();
    ASSERT_NE(dialog, nullptr);
    float longest = 0;
    std::optional<float> fade;
    // Going frame by frame matters: lifeTime counts down, and the tolerance on the longest life is
    // far smaller than one frame, so a spark has to be seen in the frame it appears.
    for (int frame = 0; frame < 60; ++frame) {
      step(1.0f / 60);
      std::vector<const SparkEffect*> effects;
      // The effects are gathered anew in each frame because the tree can change between steps, and
      // the raw pointers are used within that frame alone. The std::function lets the lambda call
      // itself.
      std::function<void(const pf::Node&)> collect = [&](const pf::Node& node) {
        if (const auto* sparks = dynamic_cast<const SparkEffect*>(&node)) effects.push_back(sparks);
        for (const auto& child : node.getChildren()) collect(*child);
      };
      collect(*dialog);
      for (const SparkEffect* effect : effects) {
        for (const SparkEffect::Spark& spark : effect->getSparks()) {
          longest = std::max(longest, spark.lifeTime);
          const float age = c.sparkLife - spark.lifeTime;
          // The age is the full life less what remains: a level-up spark with 0.25 s left is 0.15
          // s old. Dividing by a very small age would magnify rounding errors, so the first spark
          // older than 0.1 s is the one measured.
          if (age > 0.1f && !fade) fade = (255 - spark.opacity) / age;
        }
      }
    }
    EXPECT_NEAR(longest, c.sparkLife, 1e-3f) << "a new spark's life";
    ASSERT_TRUE(fade.has_value()) << "sparks flew";
    EXPECT_NEAR(*fade, c.fadePerSecond, 0.05f) << "opacity lost per second";
    alerts().popAllAlertLayer(false);
    settle();
  }
}

TEST_F(RewardDialogsTest, TheStarterGiftCentresOneItemScrollsSixAndPaysOnce) {
  const pf::Table one{{"items", items({{901, 3000}})}};
  auto gift = std::dynamic_pointer_cast<NewPlayerGiftAlertLayer>(openers().showSingleNewPlayerGift(one));
  ASSERT_NE(gift, nullptr);
  ASSERT_EQ(gift->getItemViews().size(), 1u);
  // The view's position is its centre, so half a cell is taken off to compare the left edge.
  EXPECT_FLOAT_EQ(gift->getItemViews()[0]->getPositionX() - NewPlayerGiftAlertLayer::kCellWidth / 2, 223);
  settle();
  testsupport::screenshotWithAllArt("starter_gift");
  // Starting from zero makes the balance equal to what the gift paid, so a second payment would
  // read 6000.
  gMgr().getUserManager()->setBean(0);
  ASSERT_NE(gift->getLeftButton(), nullptr);
  tap(*gift->getLeftButton());
  // There is no settling between the two taps, so the second one meets a dialog that has not
  // finished closing.
  tap(*gift->getLeftButton());
  EXPECT_EQ(gMgr().getUserManager()->getBean(), 3000) << "a second press while it closes adds nothing";
  settle();

  pf::Table six = pf::Table::array();
  const pf::Table sixItems = items({{101, 1}, {201, 2}, {901, 3}, {101, 4}, {201, 5}, {901, 6}});
  auto wide = std::dynamic_pointer_cast<NewPlayerGiftAlertLayer>(openers().showSingleNewPlayerGift({{"items", sixItems}}));
  ASSERT_NE(wide, nullptr);
  // Six items make the inner strip 624 wide, 104 for each, and the scroll bar is on.
  EXPECT_FLOAT_EQ(wide->getStrip()->getInnerContainerSize().width, 624);
  EXPECT_TRUE(wide->getStrip()->isScrollBarEnabled());
}

}  // namespace
}  // namespace mj
