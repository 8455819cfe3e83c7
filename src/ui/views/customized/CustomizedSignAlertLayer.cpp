/*
 * Shows a row of sign-in items with text lines and bottom buttons that depend on one of three
 * states. reloadData derives the state from the award flag and the launch source, then stores the
 * items and needAction_, which gridCellAtIndex reads when the grid asks for cells. Rule, confirm,
 * goto and close presses go to the target if it implements the matching interface; otherwise the
 * alert hides itself. Those presses are also reported, while a tap on an item opens the info view.
 */
#include "ui/views/customized/CustomizedSignAlertLayer.h"

#include <algorithm>

#include "platform/base/TableReader.h"
#include "platform/engine/ActionInterval.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/models/customized/CustomizedManager.h"
#include "services/models/customized/CustomizedSignData.h"
#include "services/models/st/STManager.h"
#include "services/utils/VKTime.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/bag/BagDialogParts.h"
#include "ui/views/customized/CustomizedSignAlertTarget.h"

namespace mj {
namespace {

// The "BelowTop" values are subtracted from the panel's height, while the other vertical values
// count up from its bottom edge.
constexpr float kRuleX = 96, kRuleBelowTop = 64;
constexpr float kTopLineBelowTop = 114;
constexpr float kAwardLineBelowTop = 162;
constexpr float kGridBottom = 170;
constexpr float kConfirmY = 90;
constexpr float kGotoY = 104;
constexpr float kGotoLineY = 40;
constexpr const char* kInfoView = "SignCellInfoLayer";
const pf::Color4B kRed(230, 30, 20, 255);

// Without a configured colour the text is black; the alpha is full in either case.
pf::Color4B textColour() {
  const pf::Color3B colour = CustomizedManager::getColor().value_or(pf::Color3B(0, 0, 0));
  return pf::Color4B(colour.r, colour.g, colour.b, 255);
}

std::string configText(const pf::Table& config, const char* key) {
  return pf::TableReader::fieldAs<std::string>(config, key).value_or("");
}

// The type is tested before the value is read, so a null, a number or a string counts as off.
bool isOn(const pf::Table& flag) { return flag.is_boolean() && flag.get<bool>(); }

}  // namespace

CustomizedSignAlertLayerPtr CustomizedSignAlertLayer::create(bool isAuto) {
  auto layer = LayerBase::create<CustomizedSignAlertLayer>(isAuto);
  // The layout is not built in the constructor because it calls shared_from_this, which needs an
  // owning shared pointer to exist already. reloadData comes last, as it writes to the labels,
  // groups and grid made here.
  layer->initLayout();
  layer->reloadData(isAuto);
  return layer;
}

void CustomizedSignAlertLayer::registerView() {
  AlertViewRegistry::registerView(kViewName, [](const AlertViewArgs& args) -> AlertLayerBasePtr {
    return create(pf::TableReader::fieldOr(args.params, "isAuto", false));
  });
}

CustomizedSignAlertLayer::CustomizedSignAlertLayer(bool isAuto) : isAuto_(isAuto) {
  setEnableBackKeyToClose(false);
  setEnableOutside(false);
}

// The award flag is checked first, so an award that is no longer available gives kTaken even when
// the launch was not from the centre. The launch source only matters while the award can still be
// taken.
std::optional<CustomizedSignAlertLayer::State> CustomizedSignAlertLayer::stateOf(bool enableAward, bool fromCentre) {
  if (!enableAward) return State::kTaken;
  return fromCentre ? State::kTaking : State::kNotFromCentre;
}

void CustomizedSignAlertLayer::initLayout() {
  addBlockLayer();
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));
  const auto self = std::dynamic_pointer_cast<ViewTarget>(shared_from_this());
  frameNode_ = AlertFrameNode::create(pf::Table{{"close", true}, {"frameSize", {{"width", kWidth}, {"height", kHeight}}}});
  frameNode_->setTarget(self);
  root->addChild(frameNode_, 0);
  // The rule button exists only when the config has a ruleTitle entry, so ruleButton_ can stay
  // null.
  if (CustomizedManager::getConfig().contains("ruleTitle")) {
    ruleButton_ = ButtonHelper::createButtonWithType(kA4YellowButton, kRuleTitle);
    if (ruleButton_) {
      ruleButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
      ruleButton_->setPosition(kRuleX, kHeight - kRuleBelowTop);
      ruleButton_->setClickedListener([this](VKButton&, bool) { ruleOnClicked(); });
      root->addChild(ruleButton_, 2);
    }
  }
  addLines(*root);
  light_ = pf::Sprite::create(kLightImage);
  // The light is centred on the item row. Its order of 1 puts it above the frame at 0 and behind
  // the grid at 2.
  light_->setPosition(kWidth / 2, kGridBottom + CustomizedSignItemCell::kHeight / 2);
  light_->setVisible(false);
  root->addChild(light_, 1);
  grid_ = std::make_shared<GridViewLayer>();
  grid_->setTarget(self);
  grid_->setRow(1);
  grid_->setCellSize(pf::Size(CustomizedSignItemCell::kWidth, CustomizedSignItemCell::kHeight));
  grid_->setIsFillLeftRight(true);
  grid_->setAutoEnableScroll(true);
  grid_->setOnceUpdateCellCount(-1);
  // Anchored at the bottom middle, the grid stays centred when reloadGrid changes its width.
  grid_->setAnchorPoint(pf::Vec2(0.5f, 0));
  grid_->setPosition(kWidth / 2, kGridBottom);
  root->addChild(grid_, 2);
  addBottomGroups(*root);
}

