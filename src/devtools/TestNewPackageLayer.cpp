/*
 * Builds a grid of labelled buttons and routes each click through press(), which opens a dialog,
 * sends a server request or does both. Dialogs passed through adopt() take this window as their
 * target, so their draw, spin and close clicks come back to the handlers at the end, which answer
 * with made-up results. The running screen's alert stack shows the dialogs, and without it the
 * open methods return null. The luck-change message is listened for from the end of the enter
 * transition until the exit begins.
 */
#include "devtools/TestNewPackageLayer.h"

#include <functional>
#include <vector>

#include "platform/base/Random.h"
#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "services/configs/PackageIdConfig.h"
#include "services/configs/fromExcel/PackageOfferTables.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/ScreenContext.h"
#include "ui/uikit/AlertGoodsSource.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ButtonHelper.h"
#include "services/configs/AlertIdConfig.h"
#include "services/utils/NodeHelpers.h"
#include "ui/views/package/FuDaiPackageAlertLayer.h"
#include "ui/views/package/PackageAlertOpeners.h"
#include "ui/views/package/XingYunPackageAlertLayer.h"

namespace mj {

namespace {

using TR = pf::TableReader;

// The goods id written into the made-up records. The return pack and the treasure bowl look it up
// first and open nothing when the goods list lacks it.
constexpr int kMadeUpGoods = 522;
// Stands in when the broke record has no gid of its own.
constexpr int kBrokeGoods = 501;

// Null while there is no app or no screen. The raw pointer does not keep the stack alive, so use
// it within the call and do not store it.
AlertRootLayer* alerts() {
  auto screen = app() ? app()->getScreen() : nullptr;
  return screen ? screen->getAlertRootLayer().get() : nullptr;
}

// A missing goods manager and an unknown id both give null, so callers need a single check.
std::shared_ptr<GoodsData> goodsOf(int id) {
  auto goods = gMgr().getGoodsManager();
  return goods ? goods->getGoodsWithId(id) : nullptr;
}

void toastFor(const std::string& text) { TestLayerBase::toast(text, TestNewPackageLayer::kToastTime); }

std::int64_t playerUid() { return TR::fieldOr<std::int64_t>(VKData(), kUid, 0); }

// Five rows from the top: the packs opened here, the clears, the server's luck-change test and the
// server triggers.
const std::vector<std::vector<const char*>> kRows = {
    {"回归豪礼", "聚宝盆", "限量大礼包", "狂欢大礼包"},
    {"转运大礼包", "幸运福袋", "幸运礼包", "洪福宝箱"},
    {"清除限量礼包", "清除聚宝盆", "清除狂欢", "清除回归礼包"},
    {"测试触发转运礼包"},
    {"触发降场", "触发五天", "触发破产"}};

}  // namespace

std::shared_ptr<TestNewPackageLayer> TestNewPackageLayer::create() { return TestLayerBase::make<TestNewPackageLayer>(); }

// Five days of 10000 gold each, where day 1 is already awarded and days 2 to 5 are still open. The
// callers add the fields that only their own dialog needs to the returned table.
pf::Table TestNewPackageLayer::madeUpFiveDayRecord() {
  pf::Table days = pf::Table::array();
  for (int day = 1; day <= 5; ++day)
    days.push_back({{"id", day},
                    {"didAward", day == 1 ? 1 : 0},
                    {"items", pf::Table::array({pf::Table{{"id", ItemId::kGold}, {"count", 10000}}})}});
  return {{"code", 200}, {"didBuy", 0}, {"endTimestamp", 1501143662}, {"gid", kMadeUpGoods}, {"today", 1},
          {"awardList", days}};
}

void TestNewPackageLayer::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  std::weak_ptr<TestNewPackageLayer> weak = std::static_pointer_cast<TestNewPackageLayer>(shared_from_this());
  for (std::size_t row = 0; row < kRows.size(); ++row) {
    const auto& labels = kRows[row];
    // Four labels stand at -375, -125, 125 and 375 from the middle, three at -250, 0 and 250, and
    // a single one at 0.
    for (std::size_t column = 0; column < labels.size(); ++column) {
      const std::string label = labels[column];
      auto button = ButtonHelper::createButtonWithType(kNewYellowButton, label);
      // Positions come from the row and column numbers, so a button that cannot be created leaves
      // a gap and the others stay in place.
      if (!button) continue;
      button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
      button->setScale(0.85f);
      // Each row centred on the screen.
      const float x = screen.width / 2 + (static_cast<float>(column) - static_cast<float>(labels.size() - 1) / 2) * 250;
      // The first row is 110 below the top and the fifth 510.
      const float y = screen.height - 110 - static_cast<float>(row) * 100;
      button->setPosition(x, y);
      button->setName(label);
      // The label is copied into the handler and doubles as the key that press() compares, so
      // renaming a button in kRows needs the same change there.
      button->setClickedListener([weak, label](VKButton&, bool) {
        if (auto self = weak.lock()) self->press(label);
      });
      addChild(button, 5);
    }
  }
}

