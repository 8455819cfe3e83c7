/*
 * Asks a seated player to grant or refuse a look at his hand. The constructor drops null refusers
 * and reads the applicant's uid; create() then runs initLayout(), which picks the frame's height
 * by whether refusers remain and stacks the refusers, the applicant and the buttons from top to
 * bottom. Both button handlers only pass the dialog to the target, so neither closes it by itself.
 * The view registered by name builds the same dialog from a parameter table.
 */
#include "ui/views/private/table/DealApplyHandCardAlertLayer.h"

#include "platform/base/TableReader.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/ColorConfig.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"

namespace mj {
namespace {

constexpr float kTextFontSize = 22;
constexpr float kNicknameFontSize = 22;
constexpr float kHeadScale = 0.9f;
constexpr float kRefuserScale = 0.8f;
constexpr float kButtonY = 50;
constexpr float kButtonOffset = 130;
constexpr float kApplicantTop = 140;  // from the frame's top to the applicant's row
constexpr float kRefusersTop = 90;    // from the frame's top to the refusers' text
constexpr float kRefuserHeadsBelow = 80;
constexpr float kNicknameBox = 220;
constexpr pf::Color4B kNicknameBoxColor{90, 90, 90, 200};

// Fills a head from a player's record for applicant and refusers alike. The head is disabled
// because it only shows who is meant; the answer is given by the buttons.
void placeHead(CardFriendHeadNode& head, const PrivatePlayerData& player, float scale) {
  head.setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  head.setScale(scale);
  head.setEnabled(false);
  head.setUid(player.getUid());
  head.setSex(player.getSex());
  const std::string icon = player.getSmallIconUrl();
  head.setIconUrl(icon.empty() ? std::nullopt : std::optional<std::string>(icon), player.getDefaultIconImage());
  head.showImageView(true);
  head.setVipLv(player.getVipLevel());
}

}  // namespace

DealApplyHandCardAlertLayerPtr DealApplyHandCardAlertLayer::create(const PrivatePlayerDataPtr& applyData,
                                                                   const Players& players) {
  auto layer = LayerBase::create<DealApplyHandCardAlertLayer>(applyData, players);
  layer->initLayout();
  return layer;
}

void DealApplyHandCardAlertLayer::registerView() {
  AlertViewRegistry::registerView("DealApplyHandCardAlertLayer", [](const AlertViewArgs& args) -> AlertLayerBasePtr {
    Players players;
    const pf::Table list = pf::TableReader::field(args.params, "players");
    // Without an array there are no refusers, and the dialog takes its short form.
    if (list.is_array()) {
      for (const pf::Table& record : list) {
        if (auto player = PrivatePlayerData::create(record)) players.push_back(player);
      }
    }
    return create(PrivatePlayerData::create(pf::TableReader::field(args.params, "applyData")), players);
  });
}

DealApplyHandCardAlertLayer::DealApplyHandCardAlertLayer(PrivatePlayerDataPtr applyData, Players players)
    : applyData_(std::move(applyData)), players_(std::move(players)) {
  // Must happen before the layout: addRefusers() dereferences each entry, and an entry left null
  // would also count towards the tall frame and the spacing of the heads.
  std::erase(players_, nullptr);
  // Reads the member, as the parameter of nearly the same name has been moved from by now. Without
  // an applicant the uid is 0.
  applyUid_ = applyData_ ? applyData_->getUid() : 0;
  setEnableBackKeyToClose(false);
  setEnableOutside(false);
}

// Divides the width into count + 1 equal parts and puts a head on each inner border. With a width
// of 640, one head stands at 320 and three at 160, 320 and 480; a count of 0 gives an empty list.
std::vector<float> DealApplyHandCardAlertLayer::refuserXs(int count) {
  std::vector<float> xs;
  for (int i = 0; i < count; ++i) xs.push_back(kWidth * static_cast<float>(i + 1) / static_cast<float>(count + 1));
  return xs;
}

void DealApplyHandCardAlertLayer::initLayout() {
  addBlockLayer(kAlertBgColor);
  const float height = players_.empty() ? kShortHeight : kTallHeight;
  auto root = addCentredRootNode(pf::Size(kWidth, height));
  frameNode_ = AlertFrameNode::create(
      pf::Table{{"title", "申请查看手牌"}, {"close", false}, {"frameSize", {{"width", kWidth}, {"height", height}}}});
  root->addChild(frameNode_, 0);
  if (!players_.empty()) addRefusers(*root, height - kRefusersTop);
  // The short frame measures the applicant's row from the top, 340 - 140 = 200. The tall one
  // measures it from the buttons, 50 + 110 = 160, which keeps it below the refusers' text at 500 -
  // 90 = 410 and their heads at 410 - 80 = 330.
  addApplicant(*root, players_.empty() ? height - kApplicantTop : kButtonY + 110);
  addButtons(*root);
}

// The head on the left; the nickname in a grey box and the request text beside it.
void DealApplyHandCardAlertLayer::addApplicant(pf::Node& root, float y) {
  applyHead_ = CardFriendHeadNode::create();
  // Without applicant data the head is still added, just not filled in, so getApplyHeadNode() is
  // set after the layout either way.
  if (applyData_) placeHead(*applyHead_, *applyData_, kHeadScale);
  applyHead_->setPosition(kWidth / 2 - 170, y);
  root.addChild(applyHead_, 1);

  auto box = CompatDisplay::newColorLayer(kNicknameBoxColor);
  box->setContentSize(pf::Size(kNicknameBox, 36));
  // A colour layer is placed by its lower left corner. The box is 36 high from y + 4, so its
  // middle is y + 22, the height used for the nickname, which starts 8 inside the left edge.
  box->setPosition(kWidth / 2 - 100, y + 4);
  root.addChild(box, 1);
  LabelParams name;
  name.text = applyData_ ? applyData_->getNickname() : "";
  name.size = kNicknameFontSize;
  applyNickname_ = CompatDisplay::newTTFLabel(name);
  applyNickname_->setAnchorPoint(pf::Vec2(0, 0.5f));
  applyNickname_->setPosition(kWidth / 2 - 92, y + 22);
  root.addChild(applyNickname_, 2);

  LabelParams text;
  text.text = "申请查看您的手牌";
  text.size = kTextFontSize;
  auto line = CompatDisplay::newTTFLabel(text);
  line->setAnchorPoint(pf::Vec2(0, 0.5f));
  line->setPosition(kWidth / 2 - 100, y - 24);
  root.addChild(line, 1);
}

void DealApplyHandCardAlertLayer::addRefusers(pf::Node& root, float y) {
  // Created only here, so getRefusersNode() stays null when nobody has refused. The text and heads
  // hang under this one node and can be moved or hidden together.
  refusersNode_ = pf::Node::create();
  root.addChild(refusersNode_, 1);
  LabelParams text;
  text.text = "本局中该玩家曾向以下玩家申请手牌，并被拒绝";
  text.size = kTextFontSize;
  auto line = CompatDisplay::newTTFLabel(text);
  line->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  line->setPosition(kWidth / 2, y);
  refusersNode_->addChild(line, 1);
  const std::vector<float> xs = refuserXs(static_cast<int>(players_.size()));
  for (std::size_t i = 0; i < players_.size(); ++i) {
    auto head = CardFriendHeadNode::create();
    placeHead(*head, *players_[i], kRefuserScale);
    // The head's own strip shows the nickname, scrolling to and fro when it is wider.
    head->setNickname(players_[i]->getNickname());
    head->setPosition(xs[i], y - kRefuserHeadsBelow);
    refusersNode_->addChild(head, 1);
    refuserHeads_.push_back(head);
  }
}

void DealApplyHandCardAlertLayer::addButtons(pf::Node& root) {
  ignoreButton_ = ButtonHelper::createButtonWithType(kNewGreenButton, "拒绝");
  confirmButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, "同意");
  // Holds pointers to the two members so that one loop can place both: refusal at 320 - 130 = 190,
  // consent at 320 + 130 = 450. A button that could not be made is skipped.
  const std::pair<VKButtonPtr*, float> places[] = {{&ignoreButton_, -kButtonOffset}, {&confirmButton_, kButtonOffset}};
  for (const auto& [button, offset] : places) {
    if (!*button) continue;
    (*button)->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    (*button)->setPosition(kWidth / 2 + offset, kButtonY);
    root.addChild(*button, 1);
  }
  if (ignoreButton_) ignoreButton_->setClickedListener([this](VKButton&, bool) { ignoreOnClicked(); });
  if (confirmButton_) confirmButton_->setClickedListener([this](VKButton&, bool) { confirmOnClicked(); });
}

void DealApplyHandCardAlertLayer::confirmOnClicked() {
  // Keeps the dialog alive until the handler returns, even if the target closes and releases it
  // during the call.
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<DealApplyHandCardTarget>()) target->dealApplyHandCardOnOnConfirm(*this);
}

void DealApplyHandCardAlertLayer::ignoreOnClicked() {
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<DealApplyHandCardTarget>()) target->dealApplyHandCardOnIgnore(*this);
}

}  // namespace mj
