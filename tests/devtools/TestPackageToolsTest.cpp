// The package-settings editor (what it shows against what the package manager reads, the gold
// setter's requests, the real-values preview) and the pay-dialog tool's made-up orders and targets.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "platform/base/TableReader.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/models/bag/BagManager.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/package/PackageManager.h"
#include "services/utils/DebugSwitches.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "support/Screenshot.h"
#include "support/ScreenFixture.h"
#include "support/Tap.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/package/PackageViews.h"
#include "ui/views/pay/PayViews.h"
#include "devtools/TestPackageSettingLayer.h"
#include "devtools/TestPayAlertLayer.h"
#include "devtools/TestViews.h"

namespace mj {
namespace {

// Keeps the gold lines it is asked to send, in order.
struct RecordingBag : BagManager {
  std::vector<long long> counts;
  SendResult requestAddItems(std::int64_t, const Lines& lines) override {
    for (const pf::Table& line : lines) counts.push_back(pf::TableReader::fieldOr<long long>(line, "count", 0));
    return {true, ""};
  }
};

class TestPackageToolsTest : public testsupport::ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    if constexpr (kIsRelease) GTEST_SKIP() << "release builds have no developer tools";
    TestViews::registerViews();
    enterStore();
  }
  AlertRootLayer& alerts() const { return *app_->getController()->getAlertRootLayer(); }
  template <class Window>
  std::shared_ptr<Window> open(const std::string& view) {
    auto window = std::dynamic_pointer_cast<Window>(ViewRegistry::createView(view, {}));
    alerts().pushAlertLayer(window);
    settle();
    return window;
  }
};

// With the switch on and nothing edited every row shows its default while the manager finds no
// entry; a typed number is read, and clearing it makes the row absent again.
TEST_F(TestPackageToolsTest, UnsetRowsShowTheirDefaultsYetReadAsAbsent) {
  VKData()[kIsUsePackageTestConfig] = true;
  auto window = open<TestPackageSettingLayer>("test.TestPackageSettingLayer");
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->getSwitchRow().switchButton->getOn());
  auto package = gMgr().getPackageManager();
  for (const TestKeyRow& row : TestPackageSettingLayer::rows()) {
    SCOPED_TRACE(row.key);
    EXPECT_EQ(window->getConfigValue(row.key, row.defaultValue), row.defaultValue);
    EXPECT_TRUE(package->getTestPackageSwitchValue(row.key, 7).is_null()) << "absent, not the shown default";
  }
  testsupport::screenshot("test_package_settings");

  window->setConfigNumberValue("testPackageTotalPay", "500");
  window->setConfigBoolValue("testPackageIsPayed", true);
  EXPECT_EQ(package->getTestPackageSwitchValue("testPackageTotalPay", 7), pf::Table(500));
  EXPECT_EQ(package->getTestPackageSwitchValue("testPackageIsPayed", false), pf::Table(true));
  window->setConfigNumberValue("testPackageTotalPay", "");
  EXPECT_TRUE(package->getTestPackageSwitchValue("testPackageTotalPay", 7).is_null());
  EXPECT_EQ(window->getConfigValue("testPackageTotalPay", "0"), pf::Table("0"));

  VKData()[kIsUsePackageTestConfig] = false;
  EXPECT_EQ(package->getTestPackageSwitchValue("testPackageIsPayed", false), pf::Table(false)) << "switch off: real";
}

// The gold is first taken away, then the typed amount added; no number or 0 adds nothing.
TEST_F(TestPackageToolsTest, TheGoldSetterRemovesThenAdds) {
  auto bag = replace<RecordingBag, BagManager>(kBagManagerPath);
  auto window = open<TestPackageSettingLayer>("test.TestPackageSettingLayer");
  struct Case {
    long long gold;
    const char* typed;
    std::vector<long long> sent;
  };
  const std::vector<Case> cases = {
      {12000, "5000", {-12000, 5000}}, {0, "5000", {5000}}, {12000, "abc", {-12000}}, {12000, "0", {-12000}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    setProfile(c.gold);
    bag->counts.clear();
    window->confirmGold(c.typed);
    EXPECT_EQ(bag->counts, c.sent);
  }
}

// The preview lists the real values, unpaid dates as "未充值", and closes on its own buttons.
TEST_F(TestPackageToolsTest, ThePreviewShowsTheRealProfile) {
  auto window = open<TestPackageSettingLayer>("test.TestPackageSettingLayer");
  const std::string text = TestPackageSettingLayer::previewText();
  EXPECT_NE(text.find("首次充值时间：未充值\n最后充值时间：未充值\n是否充值过：false"), std::string::npos) << text;
  EXPECT_NE(text.find("\n付费均值：0.00"), std::string::npos) << text;
  auto preview = window->showPreview();
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->getParent(), window.get()) << "over the window, not on the stack";
  settle();
  testsupport::screenshot("test_package_preview");
  ASSERT_NE(preview->getRightButton(), nullptr);
  testsupport::tap(*preview->getRightButton());
  settle();
  EXPECT_EQ(preview->getParent(), nullptr);
}

