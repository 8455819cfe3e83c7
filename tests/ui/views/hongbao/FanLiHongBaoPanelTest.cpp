/*
 * Checks the three rebate packs on tab 2 of the red-envelope dialog: when a pack is marked as
 * bought and what a tap on its button starts. Marks reach the panel in two ways, from the pay
 * record loaded before it opens and from order results sent over the message bus while it is open.
 * The purchase test swaps in a goods store and a recording pay manager, so a tap can be followed
 * up to the payment without one being made.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/TableReader.h"
#include "services/models/goods/GoodsData.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/pay/OrderData.h"
#include "services/models/pay/OrderStatus.h"
#include "services/models/pay/PayManager.h"
#include "services/network/DownloadManager.h"
#include "services/utils/ImageUrlFunctions.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "support/hall/LoopbackPayRecord.h"
#include "ui/views/hongbao/FanLiHongBaoPanel.h"
#include "ui/views/hongbao/HongBaoDialogFixture.h"
#include "ui/views/hongbao/HongBaoInfoNode.h"
#include "support/RecordingPays.h"
#include "support/SourceTree.h"

namespace mj::fixture {
namespace {

// A store that sells every goods id asked for.
struct AnyGoods : GoodsManager {
  // Each call builds a new object priced 6, whatever the id, so a purchase never fails for want of
  // goods data.
  std::shared_ptr<GoodsData> getGoodsWithId(int id) override {
    auto goods = std::make_shared<GoodsData>(id, 0);
    goods->setPrice(6);
    return goods;
  }
};

// Payments started are recorded (goods, reason) and go no further.
using testsupport::RecordingPays;

// The rebate packs' pictures the icon server would send, put where the download cache keeps them.
void cacheRebatePictures() {
  auto& downloads = DownloadManager::getInstance();
  // copy_file does not create missing parent directories, so the cache directory has to exist
  // first.
  std::filesystem::create_directories(downloads.getImageDirPath());
  for (const char* name : {"icon_shop_gold_04_19.png", "icon_shop_gold_06_19.png", "icon_shop_gold_07_19.png",
                           "package_flhb_12y.png", "package_flhb_68y.png", "package_flhb_128y.png"}) {
    const auto file = DownloadManager::getFileNameWithUrl(NetImageUrl(std::string(name)));
    // A picture whose address gives no cache file name is skipped.
    if (!file) continue;
    // The cache may still hold these files from an earlier test; without overwrite_existing the
    // copy would throw on them.
    std::filesystem::copy_file(std::string(MJ_SOURCE_DIR + "/res/image/icon/") + name, downloads.getImageSavePath(*file),
                               std::filesystem::copy_options::overwrite_existing);
  }
}

class RebatePanelTest : public HongBaoDialogFixture {
 protected:
  void SetUp() override {
    HongBaoDialogFixture::SetUp();
    cacheRebatePictures();
    VKData()[HongBaoInfoNode::kAutoOfferKey] = true;
    VKData()[XinShouHongBaoAlertLayer::kGuestNoticeKey] = true;
  }
  // Null means either that the dialog did not come or that tab 2 holds another kind of panel; the
  // callers assert on it before going on.
  std::shared_ptr<FanLiHongBaoPanel> openRebatePanel() {
    auto dialog = openDialog(pf::Table{{"tid", 2}});
    return dialog ? std::dynamic_pointer_cast<FanLiHongBaoPanel>(dialog->panelOf(2)) : nullptr;
  }
  // Announces an order's outcome straight on the bus, without the server. The order travels in the
  // payload's second part, beside an empty table.
  static void orderResult(int gid, int status) {
    auto order = std::make_shared<OrderData>(std::make_shared<GoodsData>(gid, 0), "");
    order->setStatus(status);
    sendMsg("kDidUpdateOrderResult", BusPayload(pf::Table::object(), OrderDataPtr(order)));
  }
  // A pack counts as marked only if its paid node shows and its button is disabled, so a
  // half-updated cell reads as false. Cells and buttons are matched by index and must be equally
  // many.
  static std::vector<bool> marked(const FanLiHongBaoPanel& panel) {
    std::vector<bool> shown;
    for (std::size_t i = 0; i < panel.getCells().size(); ++i) {
      shown.push_back(panel.getCells()[i]->getPayedNode()->isVisible() && !panel.getButtons()[i]->getEnabled());
    }
    return shown;
  }
};

TEST_F(RebatePanelTest, OnlySucceededOrdersMarkTheirPackOnceAndThePayRecordKeepsTheMark) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  testsupport::LoopbackPayRecord payRecord(*server);
  payRecord.addPurchase(kOwn, 550, 1600000000);
  ASSERT_TRUE(gMgr().getPayManager()->requestGetPayRecord().ok);
  // The record has to be in the manager before the panel opens, so that the first mark comes from
  // the record and not from a message.
  ASSERT_TRUE(framesUntil([] { return gMgr().getPayManager()->getTheCountOfGoodsPayRecords(550) > 0; }));
  auto panel = openRebatePanel();
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->getCells().size(), 3u);
  EXPECT_EQ(marked(*panel), (std::vector<bool>{true, false, false}));
  EXPECT_FALSE(panel->getDidPayedAllOver());
  testsupport::screenshot("red_envelope_dialog_rebate");
  for (int status : {OrderStatus::kPayFailed, OrderStatus::kSubmitOrderSucceeded, OrderStatus::kCallPaySucceeded}) {
    orderResult(551, status);
  }
  EXPECT_EQ(marked(*panel), (std::vector<bool>{true, false, false})) << "only a succeeded order counts";
  orderResult(551, OrderStatus::kPaySucceeded);
  // The same result is sent twice on purpose: the repeat must leave the marks as they are and
  // remainTimes at -1.
  orderResult(551, OrderStatus::kPaySucceeded);
  EXPECT_EQ(marked(*panel), (std::vector<bool>{true, true, false}));
  EXPECT_EQ((*panel->getCells()[1]->getData())["remainTimes"], -1);
}

TEST_F(RebatePanelTest, ATapBuysThePackUnderItsTitleButAGuestIsAskedToLogIn) {
  ASSERT_NO_FATAL_FAILURE(logInOnPlainScreen());
  // Both managers are replaced before a panel opens, so that the panel and its buttons work with
  // the fakes.
  replace<AnyGoods, GoodsManager>(kGoodsManagerPath);
  auto pays = replace<RecordingPays, PayManager>(kPayManagerPath);
  struct Case {
    bool guest;
    std::vector<int> dialogs;
    std::vector<std::pair<int, std::string>> started;
  };
  // Button 1 belongs to goods 551. A guest's tap adds dialog 118 on top of 1051 and starts no
  // payment; a logged-in player's tap starts one payment and adds no dialog.
  const Case cases[] = {{true, {1051, 118}, {}}, {false, {1051}, {{551, "贵族返利礼包"}}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.guest);
    VKData()[kIsGuest] = c.guest;
    // The recorder lives through both rounds, so it is emptied to compare only this round's
    // payments.
    pays->started.clear();
    auto panel = openRebatePanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->getButtons().size(), 3u);
    tapOn(*panel->getButtons()[1], 0.3);
    EXPECT_EQ(dialogIds(), c.dialogs);
    EXPECT_EQ(pays->started, c.started);
    alerts().popAllAlertLayer(true);
    frames(0.5);
  }
}

}  // namespace
}  // namespace mj::fixture
