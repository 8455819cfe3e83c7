/*
 * Keeps a short list of heads in step with the nodes on screen and sizes the strip around them.
 * The background, count and arrow are built once; after that, a successful addition or removal
 * edits heads_ and ends in layout, which derives the positions and the width from that list.
 * isHasSelf_ decides which head a newcomer displaces, so it has to change together with heads_.
 * The count is set separately and need not match the heads shown.
 */
#include "ui/views/private/table/PrivateWatchNode.h"

#include <algorithm>

#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "platform/base/TableReader.h"
#include "platform/render/Sprite.h"

namespace mj {

namespace {

constexpr float kHeadSide = GameHeadNode::kSize * PrivateWatchNode::kHeadScale;
constexpr float kPadding = 8;
constexpr float kCountWidth = 56;
constexpr float kArrowWidth = 40;
constexpr float kNumFontSize = 20;
constexpr const char* kAtlas = "res/texture/private_table.plist";
constexpr const char* kArrowImage = "#private_table_watch_arrow.png";
constexpr const char* kPeopleImage = "#private_table_watch_people.png";

int ownUid() { return pf::TableReader::fieldOr(VKData(), kUid, 0); }

}  // namespace

PrivateWatchNodePtr PrivateWatchNode::create() {
  auto node = NodeBase::create<PrivateWatchNode>();
  node->initLayout();
  return node;
}

PrivateWatchNode::PrivateWatchNode() {
  // The atlas has to be registered before initLayout creates sprites from it.
  KitAtlas::addPlist(kAtlas);
  setAnchorPoint(pf::Vec2(0, 0));
}

void PrivateWatchNode::initLayout() {
  background_ = CompatDisplay::newColorLayer(pf::Color4B(0, 0, 0, 150));
  addChild(background_, -1);

  auto people = CompatDisplay::newSprite(kPeopleImage, pf::Vec2(kPadding + 12, kHeight / 2));
  addChild(people);
  LabelParams text;
  text.text = "0";
  text.size = kNumFontSize;
  numLabel_ = CompatDisplay::newTTFLabel(text);
  numLabel_->setAnchorPoint(pf::Vec2(0, 0.5f));
  // The digits start at x 36 and the first head's slot at 64, which leaves 28 units for the
  // number; setNum does not lay the strip out again.
  numLabel_->setPosition(kPadding + 28, kHeight / 2);
  addChild(numLabel_);

  auto arrow = pf::Sprite::create(kArrowImage);
  arrowButton_ = ButtonHelper::createScaleButton(arrow, kPressScale, pf::Size(kArrowWidth, kHeight));
  arrowButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // The node owns the button, so capturing a shared pointer to the node here would form a cycle.
  arrowButton_->setClickedListener([this](VKButton&, bool) {
    if (auto target = target_.as<PrivateWatchNodeTarget>()) target->roomPlayerInfoOnClicked();
  });
  addChild(arrowButton_, 1);
  layout();
}

void PrivateWatchNode::setNum(int count) { numLabel_->setString(std::to_string(count)); }

pf::Size PrivateWatchNode::getBgContentSize() const { return background_->getContentSize(); }

// Also runs on a head that showed somebody else, so a field left out here would keep the previous
// person's value. An empty icon passes no URL, just the default image.
void PrivateWatchNode::fillHead(CardFriendHeadNode& head, const PrivatePlayerData& player) {
  head.setUid(player.getUid());
  head.setSex(player.getSex());
  const bool hasIcon = !player.getIcon().empty();
  head.setIconUrl(hasIcon ? std::optional<std::string>(player.getSmallIconUrl()) : std::nullopt,
                  player.getDefaultIconImage());
  head.showImageView(true);
  head.setNickname(player.getNickname());
}

CardFriendHeadNodePtr PrivateWatchNode::newHead(const PrivatePlayerData& player) {
  auto head = CardFriendHeadNode::create();
  head->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  head->setScale(kHeadScale);
  head->setEnabled(false);
  fillHead(*head, player);
  addChild(head);
  return head;
}

// With A and B shown, C refills B's head, giving A, C. If the own head came first, A is inserted
// before it, and B then refills A's head, giving B, own.
bool PrivateWatchNode::addHeadNode(const PrivatePlayerDataPtr& player) {
  if (!player) return false;
  const int uid = player->getUid();
  if (std::any_of(heads_.begin(), heads_.end(), [uid](const auto& head) { return head->getUid() == uid; })) {
    return false;
  }
  if (heads_.size() < kMaxHeads) {
    auto head = newHead(*player);
    if (heads_.empty()) {
      heads_.push_back(head);
      isHasSelf_ = player->getSelf();
    } else if (isHasSelf_) {
      heads_.insert(heads_.begin(), head);  // the own head moves to second place
    } else {
      heads_.push_back(head);
      isHasSelf_ = player->getSelf();
    }
  } else if (isHasSelf_) {
    fillHead(*heads_.front(), *player);
  } else {
    fillHead(*heads_.back(), *player);
    // This may bring in the own head, after which later onlookers refill the front one instead.
    isHasSelf_ = player->getSelf();
  }
  layout();
  return true;
}

bool PrivateWatchNode::removeHeadNode(std::optional<int> uid) {
  if (!uid || heads_.empty()) return false;
  const auto found =
      std::find_if(heads_.begin(), heads_.end(), [&](const auto& head) { return head->getUid() == *uid; });
  if (found == heads_.end()) return false;
  // Left set, the flag would make the next addition treat a remaining onlooker as the own head.
  if (*uid == ownUid()) isHasSelf_ = false;
  (*found)->removeFromParent();
  heads_.erase(found);
  layout();
  return true;
}

// Without heads the strip is 8 + 56 + 40 + 8 = 112 wide; each head adds its side plus 8.
void PrivateWatchNode::layout() {
  // Count, heads in list order, then the arrow; the strip ends just after the arrow.
  float x = kPadding + kCountWidth;
  for (const auto& head : heads_) {
    head->setPosition(x + kHeadSide / 2, kHeight / 2);
    x += kHeadSide + kPadding;
  }
  arrowButton_->setPosition(x + kArrowWidth / 2, kHeight / 2);
  x += kArrowWidth + kPadding;
  background_->setContentSize(pf::Size(x, kHeight));
  setContentSize(pf::Size(x, kHeight));
}

}  // namespace mj