void TestNewPackageLayer::onEnterTransitionFinish() {
  TestLayerBase::onEnterTransitionFinish();
  std::weak_ptr<TestNewPackageLayer> weak = std::static_pointer_cast<TestNewPackageLayer>(shared_from_this());
  // Registered under this window, the key by which onExitTransitionStart() drops it again. The
  // weak pointer covers a message that arrives after the window has gone.
  regMsg(this, [weak](const std::string&, const BusPayload& payload) {
    if (auto self = weak.lock()) self->handleOnPackageZhuanYunAchieve(payload.data);
  }, EVENT_ON_PACKAGE_ZHUAN_YUN_ACHIEVE);
}

void TestNewPackageLayer::onExitTransitionStart() {
  TestLayerBase::onExitTransitionStart();
  unregAllMsg(this);
}

// Returns the result of the sending only; the server's answer comes later through responseTest().
// If the window has been closed by then, the answer is dropped.
SendResult TestNewPackageLayer::requestTest(const std::string& name, const pf::Table& data) {
  std::weak_ptr<TestNewPackageLayer> weak = std::static_pointer_cast<TestNewPackageLayer>(shared_from_this());
  auto request = std::make_shared<RequestBase>(data, [weak](RequestBase& answer) {
    if (auto self = weak.lock()) self->responseTest(answer);
  }, name);
  return gSocketClient().sendGameServer(request);
}

// Handles the answers to requestTest(). The storage entry is removed only after the server
// confirms with code 200, so a refused clear leaves the local storage as it was. The pid is taken
// from the answer, which lets one handler serve all four clear buttons.
void TestNewPackageLayer::responseTest(RequestBase& request) {
  if (request.getCode() != 200) return;
  toastFor("清除成功");
  if (auto package = gMgr().getPackageManager())
    package->removeStorageInfo(TR::fieldAs<int>(request.getResponseTable(), "pid"));
}

// A negative deltaGold takes gold: with 5000 gold, press() sends -5000. The direct answer is
// ignored, because the offer arrives as a separate message that handleOnPackageZhuanYunAchieve()
// turns into a dialog.
SendResult TestNewPackageLayer::requestPackageTestZhuanYun(long long deltaGold) {
  auto request = std::make_shared<RequestBase>(pf::Table{{"uid", playerUid()}, {"deltaGold", deltaGold}},
                                               [](RequestBase&) {}, "package_test_zhuanyun");
  return gSocketClient().sendGameServer(request);
}

void TestNewPackageLayer::handleOnPackageZhuanYunAchieve(const pf::Table& payload) {
  const pf::Table& offer = TR::field(payload, "data");
  // A message without an offer table, or with an empty one, opens nothing.
  if (!offer.is_object() || offer.empty()) return;
  // The controller stays the target: the luck-change dialog's buy button works as in play.
  if (auto* stack = alerts()) PackageAlertOpeners(*stack).showZhuanYunPackageAlertLayer(offer, nullptr);
}

// Lets null through, so a caller can wrap an opener's result without testing it first. The target
// is set once the opener has returned, which makes the window's choice the last one.
AlertLayerBasePtr TestNewPackageLayer::adopt(const AlertLayerBasePtr& dialog) {
  // The dialog's buttons look for the controller's package answers; with the window as target
  // they find none, so nothing is bought.
  if (dialog) dialog->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  return dialog;
}

