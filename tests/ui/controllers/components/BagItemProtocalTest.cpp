/*
 * Calls the click handlers of the bag-related controller components directly and checks what
 * follows from them. A recording bag manager replaces the real one before a test enters a scene,
 * so a request ends up as a line of text instead of being sent. The tests take a component from
 * the current controller, hand it a dialog or a slot node, and then compare the recorded requests,
 * the bag dialogs still open and, in places, toasts, text dialogs or saved values. A dialog that
 * drops out of the open list is how they see that a handler closed it.
 */
#include <gtest/gtest.h>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/fromExcel/AlertConfig.h"
#include "services/configs/fromExcel/ToastConfig.h"
#include "ui/controllers/ControllerBase.h"
#include "ui/controllers/ScreenContents.h"
#include "ui/controllers/components/AlertLayerProtocal.h"
#include "ui/controllers/components/EquipNodeProtocal.h"
#include "ui/controllers/components/EquipPickerProtocal.h"
#include "ui/controllers/components/ExchangeHuafeiProtocal.h"
#include "ui/controllers/components/ExchangeRealProtocal.h"
#include "ui/controllers/components/ItemDetailProtocal.h"
#include "ui/controllers/components/MergeFragmentProtocal.h"
#include "ui/controllers/components/SaleItemProtocal.h"
#include "services/models/bag/BagManager.h"
#include "services/models/item/ItemManager.h"
#include "ui/scenes/SceneFixture.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/bag/EquipPickerLayer.h"
#include "ui/views/bag/ExchangeHuafeiLayer.h"
#include "ui/views/bag/ExchangeRealLayer.h"
#include "ui/views/bag/ItemDetailLayer.h"
#include "ui/views/bag/MergeFragmentLayer.h"
#include "ui/views/bag/SaleTimeItemLayer.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKData.h"
#include "support/ResourcePaths.h"

