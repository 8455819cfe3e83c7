/*
 * Lets a tester change K and see the AI parameters that follow from it. K itself lives in
 * AiKParamsManager; stepping it updates the label, drops a stored test K and runs useConfig, which
 * generates a fresh parameter list for the hall in the picker and spreads it over the panels. The
 * viewing switch changes the source to the running round through useSeatData and raises an overlay
 * over the editing controls. Both paths end in TestAiKPlayerNode::setParamsValue, which skips
 * absent tables. The picker and the panels must exist before the first useConfig.
 */
#include "devtools/TestAiKLayer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/base/Random.h"
#include "platform/engine/Director.h"
#include "platform/render/LayerColor.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/fromExcel/HallConfig.h"
#include "platform/base/TableReader.h"
#include "services/models/room/RoomManager.h"
#include "services/utils/Log.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "table/ai/AiKParamsManager.h"
#include "table/seat/SeatManager.h"
#include "ui/uikit/ButtonHelper.h"

namespace mj {

namespace {
// Panels sit like the seats of a table: own seat, right, top, left.
const pf::Vec2 kPanelPlaces[] = {{0.5f, 0.18f}, {0.85f, 0.5f}, {0.5f, 0.7f}, {0.2f, 0.5f}};
// The overlay is drawn over the panels, the K buttons and the toast switches. The viewing switch
// has to sit above it, or the overlay would cover the control that ends the viewing.
constexpr int kPanelZ = 2, kOverlayZ = 5, kAboveOverlayZ = 6;
// The heading, the K row and the picker keep clear of the top panel's rows on a 640-point screen.
constexpr float kHeadingTop = 16, kKRowTop = 49, kPickerTop = 160, kKButtonScale = 0.6f, kSwitchRight = 230, kKButtonGap = 60;

// Reduces the hall rows to what the picker is given: an id, null if the row has none, and a name
// only where the row has one.
pf::Table hallRecords() {
  pf::Table list = pf::Table::array();
  for (const pf::Table& row : HallConfig().get().rows()) {
    pf::Table record = {{"id", row.contains("id") ? row["id"] : pf::Table()}};
    if (row.contains("name")) record["name"] = row["name"];
    list.push_back(record);
  }
  return list;
}

// Reads a stored switch as off unless the value is really a boolean true; a missing key, another
// type or a store that is no object all count as false.
bool storedFlag(const char* key) {
  const pf::Table& data = VKData();
  return data.is_object() && data.contains(key) && data[key].is_boolean() && data[key].get<bool>();
}
}  // namespace

// One decimal is always shown, so 2 becomes "K=2.0" and -0.5 becomes "K=-0.5".
std::string TestAiKLayer::kText(double k) {
  char text[32];
  std::snprintf(text, sizeof text, "K=%.1f", k);
  return text;
}

void TestAiKLayer::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  addChild(pf::LayerColor::create(pf::Color4B(20, 24, 30, 255), screen.width, screen.height), 1);
  auto heading = pf::Text::create(kHeading, "", 24);
  heading->setTextColor(pf::Color4B(255, 255, 255, 255));
  heading->setPosition(screen.width / 2, screen.height - kHeadingTop);
  addChild(heading, kPanelZ);
  buildPanels();
  // The picker starts on the id k4SingleHall, and useConfig reads that text back at the end of
  // this method.
  hallPicker_ = TestItemPicker::create({.title = "选择大厅",
                                        .inputWidth = 100,
                                        .defaultText = std::to_string(k4SingleHall),
                                        .target = std::static_pointer_cast<TestAiKLayer>(shared_from_this()),
                                        .dataSource = hallRecords()});
  hallPicker_->setPosition(130, screen.height - kPickerTop);
  addChild(hallPicker_, kAboveOverlayZ);
  buildKRow();
  buildSwitches();
  overlay_ = VKButton::createWithNode(screen, pf::LayerColor::create(pf::Color4B(255, 255, 0, 20), screen.width, screen.height));
  overlay_->setAnchorPoint(pf::Vec2(0, 0));
  overlay_->setPosition(0, 0);
  // The layer owns the button and the button owns its listener, so a strong pointer here would
  // form a cycle and keep the layer alive.
  const auto weak = weakSelf<TestAiKLayer>();
  overlay_->setClickedListener([weak](VKButton&, bool) { if (auto s = weak.lock()) s->overlayOnClicked(); });
  overlay_->setVisible(false);
  addChild(overlay_, kOverlayZ);
  // Comes last because it reads the picker's text and writes to the panels; it fills them before
  // the first user action.
  useConfig();
}