// Runs the action that belongs to a label and ignores unknown labels. The clears and the triggers
// without a dialog return null, just like an open that failed, so null does not tell the two
// apart.
AlertLayerBasePtr TestNewPackageLayer::press(const std::string& label) {
  auto package = gMgr().getPackageManager();
  // The open and trigger methods below use the package manager without a test of their own and
  // rely on this one. Calling them from elsewhere needs the same check first.
  if (!package) return nullptr;
  const std::int64_t uid = playerUid();
  if (label == "回归豪礼") return openReturnPack();
  if (label == "聚宝盆") return openTreasureBowl();
  if (label == "限量大礼包") return openTableRow(true);
  if (label == "狂欢大礼包") return openTableRow(false);
  if (label == "转运大礼包") return openZhuanYun();
  if (label == "幸运福袋") return openBagOrChest(false);
  if (label == "洪福宝箱") return openBagOrChest(true);
  if (label == "幸运礼包") return openLuckyWheel();
  if (label == "清除限量礼包") requestTest("package_clear", {{"uid", uid}, {"pid", PackageIdConfig::kXianLiang}});
  if (label == "清除聚宝盆") requestTest("package_clear", {{"uid", uid}, {"pid", PackageIdConfig::kJuBaoPen}});
  if (label == "清除狂欢") requestTest("package_clear", {{"uid", uid}, {"pid", PackageIdConfig::kKuangHuan}});
  if (label == "清除回归礼包") requestTest("package_clear", {{"uid", uid}, {"pid", PackageIdConfig::kHuiGui}});
  // The gold is optional: an empty value sends nothing, while a loaded value of 0 still sends a
  // request with a delta of 0.
  if (label == "测试触发转运礼包") {
    // Before the profile has loaded the gold is unknown: nothing to take.
    if (const auto gold = gMgr().getUserManager()->getGold()) requestPackageTestZhuanYun(-*gold);
  }
  if (label == "触发降场") triggerDownRoom();
  if (label == "触发五天") return triggerFiveDays();
  if (label == "触发破产") triggerBroke();
  return nullptr;
}

AlertLayerBasePtr TestNewPackageLayer::openReturnPack() {
  auto package = gMgr().getPackageManager();
  package->requestHuiGuiInfo();
  // The request above has already gone out at this point, so missing goods stop only the dialog.
  if (!goodsOf(kMadeUpGoods)) {
    toastFor(kMissingGoods);
    return nullptr;
  }
  pf::Table record = madeUpFiveDayRecord();
  // One charge entry, not yet bought, added to the five-day record. The charge settings themselves
  // come from the package manager.
  record["chargeInfo"] = pf::Table::array({pf::Table{{"didBuy", 0}, {"gid", 527}}});
  record["huiGuiChargeConfig"] = package->getHuiGuiChargeConfig();
  auto* stack = alerts();
  auto dialog = stack ? PackageAlertOpeners(*stack).showPackageReturnAlertLayer(record) : nullptr;
  toastFor(kSeeStorage);
  return dialog;
}

// Works like openReturnPack() but sends no request; its toast names the limited pack as the way to
// trigger the bowl.
AlertLayerBasePtr TestNewPackageLayer::openTreasureBowl() {
  pf::Table record = madeUpFiveDayRecord();
  record["config"] = gMgr().getPackageManager()->getJuBaoPenConfig();
  if (!goodsOf(kMadeUpGoods)) {
    toastFor(kMissingGoods);
    return nullptr;
  }
  auto* stack = alerts();
  auto dialog = stack ? PackageAlertOpeners(*stack).showPackageTreasureAlertLayer(record) : nullptr;
  toastFor("通过限量礼包触发");
  return dialog;
}

