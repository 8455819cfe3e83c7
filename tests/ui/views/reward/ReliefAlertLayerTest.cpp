/*
 * Opens the relief dialog with hand-made records, lets a box open by a tap or by the timer, and
 * compares the amounts shown, the opened box and the number of claims. The bean tests build their
 * dialog through open(), while the gold test makes its record with ReliefData. Claims are not read
 * from the dialog: SetUp subscribes to the relief manager's event and counts its messages, and
 * TearDown ends that subscription. Positions count from 1 in the records and in getOpenedBox(),
 * but getGiftBoxes() is indexed from 0.
 */
#include "ui/views/reward/ReliefAlertLayer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/fromExcel/AlertConfig.h"
#include "services/models/alert/AlertManager.h"
#include "services/models/relief/ReliefData.h"
#include "services/models/relief/ReliefManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/MsgManager.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/RichLabel.h"
#include "support/DrawnScreen.h"
#include "support/ScreenFixture.h"
#include "support/Tap.h"

namespace mj {
namespace {

using testsupport::tap;

// The bean relief dialog on a plain screen, opened with a record of the four single-play amounts
// (3000, 4000, 5000, 8000 beans); the relief it claims is the relief manager's own.
class ReliefAlertLayerTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    AlertConfig().reload();
    enterStore();
    // The handler captures this fixture, so it must not outlive it; registering under this lets
    // TearDown remove it with one call.
    regMsg(this, [this](const std::string&, const BusPayload&) { ++claims; }, ReliefManager::kSingleReliefEvent);
  }
  void TearDown() override {
    unregAllMsg(this);
    AlertViewRegistry::reset();
    ScreenFixture::TearDown();
  }
  // awarded and decoys are positions in the list of amounts, counted from 1: awarded 4 with decoys
  // {2, 3} means 8000 is won and 4000 and 5000 fill the other boxes. did is the number of reliefs
  // already taken, out of two.
  std::shared_ptr<ReliefAlertLayer> open(int awarded, const std::vector<int>& decoys, long long did = 0) {
    pf::Table items = pf::Table::array();
    for (long long beans : {3000, 4000, 5000, 8000}) items.push_back({{"id", 901}, {"count", beans}});
    const pf::Table record{{"didAwardTimes", did}, {"maxAwardTimes", 2}, {"index", awarded},
                           {"awardData", {{"items", items}}}, {"show", decoys}};
    // The result is dereferenced unchecked, so the alert's record has to exist before a test calls
    // open().
    const pf::Table info = *gMgr().getAlertManager()->getAlertData(AlertId::kBeanRelief);
    auto dialog = ReliefAlertLayer::create({AlertId::kBeanRelief, {{"info", info}, {"data", record}}, nullptr});
    alerts().pushAlertLayer(dialog);
    settle();
    return dialog;
  }
  static AlertRootLayer& alerts() { return *runningScene().getController()->getAlertRootLayer(); }
  static std::vector<long long> shown(const ReliefAlertLayer& dialog) {
    std::vector<long long> counts;
    // An item without data reads as -1, which keeps its place in the list and matches no expected
    // amount.
    for (const auto& item : dialog.getShownItems()) counts.push_back(item->getData() ? item->getData()->getCount() : -1);
    return counts;
  }

  int claims = 0;
};

