// The gift-package test tool: the clear and luck-change messages against the loopback game
// server, the limited table's walk with a missing goods, the bag, the chest and the wheel played by the window
// with no request and no purchase.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/TableReader.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/configs/fromExcel/PackageOfferTables.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "support/hall/LoopbackPackageTools.h"
#include "support/Screenshot.h"
#include "support/ScreenFixture.h"
#include "support/Tap.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/LoginScreenFixture.h"
#include "ui/uikit/AlertGoodsSource.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ToastNode.h"
#include "ui/views/ToastRootLayer.h"
#include "platform/ui/Text.h"
#include "ui/views/package/FuDaiPackageAlertLayer.h"
#include "ui/views/package/PackageViews.h"
#include "ui/views/package/XingYunPackageAlertLayer.h"
#include "platform/engine/Director.h"
#include "services/configs/EventConfig.h"
#include "services/utils/MsgManager.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "devtools/TestNewPackageLayer.h"
#include "devtools/TestViews.h"

namespace mj {
namespace {

using namespace PackageIdConfig;

bool hasKind(const pf::Table& entries, int pid) {
  for (const pf::Table& entry : pf::TableReader::asList(entries))
    if (pf::TableReader::fieldOr(entry, "pid", 0) == pid) return true;
  return false;
}

class TestNewPackageServerTest : public fixture::LoginScreenFixture {
 protected:
  void SetUp() override {
    LoginScreenFixture::SetUp();
    if constexpr (kIsRelease) GTEST_SKIP() << "release builds have no developer tools";
    services->login = true;
    tools = std::make_unique<testsupport::LoopbackPackageTools>(*server);
    TestViews::registerViews();
  }
  void TearDown() override {
    tools.reset();
    LoginScreenFixture::TearDown();
  }
  std::shared_ptr<TestNewPackageLayer> openTool() {
    EXPECT_TRUE(login().quickLoginRegister().ok);
    EXPECT_TRUE(loggedIn());
    EXPECT_TRUE(app_->enterScene("StoreScene", std::nullopt, "", 0));
    frames(0.6);
    auto window = TestNewPackageLayer::create();
    app_->getController()->getAlertRootLayer()->pushAlertLayer(window);
    frames(0.3);
    return window;
  }
  std::unique_ptr<testsupport::LoopbackPackageTools> tools;
};

// A clear names the player and the kind; its 200 answer drops that kind from the storage box, any
// other answer changes nothing.
TEST_F(TestNewPackageServerTest, ClearButtonsEmptyTheirKindOnlyOnSuccess) {
  auto window = openTool();
  auto& packages = *gMgr().getPackageManager();
  // Kept entries, so that the box holds them whatever the kinds' switches say.
  packages.setStorageInfo(pf::Table::array({pf::Table{{"pid", kXianLiang}, {"needKeep", true}},
                                            pf::Table{{"pid", kJuBaoPen}, {"needKeep", true}}}));
  ASSERT_TRUE(hasKind(packages.getStorageInfo(), kXianLiang));
  window->press("清除限量礼包");
  ASSERT_TRUE(framesUntil([&] { return !server->receivedNamed("package_clear").empty(); }));
  const pf::Table sent = server->receivedNamed("package_clear")[0].record;
  EXPECT_EQ(sent.value("pid", 0), kXianLiang);
  EXPECT_EQ(sent.value("uid", std::int64_t{0}), VKData().value(kUid, std::int64_t{-1}));
  ASSERT_TRUE(framesUntil([&] { return !hasKind(packages.getStorageInfo(), kXianLiang); }));
  EXPECT_TRUE(hasKind(packages.getStorageInfo(), kJuBaoPen));

  tools->setClearCode(500);
  window->press("清除聚宝盆");
  ASSERT_TRUE(framesUntil([&] { return server->receivedNamed("package_clear").size() == 2; }));
  frames(0.3);
  EXPECT_TRUE(hasKind(packages.getStorageInfo(), kJuBaoPen)) << "a refused clear keeps the box";
}

// The luck-change test asks the server to take exactly the gold the player holds.
TEST_F(TestNewPackageServerTest, TheLuckChangeTestTakesAllTheGold) {
  auto window = openTool();
  ASSERT_TRUE(framesUntil([] { return gMgr().getUserManager()->getGold().has_value(); }));
  const std::int64_t gold = *gMgr().getUserManager()->getGold();
  window->press("测试触发转运礼包");
  ASSERT_TRUE(framesUntil([&] { return !tools->getTakenGold().empty(); }));
  EXPECT_EQ(tools->getTakenGold()[0], -gold);
}

// Hides one goods of the limited table.
struct GoodsWithout : GoodsManager {
  int hidden = 0;
  std::shared_ptr<GoodsData> getGoodsWithId(int id) override { return id == hidden ? nullptr : GoodsManager::getGoodsWithId(id); }
};

class TestNewPackageScreenTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    if constexpr (kIsRelease) GTEST_SKIP() << "release builds have no developer tools";
    TestViews::registerViews();
    enterStore();
    window = TestNewPackageLayer::create();
    app_->getController()->getAlertRootLayer()->pushAlertLayer(window);
    settle();
  }
  std::shared_ptr<TestNewPackageLayer> window;
};

