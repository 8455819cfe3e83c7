/*
 * Drives the store scene through its controller and root layer, and checks which tab is lit, which
 * goods are listed, where a purchase click leads and where the back key goes. Tests set the VIP
 * standing or the stored configuration before opening the store, then tap cells, call handlers or
 * send messages and let frames run before reading the views. Purchases end in the fixture's shared
 * pay double, which records payments and holds the confirmation switch. Within a test the store
 * may be opened several times, and the tab it remembers carries over from one opening to the next.
 */
#include <gtest/gtest.h>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "services/models/user/UserManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/UserDefaultManager.h"
#include "ui/views/pay/QuickRechargeAlertLayer.h"
#include "ui/views/public/GoodsBuyAlertLayer.h"
#include "ui/views/store/StoreScreenFixture.h"

namespace mj {
namespace {

// The root layer's selected tab id and the cell lit in the menu are read separately, because a tab
// can be selected while the menu has no cell for it.
class StoreScreenTest : public testsupport::StoreScreenFixture {
 protected:
  int litTab() {
    // 0 stands for nothing lit: no cell is selected, or the selected one has no data.
    const auto& cell = root().getTabMenu()->getSelectedTabCell();
    return cell && cell->getData() ? cell->getData()->getTId() : 0;
  }
  int litSubTab() {
    const auto& cell = root().getSubTabMenu()->getSelectedTabCell();
    return cell && cell->getData() ? cell->getData()->getTId() : 0;
  }
  // A goods cell as the lists make them, showing the goods.
  static std::shared_ptr<GoodsCell> cellOf(const std::shared_ptr<GoodsData>& goods) {
    // The cell is built outside any list, so a click can be handed to the root layer for goods
    // that the open tab does not hold.
    auto cell = std::make_shared<GoodsCell>(pf::Size(231, 324));
    cell->resetData(goods);
    return cell;
  }
};

TEST_F(StoreScreenTest, TheParametersChooseTheFirstTabAndSubTab) {
  struct Case {
    const char* what;
    pf::Table params;
    int tab, subTab;
    bool items;
  } cases[] = {
      {"from the home menu", pf::Table(), StoreTabId::kHot, 1, false},
      {"from the bag", {{"tabId", 3}}, StoreTabId::kItem, 1, true},
      {"from the item-level dialog", {{"tabId", 3}, {"subTabId", 7}}, StoreTabId::kItem, 7, true},
  };
  // The cases share one running client, so each opening must follow its own parameters and not the
  // tab left by the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openStore(c.params);
    EXPECT_EQ(root().getSelectedTabId(), c.tab);
    EXPECT_EQ(litTab(), c.tab);
    EXPECT_EQ(root().getListView()->isVisible(), !c.items);
    EXPECT_EQ(root().getSubTabMenu()->isVisible(), c.items);
    EXPECT_EQ(root().getSmallListView()->isVisible(), c.items);
    if (c.items) {
      EXPECT_EQ(litSubTab(), c.subTab);
    }
  }
  // This reads the store left open by the last case, sub-tab 7, so it has to come before the next
  // opening.
  EXPECT_EQ(goodsIds(*root().getSmallListView()), (std::vector<int>{1005, 1001, 1002}));
  testsupport::screenshotWithAllArt("store_items_subtab7");
  // Opening without parameters lands on the hot tab although the item tab was shown last; the
  // remembered tab counts only on the return path.
  openStore();
  EXPECT_EQ(goodsIds(*root().getListView()), (std::vector<int>{203, 204, 3012, 224, 3416, 3516}));
  testsupport::screenshotWithAllArt("store_hot_tab");
}

TEST_F(StoreScreenTest, TheReturnPathShowsTheTabLastShownAndAHiddenTabStillShowsItsGoods) {
  openStore({{"tabId", StoreTabId::kGold}});
  ASSERT_NE(root().getTabMenu()->getGrid()->getCell(3), nullptr);
  testsupport::tap(*root().getTabMenu()->getGrid()->getCell(3));  // diamonds
  run(0.1f);
  EXPECT_EQ(root().getSelectedTabId(), StoreTabId::kDiamond);
  // The two parameters disagree on purpose: with isPopScene set, the diamond tab tapped before
  // wins over the hot tab named here.
  openStore({{"isPopScene", true}, {"tabId", StoreTabId::kHot}});
  EXPECT_EQ(root().getSelectedTabId(), StoreTabId::kDiamond);
  EXPECT_EQ(litTab(), StoreTabId::kDiamond);

  gMgr().getUserDefaultManager();
  setValue(kOpenTestConfig, true);
  setValue(kTestConfig, {{kConfigShenHeOpen, "1"}});
  // The stored values are written first, since the store manager takes them over in this call and
  // the next opening builds its tabs from the result.
  gMgr().getStoreManager()->reloadConfig();
  openStore();
  EXPECT_EQ(root().getSelectedTabId(), StoreTabId::kHot);
  EXPECT_EQ(litTab(), 0) << "the hot tab has no cell in review mode";
  EXPECT_FALSE(root().getListView()->getDataSource().empty());
}

TEST_F(StoreScreenTest, TappingTheSelectedTabKeepsTheListWhereItWas) {
  openStore({{"tabId", StoreTabId::kGold}});
  auto table = root().getListView()->getTableView();
  table->jumpToBottom();
  // Taken after the jump to the bottom, so a list that is rebuilt or sent back to its top by the
  // tap would show a different position.
  const pf::Vec2 scrolled = table->getInnerContainerPosition();
  testsupport::tap(*root().getTabMenu()->getGrid()->getCell(2));  // gold again
  run(0.1f);
  EXPECT_EQ(table->getInnerContainerPosition(), scrolled);
  EXPECT_EQ(root().getSelectedTabId(), StoreTabId::kGold);
}

TEST_F(StoreScreenTest, EachGoodsGoesToItsPurchasePathAndIsCountedAtOnce) {
  openStore();
  stores_->recommended = 2;
  // The price picks the path. Goods with a yuan price start a payment, after a dialog if the
  // switch is on; all others go to the buying dialog, even with neither price set. The reason
  // differs too: a confirmed yuan purchase carries its own text, the other three share one.
  struct Case {
    const char* what;
    double yuan;
    long long diamonds;
    bool confirm;
    const char* dialog;  // none: the payment starts
    const char* reason;
  } cases[] = {
      {"yuan, confirmation on", 6, 0, true, "QuickRechargeAlertLayer", "商城确认"},
      {"yuan, confirmation off", 6, 0, false, nullptr, "商城"},
      {"diamonds", 0, 300, true, "GoodsBuyAlertLayer", "商城"},
      {"no price", 0, 0, true, "GoodsBuyAlertLayer", "商城"},
  };
  int clicks = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stores_->storeConfirm = c.confirm;
    // Payments pile up in the shared double, so the list is emptied to let the size check below
    // count this case alone.
    stores_->paid.clear();
    auto goods = goodsOf(c.yuan, {2});
    goods->setDiamond(c.diamonds);
    auto cell = cellOf(goods);
    root().goodsListCellDidClicked(*root().getListView(), *cell);
    // The counter grows inside the check, which evaluates it once, so after the fourth case four
    // events are expected. The event must be there already while a dialog is still waiting for its
    // answer.
    EXPECT_EQ(events(kLEStoreBuyClicked).size(), static_cast<std::size_t>(++clicks)) << "counted before any answer";
    if (!c.dialog) {
      ASSERT_EQ(stores_->paid.size(), 1u);
      EXPECT_EQ(stores_->paid[0].second, c.reason);
      continue;
    }
    auto dialog = topDialog();
    ASSERT_NE(dialog, nullptr);
    if (std::string(c.dialog) == "QuickRechargeAlertLayer") {
      auto confirm = std::dynamic_pointer_cast<QuickRechargeAlertLayer>(dialog);
      ASSERT_NE(confirm, nullptr);
      EXPECT_EQ(confirm->getReason(), std::optional<std::string>(c.reason));
    } else {
      auto buy = std::dynamic_pointer_cast<GoodsBuyAlertLayer>(dialog);
      ASSERT_NE(buy, nullptr);
      EXPECT_EQ(buy->getReason(), c.reason);
    }
    // Without closing the dialog, the next case could find this one on top of the stack and take
    // it for its own. The case that pays at once has none to close and skips this.
    alerts().popAllAlertLayer(false);
    run(0.1f);
  }
  // Everything up to and including the first semicolon is cut off, and the remaining fields are
  // compared as one text. The last event belongs to the goods without a price, hence nil for the
  // diamonds.
  EXPECT_EQ(events(kLEStoreBuyClicked).back().substr(events(kLEStoreBuyClicked).back().find(';') + 1),
            "nil;77;2;false") << "diamonds unknown, the goods, its recommended type, no first gift";
}

