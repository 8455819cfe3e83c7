#include "ui/views/private/SearchCell.h"

#include "platform/base/TableReader.h"
#include "platform/render/LayerColor.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/PrivateHallConfig.h"
#include "ui/uikit/ButtonHelper.h"

namespace mj {
namespace {

constexpr float kSideMargin = 12;
constexpr float kNameFontSize = 22;
constexpr float kHeadScale = 0.8f;
constexpr pf::Color4B kPlateColor{70, 46, 30, 255};
constexpr pf::Color3B kOfflineShade{130, 130, 130};
constexpr pf::Color3B kOnlineShade{255, 255, 255};

pf::Size sizeOf(const pf::Table& params) {
  const pf::Table size = pf::TableReader::field(params, "size");
  return pf::Size(pf::TableReader::fieldOr<float>(size, "width", 360), pf::TableReader::fieldOr<float>(size, "height", 110));
}

}  // namespace

SearchCellPtr SearchCell::create(const pf::Table& params) {
  auto cell = std::make_shared<SearchCell>(params);
  cell->initLayout(pf::TableReader::fieldOr(params, "name", kDefaultName));
  return cell;
}

SearchCell::SearchCell(const pf::Table& params)
    : TableViewCellBase(params), size_(sizeOf(params)), btnType_(pf::TableReader::fieldOr(params, "btnType", 0)) {}

int SearchCell::shownStatus(const CardFriendData& cardFriend) {
  return cardFriend.getOnline() ? cardFriend.getStatus() : static_cast<int>(CardFriendStatusConfig::kOffline);
}

void SearchCell::initLayout(const std::string& name) {
  setContentSize(size_);
  addChild(pf::LayerColor::create(kPlateColor, size_.width, size_.height), 0);

  headNode_ = CardFriendHeadNode::create();
  headNode_->setEnabled(false);
  headNode_->setScale(kHeadScale);
  headNode_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  const float headSide = CardFriendHeadNode::kSize * kHeadScale;
  headNode_->setPosition(kSideMargin + headSide / 2, size_.height / 2);
  headNode_->showImageView(true);
  addChild(headNode_, 1);

  const float textLeft = 2 * kSideMargin + headSide;
  nameLabel_ = pf::Label::createWithSystemFont(name, "", kNameFontSize);
  nameLabel_->setAnchorPoint(pf::Vec2(0, 0.5f));
  nameLabel_->setPosition(textLeft, size_.height * 0.72f);
  addChild(nameLabel_, 1);

  button_ = ButtonHelper::createButtonWithType(kNewYellowButton, "进入", 120);
  button_->setAnchorPoint(pf::Vec2(0, 0.5f));
  button_->setScale(0.7f);
  button_->setPosition(textLeft, size_.height * 0.3f);
  button_->setClickedListener([this](VKButton&, bool) {
    if (auto target = target_.as<SearchCellTarget>()) target->enterBtnClick(*this);
  });
  addChild(button_, 1);
}

void SearchCell::resetData(const CardFriendDataPtr& cardFriend) {
  if (!cardFriend) return;
  nameLabel_->setString(cardFriend->getNickname());
  const bool offline = !cardFriend->getOnline();
  headNode_->setNickname(getCardFriendStatusLabel(static_cast<CardFriendStatusConfig>(shownStatus(*cardFriend))));
  headNode_->setCascadeColorEnabled(true);
  headNode_->setColor(offline ? kOfflineShade : kOnlineShade);
  const std::string url = cardFriend->getIconUrl();
  headNode_->setIconUrl(url.empty() ? std::nullopt : std::optional<std::string>(url), cardFriend->getDefaultIconImage());
  uid_ = cardFriend->getUid();
}

}  // namespace mj
