// The home menu's bottom bar and the red points of its entries.
#include "ui/views/home/HomeMenuNode.h"

#include "services/AppServices.h"
#include "ui/uikit/AppContext.h"
#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/models/activity/ActivityManager.h"
#include "services/models/bag/BagManager.h"
#include "services/models/friend/FriendManager.h"
#include "services/models/hall/HallManager.h"
#include "services/models/hongbao/HongBaoManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/message/MessageManager.h"
#include "services/models/rank/RankManager.h"
#include "services/models/rankarena/RankarenaManager.h"
#include "services/models/store/StoreManager.h"
#include "services/models/task/TaskManager.h"
#include "services/models/title/TitleManager.h"
#include "services/models/vip/VipManager.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/NetImage.h"
#include "platform/ui/RichText.h"
#include "services/utils/MarkupFunctions.h"
#include "services/utils/MsgManager.h"
#include "ui/views/home/HomeActivityAnimNode.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"
#include "platform/ui/LayoutReader.h"

namespace mj {

namespace {

// One row of the bar's table: the caption and the sprite name, both of which bottomFace draws for
// the normal and the pressed face.
struct BottomEntry {
  const char* label;
  const char* icon;
};
// The bottom bar's entries by id, 1 (red envelopes) to 7 (store).
const BottomEntry& bottomEntry(int id) {
  // The blank row 0 is filler because Entry starts at 1, so a row's index must equal its enum
  // value: kTaskEntry is 5 and finds "任务". The index isn't range-checked, so a new Entry needs its
  // row added at the same place.
  static const BottomEntry entries[] = {{"", ""},
                                        {"红包", "#home_icon_shop.png"},
                                        {"VIP", "#home_icon_vip.png"},
                                        {"消息", "#home_icon_news.png"},
                                        {"称号", "#home_icon_ch.png"},
                                        {"任务", "#home_icon_renwu.png"},
                                        {"背包", "#home_icon_bag.png"},
                                        {"商店", "#home_icon_shop.png"}};
  return entries[id];
}

constexpr const char* kPackageIconLayout = "res/ccs/app/anims/node_package_csicon.csb";
// Lifts only the store icon, and with it the pulsing copy that takes its position; other icons sit
// on the bar's middle line.
constexpr float kStoreIconRaise = 13;
constexpr float kPressedGrowth = 1.02f;
// A count point: shown with the number when something is unread.
void showCount(RedPointNode& point, bool unread, int count) {
  // Hiding comes first so that each early return leaves no stale number on show. An unread flag
  // with a count of 0 stays hidden too.
  point.hide();
  if (!unread || count <= 0) return;
  point.setContent(count);
  point.show();
}

// Mail and bag: real goods first, then phone credit, then the count.
void showPrizeOrCount(RedPointNode& point, bool real, bool huafei, bool unread, int count) {
  point.hide();
  // A prize text needs neither the unread flag nor a count: with huafei true, unread false and
  // count 0 the point still shows "有话费". If both prizes are there, the goods text wins.
  if (real || huafei) {
    point.setContent(real ? "有奖品" : "有话费");
    point.show();
    return;
  }
  showCount(point, unread, count);
}

}  // namespace

// ---- bottom bar ----

const std::shared_ptr<RedPointNode>& HomeMenuNode::bottomPoint(Entry entry) const { return bottomPoints_[entry]; }

void HomeMenuNode::updateBottomNode() {
  // Buttons and separators are children of the menu itself, so they must leave it before the lists
  // are cleared; clearing alone would leave the old bar on screen under the new one.
  for (auto& button : bottomButtons_) button->removeFromParent();
  for (auto& separator : bottomSeparators_) separator->removeFromParent();
  bottomButtons_.clear();
  bottomSeparators_.clear();
  // Drops the points along with the buttons they were made for. The red-envelope slot stays null
  // after the rebuild as well, since that entry gets no point.
  bottomPoints_ = {};
  hongBaoButton_.reset();
  std::vector<Entry> entries;
  if (gMgr().getHongBaoManager()->isEnable()) entries.push_back(kHongBaoEntry);
  for (Entry e : {kVipEntry, kNewsEntry, kTitleEntry, kTaskEntry, kBagEntry, kStoreEntry}) entries.push_back(e);
  // Entries share the menu's width evenly, so the bar has no gap when red envelopes are off: at a
  // width of 1260 seven entries get 180 each and six get 210. Six are pushed unconditionally, so
  // the divisor is never zero.
  const float width = getContentSize().width / static_cast<float>(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    auto button = addBottomButton(entries[i], width * static_cast<float>(i), width, i + 1 == entries.size());
    if (entries[i] == kHongBaoEntry) hongBaoButton_ = button;
  }
  // The rebuilt points start hidden: they are refreshed at once rather than at the next event.
  reloadAllUnread();
}

// Builds one complete face. addBottomButton calls it twice per entry, because the normal and
// pressed states are separate node trees that swap on touch.
pf::NodePtr HomeMenuNode::bottomFace(Entry entry, float width, bool pressed) {
  auto face = std::make_shared<pf::Node>();
  face->setContentSize(pf::Size(width, kBottomBarHeight));
  auto bar = pf::Scale9Sprite::create(pressed ? "#home_ui_02.png" : "#home_ui_01.png", pf::Rect(8, 8, 8, 8));
  bar->setContentSize(pf::Size(width, kBottomBarHeight));
  bar->setAnchorPoint(pf::Vec2(0, 0));
  face->addChild(bar);
  auto content = std::make_shared<pf::Node>();
  const BottomEntry& row = bottomEntry(entry);
  auto icon = pf::Sprite::create(row.icon);
  auto label = pf::Label::createWithSystemFont(row.label, "", 28);
  // White and bold: the face has no bold cut, so a thin outline of the text's own colour thickens it.
  label->setTextColor(pf::Color4B(255, 255, 255, 255));
  label->enableOutline(pf::Color4B(255, 255, 255, 255), 1);
  // Centres icon and caption as one group about the origin, with a gap of 6. With an icon 40 wide
  // and a caption of 60 the total is 106: the icon's centre lands at -33, the caption starts at -7
  // and ends at 53.
  const float iconWidth = icon->getContentSize().width;
  const float total = iconWidth + 6 + label->getContentSize().width;
  icon->setPosition(-total / 2 + iconWidth / 2, entry == kStoreEntry ? kStoreIconRaise : 0);
  label->setAnchorPoint(pf::Vec2(0, 0.5f));
  label->setPosition(-total / 2 + iconWidth + 6, 0);
  content->addChild(icon);
  content->addChild(label);
  if (entry == kHongBaoEntry) {
    // The static icon is hidden rather than left out: its width still counts in the centring above
    // and its position places the animation. If the layout doesn't load, the caption stands alone.
    icon->setVisible(false);
    if (auto animated = pf::LayoutReader::createNode(kPackageIconLayout)) {
      animated->setPosition(icon->getPosition());
      content->addChild(animated);
      if (auto timeline = pf::LayoutReader::createTimeline(kPackageIconLayout)) {
        animated->runAction(timeline);
        timeline->gotoFrameAndPlay(0, true);
      }
    }
  }
  // A copy of the icon pulses over the still one: it waits 1 s, grows to 1.5 while fading for 1 s,
  // snaps back and rests 4 s, a cycle of 6 s. Only the normal face has it. The callback holds a
  // plain pointer because the action runs on the copy itself, and a shared one could keep the copy
  // alive through its own action.
  if (entry == kStoreEntry && !pressed) {
    auto copy = pf::Sprite::create(row.icon);
    copy->setPosition(icon->getPosition());
    content->addChild(copy);
    copy->runAction(pf::RepeatForever::create(pf::Sequence::create(
        {pf::DelayTime::create(1), pf::Spawn::create({pf::ScaleTo::create(1, 1.5f), pf::FadeOut::create(1)}),
         pf::CallFunc::create([raw = copy.get()] {
           raw->setScale(1);
           raw->setOpacity(255);
         }),
         pf::DelayTime::create(4)})));
  }
  // The group's origin is its middle, so the pressed face grows evenly to all sides instead of
  // from a corner.
  content->setPosition(width / 2, kBottomBarHeight / 2);
  if (pressed) content->setScale(kPressedGrowth);
  face->addChild(content);
  return face;
}

VKButtonPtr HomeMenuNode::addBottomButton(Entry entry, float x, float width, bool last) {
  // Chosen once per entry and copied into the click listener, which outlives this call. News and
  // title also hand over the tapped button, and the red-envelope report passes false because a tap
  // is not an automatic opening.
  Report report;
  switch (entry) {
    case kHongBaoEntry: report = [this](HomeMenuTarget& t, VKButton&) { t.homeMenuDidClickedHongBao(*this, false); }; break;
    case kVipEntry: report = [this](HomeMenuTarget& t, VKButton&) { t.homeMenuDidClickedVip(*this); }; break;
    case kNewsEntry: report = [this](HomeMenuTarget& t, VKButton& b) { t.homeMenuDidClickedNews(*this, b); }; break;
    case kTitleEntry: report = [this](HomeMenuTarget& t, VKButton& b) { t.homeMenuDidClickedTitle(*this, b); }; break;
    case kTaskEntry: report = [this](HomeMenuTarget& t, VKButton&) { t.homeMenuDidClickedTask(*this); }; break;
    case kBagEntry: report = [this](HomeMenuTarget& t, VKButton&) { t.homeMenuDidClickedBag(*this); }; break;
    case kStoreEntry: report = [this](HomeMenuTarget& t, VKButton&) { t.homeMenuDidClickedStore(*this); }; break;
  }
  auto normal = bottomFace(entry, width, false);
  auto button = VKButton::createWithNode(normal->getContentSize(), normal, bottomFace(entry, width, true));
  // With the anchor at the lower left, x is the button's left edge, which is how updateBottomNode
  // counts it.
  button->setAnchorPoint(pf::Vec2(0, 0));
  button->setPosition(x, 0);
  button->setClickedListener([this, report](VKButton& tapped, bool) {
    // The target is looked up at the tap, not when the button is built, so the bar can be built
    // before a target exists; a tap without one does nothing.
    if (auto target = menuTarget()) report(*target, tapped);
  });
  addChild(button, 2);
  bottomButtons_.push_back(button);
  if (entry != kHongBaoEntry) {
    // Near the upper right corner: on a button 180 wide the point sits at (144, 76).
    bottomPoints_[entry] = addPoint(*button, pf::Vec2(width - 36, kBottomBarHeight - 14), 0);
  }
  // The last entry gets no line, so seven buttons have six separators. They sit above the buttons,
  // on the shared edge, and are kept in their own list for the next rebuild.
  if (!last) {
    auto separator = sprite("res/image/home/home_ui_03.png", pf::Vec2(x + width, kBottomBarHeight / 2));
    addChild(separator, 3);
    bottomSeparators_.push_back(separator);
  }
  return button;
}

// ---- red points ----

void HomeMenuNode::reloadAllUnread() {
  // The order is free, as each reload touches only its own point or bubble. Each also returns or
  // skips when its point is null, so this can run before all parts of the menu exist.
  reloadActivityUnread();
  reloadTaskUnread();
  reloadMessageUnread();
  reloadBagUnread();
  reloadStoreUnread();
  reloadVipUnread();
  reloadTitleUnread();
  reloadFriendUnread();
  reloadArenaUnread();
}

void HomeMenuNode::reloadActivityUnread() {
  // The point stands for the bubble too: whenever the point exists, the bubble must have been made
  // as well.
  if (!activityPoint_) return;
  activityPoint_->hide();
  activityBubble_->hide();
  auto activities = gMgr().getActivityManager();
  const bool unread = activities->getIsHasUnread();
  const std::string title = activities->getUnreadTitle();
  const std::string bubble = activities->getUnreadBubble();
  // At most one of the two shows. An unread "有金币" beats the bubble; otherwise a bubble text wins,
  // even with nothing unread; any other title shows only when unread and without a bubble. So
  // "有金币" that is already read gives way to the bubble.
  if (title == "有金币" && unread) {
    activityPoint_->setContent(title);
    activityPoint_->show();
  } else if (!bubble.empty()) {
    activityBubble_->setContent(bubble);
    activityBubble_->show();
  } else if (!title.empty() && unread) {
    activityPoint_->setContent(title);
    activityPoint_->show();
  }
}

void HomeMenuNode::reloadTaskUnread() {
  auto tasks = gMgr().getTaskManager();
  if (auto& point = bottomPoint(kTaskEntry)) showCount(*point, tasks->getIsHasUnread(), tasks->getUnreadNum());
}

void HomeMenuNode::reloadMessageUnread() {
  auto mail = gMgr().getMessageManager();
  if (auto& point = bottomPoint(kNewsEntry)) {
    showPrizeOrCount(*point, mail->getHasReal(), mail->getHasHuafei(), mail->getIsHasUnread(), mail->getUnreadNum());
  }
}

void HomeMenuNode::reloadBagUnread() {
  auto bag = gMgr().getBagManager();
  if (auto& point = bottomPoint(kBagEntry)) {
    showPrizeOrCount(*point, bag->getHasReal(), bag->getHasHuafei(), bag->getIsHasUnread(), bag->getUnreadNum());
  }
}

void HomeMenuNode::reloadStoreUnread() {
  auto& point = bottomPoint(kStoreEntry);
  if (!point) return;
  point->hide();
  // Shows without setting content, so the point keeps what it was made with. It needs a logged-in
  // player besides the unread flag.
  if (gMgr().getStoreManager()->getIsHasUnread() && gMgr().getLoginManager()->getIsLogin()) point->show();
}

void HomeMenuNode::reloadVipUnread() {
  auto vip = gMgr().getVipManager();
  if (auto& point = bottomPoint(kVipEntry)) showCount(*point, vip->getIsHasUnread(), vip->getUnreadNum());
}

void HomeMenuNode::reloadTitleUnread() {
  auto titles = gMgr().getTitleManager();
  // The title count may be absent; it then counts as 0, which showCount keeps hidden.
  if (auto& point = bottomPoint(kTitleEntry)) showCount(*point, titles->getIsHasUnread(), titles->getUnreadNum().value_or(0));
}

// The arena season board's point, with what the board's tab gives it to show.
void HomeMenuNode::reloadArenaUnread() {
  if (!arenaPoint_) return;
  arenaPoint_->hide();
  auto rankarena = gMgr().getRankarenaManager();
  const RankarenaTabDataPtr& tab = rankarena->getRankTabData();
  // The tab data may be null, so it is tested here before the next line reads its content. The
  // point stays hidden unless all four conditions across both lines hold.
  if (!gMgr().getRankManager()->isNeedShowHomeArenaRedPoint() || !tab) return;
  if (tab->getRedPointContent().is_null() || !rankarena->hasUnreadRedPoint()) return;
  arenaPoint_->setContent(tab->getRedPointContent());
  arenaPoint_->show();
}

void HomeMenuNode::reloadFriendUnread() {
  auto friends = gMgr().getFriendManager();
  if (friendPoint_) showCount(*friendPoint_, friends->getIsHasUnread(), friends->getUnreadNum());
}

}  // namespace mj