TEST_F(StoreScreenTest, AVipChangeRefreshesTheBarAndScrollsBackWhileOtherPlayersChangeNothing) {
  auto vip = vipLevels(2, 10);
  // The standing is set before the store opens: level 0 with 12 points, which the later change to
  // level 1 has to replace on the bar.
  vip->setCurrentVip(0, 12);
  openStore({{"tabId", StoreTabId::kGold}});
  auto table = root().getListView()->getTableView();
  const pf::Vec2 top = table->getInnerContainerPosition();
  table->jumpToBottom();
  const pf::Vec2 bottom = table->getInnerContainerPosition();
  // Guards the checks below: if the list were too short to scroll, top and bottom would be equal
  // and neither message could be told from the other.
  ASSERT_NE(bottom, top);
  sendMsg("didResponseUserInfo", pf::Table{{"isSelfInfo", false}});
  EXPECT_EQ(table->getInnerContainerPosition(), bottom) << "another player's information";
  // The model changes before the message goes out, because the message carries no standing and the
  // bar has to read it from the model.
  vip->setCurrentVip(1, 150);
  sendMsg(StoreController::kVipPointChangeEvent);
  EXPECT_EQ(table->getInnerContainerPosition(), top);
  EXPECT_EQ(root().getVipInfoNode()->getCurLabel()->getString(), "当前VIP1购买金币");
}

TEST_F(StoreScreenTest, BackLeavesForThePreviousSceneElseHome) {
  openStore();
  store().backOnClicked();
  settle();
  EXPECT_EQ(app_->getController()->getClassName(), "HomeController");
  // The first half had no scene to return to and ended at home. Here the bag is entered before the
  // store, so it becomes the scene that back leads to.
  ASSERT_TRUE(app_->enterScene("BagScene", GameApp::Args{pf::Table()}, "", 0));
  settle();
  openStore({{"tabId", 3}});
  store().backOnClicked();
  settle();
  EXPECT_EQ(app_->getController()->getClassName(), "BagController");
}

}  // namespace
}  // namespace mj