namespace mj {
namespace {

// A bag whose fragment 301 merges 10 into one item 302, whose items may be worn up to level 5 and
// that records what it was asked to send.
struct RecordingBag : BagManager {
  // Accepted requests and looks in call order, one space-separated line apiece. The two refusal
  // switches return before the push, so a refused request leaves no line here.
  std::vector<std::string> sent;
  bool installPending = false;
  // Null stands for an item without a merge rule; the merge test uses id 399 to get there.
  MergeDataPtr getMergeDataWithId(int id) override {
    if (id != 301) return nullptr;
    return MergeData::create({{"fragmentId", 301}, {"count", 10}, {"mergeId", 302}, {"mergeCount", 1}});
  }
  // The limit is inclusive: level 5 gives {true, 5} and level 6 gives {false, 6}.
  InstallCheck isEnableInstall(const ItemData& item) override { return {item.getLevel() <= 5, item.getLevel()}; }
  SendResult requestInstallEquip(std::int64_t uid, std::optional<int> partId, const ItemDataPtr& item) override {
    if (installPending) return {false, "装备中..."};
    // A missing part id is written as -1, so a component that loses it shows up in the text:
    // "install 1001 -1 502" instead of "install 1001 2 502".
    sent.push_back("install " + std::to_string(uid) + " " + std::to_string(partId.value_or(-1)) + " " +
                   std::to_string(item->getId()));
    return {true, ""};
  }
  SendResult requestMergeFragment(std::int64_t, int fragmentId, long long count, int mergeId, long long mergeCount) override {
    // The user id parameter is unnamed and left out of the line, so the expected text starts with
    // the fragment: "merge 301 10 302 1".
    sent.push_back("merge " + std::to_string(fragmentId) + " " + std::to_string(count) + " " + std::to_string(mergeId) +
                   " " + std::to_string(mergeCount));
    return {true, ""};
  }
  void didLookItem(int itemId) override { sent.push_back("look " + std::to_string(itemId)); }
  // Refuses phone credit requests only; the other requests ignore it.
  bool exchangeRefused = false;
  SendResult requestExchangeHuafei(std::int64_t, const ItemDataPtr& row, const std::string& phone) override {
    if (exchangeRefused) return {false, "网络异常"};
    sent.push_back("huafei " + std::to_string(row->getId()) + " " + phone);
    return {true, ""};
  }
  SendResult requestSaleTimeItem(std::int64_t, int itemId, long long count, long long price) override {
    sent.push_back("saleTime " + std::to_string(itemId) + " " + std::to_string(count) + " " + std::to_string(price));
    return {true, ""};
  }
};

// Builds the raw table, which the tests either put into dialog parameters or turn into an ItemData
// or EquipData. The default level 0 passes the bag's level check.
pf::Table item(int id, long long count, int level = 0) { return {{"id", id}, {"count", count}, {"level", level}}; }

// Any text dialog counts among the open dialogs.
const pf::Table kFillerRow = {{"title", "提示"}, {"msg", "稍后再来"}, {"rightBtnTitle", "确定"}};

// Sets up the scene fixture with a fresh RecordingBag and offers helpers to open dialogs, name the
// open ones, find components and place a slot. The helpers need a running controller, so tests
// call enter() and settle() first.
class BagItemProtocalTest : public fixture::SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    // The resource location is chosen before the two reloads below, so that they read their tables
    // from it.
    testsupport::useSourceResources();
    AlertConfig().reload();
    ToastConfig().reload();
    // Any bag manager left from before is dropped before the factory is registered, so the
    // getBagManager() call below builds a RecordingBag. The static cast there is unchecked and
    // relies on this order.
    gMgr().clearManager(kBagManagerPath);
    gMgr().registerFactory<RecordingBag, BagManager>(kBagManagerPath);
    bag_ = std::static_pointer_cast<RecordingBag>(gMgr().getBagManager());
    // The handlers are not passed a user id; this value is the one expected back in "install 1001
    // 2 502".
    VKData()[kUid] = 1001;
  }
  // Looked up on each call instead of kept, because the first test enters two scenes and needs the
  // controller that is current after each enter().
  ControllerBase& controller() { return *app_->getController(); }
  AlertRootLayer& alerts() { return *controller().getAlertRootLayer(); }
  // The bag dialog of that name, made and pushed as the item components open them.
  AlertLayerBasePtr dialog(const char* name, pf::Table params = pf::Table::object()) {
    // ASSERT_NE cannot be used in a function that returns a value, so a failed creation is
    // reported by EXPECT_NE and the push is skipped.
    auto alert = AlertViewRegistry::createView(name, {std::nullopt, std::move(params), nullptr});
    EXPECT_NE(alert, nullptr) << name;
    if (alert) alerts().pushAlertLayer(alert);
    return alert;
  }
  // The view names of the open bag dialogs, oldest first; text dialogs have none.
  std::vector<std::string> openNames() {
    std::vector<std::string> names;
    for (const auto& open : alerts().getAlertArr()) {
      const std::string name = bagDialogName(*open);
      if (!name.empty()) names.push_back(name);
    }
    return names;
  }
  static std::string bagDialogName(const AlertLayerBase& dialog) {
    // The first cast that matches gives the name, so if one of these classes derives from another,
    // the derived one has to be tested first.
    if (dynamic_cast<const ItemDetailLayer*>(&dialog)) return "ItemDetailLayer";
    if (dynamic_cast<const EquipPickerLayer*>(&dialog)) return "EquipPickerLayer";
    if (dynamic_cast<const MergeFragmentLayer*>(&dialog)) return "MergeFragmentLayer";
    if (dynamic_cast<const SaleTimeItemLayer*>(&dialog)) return "SaleTimeItemLayer";
    if (dynamic_cast<const SaleItemLayer*>(&dialog)) return "SaleItemLayer";
    if (dynamic_cast<const ExchangeHuafeiLayer*>(&dialog)) return "ExchangeHuafeiLayer";
    if (dynamic_cast<const ExchangeRealLayer*>(&dialog)) return "ExchangeRealLayer";
    return "";
  }
  template <class Component>
  Component& component() {
    auto* found = controller().findComponent<Component>();
    EXPECT_NE(found, nullptr);
    return *found;
  }
  // An equipment node on the screen with one slot cell at (100, 50).
  struct Slot {
    pf::NodePtr node = pf::Node::create();
    pf::NodePtr cell = pf::Node::create();
  };
  Slot slotOnScreen() {
    Slot slot;
    // Size and position together give the rectangle the first test expects. The outer node is
    // given no position of its own, so the cell's (100, 50) should come through unchanged.
    slot.cell->setContentSize({80, 80});
    slot.cell->setPosition({100, 50});
    slot.node->addChild(slot.cell);
    controller().getSceneRootLayer()->addChild(slot.node);
    return slot;
  }