TEST_F(ReliefAlertLayerTest, TheWonAmountShowsInTheOpenedBoxAndTheDecoysInTheOthers) {
  // boxes lists the amounts from left to right after opening; tapped and glowing number the boxes
  // from 1.
  struct Case {
    const char* what;
    int awarded;
    std::vector<int> decoys;
    std::optional<int> tapped;  // none: the automatic pick after 9 s
    std::vector<long long> boxes;
    int glowing;
  };
  // The opened box takes the won amount and the decoys fill the others in their given order:
  // tapping box 1 gives 8000, 4000, 5000, and leaving the pick to the timer gives 4000, 5000, 8000
  // with box 3 opened. In the last two rows the boxes hold the first three amounts of the list.
  const Case cases[] = {
      {"8000 picked automatically", 4, {2, 3}, std::nullopt, {4000, 5000, 8000}, 3},
      {"8000, the first box tapped", 4, {2, 3}, 1, {8000, 4000, 5000}, 1},
      {"3000 with a decoy of the same amount", 1, {1, 4}, 2, {3000, 3000, 8000}, 2},
      {"the awarded position's own box tapped", 2, {1, 3}, 2, {3000, 4000, 5000}, 2},
      {"a decoy outside the list counts as not given", 4, {2, 9}, 2, {3000, 4000, 5000}, 2},
      {"no decoys", 1, {}, std::nullopt, {3000, 4000, 5000}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto dialog = open(c.awarded, c.decoys);
    ASSERT_EQ(dialog->getGiftBoxes().size(), 3u);
    if (c.tapped) {
      tap(*dialog->getGiftBoxes()[*c.tapped - 1]);
    } else {
      // The extra tenth of a second carries the step past the timer's limit.
      step(ReliefAlertLayer::kAutoSelectSeconds + 0.1f);
    }
    // The closed boxes are gone once one opens, so they can be tapped only before this point.
    EXPECT_TRUE(dialog->getGiftBoxes().empty());
    EXPECT_EQ(shown(*dialog), c.boxes);
    EXPECT_EQ(dialog->getOpenedBox(), c.glowing);
    // All cases share one fixture, so each dialog is removed before the next is pushed.
    alerts().popAllAlertLayer(true);
    settle();
  }
}

TEST_F(ReliefAlertLayerTest, OpeningClaimsTheReliefOnceAndTheConfirmButtonClosesByItself) {
  gMgr().getUserManager()->setBean(200);
  // One relief already taken makes this the second of two, which is what the label has to say.
  const auto dialog = open(1, {2, 3}, 1);
  EXPECT_EQ(dialog->getCountLabel()->getString(), "今天第2次  （共2次）");
  EXPECT_EQ(dialog->getFrameNode()->getCloseBtn(), nullptr) << "no way out without the beans";
  EXPECT_FALSE(dialog->getEnableBackKeyToClose());
  EXPECT_FALSE(dialog->getEnableOutside());
  EXPECT_EQ(claims, 0) << "nothing is claimed before a box opens";

  tap(*dialog->getGiftBoxes()[0]);
  EXPECT_EQ(claims, 1);
  // The sum comes from the relief manager and not from the record's 3000, so the check is that the
  // balance grew.
  EXPECT_GT(gMgr().getUserManager()->getBean(), 200) << "the bean relief is paid at once";
  tap(*dialog->getBottomButton());
  EXPECT_EQ(claims, 1) << "confirming claims nothing more";
  settle();
  EXPECT_FALSE(alerts().isExistsAlert());

  const auto untouched = open(1, {2, 3});
  // Two timers run one after the other: the first opens a box, and the confirm time passes in a
  // separate step after that. The total of two claims is one for each dialog.
  step(ReliefAlertLayer::kAutoSelectSeconds + 0.1f);
  EXPECT_TRUE(untouched->getOpenedBox().has_value()) << "the boxes open by themselves";
  step(ReliefAlertLayer::kConfirmSeconds + 0.1f);
  settle();
  EXPECT_FALSE(alerts().isExistsAlert()) << "and the dialog closes by itself";
  EXPECT_EQ(claims, 2);
}

TEST_F(ReliefAlertLayerTest, TheNamesUnderTheAmountsTakeTheColourOfTheirQuality) {
  // Beans are of quality 4, whose colour is the purple of the item's frame (7f00ff).
  const auto dialog = open(1, {2, 3});
  tap(*dialog->getGiftBoxes()[0]);
  ASSERT_EQ(dialog->getShownNames().size(), 3u);
  for (const auto& name : dialog->getShownNames()) {
    EXPECT_EQ(name->getString(), "金豆");
    const pf::Color4B colour = name->getTextColor();
    // The channels are compared as ints so that a failure prints numbers; the extra parentheses
    // keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ((std::vector<int>{colour.r, colour.g, colour.b}), (std::vector<int>{0x7f, 0x00, 0xff}));
  }
}

TEST_F(ReliefAlertLayerTest, TapsAndTheTimerTogetherClaimOnce) {
  const auto dialog = open(4, {2, 3});
  tap(*dialog->getGiftBoxes()[1]);
  step(ReliefAlertLayer::kAutoSelectSeconds + 0.1f);
  // The boxes are gone by now, so the handlers are called directly. Neither a later box number nor
  // a late automatic pick may claim again or move the opened box away from 2.
  dialog->onOpenGiftBox(3);
  dialog->onClickedAutoSelect();
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(dialog->getOpenedBox(), 2);
}

TEST_F(ReliefAlertLayerTest, TheOnlineVipExtraShowsOnlyOnceTheBoxesOpen) {
  // The relief amounts include the 20 percent extra: 6000 / 1.2 = 5000 plus a bonus of 1000, and
  // likewise 12000 gives 10000 and 24000 gives 20000. With index 1 won and the third box tapped,
  // 5000 stands last.
  const auto relief = ReliefData::create({{"relief", {6000, 12000, 24000}}, {"goldPer", 20}, {"index", 1},
                                          {"maxAwardTimes", 3}, {"didAwardTimes", 1}, {"show", {2, 3}}});
  const pf::Table info = *gMgr().getAlertManager()->getAlertData(AlertId::kGoldRelief);
  auto dialog = ReliefAlertLayer::create({AlertId::kGoldRelief, {{"info", info}, {"data", relief->toRecordTable()}}, nullptr});
  alerts().pushAlertLayer(dialog);
  settle();
  ASSERT_NE(dialog->getVipLabel(), nullptr);
  EXPECT_EQ(dialog->getVipLabel()->getString(), "VIP额外赠送1000金币");
  EXPECT_FALSE(dialog->getVipLabel()->isVisible());
  testsupport::screenshotWithAllArt("relief_before_opening");
  tap(*dialog->getGiftBoxes()[2]);
  EXPECT_TRUE(dialog->getVipLabel()->isVisible());
  EXPECT_EQ(shown(*dialog), (std::vector<long long>{10000, 20000, 5000})) << "the amounts without the bonus";
  step(1);
  testsupport::screenshotWithAllArt("relief_after_opening");
}

}  // namespace
}  // namespace mj
