/*
 * Supplies the clipping shape and frame that HeadButtonNode asks for through its virtual methods,
 * and lays a name plate with a label over the picture once the base class has created the head.
 */
#include "ui/views/game/arena/PlayerSettleDetailHeadNode.h"

#include "platform/render/Scale9Sprite.h"
#include "services/configs/ImageResConfig.h"
#include "services/configs/PlistResConfig.h"
#include "services/utils/NicknameFunctions.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "ui/uikit/KitAtlas.h"

namespace mj {

namespace {
constexpr float kCornerRadius = 10;
}  // namespace

std::shared_ptr<PlayerSettleDetailHeadNode> PlayerSettleDetailHeadNode::create() {
  auto head = HeadButtonNode::create<PlayerSettleDetailHeadNode>();
  head->initLayout();
  return head;
}

PlayerSettleDetailHeadNode::PlayerSettleDetailHeadNode(const pf::Table& params) : HeadButtonNode(params) {
  KitAtlas::addPlist(PlistResConfig::TABLE_HEAD_PLIST);
}

// The shape is centred on the origin, so it reaches from -46 to 46 on both axes.
pf::NodePtr PlayerSettleDetailHeadNode::getMarkSprite() {
  const float half = kPictureSide / 2;
  return DisplayHelpers::newRoundRectNode(pf::Rect(-half, -half, kPictureSide, kPictureSide), kCornerRadius);
}

pf::NodePtr PlayerSettleDetailHeadNode::getFrameSprite() {
  auto frame = pf::Scale9Sprite::create(kFrame, pf::Rect(20, 20, 20, 20));
  frame->setPreferredSize(pf::Size(kSide, kSide));
  return frame;
}

void PlayerSettleDetailHeadNode::initLayout() {
  auto plate = pf::Scale9Sprite::create(ImageResConfig::HEAD_NAME_2_PNG);
  plate->setPreferredSize(pf::Size(kSide - 4, kPlateHeight));
  // x is the middle of the 92-wide picture. y is 46 - 50 + 12 + 2 = 10: half the frame's side down
  // from the picture's middle, then half the plate's height and a gap of 2 up again.
  plate->setPosition(kPictureSide / 2, kPictureSide / 2 - kSide / 2 + kPlateHeight / 2 + 2);
  plate->setVisible(false);
  addChild(plate, 3);
  namePlate_ = plate;
  nicknameLabel_ = pf::Label::createWithSystemFont("", "", kNicknameSize);
  nicknameLabel_->setPosition(plate->getPosition());
  addChild(nicknameLabel_, 4);
}

// An empty name hides the plate as well, so no bare strip lies across the picture. The font size
// passed on must be the label's own, or the cut would be measured for other letters.
void PlayerSettleDetailHeadNode::setNickname(const std::string& nickname, int width) {
  nicknameLabel_->setString(getNicknameLabelString(width, nickname, static_cast<int>(kNicknameSize)));
  namePlate_->setVisible(!nickname.empty());
}

}  // namespace mj
