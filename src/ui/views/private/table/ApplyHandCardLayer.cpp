/*
 * Shows the seated players' heads to an onlooker and reports the one he taps. create() builds the
 * dialog from a map of players by seat number; the registered view first turns a parameter table
 * into such a map. Each drawn seat gets a head and a nickname label, kept in two maps under the
 * same seat number. A tap carries only that number to headNodeOnClicked(), which looks the seat up
 * again, checks it and tells the target.
 */
#include "ui/views/private/table/ApplyHandCardLayer.h"

#include "platform/base/TableReader.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ColorConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/utils/NicknameFunctions.h"
#include "services/utils/NodeHelpers.h"
#include "services/utils/Utils.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/AlertViewRegistry.h"

namespace mj {
namespace {

constexpr float kTextY = 290;
constexpr float kCostY = 245;
constexpr float kHeadY = 140;
constexpr float kNicknameY = 72;
constexpr float kSeatGap = 140;  // between the places of two seat numbers
constexpr float kTextFontSize = 22;
constexpr float kHeadScale = 0.9f;
constexpr int kSeats = 4;

}  // namespace

ApplyHandCardLayerPtr ApplyHandCardLayer::create(const Players& players, int cost) {
  auto layer = LayerBase::create<ApplyHandCardLayer>(players, cost);
  layer->initLayout();
  return layer;
}

void ApplyHandCardLayer::registerView() {
  AlertViewRegistry::registerView("ApplyHandCardLayer", [](const AlertViewArgs& args) -> AlertLayerBasePtr {
    Players players;
    const pf::Table list = pf::TableReader::field(args.params, "players");
    // Anything but an object leaves the map empty, and the dialog then opens without heads.
    if (list.is_object()) {
      for (const auto& [key, record] : list.items()) {
        const auto seat = Utils::toNumber(key);
        auto player = PrivatePlayerData::create(record);
        // A key that is not a number, or a record that yields no player, costs only its own entry;
        // the rest are still read.
        if (!seat || !player) continue;
        // A record without the field counts as enabled, so a refusal has to be stated outright.
        player->setEnabled(pf::TableReader::fieldOr(record, "enabled", true));
        players[static_cast<int>(*seat)] = player;
      }
    }
    return create(players, pf::TableReader::fieldOr(args.params, "cost", kDefaultCost));
  });
}

ApplyHandCardLayer::ApplyHandCardLayer(Players players, int cost) : players_(std::move(players)), cost_(cost) {
  setId(AlertId::kPrivateApplyHandCard);
  setEnableBackKeyToClose(true);
  setEnableOutside(true);
}

// Places the four seats evenly about the middle, which falls between seats 2 and 3, hence 2.5.
// With a width of 640 and a gap of 140, seat 1 is at 320 - 1.5 * 140 = 110, and seats 2, 3 and 4
// at 250, 390 and 530.
float ApplyHandCardLayer::seatX(int seat) { return kWidth / 2 + (static_cast<float>(seat) - 2.5f) * kSeatGap; }

CardFriendHeadNodePtr ApplyHandCardLayer::getHeadNode(int seat) const {
  const auto it = heads_.find(seat);
  return it == heads_.end() ? nullptr : it->second;
}

pf::LabelPtr ApplyHandCardLayer::getNicknameLabel(int seat) const {
  const auto it = nicknames_.find(seat);
  return it == nicknames_.end() ? nullptr : it->second;
}

void ApplyHandCardLayer::initLayout() {
  addBlockLayer(kAlertBgColor);
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));
  frameNode_ = AlertFrameNode::create(
      pf::Table{{"title", ""}, {"close", true}, {"frameSize", {{"width", kWidth}, {"height", kHeight}}}});
  // shared_from_this() needs a shared owner, so this layout runs from create() and cannot move
  // into the constructor.
  frameNode_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frameNode_, 0);

  LabelParams text;
  text.text = "可选择一位玩家申请查看手牌";
  text.size = kTextFontSize;
  auto line = CompatDisplay::newTTFLabel(text);
  line->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  line->setPosition(kWidth / 2, kTextY);
  root->addChild(line, 1);

  costLabel_ = RichLabel::create(pf::Table{{"fontSize", kTextFontSize}});
  costLabel_->setString(std::string("申请通过扣除<img src=") + ImageResConfig::ICON_MIDDLE_HEART_PNG +
                        " scale=0.6 visible=true />X" + std::to_string(cost_));
  costLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  costLabel_->setPosition(kWidth / 2, kCostY);
  root->addChild(costLabel_, 1);

  for (const auto& [seat, player] : players_) {
    // Seats outside 1 to 4 and null players stay in players_ but get no head, so getHeadNode() and
    // getNicknameLabel() return null for them.
    if (seat >= 1 && seat <= kSeats && player) addHead(*root, seat, *player);
  }
}

void ApplyHandCardLayer::addHead(pf::Node& root, int seat, const PrivatePlayerData& player) {
  auto head = CardFriendHeadNode::create();
  head->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  head->setScale(kHeadScale);
  head->setUid(player.getUid());
  head->setSex(player.getSex());
  const std::string icon = player.getSmallIconUrl();
  // An empty address is passed as no address, together with the player's default picture.
  head->setIconUrl(icon.empty() ? std::nullopt : std::optional<std::string>(icon), player.getDefaultIconImage());
  head->showImageView(true);
  head->setVipLv(player.getVipLevel());
  head->setPosition(seatX(seat), kHeadY);
  const bool enabled = player.getEnabled();
  head->setEnabled(enabled);
  if (enabled) head->setClickedListener([this, seat](VKButton&, bool) { headNodeOnClicked(seat); });
  NodeHelpers::setGray(*head, !enabled);
  root.addChild(head, 1);
  heads_[seat] = head;

  LabelParams name;
  name.text = getNicknameLabelString(static_cast<int>(kNicknameWidth), player.getNickname(), kNicknameFontSize);
  name.size = kNicknameFontSize;
  auto label = CompatDisplay::newTTFLabel(name);
  label->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  label->setPosition(seatX(seat), kNicknameY);
  root.addChild(label, 1);
  nicknames_[seat] = label;
}

void ApplyHandCardLayer::headNodeOnClicked(int seat) {
  // The target may drop the last outside reference to the dialog during the call; this one keeps
  // it alive until the handler returns.
  const auto keepAlive = shared_from_this();
  const auto head = getHeadNode(seat);
  const auto it = players_.find(seat);
  // The method is public and can be called without a tap, so a disabled or missing player is
  // turned down here too, not just by leaving out the listener.
  if (!head || it == players_.end() || !it->second || !it->second->getEnabled()) return;
  if (auto target = target_.as<ApplyHandCardTarget>()) target->applyHandCardLayerHeadNodeOnClicked(*this, *head);
}

void ApplyHandCardLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

}  // namespace mj