  // The same object the components get from the manager registry, so a switch flipped in the
  // middle of a test applies to the next click.
  std::shared_ptr<RecordingBag> bag_;
};

// On the bag screen a worn slot shows the item's detail; at a table the same slot offers the picker.
TEST_F(BagItemProtocalTest, AWornSlotOpensItsDetailOnlyOnTheBagScreen) {
  // The record is not emptied between the two scenes, so the single "look 501" at the end covers
  // both clicks: the detail wrote it and the picker added nothing.
  const auto worn = EquipData::create({{"partId", 2}, {"item", item(501, 1)}});
  for (const auto& [scene, opened] : std::vector<std::pair<const char*, const char*>>{
           {"BagScene", "ItemDetailLayer"}, {"GameOnlineScene", "EquipPickerLayer"}}) {
    SCOPED_TRACE(scene);
    enter(scene);
    settle();
    Slot slot = slotOnScreen();
    EXPECT_TRUE(component<EquipNodeProtocal>().bagEquipNodeDidClickedCell(*slot.node, *slot.cell, worn, 2));
    ASSERT_EQ(openNames(), std::vector<std::string>{opened});
    // Just one bag dialog is open at this point, and it was pushed last, so it is at the back of
    // the list.
    const pf::Table rect = AlertLayerProtocal::fieldOf(*alerts().getAlertArr().back(), "itemCellRect");
    // Both are handed the slot's rectangle as drawn.
    EXPECT_EQ(rect["x"], 100);
    EXPECT_EQ(rect["y"], 50);
    EXPECT_EQ(rect["width"], 80);
    EXPECT_EQ(rect["height"], 80);
  }
  // Only the detail marks the worn item as seen.
  EXPECT_EQ(bag_->sent, std::vector<std::string>{"look 501"});
}

// Two dialogs open still leave room for the picker; a third refuses it. An equipment node that is
// itself a dialog counts against a limit of one.
TEST_F(BagItemProtocalTest, ThePickerStaysClosedBehindTooManyDialogs) {
  enter("GameOnlineScene");
  settle();
  struct Case {
    int open;
    bool nodeIsDialog;
    bool opens;
  };
  // Without the dialog node, 2 open lets the picker in as the third and 3 keeps it out. With the
  // node as a dialog, 1 open still passes and 2 does not.
  for (const Case& c : {Case{2, false, true}, Case{3, false, false}, Case{1, true, true}, Case{2, true, false}}) {
    SCOPED_TRACE(std::to_string(c.open) + (c.nodeIsDialog ? " as dialog" : ""));
    for (int i = 0; i < c.open; ++i) ASSERT_NE(alerts().addAlertLayer(kFillerRow), nullptr);
    Slot slot = slotOnScreen();
    if (c.nodeIsDialog) {
      // slotOnScreen() has already attached the node to the scene root, so it is detached before
      // it moves under the alert root. It does not enter getAlertArr() there: the size expected
      // below counts only the fillers and the picker.
      slot.node->removeFromParent();
      alerts().addChild(slot.node);
    }
    // The null equipment stands for an empty slot, so there is no worn item whose detail could be
    // shown.
    EXPECT_EQ(component<EquipNodeProtocal>().bagEquipNodeDidClickedCell(*slot.node, *slot.cell, nullptr, 3), c.opens);
    EXPECT_EQ(alerts().getAlertArr().size(), static_cast<std::size_t>(c.open + (c.opens ? 1 : 0)));
    EXPECT_EQ(openNames(), c.opens ? std::vector<std::string>{"EquipPickerLayer"} : std::vector<std::string>{});
    // The next case counts its dialogs from zero, so the fillers, the picker and the slot node
    // have to go before it starts.
    alerts().popAllAlertLayer(false);
    slot.node->removeFromParent();
    step(0.2f);
  }
}