void CustomizedSignAlertLayer::addLines(pf::Node& root) {
  topLabel_ = BagDialogParts::label("", kTopLineSize, textColour());
  topLabel_->setPosition(kWidth / 2, kHeight - kTopLineBelowTop);
  root.addChild(topLabel_, 2);
  awardLabel_ = BagDialogParts::label("", kAwardLineSize, kRed);
  awardLabel_->setPosition(kWidth / 2, kHeight - kAwardLineBelowTop);
  root.addChild(awardLabel_, 2);
}

void CustomizedSignAlertLayer::addBottomGroups(pf::Node& root) {
  const pf::Table config = CustomizedManager::getConfig();
  // Both bottom groups start hidden, and reloadData decides which of them appears.
  confirmGroup_ = pf::Node::create();
  confirmGroup_->setVisible(false);
  root.addChild(confirmGroup_, 2);
  confirmButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, configText(config, "confirmBtnName"));
  if (confirmButton_) {
    confirmButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    confirmButton_->setPosition(kWidth / 2, kConfirmY);
    confirmButton_->setClickedListener([this](VKButton&, bool) { confirmOnClicked(); });
    confirmGroup_->addChild(confirmButton_);
  }
  gotoGroup_ = pf::Node::create();
  gotoGroup_->setVisible(false);
  root.addChild(gotoGroup_, 2);
  gotoButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, configText(config, "gotoCenterBtnName"));
  if (gotoButton_) {
    gotoButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    gotoButton_->setPosition(kWidth / 2, kGotoY);
    gotoButton_->setClickedListener([this](VKButton&, bool) { gotoOnClicked(); });
    gotoGroup_->addChild(gotoButton_);
  }
  gotoLabel_ = BagDialogParts::label(kGotoLine, kGotoLineSize, textColour());
  gotoLabel_->setPosition(kWidth / 2, kGotoLineY);
  gotoGroup_->addChild(gotoLabel_);
}

void CustomizedSignAlertLayer::reloadData(bool isAuto) {
  isAuto_ = isAuto;
  auto customized = gMgr().getCustomizedManager();
  const CustomizedSignDataPtr& sign = customized->getCustomizedSignData();
  // On a first load without sign data the text lines stay empty, both button groups and the light
  // stay hidden, and no show is reported.
  if (!sign) return;
  const bool enableAward = isOn(sign->getEnableAward());
  state_ = stateOf(enableAward, customized->getIsLaunchFromCenter());
  const pf::Table config = CustomizedManager::getConfig();
  const bool taking = state_ == State::kTaking;
  // Only kTaking has a top line of its own, while the award line below has a separate text for
  // each of the three states.
  topLabel_->setString(configText(config, taking ? "didLaunchFromCenterTips" : "tips"));
  const char* awardKey = taking ? "getAwardTips" : state_ == State::kTaken ? "didGetAwardTips" : "disableGetAwardTips";
  awardLabel_->setString(configText(config, awardKey));
  // The two conditions are opposites, so exactly one group is visible: confirm for kTaking and
  // kTaken, goto for kNotFromCentre.
  confirmGroup_->setVisible(state_ != State::kNotFromCentre);
  gotoGroup_->setVisible(state_ == State::kNotFromCentre);
  // needAction_ and items_ must both be set before reloadGrid, because the cells are built from
  // them.
  needAction_ = taking;
  showLight(taking);
  items_ = sign->getItemDataArr();
  reloadGrid();
  // The show is reported once per alert object, however often it is reloaded. The first argument
  // is the negated award flag, true when there is nothing left to take.
  if (!didReportShow_) {
    didReportShow_ = true;
    customized->stShowedCustomizedSignAlert(!enableAward, isAuto);
  }
}

void CustomizedSignAlertLayer::showLight(bool on) {
  // A reload that leaves the light as it was returns here, so the running rotation is not
  // restarted.
  if (light_->isVisible() == on) return;
  light_->setVisible(on);
  light_->stopAllActions();
  if (on) light_->runAction(pf::RepeatForever::create(pf::RotateBy::create(kLightStep, kLightTurn)));
}

void CustomizedSignAlertLayer::reloadGrid() {
  const int count = static_cast<int>(items_.size());
  // The grid is as wide as its items until it reaches the panel width less the margin; beyond that
  // the items no longer fit at once. No items gives a width of 0.
  const float width = std::min(CustomizedSignItemCell::kWidth * count, kWidth - kGridSideMargin);
  grid_->setSize(pf::Size(width, CustomizedSignItemCell::kHeight));
  grid_->setCellNumber(count);
  grid_->reloadView(std::nullopt, false);
}

