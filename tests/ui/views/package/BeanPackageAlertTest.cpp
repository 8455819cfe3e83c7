/*
 * Checks the bean-pack dialog: what its rows show, how a purchase updates them, how it closes and
 * how the daily limit starts afresh. The fixture puts in a goods and a store manager with fixed
 * answers before the store screen is entered, and device time is read from gClock, which a case
 * can move on. Most cases pass in rows of their own, while the last two go through
 * PackageAlertOpeners and use the configured packs. Purchases find their rows by gid; getCell
 * counts rows from 1, getDataSource from 0.
 */
#include "ui/views/package/BeanPackageAlertLayer.h"

#include <gtest/gtest.h>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/VKEventKeyConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/st/STManager.h"
#include "services/models/store/StoreManager.h"
#include "services/utils/MsgManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/package/PackageAlertOpeners.h"
#include "ui/views/package/PackageViews.h"
#include "platform/base/TableReader.h"
#include "support/ScreenFixture.h"
#include "support/Screenshot.h"
#include "support/Tap.h"

namespace mj {
namespace {

// The first %d takes the daily limit, the second what is left of it: limit 2 with 1 bought reads 2
// and 1.
constexpr const char* kLimitInfo =
    "每天限购<div fontcolor=#d40000> %d </div>次，今天剩余<div fontcolor=#d40000> %d </div>次";

// The bean packs' goods: 6000 beans and 600 given on top for 6 yuan.
struct BeanGoods : GoodsManager {
  std::shared_ptr<GoodsData> getGoodsWithId(int id) override {
    // Only gids 411 to 413 exist here. Any other gets null, so rows made for these tests must stay
    // in that range.
    if (id < 411 || id > 413) return nullptr;
    auto goods = std::make_shared<GoodsData>(id, 0);
    goods->setRmb(6);
    // Both entries carry the same item id; isGift alone tells the beans given on top from those
    // paid for.
    goods->setItems(pf::Table::array({{{"id", 105}, {"count", 6000}}, {{"id", 105}, {"count", 600}, {"isGift", true}}}));
    return goods;
  }
};

// The answer is read from the field at each call, so a test can turn the switch through store_
// after SetUp, before it opens the dialog.
struct SwitchedStore : StoreManager {
  bool otherInfo = true;
  bool goodsOtherInfoOpen() override { return otherInfo; }
};

std::int64_t gClock = 1709740800;  // a Wednesday noon, UTC+8

// A limit of 0 stands for no limit and also leaves the rebate image empty. The icon number is gid
// - 409, so 411 gives 02 and 412 gives 03, but 413 falls outside the rule and takes 05.
pf::Table row(int gid, int limit, int bought, const std::string& info) {
  return {{"gid", gid},          {"icon", gid == 413 ? "activity_gift_05.png" : "activity_gift_0" + std::to_string(gid - 409) + ".png"},
          {"rebateImg", limit ? "public_fanli_50.png" : ""},
          {"price", 6},          {"bean", 6000},
          {"giftBean", 600},     {"maxBuyCount", limit},
          {"buyCount", bought},  {"info", info}};
}

class BeanPackageAlertTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // Put back for each test, as a case that moves the clock on would otherwise change the day for
    // those after it.
    gClock = 1709740800;
    // The lambda reads gClock at each call, so adding to the variable is enough to move the time.
    VKTime::setDeviceClock([] { return gClock; });
    replace<BeanGoods, GoodsManager>(kGoodsManagerPath);
    store_ = replace<SwitchedStore, StoreManager>(kStoreManagerPath);
    enterStore();
  }
  void TearDown() override {
    // The registry and the clock are global, so both are reset here and not left to the next test.
    AlertViewRegistry::reset();
    VKTime::setDeviceClock(nullptr);
    ScreenFixture::TearDown();
  }
  AlertRootLayer& alerts() { return *app_->getController()->getAlertRootLayer(); }
  BeanPackageAlertLayerPtr open(const pf::Table& list) {
    // The cast gives null if the view is of another type, which callers can assert on. The settle
    // after it runs the frames in which the cells are built, so getCell can be used at once.
    auto dialog = std::dynamic_pointer_cast<BeanPackageAlertLayer>(alerts().openView(
        "BeanPackageAlertLayer",
        {AlertId::kBeanPackage, {{"list", list}, {"alertInfo", {{"title", "金豆礼包"}, {"needCloseBtn", true}}}}, nullptr}));
    settle();
    return dialog;
  }
  // Asks the stack and not the dialog: the test's own shared pointer keeps a closed dialog alive,
  // so the pointer alone tells nothing.
  bool isOpen(const AlertLayerBasePtr& dialog) {
    const auto& open = alerts().getAlertArr();
    return std::find(open.begin(), open.end(), dialog) != open.end();
  }
  static void buyCount(int gid, int count) {
    // buyCount is the new total, not an amount to add. idx stays 0 even when the pack is in the
    // third row, so it is the gid that finds the row.
    sendMsg("kUpdateBeanPackageBuyCount", BusPayload(pf::Table{{"data", {{"idx", 0}, {"gid", gid}, {"buyCount", count}}}}));
  }

