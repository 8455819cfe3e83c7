/*
 * Walks the exchange of an envelope balance for a pack, from the buy button of the red-envelope
 * dialog to the award dialog. The tests put a balance on the loopback server and only then open
 * the dialog, because the client learns the amount from the answer that opening it requests. A tap
 * on the strip's button then brings up the pack, and what happened is read from the layers, the
 * client's manager and the server's account.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/TableReader.h"
#include "services/configs/AlertIdConfig.h"
#include "services/models/hongbao/HongBaoManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "ui/views/hongbao/BinFenPackageAlertLayer.h"
#include "ui/views/hongbao/HongBaoDialogFixture.h"
#include "ui/views/hongbao/HongBaoInfoNode.h"
#include "ui/views/reward/GainAwardAlertLayer.h"

namespace mj::fixture {
namespace {

class RecyclePackTest : public HongBaoDialogFixture {
 protected:
  void SetUp() override {
    HongBaoDialogFixture::SetUp();
    VKData()[HongBaoInfoNode::kAutoOfferKey] = true;
    VKData()[XinShouHongBaoAlertLayer::kGuestNoticeKey] = true;
  }
};

// The bands are compared in whole fen: 3.00 yuan still buys level 1, 3.01 already level 2.
TEST_F(RecyclePackTest, TheBalanceChoosesThePackOfItsBand) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  struct Case {
    long long fen;
    long long level;
    const char* worth;
  };
  // Amounts are written without needless decimals: 300 fen reads 3元, while 301 reads 3.01元. 999
  // fen falls in the band of level 3.
  const Case cases[] = {
      {300, 1, "当前累计<div fontcolor=#fff000>3元</div>可购买<div fontcolor=#fff000>20元礼包</div>"},
      {301, 2, "当前累计<div fontcolor=#fff000>3.01元</div>可购买<div fontcolor=#fff000>28元礼包</div>"},
      {999, 3, "当前累计<div fontcolor=#fff000>9.99元</div>可购买<div fontcolor=#fff000>48元礼包</div>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fen);
    setBalance(c.fen);
    auto dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    tapOn(*dialog->getInfoNode()->getBuyButton(), 0.5);
    auto pack = open<BinFenPackageAlertLayer>();
    ASSERT_NE(pack, nullptr);
    // A missing level reads as 0, which no case expects, so it fails the comparison.
    EXPECT_EQ(pf::TableReader::fieldOr(pack->getAlertInfo(), "level", 0LL), c.level);
    EXPECT_EQ(pack->getWorthLabel()->getString(), c.worth);
    EXPECT_EQ(pack->getItemButtons().size(), 4u);
    if (c.level == 2) testsupport::screenshot("red_envelope_recycle_pack");
    // The layers must be gone before the next round, or open<> could find the pack of the previous
    // balance.
    alerts().popAllAlertLayer(true);
    frames(0.5);
  }
}

TEST_F(RecyclePackTest, BuyingExchangesTheBalanceClosesAtOnceAndTheStripShowsWhatIsLeft) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  setBalance(450);
  auto dialog = openDialog();
  ASSERT_NE(dialog, nullptr);
  tapOn(*dialog->getInfoNode()->getBuyButton(), 0.5);
  auto pack = open<BinFenPackageAlertLayer>();
  ASSERT_NE(pack, nullptr);
  ASSERT_NE(pack->getBuyButton(), nullptr);
  tapOn(*pack->getBuyButton(), 0.05);
  // Just after the tap the layer may still be hiding or may already be gone, so either state
  // counts as closed.
  EXPECT_TRUE(pack->getHiding() || !open<BinFenPackageAlertLayer>()) << "closed without waiting";
  // The manager's balance changes when the answer comes; the strip is read half a second later.
  // All 450 fen are used up, with no change left over.
  ASSERT_TRUE(framesUntil([] { return gMgr().getHongBaoManager()->getRemainMoney() == 0; }));
  frames(0.5);
  EXPECT_EQ(dialog->getInfoNode()->getMoney(), 0);
  EXPECT_EQ(envelopes->accountOf(kOwn).red, 0);
  const auto ids = dialogIds();
  EXPECT_NE(std::find(ids.begin(), ids.end(), AlertId::kGainAward), ids.end()) << "the award dialog shows the items";
}

// An exchange the server grants without naming its items still ends in an award dialog the player
// can leave: its title plays and its confirm button comes, and confirming closes it.
TEST_F(RecyclePackTest, AGrantedExchangeWithoutItemsStillOffersTheConfirmButton) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  setBalance(450);
  // This answer replaces the server's own for the exchange: it reports a balance of 0 and carries
  // no item field.
  server->setAnswerer("red_recycle", [](const testsupport::LoopbackGameServer::Received&) {
    return pf::Table{{"code", 200}, {"red", 0}};
  });
  auto dialog = openDialog();
  ASSERT_NE(dialog, nullptr);
  tapOn(*dialog->getInfoNode()->getBuyButton(), 0.5);
  auto pack = open<BinFenPackageAlertLayer>();
  ASSERT_NE(pack, nullptr);
  tapOn(*pack->getBuyButton(), 0.05);
  ASSERT_TRUE(framesUntil([this] { return open<GainAwardAlertLayer>() != nullptr; }));
  auto award = open<GainAwardAlertLayer>();
  // The button is looked for only after the title has had time to play.
  frames(1.2);
  ASSERT_NE(award->getConfirmBtn(), nullptr) << "no way out of the dimmed screen";
  EXPECT_TRUE(award->getConfirmBtn()->isVisible());
  testsupport::screenshot("award_without_items");
  tapOn(*award->getConfirmBtn(), 0.5);
  EXPECT_EQ(open<GainAwardAlertLayer>(), nullptr);
}

}  // namespace
}  // namespace mj::fixture