// Nine fragments, an item without a rule, and exactly ten are tried in turn. Only the last one
// sends and closes its dialog, which is why two merge dialogs remain at the end.
TEST_F(BagItemProtocalTest, MergingNeedsTheRulesCountOfFragments) {
  enter("BagScene");
  settle();
  auto& merge = component<MergeFragmentProtocal>();
  auto fewer = dialog("MergeFragmentLayer", {{"item", item(301, 9)}});
  merge.mergeFragmentLayerDidClickedMerge(*fewer);
  // Read before the other two clicks, so the toast can only come from the nine fragments.
  EXPECT_EQ(testsupport::toastTexts(controller()), std::vector<std::string>{"碎片数量不足，无法合成"});
  auto noRule = dialog("MergeFragmentLayer", {{"item", item(399, 50)}});
  merge.mergeFragmentLayerDidClickedMerge(*noRule);
  auto exact = dialog("MergeFragmentLayer", {{"item", item(301, 10)}});
  merge.mergeFragmentLayerDidClickedMerge(*exact);
  step(0.2f);
  EXPECT_EQ(bag_->sent, std::vector<std::string>{"merge 301 10 302 1"});
  EXPECT_EQ(openNames(), (std::vector<std::string>{"MergeFragmentLayer", "MergeFragmentLayer"}));
}

// The picker puts an item on when the level allows, shows the manager's refusal and closes; a
// level too low keeps it open with the toast.
TEST_F(BagItemProtocalTest, ThePickerInstallsByLevelAndReportsARefusal) {
  enter("BagScene");
  settle();
  auto& picker = component<EquipPickerProtocal>();
  auto tooHigh = dialog("EquipPickerLayer", {{"partId", 2}});
  picker.equipPickerDidClickedCell(*tooHigh, ItemData::create(item(501, 1, 6)), false);
  auto fits = dialog("EquipPickerLayer", {{"partId", 2}});
  picker.equipPickerDidClickedCell(*fits, ItemData::create(item(502, 1, 5)), false);
  // Switched on only after item 502 went through, so 502 is recorded while 503 passes the level
  // check and is then refused by the manager.
  bag_->installPending = true;
  auto second = dialog("EquipPickerLayer", {{"partId", 2}});
  picker.equipPickerDidClickedCell(*second, ItemData::create(item(503, 1, 1)), false);
  step(0.2f);
  EXPECT_EQ(bag_->sent, std::vector<std::string>{"install 1001 2 502"});
  EXPECT_EQ(testsupport::toastTexts(controller()),
            (std::vector<std::string>{EquipPickerProtocal::kLevelTooLowText, "装备中..."}));
  // The one picker left is the level 6 attempt. The refused install closed its picker just as the
  // successful one did.
  EXPECT_EQ(openNames(), std::vector<std::string>{"EquipPickerLayer"});
}

TEST_F(BagItemProtocalTest, TheDetailOpensTheSaleForItsKindOfItem) {
  enter("BagScene");
  settle();
  // The dialogs get only id, count and level, so the kind of item and its price have to come from
  // this catalogue. Item 602 has hasLastDate and goes to the timed sale; 601 lacks it and goes to
  // the plain one.
  gMgr().getItemManager()->setItemConfig(
      pf::Table::array({{{"id", 601}, {"name", "喇叭"}},
                        {{"id", 602}, {"name", "月卡"}, {"hasLastDate", true}, {"price", 30}}}));
  auto& detail = component<ItemDetailProtocal>();
  auto plain = dialog("ItemDetailLayer", {{"item", item(601, 3)}});
  detail.itemDetailDidClickedSale(*plain);
  auto timed = dialog("ItemDetailLayer", {{"item", item(602, 7)}});
  detail.itemDetailDidClickedSale(*timed);
  // Neither detail is in the list any more: each was closed when its sale opened.
  EXPECT_EQ(openNames(), (std::vector<std::string>{"SaleItemLayer", "SaleTimeItemLayer"}));

  // The timed sale the detail opened sells every day left at the catalogue's unit price.
  const AlertLayerBasePtr sale = alerts().getAlertArr().back();
  component<SaleItemProtocal>().saleItemLayerDidClickedSaleAll(*sale);
  // The count 7 and the unit price 30 are sent separately, not as a total of 210. The details
  // opened through dialog() left no "look" line; in the first test that line came with the click
  // on the slot.
  EXPECT_EQ(bag_->sent, std::vector<std::string>{"saleTime 602 7 30"});
}