// Opens the next row of the limited or the carnival table and reports that row's goods to the
// server. Each table has its own one-based index, held as a reference so that the advance below
// reaches the right member. With three rows, successive presses show rows 1, 2, 3 and then 1
// again.
AlertLayerBasePtr TestNewPackageLayer::openTableRow(bool limited) {
  const auto& rows = (limited ? PackageXianLiangConfig() : PackageKuangHuanConfig()).get().rows();
  int& index = limited ? xianLiangIndex_ : kuangHuanIndex_;
  if (rows.empty()) return nullptr;
  // The lookup below subtracts 1 and does no bounds check, so the index must lie between 1 and the
  // row count.
  if (index < 1 || index > static_cast<int>(rows.size())) index = 1;
  const pf::Table& row = rows[static_cast<std::size_t>(index - 1)];
  const int gid = TR::fieldOr(row, "gid", 0);
  const auto goods = goodsOf(gid);
  if (!goods) {
    // The walk stays on this row: every later press names it again.
    toastFor(limited ? std::string(kMissingGoods) : std::string(kMissingGoods) + " gid" + std::to_string(gid));
    return nullptr;
  }
  // The table row has no running end time for this opening, so one is set 3600 past the current
  // time.
  const pf::Table params = {{"alertInfo", row}, {"endTimestamp", VKTime::GetCurrentTime() + 3600}};
  auto* stack = alerts();
  AlertLayerBasePtr dialog;
  if (stack) {
    PackageAlertOpeners openers(*stack);
    dialog = limited ? openers.showXianLiangPackageAlertLayer(params, goods, true)
                     : openers.showKuangHuanPackageAlertLayer(params, goods, false);
  }
  // Reached even when no alert stack was there to show the dialog, so the walk still advances and
  // the trigger is still sent.
  index = index >= static_cast<int>(rows.size()) ? 1 : index + 1;
  auto package = gMgr().getPackageManager();
  if (limited) package->requestXianLiangPackageTrigger(goods->getId(), goods->getPrice());
  else package->requestKuangHuanPackageTrigger(goods->getId(), goods->getPrice());
  toastFor(kSeeStorage);
  return dialog;
}

// Opens the luck-change offer for a random loss, as if the player had just lost that much. The
// offer is looked up locally and no request is sent.
AlertLayerBasePtr TestNewPackageLayer::openZhuanYun() {
  const auto& ranges = PackageZhuanYunClientCondition().get().rows();
  if (ranges.empty()) return nullptr;
  const long long low = TR::fieldOr<long long>(ranges.front(), "minLose", 0);
  const long long high = TR::fieldOr<long long>(ranges.back(), "maxLose", 0);
  // Taking the first row's minLose and the last row's maxLose relies on the rows being in rising
  // order. The + 1 makes the upper end reachable: with 100 and 199 the factor is 100, so a draw of
  // 0.5 gives 150 and one just under 1 gives 199.
  const long long lost = low + static_cast<long long>(pf::random().nextDouble() * static_cast<double>(high - low + 1));
  const pf::Table offer = gMgr().getPackageManager()->getZhuanYunPackageAlertInfoByGold(lost);
  // A loss that no offer covers opens nothing.
  if (!offer.is_object() || offer.empty()) return nullptr;
  auto* stack = alerts();
  return stack ? adopt(PackageAlertOpeners(*stack).showZhuanYunPackageAlertLayer(offer, nullptr)) : nullptr;
}

// The bag and the chest share this path and differ in table, award lookup, package id and opener.
// Unlike the table walk, the row is drawn at random, and a row without goods ends the press
// silently.
AlertLayerBasePtr TestNewPackageLayer::openBagOrChest(bool chest) {
  const auto& rows = (chest ? PackageHongFuBaoXiangConfig() : PackageFuDaiConfig()).get().rows();
  if (rows.empty()) return nullptr;
  // Both ends of the draw are included, hence the - 1; the empty check above keeps the range
  // valid.
  const pf::Table& row = rows[static_cast<std::size_t>(pf::random().next(0, static_cast<int>(rows.size()) - 1))];
  auto package = gMgr().getPackageManager();
  const int level = TR::fieldOr(row, "id", 0);
  // A level without an award gives gid 0, which goes through the same goods check as any other id.
  const int gid = (chest ? package->getHongFuBaoXiangPackageAwardGidById(level)
                         : package->getFuDaiPackageAwardGidById(level)).value_or(0);
  auto goods = goodsOf(gid);
  if (!goods) return nullptr;
  goods->setPackageId(chest ? PackageIdConfig::kHongFuBaoXiang : PackageIdConfig::kXingYunFuDai);
  auto* stack = alerts();
  if (!stack) return nullptr;
  PackageAlertOpeners openers(*stack);
  const pf::Table params = {{"alertInfo", row}};
  return adopt(chest ? openers.showHongFuBaoXiangPackageAlertLayer(params, goods)
                     : openers.showFuDaiPackageAlertLayer(params, goods));
}

