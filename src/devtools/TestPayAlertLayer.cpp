#include "devtools/TestPayAlertLayer.h"

#include <vector>

#include "platform/base/Random.h"
#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/configs/fromExcel/GoodsClientConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/item/AwardData.h"
#include "services/models/package/PackageManager.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/ScreenContext.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/package/PackageAlertOpeners.h"
#include "ui/views/pay/PayAlertOpeners.h"

namespace mj {

namespace {

struct QuickPay {
  const char* label;
  int alertId;
  TestPayAlertLayer::Kind kind;
};
const QuickPay kQuickPays[] = {
    {"金币不足", AlertId::kGoldNotEnough, TestPayAlertLayer::Kind::Gold},
    {"金豆不足", AlertId::kBeanNotEnough, TestPayAlertLayer::Kind::Bean},
    {"联机破产", AlertId::kOnlineBroke, TestPayAlertLayer::Kind::Gold},
    {"单机破产", AlertId::kSingleBroke, TestPayAlertLayer::Kind::Bean},
    {"联机降场", AlertId::kOnlineDownRoom, TestPayAlertLayer::Kind::Gold},
    {"单机降场", AlertId::kSingleDownRoom, TestPayAlertLayer::Kind::Bean},
    {"血战认输", AlertId::kXueZhanBroke, TestPayAlertLayer::Kind::Gold},
    {"购买金币", AlertId::kQuickChargeGold, TestPayAlertLayer::Kind::Gold},
    {"购买钻石", AlertId::kQuickChargeDiamond, TestPayAlertLayer::Kind::Diamond},
    {"购买金豆", AlertId::kQuickChargeBean, TestPayAlertLayer::Kind::Bean},
};
const char* const kResults[] = {"购买成功", "购买失败", "支付成功", "支付失败"};
const char* const kPackages[] = {"破产礼包", "降场礼包", "五天礼包"};
constexpr float kRowGap = 90;

AlertRootLayer* alerts() {
  auto screen = app() ? app()->getScreen() : nullptr;
  return screen ? screen->getAlertRootLayer().get() : nullptr;
}

pf::Table goldLine() { return pf::Table::array({pf::Table{{"id", ItemId::kGold}, {"count", 25000}}}); }

// A made-up order: the fields both kinds share.
OrderDataPtr newOrder(const std::shared_ptr<GoodsData>& goods, pf::Table items, pf::Table firstItems) {
  auto order = std::make_shared<OrderData>(goods, "失败Test");
  order->setStatus(0);
  order->setPayType(3);
  order->setReason("测试支付");
  order->setOrderId(std::to_string(pf::random().next(1, 1000000)));
  order->setPrice(goods ? goods->getPrice() : 0);
  order->setItems(items);
  order->setAwardData(AwardData::create(pf::Table{{"items", items}, {"firstItems", firstItems}, {"vipItems", goldLine()}}));
  return order;
}

}  // namespace

std::shared_ptr<TestPayAlertLayer> TestPayAlertLayer::create() { return TestLayerBase::make<TestPayAlertLayer>(); }

pf::Table TestPayAlertLayer::goodsRows() {
  const bool appStore = gAppMiddleMgr().app_isAppStore();
  pf::Table rows = pf::Table::array();
  for (const pf::Table& row : GoodsClientConfig().get().rows()) {
    const int platform = pf::TableReader::fieldOr(row, "platform", 0);
    if (platform == 3 || platform == (appStore ? 2 : 1)) rows.push_back(row);
  }
  return rows;
}

void TestPayAlertLayer::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  const pf::Table rows = goodsRows();
  TestItemPicker::Params params;
  params.title = kPickerTitle;
  params.inputWidth = 70;
  params.defaultText = rows.empty() ? "" : std::to_string(pf::TableReader::fieldOr(rows[0], "id", 0));
  params.target = std::dynamic_pointer_cast<ViewTarget>(shared_from_this());
  params.dataSource = rows;
  picker_ = TestItemPicker::create(params);
  picker_->setPosition(140, screen.height - 60);
  addChild(picker_, 5);

  std::weak_ptr<TestPayAlertLayer> weak = std::static_pointer_cast<TestPayAlertLayer>(shared_from_this());
  const auto later = [weak](auto call) {
    return [weak, call] {
      if (auto self = weak.lock()) call(*self);
    };
  };
  float x = 480;
  for (const char* title : {"抹默支付", "7天", "5天"}) {
    const std::string label = title;
    addButton(label, kNewOrangeButton, {x, screen.height - 60},
              later([label](TestPayAlertLayer& self) {
                if (label == "抹默支付") self.clearDefaultPayType();
              }));
    x += 200;
  }
  // Quick pays in two rows of five, then the results and the packages.
  for (std::size_t i = 0; i < std::size(kQuickPays); ++i) {
    const QuickPay& pay = kQuickPays[i];
    const pf::Vec2 at(125 + static_cast<float>(i % 5) * 215, screen.height - 160 - static_cast<float>(i / 5) * kRowGap);
    addButton(pay.label, kNewGreenButton, at, later([pay](TestPayAlertLayer& self) {
                self.openQuickRecharge(pay.alertId, pay.kind, pay.label);
              }));
  }
  for (std::size_t i = 0; i < std::size(kResults); ++i) {
    const std::string title = kResults[i];
    addButton(title, kNewGreenButton, {125 + static_cast<float>(i) * 215, screen.height - 160 - 2 * kRowGap},
              later([title](TestPayAlertLayer& self) { self.openResult(title); }));
  }
  for (std::size_t i = 0; i < std::size(kPackages); ++i) {
    const std::string title = kPackages[i];
    addButton(title, kNewGreenButton, {125 + static_cast<float>(i) * 215, screen.height - 160 - 3 * kRowGap},
              later([title](TestPayAlertLayer& self) { self.openPackage(title); }));
  }
}