  std::shared_ptr<SwitchedStore> store_;
};

// Each row shows its price, beans and limit: a used-up limit disables the button, a pack without
// limit shows its text as it is.
TEST_F(BeanPackageAlertTest, EachRowShowsItsLimitAndWhatIsLeftOfIt) {
  struct Case {
    const char* what;
    pf::Table data;
    std::string info;
    bool enabled;
  };
  // With limit 0 the five bought do not matter and the %d stays in the text unfilled. The last row
  // has a limit but no text, and must stay empty. Two rows share gid 413, so a gid need not be
  // unique in a list.
  const std::vector<Case> cases = {
      {"limit 2, 2 bought", row(411, 2, 2, kLimitInfo),
       "每天限购<div fontcolor=#d40000> 2 </div>次，今天剩余<div fontcolor=#d40000> 0 </div>次", false},
      {"limit 2, 1 bought", row(412, 2, 1, kLimitInfo),
       "每天限购<div fontcolor=#d40000> 2 </div>次，今天剩余<div fontcolor=#d40000> 1 </div>次", true},
      {"no limit", row(413, 0, 5, "仅限%d种方式购买"), "仅限%d种方式购买", true},
      {"no text", row(413, 2, 0, ""), "", true},
  };
  pf::Table list = pf::Table::array();
  for (const Case& c : cases) list.push_back(c.data);
  auto dialog = open(list);
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->getId(), AlertId::kBeanPackage);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    auto cell = dialog->getCell(static_cast<int>(i) + 1);
    ASSERT_TRUE(cell);
    // The "?" keeps a label whose text was never set from passing as the empty text that the last
    // row expects.
    EXPECT_EQ(cell->getInfoLabel()->getString().value_or("?"), cases[i].info);
    EXPECT_EQ(cell->getBuyButton()->getEnabled(), cases[i].enabled);
    EXPECT_EQ(cell->getPriceLabel()->getString().value_or(""), "<div fontcolor=#d40000>6元</div>购买");
    EXPECT_EQ(cell->getBeanLabel()->getString().value_or(""), BeanPackageCell::beanText(6000));
    EXPECT_TRUE(cell->getGiftLabel()->isVisible());
    EXPECT_EQ(cell->getGiftBeanLabel()->getString().value_or(""), BeanPackageCell::beanText(600));
  }
  EXPECT_TRUE(dialog->getGridView()->isScrollEnabled()) << "four rows do not fit";
  testsupport::screenshot("bean_packages");
}

TEST_F(BeanPackageAlertTest, WithTheSwitchOffNoGiftLineIsShown) {
  store_->otherInfo = false;
  auto dialog = open(pf::Table::array({row(411, 0, 0, "")}));
  auto cell = dialog->getCell(1);
  ASSERT_TRUE(cell);
  // The row's data still holds 600 gift beans, so it is the switch that hides the line, not a
  // missing value.
  EXPECT_FALSE(cell->getGiftLabel()->isVisible());
  EXPECT_FALSE(cell->getGiftBeanLabel()->isVisible());
  EXPECT_TRUE(cell->getBeanLabel()->isVisible());
  EXPECT_FALSE(dialog->getGridView()->isScrollEnabled()) << "one row fits";
}

// A paid purchase while the dialog is open updates the rows of that goods only, up to disabling
// the button; a buy tap leaves the dialog open.
TEST_F(BeanPackageAlertTest, APaidPurchaseUpdatesItsRowWhileTheDialogStaysOpen) {
  auto dialog = open(pf::Table::array({row(411, 2, 0, kLimitInfo), row(412, 2, 0, kLimitInfo)}));
  auto first = dialog->getCell(1);
  auto second = dialog->getCell(2);
  // With the sender running, events wait in the queue for its next round.
  gMgr().getSTManager()->startSendEventScheduler();
  // Drops what opening the dialog has queued, so that the events read below come from the tap.
  gMgr().getSTManager()->clearAllEvent();
  testsupport::tap(*first->getBuyButton());
  settle();
  EXPECT_TRUE(isOpen(dialog));
  const auto& events = gMgr().getSTManager()->getAllEvent();
  ASSERT_FALSE(events.empty());
  // Searched by id because the tap may queue other events as well. The label has to carry the
  // goods id behind a semicolon.
  const auto clicked = std::find_if(events.begin(), events.end(),
                                    [](const STEvent& e) { return e.id == kLEBeanPackageAlertClickBuyButton; });
  ASSERT_NE(clicked, events.end());
  EXPECT_NE(clicked->label.find(";411"), std::string::npos) << clicked->label;

  // One of two bought leaves 1 and keeps the button enabled; the second uses up the limit and
  // disables it.
  buyCount(411, 1);
  EXPECT_NE(first->getInfoLabel()->getString().value_or("").find("剩余<div fontcolor=#d40000> 1 </div>"), std::string::npos);
  EXPECT_TRUE(first->getBuyButton()->getEnabled());
  buyCount(411, 2);
  EXPECT_FALSE(first->getBuyButton()->getEnabled());
  // The dialog's own rows must follow too, not just the cell on screen.
  EXPECT_EQ(dialog->getDataSource()[0]["buyCount"], 2);
  EXPECT_TRUE(second->getBuyButton()->getEnabled());
  EXPECT_EQ(second->getData()["buyCount"], 0) << "another goods' row is untouched";
  // No row has this gid, so the update must pass without touching any.
  buyCount(999, 2);
  EXPECT_TRUE(second->getBuyButton()->getEnabled());
}