void TestAiKLayer::buildPanels() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  for (int i = 0; i < 4; ++i) {
    // Panel numbers start at 1 while panels_ starts at 0, so the right-hand seat is number 2 and
    // panels_[1]. The number decides whether the panel gets the robot rows.
    auto panel = TestAiKPlayerNode::create(i + 1);
    panel->setPosition(screen.width * kPanelPlaces[i].x, screen.height * kPanelPlaces[i].y);
    addChild(panel, kPanelZ);
    panels_.push_back(panel);
  }
}

void TestAiKLayer::buildKRow() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  const float y = screen.height - kKRowTop;
  kLabel_ = pf::Text::create(kText(AiKParamsManager::getInstance().getK()), "", 28);
  kLabel_->setTextColor(pf::Color4B(255, 255, 255, 255));
  kLabel_->setPosition(screen.width / 2, y);
  addChild(kLabel_, kPanelZ);
  const auto weak = weakSelf<TestAiKLayer>();
  minusButton_ = ButtonHelper::createButtonWithType(kGreenButton, "减 少");
  minusButton_->setScale(kKButtonScale);
  // The factory's buttons hang from their lower left corner.
  const pf::Size base = minusButton_->getContentSize();
  // The content size does not include the scale, so it is applied by hand to get the size on
  // screen.
  const pf::Size size(base.width * kKButtonScale, base.height * kKButtonScale);
  // Puts the button's right edge 60 points left of the centre and its middle on the row's y. The
  // add button mirrors this and needs no width, since its left edge is the one facing the centre.
  minusButton_->setPosition(screen.width / 2 - kKButtonGap - size.width, y - size.height / 2);
  minusButton_->setClickedListener([weak](VKButton&, bool) { if (auto s = weak.lock()) s->minusK(); });
  addChild(minusButton_, kPanelZ);
  addButton_ = ButtonHelper::createButtonWithType(kGreenButton, "增 加");
  addButton_->setScale(kKButtonScale);
  addButton_->setPosition(screen.width / 2 + kKButtonGap, y - size.height / 2);
  addButton_->setClickedListener([weak](VKButton&, bool) { if (auto s = weak.lock()) s->addK(); });
  addChild(addButton_, kPanelZ);
}

void TestAiKLayer::buildSwitches() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  // Makes a listener for one stored key. The key pointer is kept by the listener beyond this
  // method, so it must point to text that lasts, as the key constants do.
  const auto store = [](const char* key) {
    return [key](VKSwitchButton& button) {
      // The store may not be an object yet; it is replaced by an empty one so that the keyed write
      // below works.
      if (!VKData().is_object()) VKData() = pf::Table::object();
      VKData()[key] = button.getOn();
      saveVKDataLater();
    };
  };
  discardToast_ = newSwitchButton("显示出牌Toast ", storedFlag(kShowDiscardLevelToast));
  discardToast_.switchButton->setChangeValueListener(store(kShowDiscardLevelToast));
  discardToast_.node->setPosition(screen.width - kSwitchRight, screen.height - 105);
  addChild(discardToast_.node, kPanelZ);
  drawToast_ = newSwitchButton("显示摸牌Toast ", storedFlag(kShowDrawLevelToast));
  drawToast_.switchButton->setChangeValueListener(store(kShowDrawLevelToast));
  drawToast_.node->setPosition(screen.width - kSwitchRight, screen.height - 167);
  addChild(drawToast_.node, kPanelZ);
  // Starts off, in step with the overlay, which buildContent creates hidden.
  viewing_ = newSwitchButton("查看当前参数", false);
  const auto weak = weakSelf<TestAiKLayer>();
  viewing_.switchButton->setChangeValueListener([weak](VKSwitchButton& button) {
    if (auto s = weak.lock()) s->viewingChanged(button.getOn());
  });
  viewing_.node->setPosition(screen.width - kSwitchRight, 40);
  addChild(viewing_.node, kAboveOverlayZ);
}

