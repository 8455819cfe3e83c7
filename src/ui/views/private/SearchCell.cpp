/*
 * Builds one friend row and refills it for different friends. The constructor reads the size and
 * button kind from the params, initLayout creates the children once, and resetData swaps in a
 * friend's name, head and uid. A press on the button hands the row itself to the target, which can
 * read the uid from it.
 */
#include "ui/views/private/SearchCell.h"

#include "platform/base/TableReader.h"
#include "platform/render/LayerColor.h"
#include "services/configs/PrivateHallConfig.h"
#include "services/utils/NodeHelpers.h"

namespace mj {
namespace {

constexpr float kSideMargin = 12;
constexpr float kNameFontSize = 22;
constexpr float kHeadScale = 0.8f;
constexpr pf::Color4B kPlateColor{70, 46, 30, 255};

// Width and height fall back separately: params with just a width of 300 give 300 x 110.
pf::Size sizeOf(const pf::Table& params) {
  const pf::Table size = pf::TableReader::field(params, "size");
  return pf::Size(pf::TableReader::fieldOr<float>(size, "width", 360), pf::TableReader::fieldOr<float>(size, "height", 110));
}

}  // namespace

SearchCellPtr SearchCell::create(const pf::Table& params) {
  auto cell = std::make_shared<SearchCell>(params);
  // The name from the params is a placeholder that stays until resetData gets a friend.
  cell->initLayout(pf::TableReader::fieldOr(params, "name", kDefaultName));
  return cell;
}

SearchCell::SearchCell(const pf::Table& params)
    : TableViewCellBase(params), size_(sizeOf(params)), btnType_(pf::TableReader::fieldOr(params, "btnType", 0)) {}

void SearchCell::initLayout(const std::string& name) {
  setContentSize(size_);
  addChild(pf::LayerColor::create(kPlateColor, size_.width, size_.height), 0);

  headNode_ = CardFriendHeadNode::create();
  headNode_->setEnabled(false);
  headNode_->setScale(kHeadScale);
  headNode_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // The head's position is in the row's own units, so the scaled side is used here; the text then
  // starts one margin to the right of the head.
  const float headSide = CardFriendHeadNode::kSize * kHeadScale;
  headNode_->setPosition(kSideMargin + headSide / 2, size_.height / 2);
  headNode_->showImageView(true);
  addChild(headNode_, 1);

  const float textLeft = 2 * kSideMargin + headSide;
  nameLabel_ = pf::Label::createWithSystemFont(name, "", kNameFontSize);
  nameLabel_->setAnchorPoint(pf::Vec2(0, 0.5f));
  nameLabel_->setPosition(textLeft, size_.height * 0.72f);
  addChild(nameLabel_, 1);

  button_ = PrivateCellButton::create(static_cast<PrivateCellButtonConfig>(btnType_));
  // The button stands centred on its own origin.
  button_->setPosition(textLeft + button_->getContentSize().width / 2, size_.height * 0.3f);
  button_->setClickedListener([this](VKButton&, bool) {
    // The target is looked up at the press, so it may be set after the row is built.
    if (auto target = target_.as<SearchCellTarget>()) target->enterBtnClick(*this);
  });
  addChild(button_, 1);
}

void SearchCell::resetData(const CardFriendDataPtr& cardFriend) {
  // With no friend the row keeps the earlier name, head and uid, which matters when it is being
  // reused.
  if (!cardFriend) return;
  nameLabel_->setString(cardFriend->getNickname());
  headNode_->updateStatusLabel(CardFriendHeadNode::shownStatus(cardFriend->getOnline(), cardFriend->getStatus()));
  NodeHelpers::setGray(*headNode_, !cardFriend->getOnline());
  const std::string url = cardFriend->getIconUrl();
  // An empty address is passed as none, together with the friend's default picture.
  headNode_->setIconUrl(url.empty() ? std::nullopt : std::optional<std::string>(url), cardFriend->getDefaultIconImage());
  uid_ = cardFriend->getUid();
}

}  // namespace mj
