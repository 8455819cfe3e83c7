/*
 * Checks which tab the red-envelope dialog selects from the sign-in state, the pay record and the
 * tab asked for. One shared check runs two tables of cases, first with packs on sale and then with
 * all three bought; the order matters because the purchases stay on the server once added.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/base/TableReader.h"
#include "services/models/pay/PayManager.h"
#include "services/models/sign/SignManager.h"
#include "services/utils/VKData.h"
#include "support/hall/LoopbackPayRecord.h"
#include "ui/views/hongbao/HongBaoDialogFixture.h"
#include "ui/views/hongbao/HongBaoInfoNode.h"

namespace mj::fixture {
namespace {

using State = testsupport::LoopbackSignIn::State;

class RedEnvelopeTabChoiceTest : public HongBaoDialogFixture {
 protected:
  // Gives 0 for a missing panel or a missing tid, which matches no expected tab.
  static long long tidOf(const HongBaoPanelPtr& panel) {
    return panel ? pf::TableReader::fieldOr(panel->getTabData(), "tid", 0LL) : 0;
  }
};

// The tab a dialog opens on: today's unseen envelope first, then a pack still on sale, then the
// lucky tab or the withdrawal; a tab asked for wins, except the rebate tab once every pack is bought.
TEST_F(RedEnvelopeTabChoiceTest, TheDialogOpensOnTheTabThePlayerMostLikelyWants) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  VKData()[HongBaoInfoNode::kAutoOfferKey] = true;
  testsupport::LoopbackPayRecord payRecord(*server);
  struct Case {
    const char* name;
    bool luckyOffered;
    bool envelopeSeen;
    std::optional<int> asked;
    long long shown;
  };
  const Case onSale[] = {
      {"today's envelope not seen yet", true, false, std::nullopt, 1},
      {"seen, packs on sale", true, true, std::nullopt, 2},
      {"the withdrawal asked over the unseen envelope", true, false, 3, 3},
      {"the rebate tab asked", true, false, 2, 2},
      {"no lucky tab", false, false, std::nullopt, 2},
  };
  // With every pack bought, asking for tab 2 falls back to the lucky tab 1; without a lucky tab
  // the choice ends at the withdrawal, tab 3.
  const Case boughtUp[] = {
      {"seen, every pack bought", true, true, std::nullopt, 1},
      {"the rebate tab asked, every pack bought", true, true, 2, 1},
      {"no lucky tab, every pack bought", false, false, std::nullopt, 3},
  };
  const auto check = [&](const Case& c) {
    SCOPED_TRACE(c.name);
    State sign;
    sign.redSignOpen = c.luckyOffered;
    sign.todaySignDay = 3;
    sign.redSignNowDay = 3;
    setSign(sign);
    // The seen flag is set directly on the client's manager, after the sign-in state and before
    // the dialog makes its choice.
    gMgr().getSignManager()->setDidGetSevenDayHongBaoSignAward(c.envelopeSeen);
    auto dialog = openDialog(c.asked ? pf::Table{{"tid", *c.asked}} : pf::Table::object());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(tidOf(dialog->getCurrPanel()), c.shown);
    EXPECT_TRUE(dialog->getCurrPanel() && dialog->getCurrPanel()->isVisible());
    // Panel and menu are compared separately, so a highlighted tab that differs from the panel
    // shown is caught.
    EXPECT_EQ(dialog->getTabMenu()->getSelectedTabId(), c.shown);
    alerts().popAllAlertLayer(true);
    frames(0.5);
  };
  for (const Case& c : onSale) check(c);
  for (int gid : {550, 551, 552}) payRecord.addPurchase(kOwn, gid, 1600000000);
  ASSERT_TRUE(gMgr().getPayManager()->requestGetPayRecord().ok);
  // All three purchases were added before the request, so once 552 is counted the answer with the
  // whole set has arrived.
  ASSERT_TRUE(framesUntil([] { return gMgr().getPayManager()->getTheCountOfGoodsPayRecords(552) > 0; }));
  for (const Case& c : boughtUp) check(c);
}

}  // namespace
}  // namespace mj::fixture