// The grid counts from 1, so index 1 shows items_[0]. Index 0 or one past the item count gives no
// cell.
pf::NodePtr CustomizedSignAlertLayer::gridCellAtIndex(GridViewLayer&, int index) {
  if (index < 1 || index > static_cast<int>(items_.size())) return nullptr;
  auto cell = CustomizedSignItemCell::create();
  cell->resetData(items_[index - 1], index, needAction_);
  // The cell owns this listener, so capturing a shared pointer would make the cell keep itself
  // alive; the weak one is locked only for the tap.
  std::weak_ptr<CustomizedSignItemCell> weak = cell;
  cell->setClickedListener([this, weak](VKButton&, bool) {
    if (auto tapped = weak.lock()) cellOnClicked(*tapped);
  });
  return cell;
}

void CustomizedSignAlertLayer::cellOnClicked(CustomizedSignItemCell& cell) {
  const auto alerts = std::dynamic_pointer_cast<AlertRootLayer>(getAlertTarget());
  // The info view is opened through the alert root, so without one, or for a cell without data,
  // the tap does nothing.
  if (!alerts || !cell.getData()) return;
  const auto& item = cell.getItemNode();
  // The info view receives the item's origin corner in world coordinates, and its size multiplied
  // by the item's own scale: a width of 100 at scale 0.8 is passed as 80.
  const pf::Vec2 origin = item->convertToWorldSpace(pf::Vec2(0, 0));
  const pf::Size size = item->getContentSize();
  const pf::Table params{{"data", cell.getData()->toTable()},
                         {"itemCellRect",
                          {{"x", origin.x},
                           {"y", origin.y},
                           {"width", size.width * item->getScaleX()},
                           {"height", size.height * item->getScaleY()}}}};
  alerts->openView(kInfoView, {std::nullopt, params, nullptr});
}

// Moves the root's anchor to the given screen point while the panel stays where it is, so later
// scaling is centred on that point. For a root of 800 by 600 at (569, 320) with a centre anchor,
// the corner is (169, 20). The point (969, 620) then gives anchor (1, 1), and the corner is
// unchanged. The corner is computed without scale, so this holds only for a root at scale 1.
void CustomizedSignAlertLayer::setStartShowPos(const pf::Vec2& screenPoint) {
  const pf::NodePtr& root = getRootNode();
  if (!root) return;
  const pf::Size size = root->getContentSize();
  // The size is a divisor below, so an empty root is left as it is.
  if (size.width <= 0 || size.height <= 0) return;
  const pf::Vec2 anchor = root->getAnchorPoint();
  const pf::Vec2 corner(root->getPositionX() - anchor.x * size.width, root->getPositionY() - anchor.y * size.height);
  const pf::Vec2 point = convertToNodeSpace(screenPoint);
  root->setAnchorPoint(pf::Vec2((point.x - corner.x) / size.width, (point.y - corner.y) / size.height));
  root->setPosition(point);
}

void CustomizedSignAlertLayer::report(const char* button) {
  gMgr().getCustomizedManager()->stClickedButtonAtCustomizedSignAlert(button);
}

void CustomizedSignAlertLayer::ruleOnClicked() {
  // The target or hide may release the last outside reference to this alert; the local one keeps
  // it alive until the report has been made.
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<CustomizedSignRuleTarget>()) target->customizedSignAlertDidClickedRule(*this);
  else hide(true);
  report("查看规则");
}

void CustomizedSignAlertLayer::confirmOnClicked() {
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<CustomizedSignConfirmTarget>()) target->customizedSignAlertDidClickedConfirm(*this);
  else hide(true);
  report("确定");
}

// The frame's close button arrives here through frameNodeDidClickedClose. Calling close directly
// takes the same way out but reports no press.
void CustomizedSignAlertLayer::closeOnClicked() {
  const auto keepAlive = shared_from_this();
  close();
  report("关闭");
}

void CustomizedSignAlertLayer::gotoOnClicked() {
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<CustomizedSignGotoTarget>()) target->customizedSignAlertDidClickedGoto(*this);
  else hide(true);
  report("去领福利");
}

void CustomizedSignAlertLayer::close(pf::Node*) {
  const auto keepAlive = shared_from_this();
  // Once hiding has begun a further close is ignored, so the target is not told again.
  if (getHiding()) return;
  if (auto target = target_.as<CustomizedSignCloseTarget>()) target->customizedSignAlertDidClickedClose(*this);
  else hide(true);
}

void CustomizedSignAlertLayer::frameNodeDidClickedClose(NodeBase&) { closeOnClicked(); }

void CustomizedSignAlertLayer::onExit() {
  // The time on screen is counted from stTime_ in device time, and is skipped when there is no
  // statistics manager.
  if (STManager* st = gVKSTMgr()) st->stAlertDuration(kDurationLabel, VKTime::getDeviceTime() - stTime_);
  AlertLayerBase::onExit();
}

}  // namespace mj