void TestAiKLayer::stepK(double delta, std::optional<float> toastTime) {
  auto& manager = AiKParamsManager::getInstance();
  // K stays within -11 to 11: from 10.5 a step of +1 gives 11, and a further step leaves it at 11.
  const double k = std::clamp(manager.getK() + delta, -kMaxK, kMaxK);
  manager.setK(k);
  kLabel_->setString(kText(k));
  pf::Table& data = VKData();
  // The toast and the save happen only if a test K was stored, so further steps pass silently.
  if (data.is_object() && data.contains(AiKParamsManager::kAkTestK)) {
    data.erase(AiKParamsManager::kAkTestK);
    saveVKDataLater();
    toast(kTestKCleared, toastTime);
  }
  // Must follow setK, because the preview is generated from the manager's current K.
  useConfig();
}

void TestAiKLayer::addK() { stepK(1, kAddToastTime); }

void TestAiKLayer::minusK() { stepK(-1, std::nullopt); }

void TestAiKLayer::useConfig() {
  const long long now = std::max<long long>(1, VKTime::GetCurrentTime());
  // The clock is held between 1 and the largest 32-bit int before the cast, so the upper bound can
  // neither overflow nor fall below the lower one.
  const long long seed = pf::random().next(1, static_cast<int>(std::min<long long>(now, 0x7fffffff)));
  // Text that does not start with a number gives 0, which then goes through the same room lookup
  // as any other id.
  const int hallId = std::atoi(hallPicker_->getText().c_str());
  RoomData* room = gMgr().getRoomManager()->getMinRoomWithHallId(hallId);
  // Without a room there is no player count to generate for, so the panels keep their previous
  // contents.
  if (!room) {
    print_manager("TestAiKLayer: hall %d has no room to preview", hallId);
    return;
  }
  const pf::Table result = AiKParamsManager::getInstance().newAiParams(seed, hallId, room->getPlayerCount());
  const pf::Table* list = result.is_object() && result.contains("aiParamsList") ? &result["aiParamsList"] : nullptr;
  if (!list || !list->is_array()) return;
  // Stops at the shorter of the two: a list of two entries writes panels 0 and 1 and does not
  // touch the others.
  for (std::size_t i = 0; i < panels_.size() && i < list->size(); ++i) panels_[i]->setParamsValue((*list)[i]);
}

void TestAiKLayer::useSeatData(const SeatData& round) {
  // Goes from direction to uid to parameters; a missing link on the way gives no value, which the
  // panel ignores.
  const auto paramsAt = [&round](int direction) -> std::optional<pf::Table> {
    const std::optional<int> uid = round.getUidWithDirection(direction);
    const AiParamsDataPtr params = uid ? round.getAiParamsDataWithUid(*uid) : nullptr;
    return params ? std::optional<pf::Table>(params->totable()) : std::nullopt;
  };
  std::optional<pf::Table> right = paramsAt(kRightIndex), top = paramsAt(kTopIndex);
  // At a two-player table the robot sits on top: it goes to the robot panel.
  if (!right) {
    right = top;
    top.reset();
  }
  panels_[0]->setParamsValue(paramsAt(kBottomIndex));
  panels_[1]->setParamsValue(right);
  panels_[2]->setParamsValue(top);
  panels_[3]->setParamsValue(paramsAt(kLeftIndex));
  if (const auto hall = pf::TableReader::fieldAs<int>(round.getRoom(), "hall")) {
    // The text is what useConfig reads, so the preview that follows the viewing uses this round's
    // hall.
    hallPicker_->setText(std::to_string(*hall));
    hallPicker_->updateNameWithId(std::to_string(*hall));
  }
}

void TestAiKLayer::viewingChanged(bool on) {
  if (!on) {
    overlay_->setVisible(false);
    // Replaces the round's parameters with a newly generated preview.
    useConfig();
    return;
  }
  const auto& round = gMgr().getSeatManager()->getSeatData();
  if (!round) {
    toast(kNoRound);
    // Puts the switch back so that it does not show viewing while the overlay is hidden.
    viewing_.switchButton->setOn(false);
    return;
  }
  overlay_->setVisible(true);
  useSeatData(*round);
}

void TestAiKLayer::overlayOnClicked() { toast(kViewingLocked); }

}  // namespace mj
