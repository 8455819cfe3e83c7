// The gift-package test tool: the clear and luck-change messages against the loopback game
// server, the limited table's walk with a missing goods, and the lucky bag played by the window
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

// The bag opened here answers to the window: opening shows a made-up draw with no request, the
// buy button disables itself and buys nothing, and the close asks the second confirmation.
TEST_F(TestNewPackageScreenTest, TheLuckyBagPlaysWithoutTheServer) {
  AlertLayerBasePtr opened;
  for (int i = 0; i < 20 && !opened; ++i) opened = window->press("幸运福袋");
  auto bag = std::dynamic_pointer_cast<FuDaiPackageAlertLayer>(opened);
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->getTarget(), std::dynamic_pointer_cast<ViewTarget>(window));
  settle();
  ASSERT_NE(bag->getOpenBtn(), nullptr);
  testsupport::tap(*bag->getOpenBtn());
  settle();
  EXPECT_FALSE(bag->getDigits().empty()) << "a figure is shown";
  EXPECT_FALSE(bag->getOpenBtn()->getEnabled());
  testsupport::screenshot("test_package_lucky_bag");
  ASSERT_NE(bag->getPackageBtn(), nullptr);
  testsupport::tap(*bag->getPackageBtn());
  settle();
  EXPECT_FALSE(bag->getPackageBtn()->getEnabled());
  EXPECT_NE(app_->getController()->getAlertRootLayer()->getAlertArr().back(), nullptr);
  bag->frameNodeDidClickedClose(*bag);
  settle();
  auto confirm = std::dynamic_pointer_cast<NormalAlertLayer>(app_->getController()->getAlertRootLayer()->getAlertArr().back());
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->getId(), AlertId::kTirggerPackageSecondConfirm);
  EXPECT_NE(bag->getParent(), nullptr) << "the bag stays behind its confirmation";
}

}  // namespace
}  // namespace mj