void TestPayAlertLayer::addButton(const std::string& title, int style, const pf::Vec2& at, std::function<void()> action) {
  auto button = ButtonHelper::createButtonWithType(style, title);
  if (!button) return;
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setPosition(at);
  button->setClickedListener([action](VKButton&, bool) { action(); });
  addChild(button, 5);
}

void TestPayAlertLayer::itemPickerDidChangeValue(TestItemPicker&, const pf::Table&) {}

std::shared_ptr<GoodsData> TestPayAlertLayer::chosenGoods(
    const std::function<std::shared_ptr<const GoodsData>()>& fallback) const {
  auto goodsManager = gMgr().getGoodsManager();
  const std::string text = picker_ ? picker_->getText() : "";
  if (goodsManager && !text.empty()) {
    char* end = nullptr;
    const long id = std::strtol(text.c_str(), &end, 10);
    if (end && *end == '\0')
      if (auto goods = goodsManager->getGoodsWithId(static_cast<int>(id))) return goods;
  }
  // The fallback's record is a shared one: the dialogs only read it.
  return std::const_pointer_cast<GoodsData>(fallback ? fallback() : nullptr);
}

OrderDataPtr TestPayAlertLayer::newPaidOrder(const std::shared_ptr<GoodsData>& goods) {
  // A copy of the goods' lines, split by the first-purchase flag; the goods keeps its own list.
  // Goods rows keep their first-purchase lines apart too; those follow the flagged ones.
  pf::Table items = pf::Table::array(), first = pf::Table::array();
  const pf::Table lines = goods ? goods->getItems() : pf::Table(), firstLines = goods ? goods->getFirstItems() : pf::Table();
  for (const pf::Table& line : pf::TableReader::asList(lines))
    (pf::TableReader::fieldOr(line, "isFirstGift", false) ? first : items).push_back(line);
  for (const pf::Table& line : pf::TableReader::asList(firstLines)) first.push_back(line);
  return newOrder(goods, items, first);
}

OrderDataPtr TestPayAlertLayer::newFailedOrder(const std::shared_ptr<GoodsData>& goods) {
  const pf::Table items = goods && goods->getItems().is_array() ? goods->getItems() : pf::Table::array();
  return newOrder(goods, items, goldLine());
}

AlertLayerBasePtr TestPayAlertLayer::adopt(const AlertLayerBasePtr& dialog) {
  if (dialog) dialog->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  return dialog;
}

AlertLayerBasePtr TestPayAlertLayer::openQuickRecharge(int alertId, Kind kind, const std::string& reason) {
  auto* stack = alerts();
  auto goodsManager = gMgr().getGoodsManager();
  if (!stack || !goodsManager) return nullptr;
  const auto goods = chosenGoods([&]() -> std::shared_ptr<const GoodsData> {
    switch (kind) {
      case Kind::Gold: return goodsManager->getGoodsWithDeltaGold(0);
      case Kind::Diamond: return goodsManager->getGoodsWithDeltaDiamond(0);
      default: return goodsManager->getGoodsWithDeltaBean(0);
    }
  });
  return adopt(PayAlertOpeners(*stack).showQuickRechargeAlertWithConfigId(alertId, goods, reason));
}

AlertLayerBasePtr TestPayAlertLayer::openResult(const std::string& title) {
  auto* stack = alerts();
  auto goodsManager = gMgr().getGoodsManager();
  if (!stack || !goodsManager) return nullptr;
  const auto goods = chosenGoods([&]() -> std::shared_ptr<const GoodsData> { return goodsManager->getGoodsWithId(kResultGoods); });
  if (!goods) return nullptr;
  PayAlertOpeners openers(*stack);
  if (title == "购买成功") return adopt(openers.showBuySuccessfulAlert(goods));
  if (title == "购买失败") return adopt(openers.showBuyFailedAlert(goods));
  if (title == "支付成功") return adopt(openers.showPaySuccessAlert(newPaidOrder(goods)));
  return adopt(openers.showPayFailedAlert(newFailedOrder(goods)));
}

AlertLayerBasePtr TestPayAlertLayer::openPackage(const std::string& title) {
  auto* stack = alerts();
  if (!stack) return nullptr;
  PackageAlertOpeners openers(*stack);
  if (title == "破产礼包") return adopt(openers.showBrokePackageAlert(0, false));
  if (title == "五天礼包") return adopt(openers.showFiveDaysPackageAlert(0, false));
  auto package = gMgr().getPackageManager();
  const pf::Table rows = package ? package->getDownRoomPackageAlertConfig() : pf::Table();
  if (!rows.is_array() || rows.empty()) return nullptr;
  const pf::Table& row = rows[static_cast<std::size_t>(pf::random().next(0, static_cast<int>(rows.size()) - 1))];
  // A storage-box entry, whose goods are records with their `gid`.
  const pf::Table entry = {{"pid", PackageIdConfig::kJiangChang},
                           {"gids", pf::Table::array({{{"gid", pf::TableReader::fieldOr(row, "gid", 0)}}})},
                           {"endTimestamp", 0}};
  return adopt(openers.showPackageAlertById(entry, false));
}

void TestPayAlertLayer::clearDefaultPayType() {
  VKData()[kDefaultPayType] = 0;
  saveVKDataLater();
}

}  // namespace mj
