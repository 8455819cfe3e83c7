/*
 * Changes the stored user's items through signed counts: a positive count adds and a negative one
 * takes away. Each action turns into rows of id and count that send passes to the bag manager, so
 * clearing means sending the negative of what is held. Nothing is altered locally; the reply event
 * shows its code and asks for the bag again. The picker and fillBag draw on the same filtered
 * catalogue.
 */
#include "devtools/TestAddItemsLayer.h"

#include <charconv>

#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ItemIdConfig.h"
#include "services/models/bag/BagManager.h"
#include "services/models/item/ItemData.h"
#include "services/models/item/ItemManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/Log.h"
#include "devtools/TestButtonColumnLayer.h"

namespace mj {

namespace {
const pf::Color4B kGreen(0, 200, 0, 255), kYellow(255, 200, 0, 255);

// Accepts a text only if all of it is a number that fits. "-50" gives -50, while "+5", " 7", "12a"
// and an overflowing value give none.
std::optional<long long> numberOf(const std::string& text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Keeps vouchers and real goods out of the picker, out of filling and out of clearing the bag.
bool dealtIn(int type) { return type != TestAddItemsLayer::kVoucherType && type != TestAddItemsLayer::kRealGoodsType; }
}  // namespace

std::shared_ptr<TestAddItemsLayer> TestAddItemsLayer::create() { return TestLayerBase::make<TestAddItemsLayer>(); }

pf::Table TestAddItemsLayer::catalogueRows() {
  pf::Table rows = pf::Table::array();
  for (const auto& [id, item] : gMgr().getItemManager()->getItemDataDict()) {
    if (item && dealtIn(item->getType())) rows.push_back({{"id", id}, {"name", item->getName()}});
  }
  return rows;
}

void TestAddItemsLayer::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  const pf::Vec2 centre(screen.width / 2, screen.height / 2);
  TestItemPicker::Params params;
  params.title = "选择商品";
  params.inputWidth = 100;
  params.defaultText = "101";
  // Makes this layer the picker's target, which is how itemPickerDidChangeValue gets its calls.
  params.target = std::dynamic_pointer_cast<ViewTarget>(shared_from_this());
  params.dataSource = catalogueRows();
  picker_ = TestItemPicker::create(params);
  picker_->setPosition(centre.x - 260, centre.y + 60);
  addChild(picker_, 2);
  countRow_ = newInput("物品数量", 150, "10000");
  countRow_.node->setPosition(centre.x + 230, centre.y + 80);
  addChild(countRow_.node, 2);
  // The buttons are children of this layer, so a strong pointer in their listeners would form a
  // cycle and keep the layer alive.
  std::weak_ptr<TestAddItemsLayer> weak = std::static_pointer_cast<TestAddItemsLayer>(shared_from_this());
  // One builder serves all five buttons; the member pointer says which action a click runs, and a
  // click after the layer is gone does nothing.
  auto button = [&](const char* title, const pf::Color4B& color, pf::Vec2 at, void (TestAddItemsLayer::*step)()) {
    auto made = getButton(title, 30, 150, 50, color);
    made->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    made->setPosition(at);
    made->setClickedListener([weak, step](VKButton&, bool) {
      if (auto self = weak.lock()) ((*self).*step)();
    });
    addChild(made, 2);
  };
  button("确 定", kGreen, centre, &TestAddItemsLayer::confirm);
  const float row = centre.y - 150;
  button("清空金币", kYellow, {centre.x - 300, row}, &TestAddItemsLayer::clearGold);
  button("清空金豆", kYellow, {centre.x - 100, row}, &TestAddItemsLayer::clearBeans);
  button("清空背包", kYellow, {centre.x + 100, row}, &TestAddItemsLayer::clearBag);
  button("填满背包", kYellow, {centre.x + 300, row}, &TestAddItemsLayer::fillBag);
  listen("responseAddItems", [](const BusPayload& payload) {
    toast("增减物品 Code=" + codeText(payload.data));
    // Asked for whatever the code says, so the bag data follows the server's state after a refusal
    // too.
    gMgr().getBagManager()->requestBagInfo(TestButtonColumnLayer::storedUid());
  });
}

void TestAddItemsLayer::send(const std::vector<pf::Table>& lines) {
  // An empty bag or catalogue ends here without a request.
  if (lines.empty()) return;
  gMgr().getBagManager()->requestAddItems(TestButtonColumnLayer::storedUid(), lines);
}

void TestAddItemsLayer::confirm() {
  const auto id = numberOf(picker_->getText());
  const auto count = numberOf(countRow_.input->getText());
  // The id has to be positive, but the count may be negative: 101 with -50 takes fifty away. Only
  // zero or unreadable input is dropped, without a message.
  if (!id || !count || *id <= 0 || *count == 0) return;
  send({{{"id", *id}, {"count", *count}}});
}

void TestAddItemsLayer::clearGold() {
  // Gold without a value counts as 0, so nothing is sent for it. With 300 held, the row carries
  // -300.
  const long long gold = gMgr().getUserManager()->getGold().value_or(0);
  if (gold > 0) send({{{"id", ItemId::kGold}, {"count", -gold}}});
}

void TestAddItemsLayer::clearBeans() {
  const long long beans = gMgr().getUserManager()->getBean();
  if (beans > 0) send({{{"id", ItemId::kBean}, {"count", -beans}}});
}

void TestAddItemsLayer::clearBag() {
  const auto& held = gMgr().getBagManager()->getAllItemData();
  if (!held) return;  // the bag has not arrived
  std::vector<pf::Table> lines;
  for (const ItemDataPtr& item : *held) {
    if (!item) continue;
    // The type comes from the item catalogue, so a held item without a catalogue row is skipped
    // and stays in the bag.
    auto row = gMgr().getItemManager()->getItemConfigDataWithId(item->getId());
    if (row && dealtIn(row->getType())) lines.push_back({{"id", item->getId()}, {"count", -item->getCount()}});
  }
  send(lines);
}

void TestAddItemsLayer::fillBag() {
  std::vector<pf::Table> lines;
  // Adds one of each catalogue item, whether or not the bag already holds it.
  for (const pf::Table& row : catalogueRows()) lines.push_back({{"id", pf::TableReader::fieldOr(row, "id", 0)}, {"count", 1}});
  send(lines);
}

// Only logs the choice; confirm reads the picker's text itself when it is pressed.
void TestAddItemsLayer::itemPickerDidChangeValue(TestItemPicker&, const pf::Table& record) {
  printInfo("item picker: %s", TestItemPicker::getDataId(record).c_str());
}

}  // namespace mj