AlertLayerBasePtr TestNewPackageLayer::openLuckyWheel() {
  pf::Table offer = gMgr().getPackageManager()->getXingYunPackageAlertInfo();
  if (!offer.is_object() || offer.empty()) return nullptr;
  offer["playCount"] = 1;
  // The cells are kept for xingYunPackageAlertZhuanPanPlayClicked(), which looks up the prize
  // there. Each opening replaces them, even when no stack is there to show the wheel.
  rollerCellInfos_ = TR::field(offer, "rollerCellInfos");
  auto* stack = alerts();
  return stack ? adopt(PackageAlertOpeners(*stack).showXingYunPackageAlertLayer(offer, nullptr)) : nullptr;
}

// Reports a random down-room row to the server and opens no dialog itself. The goods check comes
// before the request, so a row with unknown goods is never reported.
void TestNewPackageLayer::triggerDownRoom() {
  auto package = gMgr().getPackageManager();
  const pf::Table rows = package->getDownRoomPackageAlertConfig();
  if (!rows.is_array() || rows.empty()) return;
  const pf::Table& row = rows[static_cast<std::size_t>(pf::random().next(0, static_cast<int>(rows.size()) - 1))];
  const int gid = TR::fieldOr(row, "gid", 0);
  if (!goodsOf(gid)) return toastFor(kMissingGoods);
  package->requestCommonTrigger(PackageIdConfig::kJiangChang, gid);
  toastFor(kSeeStorage);
}

// Here the dialog comes first, because the goods to report are the ones it has chosen. Without a
// dialog there is nothing to report.
AlertLayerBasePtr TestNewPackageLayer::triggerFiveDays() {
  auto* stack = alerts();
  auto dialog = stack ? PackageAlertOpeners(*stack).showFiveDaysPackageAlert(0, false) : nullptr;
  if (!dialog) return nullptr;
  // The goods are reached through a side interface of the dialog. A dialog that lacks it is
  // treated like one without goods: it stays open and is returned, but no trigger is sent.
  const auto* source = dynamic_cast<const AlertGoodsSource*>(dialog.get());
  const auto goods = source ? source->getAlertGoods() : nullptr;
  if (!goods) {
    toastFor(kMissingGoods);
    return dialog;
  }
  gMgr().getPackageManager()->requestCommonTrigger(PackageIdConfig::kWuTianLiBao, goods->getId());
  toastFor(kSeeStorage);
  return dialog;
}

void TestNewPackageLayer::triggerBroke() {
  auto package = gMgr().getPackageManager();
  const pf::Table record = package->getBrokePackageAlertConfig();
  // The record's own gid wins, and the constant applies only when the field is absent.
  const int gid = TR::fieldOr(record, "gid", kBrokeGoods);
  if (!goodsOf(gid)) return toastFor(kMissingGoods);
  package->requestCommonTrigger(PackageIdConfig::kPoChan, gid);
  toastFor(kSeeStorage);
}

// Plays a draw on a bag or chest dialog and ignores other types. The chest hands reveal to its
// animation, so the figure appears when the animation calls it; the bag sets the figure first and
// then plays.
void TestNewPackageLayer::playDraw(AlertLayerBase& dialog, bool again) {
  auto* bag = dynamic_cast<FuDaiPackageAlertLayer*>(&dialog);
  if (!bag) return;
  // Only the figure and the opening: the dialog's goods and its open-again price stay as they were.
  std::weak_ptr<AlertLayerBase> weak = std::static_pointer_cast<AlertLayerBase>(dialog.shared_from_this());
  auto reveal = [weak, again] {
    // The chest may call back after its dialog has been closed, so the dialog is looked up again
    // here.
    auto shown = std::dynamic_pointer_cast<FuDaiPackageAlertLayer>(weak.lock());
    if (!shown) return;
    shown->setNumberNode(pf::random().next(1, 999));
    // Only a repeat draw switches the open-again button back on.
    if (again && shown->getOpenAgainBtn()) shown->getOpenAgainBtn()->setEnabled(true);
  };
  if (bag->isChest()) return bag->playOpenBaoXiangAnim(reveal);
  reveal();
  bag->playOpenFudaiAnim();
}