// The walk shows the rows in order and starts again; a row whose goods is missing holds the walk.
TEST_F(TestNewPackageScreenTest, TheLimitedWalkCyclesAndStopsAtAMissingGoods) {
  const auto& rows = PackageXianLiangConfig().get().rows();
  ASSERT_GE(rows.size(), 3u);
  std::vector<int> shown;
  for (std::size_t i = 0; i <= rows.size(); ++i) {
    auto dialog = window->press("限量大礼包");
    ASSERT_NE(dialog, nullptr);
    const auto* offer = dynamic_cast<const AlertGoodsSource*>(dialog.get());
    ASSERT_NE(offer, nullptr);
    shown.push_back(offer->getAlertGoods() ? offer->getAlertGoods()->getId() : 0);
    dialog->hide(false);
    settle();
  }
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(shown[i], pf::TableReader::fieldOr(rows[i], "gid", 0));
  EXPECT_EQ(shown.back(), shown.front()) << "after the last row the first";

  auto goods = replace<GoodsWithout, GoodsManager>(kGoodsManagerPath);
  goods->hidden = pf::TableReader::fieldOr(rows[1], "gid", 0);
  ASSERT_EQ(window->getXianLiangIndex(), 2);
  const auto& toasts = app_->getController()->getToastRootLayer()->getStackNode();
  for (int i = 0; i < 3; ++i) {
    const std::size_t before = toasts->getChildrenCount();
    EXPECT_EQ(window->press("限量大礼包"), nullptr);
    EXPECT_EQ(window->getXianLiangIndex(), 2) << "the walk stays on the missing row";
    ASSERT_EQ(toasts->getChildrenCount(), before + 1);
    EXPECT_EQ(static_cast<ToastNode&>(*toasts->getChildren().back()).getLabel()->getString(), "该商品不存在");
  }
}

// The bag and the chest opened here answer to the window: opening shows a made-up figure with no
// request (the chest's only once its lid flies open) and leaves the goods and the open-again price
// as they were; the buy button disables itself and buys nothing, and the close asks the second
// confirmation.
TEST_F(TestNewPackageScreenTest, TheLuckyBagAndTheChestPlayWithoutTheServer) {
  for (const char* label : {"幸运福袋", "洪福宝箱"}) {
    SCOPED_TRACE(label);
    AlertLayerBasePtr opened;
    for (int i = 0; i < 20 && !opened; ++i) opened = window->press(label);
    auto bag = std::dynamic_pointer_cast<FuDaiPackageAlertLayer>(opened);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->getTarget(), std::dynamic_pointer_cast<ViewTarget>(window));
    settle();
    ASSERT_NE(bag->getOpenBtn(), nullptr);
    ASSERT_NE(bag->getOpenAgainBtn(), nullptr);
    const auto goods = bag->getGoodsData();
    const auto price = bag->getOpenAgainBtn()->getTitleForState(kNormalButtonState);
    testsupport::tap(*bag->getOpenBtn());
    if (bag->isChest()) {
      EXPECT_TRUE(bag->getDigits().empty()) << "no figure before the lid flies open";
    }
    for (int frame = 0; frame < 600 && bag->getDigits().empty(); ++frame) step(1.0f / 60);
    ASSERT_FALSE(bag->getDigits().empty()) << "a figure is shown";
    settle();
    EXPECT_FALSE(bag->getOpenBtn()->isVisible());
    EXPECT_TRUE(bag->getOpenAgainBtn()->isVisible());
    EXPECT_TRUE(bag->getGoodsData() == goods) << "the made-up draw is no goods";
    EXPECT_EQ(bag->getOpenAgainBtn()->getTitleForState(kNormalButtonState), price);
    testsupport::screenshot(bag->isChest() ? "test_package_chest" : "test_package_lucky_bag");
    ASSERT_NE(bag->getPackageBtn(), nullptr);
    testsupport::tap(*bag->getPackageBtn());
    settle();
    EXPECT_FALSE(bag->getPackageBtn()->getEnabled());
    bag->frameNodeDidClickedClose(*bag);
    settle();
    auto confirm = std::dynamic_pointer_cast<NormalAlertLayer>(app_->getController()->getAlertRootLayer()->getAlertArr().back());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getId(), AlertId::kTirggerPackageSecondConfirm);
    EXPECT_NE(bag->getParent(), nullptr) << "the bag stays behind its confirmation";
    app_->getController()->getAlertRootLayer()->popAllAlertLayer(false);
    app_->getController()->getAlertRootLayer()->pushAlertLayer(window);
    settle();
  }
}

