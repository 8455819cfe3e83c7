/*
 * Builds a friend's row and keeps its unread mark current. The constructor lays the chat button,
 * red point and intimacy badge over the shared face; reloadView fills them from a record and ends
 * in reloadFriendUnread, which can also run alone when just the count has changed. The count is
 * asked from the friend manager each time and not stored here.
 */
#include "ui/views/friend/FriendCell.h"

#include <string>

#include "services/ManagerRegistry.h"
#include "services/models/friend/FriendManager.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/ButtonHelper.h"

namespace mj {

namespace {

constexpr float kChatX = 330;
const pf::Color4B kStatusColor(120, 230, 110, 255);

}  // namespace

FriendCell::FriendCell(const pf::Table& params) : TableViewCellBase(params), face_(*this) {
  auto icon = CompatDisplay::newSprite("#btn_iliant.png");
  icon->setScaleX(-1);  // the bubble's tail points towards the row
  chatButton_ = ButtonHelper::createScaleButton(icon, 1.06f, pf::Size(62, 56), false);
  chatButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  chatButton_->setPosition(kChatX, kHeight / 2 + 14);
  chatButton_->setClickedListener([this](VKButton&, bool) {
    // The target may drop this row while handling the tap; the extra reference keeps the cell
    // valid until the call returns.
    auto keep = shared_from_this();
    if (auto target = target_.as<FriendCellTarget>()) target->friendCellDidClickedChat(*this);
  });
  addChild(chatButton_, 3);
  redPoint_ = std::make_shared<RedPointNode>(pf::Table{{"content", 0}});
  redPoint_->setPosition(kChatX + 24, kHeight / 2 + 38);
  addChild(redPoint_, 4);

  auto heart = CompatDisplay::newSprite("#public_icon_qmd.png", pf::Vec2(kChatX - 18, 24));
  addChild(heart, 3);
  intimacy_ = pf::Label::createWithSystemFont("", "", 20);
  intimacy_->setAnchorPoint(pf::Vec2(0, 0.5f));
  intimacy_->setPosition(kChatX - 2, 24);
  intimacy_->setTextColor(FriendRowFace::kOfflineText);  // dark on the light band of both faces
  addChild(intimacy_, 3);
}

void FriendCell::reloadView(const FriendDataPtr& record) {
  data_ = record;
  // A null record leaves the old face and intimacy in place, but the red point below is still
  // hidden.
  if (record) {
    face_.reload(*record, kStatusColor);
    intimacy_->setString(std::to_string(record->getIntimacy()));
  }
  reloadFriendUnread();
}

void FriendCell::reloadFriendUnread() {
  // No record and no count from the manager both read as 0, which hides the point.
  const int unread = data_ ? gMgr().getFriendManager()->getUnreadFriendMessageNumByUid(data_->getUid()).value_or(0) : 0;
  if (unread > 0) {
    redPoint_->setContent(pf::Table(unread));
    redPoint_->show();
  } else {
    redPoint_->hide();
  }
}

}  // namespace mj