// The paid order splits the goods' lines and leaves the goods untouched, so a second order shows
// the same first-purchase lines; the failed one always offers the fixed gold line.
TEST_F(TestPackageToolsTest, TheMadeUpOrdersCopyTheGoodsLines) {
  auto goods = gMgr().getGoodsManager()->getGoodsWithId(202);
  ASSERT_NE(goods, nullptr);
  const pf::Table itemsBefore = goods->getItems(), firstBefore = goods->getFirstItems();
  ASSERT_FALSE(firstBefore.empty());
  const auto paid = TestPayAlertLayer::newPaidOrder(goods);
  const auto again = TestPayAlertLayer::newPaidOrder(goods);
  EXPECT_EQ(goods->getItems(), itemsBefore);
  EXPECT_EQ(paid->getAwardData()->getFirstItems().size(), firstBefore.size());
  EXPECT_EQ(again->getAwardData()->getFirstItems().size(), firstBefore.size());
  EXPECT_EQ(paid->getReason(), "测试支付");
  EXPECT_EQ(paid->getPayType(), 3);
  EXPECT_DOUBLE_EQ(paid->getPrice(), goods->getPrice());
  const int orderId = std::stoi(paid->getOrderId());
  EXPECT_GE(orderId, 1);
  EXPECT_LE(orderId, 1000000);

  const auto failed = TestPayAlertLayer::newFailedOrder(goods);
  const pf::Table& first = failed->getAwardData()->getFirstItems();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(pf::TableReader::fieldOr(first[0], "count", 0), 25000);
  EXPECT_EQ(failed->getErrorMsg(), "失败Test");
}

// Every opened dialog has the window as target, so its buttons only close it; an unknown picker id
// falls back to the recommended goods.
TEST_F(TestPackageToolsTest, PayPreviewsAnswerToTheWindow) {
  logIn();
  auto window = open<TestPayAlertLayer>("test.TestPayAlertLayer");
  ASSERT_NE(window, nullptr);
  testsupport::screenshot("test_pay_window");
  window->getPicker()->getInput()->setText("999999");
  auto quick = window->openQuickRecharge(AlertId::kQuickChargeGold, TestPayAlertLayer::Kind::Gold, "购买金币");
  ASSERT_NE(quick, nullptr);
  EXPECT_EQ(quick->getTarget(), std::dynamic_pointer_cast<ViewTarget>(window));
  settle();
  testsupport::screenshot("test_pay_quick_recharge");
  quick->close();
  settle();

  window->getPicker()->getInput()->setText("202");
  auto success = window->openResult("支付成功");
  ASSERT_NE(success, nullptr);
  EXPECT_EQ(success->getTarget(), std::dynamic_pointer_cast<ViewTarget>(window));
  settle();
  testsupport::screenshot("test_pay_success_preview");
}

// Each package button of the window opens its offer; the down-room one goes through the storage
// box's opener with an entry of the box's own shape.
TEST_F(TestPackageToolsTest, EveryPackageButtonOpensItsOffer) {
  logIn();
  auto window = open<TestPayAlertLayer>("test.TestPayAlertLayer");
  ASSERT_NE(window, nullptr);
  const std::pair<const char*, int> cases[] = {
      {"破产礼包", AlertId::kBrokePackage}, {"五天礼包", AlertId::kFiveDaysPackage}, {"降场礼包", AlertId::kDownRoomPackage}};
  for (const auto& [title, id] : cases) {
    SCOPED_TRACE(title);
    AlertLayerBasePtr offer = window->openPackage(title);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->getId(), id);
    offer->hide(false);
    settle();
  }
}

}  // namespace
}  // namespace mj