// The wheel spun here rolls to a made-up cell with one spin left, and the spin stays off the bus,
// where the other wheels of the client would take it for a real award.
TEST_F(TestNewPackageScreenTest, TheWheelSpinsForItsDialogAlone) {
  auto wheel = std::dynamic_pointer_cast<XingYunPackageAlertLayer>(window->press("幸运礼包"));
  ASSERT_NE(wheel, nullptr);
  settle();
  int heard = 0;
  regMsg(this, [&](const std::string&, const BusPayload&) { ++heard; }, EVENT_RESPONSE_XING_YUN_PACKAGE_GET_AWARD);
  for (int spin = 0; spin < 2; ++spin) {
    SCOPED_TRACE(spin);
    ASSERT_TRUE(wheel->getWheel()->getPlayButton()->getEnabled());
    testsupport::tap(*wheel->getWheel()->getPlayButton());
    EXPECT_TRUE(wheel->getWheel()->getRolling());
    EXPECT_EQ(wheel->getPlayCount(), 1) << "one spin stays available";
    for (int frame = 0; frame < 1200 && wheel->getWheel()->getRolling(); ++frame) step(1.0f / 60);
    ASSERT_FALSE(wheel->getWheel()->getRolling());
    // The award dialog of the stop.
    auto& alerts = *app_->getController()->getAlertRootLayer();
    if (alerts.getAlertArr().back() != wheel) alerts.getAlertArr().back()->hide(false);
    settle();
  }
  EXPECT_EQ(heard, 0);
  unregAllMsg(this);
}

// The buttons stand in five rows from the top, each row centred, in the order of the tool's table.
TEST_F(TestNewPackageScreenTest, TheButtonsStandInFiveRows) {
  const std::vector<std::vector<std::string>> rows = {
      {"回归豪礼", "聚宝盆", "限量大礼包", "狂欢大礼包"},
      {"转运大礼包", "幸运福袋", "幸运礼包", "洪福宝箱"},
      {"清除限量礼包", "清除聚宝盆", "清除狂欢", "清除回归礼包"},
      {"测试触发转运礼包"},
      {"触发降场", "触发五天", "触发破产"}};
  const float middle = pf::Director::getInstance().getWinSize().width / 2;
  float above = 1e9f;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.front());
    auto first = window->getChildByName(row.front());
    auto last = window->getChildByName(row.back());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    const float y = first->getPositionY();
    EXPECT_LT(y, above) << "below the row before";
    above = y;
    float left = -1e9f;
    for (const auto& label : row) {
      auto button = window->getChildByName(label);
      ASSERT_NE(button, nullptr) << label;
      EXPECT_FLOAT_EQ(button->getPositionY(), y) << label;
      EXPECT_GT(button->getPositionX(), left) << label;
      left = button->getPositionX();
    }
    EXPECT_FLOAT_EQ((first->getPositionX() + last->getPositionX()) / 2, middle);
  }
  EXPECT_GT(above, 0) << "the last row is on the screen";
  testsupport::screenshot("test_package_tool");
}

}  // namespace
}  // namespace mj