// Cells are built a few per frame: an update that comes before a row's cell exists is kept in the
// row and shown once the cell is built.
TEST_F(BeanPackageAlertTest, AnUpdateBeforeTheCellExistsShowsOnceItDoes) {
  pf::Table list = pf::Table::array();
  for (int gid : {411, 412, 413}) list.push_back(row(gid, 2, 0, kLimitInfo));
  // Opened without the open helper, whose settle would build all the cells before the update could
  // come first.
  auto dialog = std::dynamic_pointer_cast<BeanPackageAlertLayer>(alerts().openView(
      "BeanPackageAlertLayer", {AlertId::kBeanPackage, {{"list", list}, {"alertInfo", pf::Table::object()}}, nullptr}));
  ASSERT_TRUE(dialog);
  dialog->getGridView()->reloadView(std::nullopt, true);  // one cell a frame from now on
  dialog->onEnterTransitionFinish();
  // Makes sure that the case is the intended one: with the third cell already there, this would be
  // an ordinary update.
  EXPECT_FALSE(dialog->getCell(3));
  buyCount(413, 2);
  settle();
  ASSERT_TRUE(dialog->getCell(3));
  EXPECT_FALSE(dialog->getCell(3)->getBuyButton()->getEnabled());
}

// The close button alone closes the dialog with the bean-pack table's settings.
TEST_F(BeanPackageAlertTest, OnlyTheCloseButtonClosesIt) {
  // Goes through the opener to get the configured settings, as the open helper passes an alertInfo
  // of its own.
  auto dialog = std::dynamic_pointer_cast<BeanPackageAlertLayer>(PackageAlertOpeners(alerts()).showBeanPackageAlert());
  if (!dialog) GTEST_SKIP() << "no bean packs configured";
  settle();
  // The back key and a tap near the screen's corner are both tried before the one check that the
  // dialog is still there.
  pressBack();
  testsupport::tapAt(pf::Vec2(5, 5));
  settle();
  EXPECT_TRUE(isOpen(dialog));
  testsupport::tap(*dialog->getFrameNode()->getCloseBtn());
  settle();
  EXPECT_FALSE(isOpen(dialog));
}

// Today's purchases come from the day's store: the next day a used-up pack can be bought again.
TEST_F(BeanPackageAlertTest, TheNextDayAUsedUpPackCanBeBoughtAgain) {
  auto packages = gMgr().getPackageManager();
  const pf::Table rows = packages->getBeanPackageDataArr();
  ASSERT_TRUE(rows.is_array() && !rows.empty());
  const pf::Table& limited = rows[0];
  // A pack without a limit could never be used up, so the case needs a limited one in the first
  // row.
  ASSERT_GT(limited["maxBuyCount"].get<int>(), 0);
  const int gid = limited["gid"].get<int>();
  const int limit = limited["maxBuyCount"].get<int>();
  // The day's store keeps the count under the player and the goods.
  const std::string key = std::to_string(pf::TableReader::fieldOr(VKData(), kUid, std::int64_t{0})) + "_" +
                          std::to_string(gid) + "_" + kBeanPackageBuyCount;
  // A count equal to the limit means used up. The key must be the one the package manager reads,
  // or the button would stay enabled and the first check fail.
  gMgr().getTodayManager()->setValueForKey(key, limit);

  auto today = std::dynamic_pointer_cast<BeanPackageAlertLayer>(PackageAlertOpeners(alerts()).showBeanPackageAlert());
  ASSERT_TRUE(today);
  settle();
  EXPECT_FALSE(today->getCell(1)->getBuyButton()->getEnabled());
  today->hide(false);
  settle();

  // A whole day further on is the same hour of the next date. The stored count is not touched, so
  // the 0 below comes from the change of day alone.
  gClock += 24 * 3600;
  auto tomorrow = std::dynamic_pointer_cast<BeanPackageAlertLayer>(PackageAlertOpeners(alerts()).showBeanPackageAlert());
  ASSERT_TRUE(tomorrow);
  settle();
  EXPECT_EQ(tomorrow->getDataSource()[0]["buyCount"], 0);
  EXPECT_TRUE(tomorrow->getCell(1)->getBuyButton()->getEnabled());
}

}  // namespace
}  // namespace mj
