/*
 * Lays out a placeholder dialog and passes its taps on to whatever target it was given. The left
 * button and the frame's close button each look for the matching answer interface on the target
 * and fall back to close. close in turn picks a reward hook by the class name, so that name
 * decides behaviour as well as being carried for callers.
 */
#include "ui/uikit/StandInAlertLayer.h"

#include <map>

#include "ui/uikit/RewardAlertTarget.h"

#include "services/configs/ColorConfig.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/uikit/VKButton.h"

namespace mj {
namespace {

constexpr float kSideMargin = 40;
constexpr float kTopBand = 70;
constexpr int kFrameDepth = 0;
constexpr int kInfoDepth = 1;
constexpr pf::Color4B kInfoColor{64, 24, 0, 255};
constexpr float kButtonBottom = 24;
constexpr int kButtonDepth = 2;

}  // namespace

StandInAlertLayerPtr StandInAlertLayer::create(const std::string& className, const AlertViewArgs& args) {
  // The layout waits until the dialog is owned by a shared pointer, because initLayout calls
  // shared_from_this, which throws inside a constructor.
  auto layer = LayerBase::create<StandInAlertLayer>(className, args);
  layer->initLayout();
  return layer;
}

StandInAlertLayer::StandInAlertLayer(std::string className, const AlertViewArgs& args)
    : AlertLayerBase(args.params), className_(std::move(className)), params_(args.params), goods_(args.goods) {
  setId(args.id);
}

std::string StandInAlertLayer::getReason() const {
  // Parameters that are not an object take the end iterator, so a missing or non-text reason ends
  // as an empty string.
  const auto it = params_.is_object() ? params_.find("reason") : params_.end();
  return it != params_.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The buttons report to the dialog's target like those of any dialog; without one they close it.
void StandInAlertLayer::leftOnClicked() {
  if (auto target = target_.as<AlertClickedLeftTarget>()) {
    // The target's answer expects a button, so it gets a blank one that lives only for this call.
    // The target must not keep a reference to it.
    VKButton pressed;
    target->alertDidClickedLeft(*this, pressed);
    return;
  }
  close();
}

namespace {

using RewardCloseHook = void (RewardAlertTarget::*)(AlertLayerBase&);

// The reward dialogs tell their own close hook of the target.
const std::map<std::string, RewardCloseHook>& rewardCloseHooks() {
  // Keyed by the exact class name given to create. A reward dialog that is not listed here closes
  // like any other.
  static const std::map<std::string, RewardCloseHook> hooks{
      {"GainAwardAlertLayer", &RewardAlertTarget::gainAwardAlertDidClickedClose},
      {"UpdateLevel", &RewardAlertTarget::updateLevelAlertDidClickedClose},
      {"TitleCompleteAlertLayer", &RewardAlertTarget::titleCompleteAlertDidClickedClose}};
  return hooks;
}

}  // namespace

void StandInAlertLayer::close(pf::Node* sender) {
  const auto hook = rewardCloseHooks().find(className_);
  auto target = target_.as<RewardAlertTarget>();
  // The hook needs both a listed class name and a target with the reward interface. When it runs,
  // the base close does not, so the dialog stays up until the target acts. Calling this close
  // again from the hook would lead straight back into the hook.
  if (hook == rewardCloseHooks().end() || !target) return AlertLayerBase::close(sender);
  ((*target).*(hook->second))(*this);
}

// The close button of any other dialog asks the target's close answer, like a text dialog's.
void StandInAlertLayer::frameNodeDidClickedClose(NodeBase&) {
  auto target = target_.as<AlertClickedCloseTarget>();
  // Reward dialogs go through close even if their target also has a close answer, so that their
  // own hook is the one that runs.
  if (!target || rewardCloseHooks().count(className_)) {
    close();
    return;
  }
  target->alertDidClickedClose(*this, nullptr);
}

void StandInAlertLayer::initLayout() {
  addBlockLayer(kAlertBgColor);
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));

  frameNode_ = AlertFrameNode::create(
      pf::Table{{"title", kTitle}, {"close", true}, {"frameSize", {{"width", kWidth}, {"height", kHeight}}}});
  frameNode_->setTarget(std::static_pointer_cast<StandInAlertLayer>(shared_from_this()));
  root->addChild(frameNode_, kFrameDepth);

  // The text box is 578 - 80 = 498 wide and 300 - 70 - 40 = 190 high. It hangs from its top left
  // corner at (40, 230), just under the title band.
  const pf::Size textArea(kWidth - 2 * kSideMargin, kHeight - kTopBand - kSideMargin);
  infoLabel_ = pf::Label::createWithSystemFont(kMessage, "", kFontSize, textArea, pf::TextHAlignment::Center);
  infoLabel_->setTextColor(kInfoColor);
  infoLabel_->setAnchorPoint(pf::Vec2(0, 1));
  infoLabel_->setPosition(kSideMargin, kHeight - kTopBand);
  root->addChild(infoLabel_, kInfoDepth);
  addLeftButton(*root);
}

// An offer whose dialog row names a left button gets it, so that the player can take the offer
// before the real dialog exists.
void StandInAlertLayer::addLeftButton(pf::Node& root) {
  const auto info = params_.is_object() ? params_.find("info") : params_.end();
  if (info == params_.end() || !info->is_object()) return;
  const auto title = info->find("leftBtnTitle");
  const auto type = info->find("leftBtnType");
  if (title == info->end() || !title->is_string() || title->get<std::string>().empty()) return;
  // Both a non-empty title and an integer type are required; with either missing the dialog simply
  // has no left button.
  if (type == info->end() || !type->is_number_integer()) return;
  leftButton_ = ButtonHelper::createButtonWithType(type->get<int>(), title->get<std::string>());
  if (!leftButton_) return;
  leftButton_->setAnchorPoint(pf::Vec2(0.5f, 0));
  leftButton_->setPosition(kWidth / 2, kButtonBottom);
  // The listener holds a bare pointer to the dialog, so the button must not be used after the
  // dialog is gone.
  leftButton_->setClickedListener([this](VKButton&, bool) { leftOnClicked(); });
  root.addChild(leftButton_, kButtonDepth);
}

}  // namespace mj