void TestNewPackageLayer::fuDaiOnOpenClicked(AlertLayerBase& dialog, VKButton*) { playDraw(dialog, false); }
void TestNewPackageLayer::hongFuBaoXiangOnOpenClicked(AlertLayerBase& dialog, VKButton*) { playDraw(dialog, false); }

// Waits 0.1 s before the repeat draw. The timer belongs to the dialog and holds it weakly, so
// closing the dialog in the meantime cancels the draw.
void TestNewPackageLayer::fuDaiOnOpenAgainClicked(AlertLayerBase& dialog, VKButton*) {
  std::weak_ptr<AlertLayerBase> weak = std::static_pointer_cast<AlertLayerBase>(dialog.shared_from_this());
  NodeHelpers::performWithDelay(dialog, [weak] {
    if (auto shown = weak.lock()) playDraw(*shown, true);
  }, 0.1f);
}

// The shared path works for the chest too, since playDraw() asks the dialog itself which of the
// two it is.
void TestNewPackageLayer::hongFuBaoXiangOnOpenAgainClicked(AlertLayerBase& dialog, VKButton* button) {
  fuDaiOnOpenAgainClicked(dialog, button);
}

void TestNewPackageLayer::askSecondConfirm(AlertLayerBase& dialog) {
  auto* stack = alerts();
  if (!stack) return;
  // The controller closes the offer when the confirmation's left button is pressed.
  if (auto confirm = stack->addAlertLayerWithConfig(AlertId::kTirggerPackageSecondConfirm)) {
    // The id tells the confirmation which offer it is about. An offer without an id leaves the
    // field unset.
    if (dialog.getId()) confirm->setField("packageAlert", *dialog.getId());
  }
}

void TestNewPackageLayer::fuDaiFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton*) { askSecondConfirm(dialog); }
void TestNewPackageLayer::hongFuBaoXiangFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton*) {
  askSecondConfirm(dialog);
}
void TestNewPackageLayer::zhuanYunFrameNodeDidClickedClose(AlertLayerBase& dialog, VKButton*) { askSecondConfirm(dialog); }

// Makes up a spin for the wheel that was clicked. It depends on the cells stored by
// openLuckyWheel(), and without them the click does nothing.
void TestNewPackageLayer::xingYunPackageAlertZhuanPanPlayClicked(AlertLayerBase& dialog, VKButton*) {
  auto* wheel = dynamic_cast<XingYunPackageAlertLayer*>(&dialog);
  if (!wheel) return;
  if (!rollerCellInfos_.is_array() || rollerCellInfos_.empty()) return;
  // The cells' weights are ignored: any of the ten is as likely.
  const int id = pf::random().next(1, 10);
  // Stays 0 when no cell has the drawn id or the matching cell has no items.
  long long count = 0;
  for (const pf::Table& cell : TR::asList(rollerCellInfos_)) {
    if (TR::fieldOr(cell, "id", 0) != id) continue;
    const pf::Table& items = TR::listField(cell, "items");
    // The last item decides the prize: counts of 100 and 500 in one cell give 500.
    if (!items.empty()) count = TR::fieldOr<long long>(items.back(), "count", 0);
  }
  const pf::Table award = {{"items", pf::Table::array({pf::Table{{"id", ItemId::kGold}, {"count", count}}})}};
  // Handed to this dialog alone: the made-up spin must not reach the other wheels of the client.
  // One spin stays available, so the wheel can be spun again and again.
  wheel->handleXingYunPackageGetAward(pf::Table{{"code", 200}, {"times", 1}, {"awardId", id}, {"awardData", award}});
}

}  // namespace mj