TEST_F(BagItemProtocalTest, AGuestExchangesNothing) {
  enter("BagScene");
  settle();
  gMgr().getUserDefaultManager();  // the persisted flags
  // The handlers are not told who is playing, so the guest flag has to be stored before the
  // clicks.
  setValue(kIsGuest, true);
  gMgr().getItemManager()->setItemConfig(pf::Table::array({{{"id", 701}, {"name", "话费卡"}}}));
  auto& detail = component<ItemDetailProtocal>();
  auto first = dialog("ItemDetailLayer", {{"item", item(701, 1)}});
  detail.itemDetailDidClickedExchangeHuafei(*first);
  auto second = dialog("ItemDetailLayer", {{"item", item(701, 1)}});
  detail.itemDetailDidClickedExchangeReal(*second);
  // Empty means two things here: both details were closed, and no exchange form took their place.
  EXPECT_TRUE(openNames().empty());
  EXPECT_EQ(alerts().getAlertArr().size(), 2u);  // the two guest dialogs
}

// The entries are remembered for the next form; the phone credit is sent at once (a refusal opens
// the failed dialog), the real goods only after their confirmation.
TEST_F(BagItemProtocalTest, ExchangeFormsRememberTheirEntries) {
  enter("BagScene");
  settle();
  gMgr().getUserDefaultManager();  // the persisted entries
  gMgr().getItemManager()->setItemConfig(pf::Table::array({{{"id", 801}, {"name", "话费卡"}}}));
  auto huafei = dialog("ExchangeHuafeiLayer", {{"item", item(801, 1)}});
  component<ExchangeHuafeiProtocal>().exchangeHuafeiLayerClickedConfirm(*huafei, "13800001111");
  // From here on phone credit is refused. The second form therefore adds no line to the record,
  // yet its number is still the one remembered.
  bag_->exchangeRefused = true;
  auto refused = dialog("ExchangeHuafeiLayer", {{"item", item(801, 1)}});
  component<ExchangeHuafeiProtocal>().exchangeHuafeiLayerClickedConfirm(*refused, "13800002222");
  auto real = dialog("ExchangeRealLayer", {{"item", item(801, 1)}});
  component<ExchangeRealProtocal>().exchangeRealLayerClickedConfirm(*real, "13900003333", "张三", "某路1号");
  step(0.2f);
  EXPECT_EQ(bag_->sent, std::vector<std::string>{"huafei 801 13800001111"});
  // The later number has replaced the first although its request was refused. The goods form ran
  // last with a third number and did not change this entry.
  EXPECT_EQ(getValue(kExchangePhone), "13800002222");
  EXPECT_EQ(getValue(kExchangeRealName), "张三");
  EXPECT_EQ(getValue(kExchangeRealAddress), "某路1号");
  EXPECT_TRUE(openNames().empty());
  // Text dialogs have no name in openNames(), so these two are looked up by their alert ids. The
  // empty list above shows that the three forms themselves were closed, the refused one included.
  EXPECT_NE(alerts().getAlertLayerWithId(AlertId::kExchangeHuafeiFailed), nullptr);
  EXPECT_NE(alerts().getAlertLayerWithId(AlertId::kExchangeRealConfirm), nullptr);
}

}  // namespace
}  // namespace mj
