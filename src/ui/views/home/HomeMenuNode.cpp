/*
 * Lays out the home screen's controls, brings the hall and mode buttons in and passes taps on to
 * the menu's target. The constructor builds everything from the screen size, the online halls and
 * the arena's switch, but leaves the hall buttons off screen and the mode buttons transparent,
 * both disabled. Entering the screen registers the message listeners, plays the entrance that
 * enables those buttons and refreshes the unread marks; leaving removes the listeners. A tap looks
 * up the target at that moment, so the target may be set or changed after the menu is built.
 */
#include "ui/views/home/HomeMenuNode.h"

#include <algorithm>
#include <map>

#include "services/AppServices.h"
#include "ui/uikit/AppContext.h"
#include "services/ManagerRegistry.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/configs/PlistResConfig.h"
#include "ui/views/RootLayerHost.h"
#include "services/models/activity/ActivityManager.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/bag/BagManager.h"
#include "services/models/friend/FriendManager.h"
#include "services/models/hall/HallManager.h"
#include "services/models/hongbao/HongBaoManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/message/MessageManager.h"
#include "services/models/store/StoreManager.h"
#include "services/models/task/TaskManager.h"
#include "services/models/title/TitleManager.h"
#include "services/models/vip/VipManager.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/NetImage.h"
#include "platform/ui/RichText.h"
#include "services/utils/MarkupFunctions.h"
#include "services/utils/MsgManager.h"
#include "services/utils/NodeHelpers.h"
#include "ui/views/home/HomeActivityAnimNode.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"
#include "platform/ui/LayoutReader.h"
#include "platform/ui/ParticleSystem.h"
#include "ui/views/GuideRootLayer.h"
#include "ui/uikit/AlertRootLayer.h"

namespace mj {

namespace {

using HallCallback = void (HomeMenuTarget::*)(HomeMenuNode&);

// The callback of each hall that a home hall button can stand for.
HallCallback hallCallback(int hallId) {
  // A hall id that isn't in the table gives a null pointer, which the hall button's listener
  // checks before calling.
  static const std::map<int, HallCallback> callbacks{
      {k2ClassicHall, &HomeMenuTarget::homeMenuDidClickedErRenHall},
      {k4ClassicHall, &HomeMenuTarget::homeMenuDidClickedSiRenHall},
      {kXueLiuChengHeHall, &HomeMenuTarget::homeMenuDidClickedXLCHHall},
      {kFengKuangXueZhanHall, &HomeMenuTarget::homeMenuDidClickedFKXZHall},
      {kGuiYangZhuoJiHall, &HomeMenuTarget::homeMenuDidClickedGYZJHall},
      {kSiChuanXueZhanHall, &HomeMenuTarget::homeMenuDidClickedXZDDHall}};
  auto found = callbacks.find(hallId);
  return found == callbacks.end() ? nullptr : found->second;
}

constexpr float kLeftColumnX = 72;
// The gift-pack entry's centre: this far right of the left edge and above the screen's middle.
constexpr float kPackageEntryX = 151;
constexpr float kPackageEntryRise = 181;
constexpr float kLeftStep = 128;
constexpr float kTopBarHeight = 56;
// Between the marquee's lower edge and the rank-match button's top.
constexpr float kRankmatchMarqueeGap = 8;
// Used as a vertical gap under the halls and as the distance of each mode button from the column's
// centre line, so two buttons side by side stand 12 points apart.
constexpr float kModeGap = 6;
constexpr float kArenaButtonX = 0.36f;  // of the screen's width: between the left column and the halls
constexpr float kColumnHalfWidth = 190;  // half the widest hall face, the single hall's

// The online switch kConfigSingleOpen, read through the app's services.
bool singlePlayOffered() { return appServices().getSingleOpen(); }

}  // namespace

HomeMenuNode::HomeMenuNode() : SceneMenuNode(pf::Table{{"isNotBack", true}}) {
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  // The content size and the column's centre come first because the builders below compute their
  // positions from them.
  setContentSize(screen);
  columnCentre_ = pf::Vec2(screen.width - kColumnFromRight, screen.height / 2);
  updateBottomNode();
  addLeftColumn();
  addRightColumn();
  addPackageButton();
  if (gMgr().getArenaManager()->isOpen()) addArenaButton();
  addPrivateButton();
}

const std::vector<HallData>& HomeMenuNode::getShowOnlineHallData() {
  return gMgr().getHallManager()->getShowOnlineHallDataAtHome();
}

// The result shares ownership with the target itself, so the target stays alive while a callback
// runs. It is null when no target is set or when the target doesn't implement HomeMenuTarget.
std::shared_ptr<HomeMenuTarget> HomeMenuNode::menuTarget() const {
  auto target = getTarget();
  auto* menu = dynamic_cast<HomeMenuTarget*>(target.get());
  return menu ? std::shared_ptr<HomeMenuTarget>(target, menu) : nullptr;
}

// Turns a face into a centred button, with or without the press scaling. The report is copied into
// the listener, and a tap without a suitable target does nothing. Callers compute positions for
// the button's centre, which relies on the anchor set here.
VKButtonPtr HomeMenuNode::wrap(const pf::NodePtr& face, const Report& report, bool scaled) {
  auto button = scaled ? ButtonHelper::createScaleButton(face, kPressScale, face->getContentSize())
                       : VKButton::createWithNode(face->getContentSize(), face);
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setClickedListener([this, report](VKButton& tapped, bool) {
    if (auto target = menuTarget()) report(*target, tapped);
  });
  return button;
}

pf::SpritePtr HomeMenuNode::sprite(const std::string& name, const pf::Vec2& at) {
  auto image = pf::Sprite::create(name);
  image->setPosition(at);
  return image;
}

std::shared_ptr<RedPointNode> HomeMenuNode::addPoint(pf::Node& parent, const pf::Vec2& at, const pf::Table& content) {
  auto point = std::make_shared<RedPointNode>(pf::Table{{"content", content}});
  point->setPosition(at);
  parent.addChild(point, 10);
  return point;
}

// ---- left column ----

void HomeMenuNode::addLeftColumn() {
  // The middle of the strip between the bottom bar and the top bar. The second button stands
  // there, the others 128 points above and below it.
  const float centre = (kBottomBarHeight + getContentSize().height - kTopBarHeight) / 2;
  auto leftFace = [](const char* icon, const char* label) {
    auto frame = pf::Sprite::create("#home_btn_01.png");
    const pf::Size size = frame->getContentSize();
    auto face = std::make_shared<pf::Node>();
    face->setContentSize(size);
    frame->setPosition(size.width / 2, size.height / 2);
    face->addChild(frame);
    face->addChild(sprite(icon, pf::Vec2(size.width / 2, size.height * 0.6f)));
    auto text = pf::RichText::createWithXML(getTextWithFontFromat(label, "#ffffff", 20));
    text->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    text->setPosition(size.width / 2, size.height * 0.18f);
    face->addChild(text);
    return face;
  };
  addLeftButton(leftFace("#home_icon_kefu_01.png", "客服"), centre + kLeftStep,
                [this](HomeMenuTarget& t, VKButton&) { t.homeMenuDidClickedKefu(*this); });
  auto friends = addLeftButton(leftFace("#home_icon_friend_01.png", "好友"), centre,
                               [this](HomeMenuTarget& t, VKButton&) { t.homeMenuDidClickedFriend(*this); });
  auto activityFace = std::make_shared<HomeActivityAnimNode>();
  auto activity = addLeftButton(activityFace, centre - kLeftStep,
                                [this](HomeMenuTarget& t, VKButton&) { t.homeMenuDidClickedActivity(*this); });
  const pf::Size size = friends->getContentSize();
  // The marks sit 12 points in from the button's upper right corner. They are children of the
  // button, so they move and hide with it.
  friendPoint_ = addPoint(*friends, pf::Vec2(size.width - 12, size.height - 12), 0);
  const pf::Size activitySize = activity->getContentSize();
  activityPoint_ = addPoint(*activity, pf::Vec2(activitySize.width - 12, activitySize.height - 12), "有金币");
  // The speech bubble "有新活动" starts at the same corner, its tail towards the button.
  activityBubble_ = NodeBase::create<BubbleNode>(pf::Table("有新活动"));
  activityBubble_->setPosition(activitySize.width - 12, activitySize.height - 12);
  activity->addChild(activityBubble_, 10);
}

// leftButtons_ keeps the order of the calls, which is from top to bottom.
VKButtonPtr HomeMenuNode::addLeftButton(const pf::NodePtr& face, float y, const Report& report) {
  auto button = wrap(face, report);
  button->setPosition(kLeftColumnX, y);
  addChild(button);
  leftButtons_.push_back(button);
  return button;
}

// ---- right column ----

void HomeMenuNode::addRightColumn() {
  // Marks the column's centre and stands for the halls in executeGuide. The hall buttons
  // themselves are children of the menu, not of this node.
  hallGroupNode_ = std::make_shared<pf::Node>();
  hallGroupNode_->setPosition(columnCentre_);
  addChild(hallGroupNode_);
  const auto& halls = getShowOnlineHallData();
  // From here on there is at least one hall: addNormalModeButtons reads the last hall button and
  // addBigModeButtons the big one. After this return the quick start, mode and big buttons stay
  // null, which their users check.
  if (halls.empty()) return;  // no hall buttons and no quick start
  const std::size_t shown = std::min<std::size_t>(halls.size(), kHallButtonCount);
  const float* heights = shown >= 4   ? HallFourButtonYMap.data()
                         : shown == 3 ? HallThreeButtonYMap.data()
                         : shown == 2 ? HallTwoButtonYMap.data()
                                      : HallOneButtonYMap.data();
  // A single hall gets the large face and its own arrangement of the mode buttons.
  const bool big = halls.size() == 1;
  for (std::size_t place = 0; place < shown; ++place) addHallButton(place, halls[place], big, heights[place]);
  // Compares the full online list with what the column shows: with 6 halls online and 4 shown, the
  // button for more modes is offered.
  const bool moreHalls = gMgr().getHallManager()->getShowOnlineHallData().size() > shown;
  if (big) {
    addBigModeButtons(moreHalls, singlePlayOffered());
  } else {
    addNormalModeButtons(moreHalls, singlePlayOffered());
  }
}

void HomeMenuNode::addHallButton(std::size_t place, const HallData& hall, bool big, float y) {
  auto face = std::make_shared<HomeMjHallNode>(hall, big);
  const HallCallback callback = hallCallback(hall.getId());
  auto button = wrap(face, [this, callback](HomeMenuTarget& target, VKButton&) {
    if (callback) (target.*callback)(*this);
  });
  // Tags count from 1, while getMjButton and getMjHallNode count places from 0.
  button->setTag(static_cast<int>(place) + 1);
  // Outside the screen on the right, waiting for the fly-in.
  button->setPosition(getContentSize().width + face->getContentSize().width, columnCentre_.y + y);
  // Stays disabled until playHallFlyOutAnim has brought the button to its place.
  button->setEnabled(false);
  addChild(button);
  // These lists run in parallel: one index means the same hall in each of them. The last entries
  // also tell the mode buttons where the column ends.
  hallIds_.push_back(hall.getId());
  hallButtons_.push_back(button);
  hallNodes_.push_back(face);
  hallHeights_.push_back(y);
  // addBigModeButtons takes its measurements from this button, so it has to be set before that
  // call.
  if (big) bigBtn_ = button;
}

// The button is added disabled and invisible; fadeInModeButton later makes it visible and usable.
VKButtonPtr HomeMenuNode::addModeButton(const pf::NodePtr& face, const pf::Vec2& at, const Report& report) {
  auto button = wrap(face, report);
  button->setPosition(at);
  button->setEnabled(false);
  // Every part of the face starts transparent: a face of several pictures (quick start) would
  // otherwise show its pictures before the button fades in.
  NodeHelpers::setChildrenOpacity(*button, 0);
  addChild(button);
  return button;
}

void HomeMenuNode::addNormalModeButtons(bool moreHalls, bool single) {
  auto quickFace = std::make_shared<HomeQuickStartNode>();
  const pf::Size quick = quickFace->getContentSize();
  // The row hangs under the last hall button added, whose height is an offset from the column's
  // centre.
  const float hallBottom = columnCentre_.y + hallHeights_.back() - hallButtons_.back()->getContentSize().height / 2;
  const float y = hallBottom - kModeGap - quick.height / 2;
  pf::NodePtr second;
  Report secondReport;
  // More halls take the place beside the quick start before single play does. If both are offered,
  // single play moves to its own button at the screen's edge; if neither is, the quick start
  // stands alone.
  if (moreHalls) {
    second = pf::Sprite::create("#home_btn_wfxz.png");
    secondReport = [this](HomeMenuTarget& t, VKButton& b) { t.handleMenuDidClickedMoreMode(*this, b); };
  } else if (single) {
    second = pf::Sprite::create("res/image/home/home_btn_djms.png");
    secondReport = [this](HomeMenuTarget& t, VKButton&) { t.homeMenuDidClickedAloneMode(*this); };
  }
  // With the column at x = 1000 and a quick start 200 wide, its centre is 1000 + 100 + 6 = 1106
  // and its left edge 1006. The second button's right edge is then at 994. Without a second button
  // the quick start is centred at 1000.
  const float quickX = second ? columnCentre_.x + quick.width / 2 + kModeGap : columnCentre_.x;
  quickStartButton_ = addModeButton(quickFace, pf::Vec2(quickX, y), [this](HomeMenuTarget& t, VKButton& b) {
    t.homeMenuDidClickedQuickStart(*this, b);
  });
  if (!second) return;
  const float secondX = columnCentre_.x - second->getContentSize().width / 2 - kModeGap;
  (moreHalls ? moreModeButton_ : aloneButton_) = addModeButton(second, pf::Vec2(secondX, y), secondReport);
  if (moreHalls && single) addSingleGameBtn();
}

// The big quick start hangs under the hall button, its right edge on the button's; the big more
// modes under the button's left half.
void HomeMenuNode::addBigModeButtons(bool moreHalls, bool single) {
  const pf::Rect hall = bigBtn_->getBoundingBox();
  // The sides are computed from the column's centre and not from the box's own x, because the
  // button still waits beyond the right edge of the screen. Its y is already final, so the lower
  // edge can be read from it.
  const float hallLeft = columnCentre_.x - hall.size.width / 2;
  const float hallRight = columnCentre_.x + hall.size.width / 2;
  const float hallBottom = bigBtn_->getPositionY() - hall.size.height / 2;
  auto quickFace = std::make_shared<HomeQuickStartNode>("#big_home_btn_ksks.png");
  const pf::Size quick = quickFace->getContentSize();
  const float y = hallBottom - kModeGap - quick.height / 2;
  // Without a button for more modes there is nothing to share the row with, and the quick start is
  // centred.
  const float quickX = moreHalls ? hallRight - quick.width / 2 : columnCentre_.x;
  quickStartButton_ = addModeButton(quickFace, pf::Vec2(quickX, y), [this](HomeMenuTarget& t, VKButton& b) {
    t.homeMenuDidClickedQuickStart(*this, b);
  });
  if (moreHalls) {
    auto more = pf::Sprite::create("#big_home_btn_wfxz.png");
    moreModeButton_ = addModeButton(more, pf::Vec2(hallLeft + more->getContentSize().width / 2, y),
                                    [this](HomeMenuTarget& t, VKButton& b) { t.handleMenuDidClickedMoreMode(*this, b); });
  }
  // In this arrangement single play is offered at the screen's edge even when the row has room, so
  // aloneButton_ stays null.
  if (single) addSingleGameBtn();
}

void HomeMenuNode::addSingleGameBtn() {
  auto face = pf::Sprite::create("#home_btn_djc.png");
  // Uses wrap directly and not addModeButton: this button takes no part in the entrance and is
  // visible and enabled at once.
  singleGameBtn_ = wrap(face, [this](HomeMenuTarget& t, VKButton&) { t.homeMenuDidClickedAloneMode(*this); });
  // Half the face's width in from the right, so the button's edge touches the screen's edge at
  // mid-height.
  singleGameBtn_->setPosition(getContentSize().width - face->getContentSize().width / 2, getContentSize().height / 2);
  addChild(singleGameBtn_);
}

// The arena's entry stands in the open middle of the screen, above the bottom bar.
void HomeMenuNode::addArenaButton() {
  auto face = pf::Sprite::create("#home_btn_jjms.png");
  arenaButton_ = wrap(face, [this](HomeMenuTarget& t, VKButton&) { t.homeMenuDidClickedArena(*this); });
  arenaButton_->setPosition(getContentSize().width * kArenaButtonX,
                            kBottomBarHeight + kModeGap + face->getContentSize().height / 2);
  addChild(arenaButton_);
  const pf::Size size = face->getContentSize();
  arenaPoint_ = addPoint(*arenaButton_, pf::Vec2(size.width - 12, size.height - 12), 0);
  arenaPoint_->hide();
}

// The private hall's entry stands in the arena's row, in the middle of the space between the arena's
// spot and the hall column: it keeps its place whether or not the arena is offered.
void HomeMenuNode::addPrivateButton() {
  auto face = pf::Sprite::create("#home_btn_private.png");
  privateButton_ = wrap(face, [this](HomeMenuTarget& t, VKButton&) { t.homeMenuDidClickedPrivate(*this); });
  // The arena's picture is loaded here just for its width, since arenaButton_ is null while the
  // arena is closed.
  const float arenaRight =
      getContentSize().width * kArenaButtonX + pf::Sprite::create("#home_btn_jjms.png")->getContentSize().width / 2;
  // For example, if the arena's right edge is at 560 and the column's centre at 1000, the column's
  // left edge is 1000 - 190 = 810 and the entry's centre is (560 + 810) / 2 = 685.
  const float columnLeft = columnCentre_.x - kColumnHalfWidth;
  privateButton_->setPosition((arenaRight + columnLeft) / 2,
                              kBottomBarHeight + kModeGap + face->getContentSize().height / 2);
  addChild(privateButton_);
}

float HomeMenuNode::getCompetitionBtnTopY() const {
  // The answer depends on whether the arena's button was built, which the constructor decides
  // once; a later change of the arena's switch doesn't alter it.
  return arenaButton_ ? arenaButton_->getPositionY() + kCompetitionAboveArena : kCompetitionTopY;
}

HomeQuickStartNodePtr HomeMenuNode::getQuickStartNode() const {
  // The quick start's face is the button's normal background, as handed over in wrap. Null when
  // there are no halls.
  return quickStartButton_ ? std::dynamic_pointer_cast<HomeQuickStartNode>(quickStartButton_->getNormalBackground()) : nullptr;
}

VKButtonPtr HomeMenuNode::getMjButton(std::size_t place) const {
  return place < hallButtons_.size() ? hallButtons_[place] : nullptr;
}

HomeMjHallNodePtr HomeMenuNode::getMjHallNode(std::size_t place) const {
  return place < hallNodes_.size() ? hallNodes_[place] : nullptr;
}

// ---- gift packs, rank match ----

void HomeMenuNode::reloadPackageBtn(const pf::Table& data) {
  // The entry is shown only for an object whose "info" is a non-empty array. The tests run in this
  // order so that a key is looked up only in an object that has it.
  const bool any = data.is_object() && data.contains("info") && data["info"].is_array() && !data["info"].empty();
  packageButton_->setVisible(any);
  // With nothing to show the button is just hidden and keeps its previous data.
  if (any) packageButton_->resetData(data);
}

pf::Vec2 HomeMenuNode::packageEntryPosition(const pf::Size& menuSize) {
  // The height is counted from the middle of the menu: at a height of 720 the entry's centre is at
  // 360 + 181 = 541.
  return pf::Vec2(kPackageEntryX, menuSize.height / 2 + kPackageEntryRise);
}

// Upper left, above the other controls; its taps and countdown go to the target of the menu.
void HomeMenuNode::addPackageButton() {
  packageButton_ = std::make_shared<HomePackageNode>();
  packageButton_->setPosition(packageEntryPosition(getContentSize()));
  packageButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  packageButton_->setVisible(false);
  // This node is a button already, so it isn't wrapped and needs its own lookup of the target.
  packageButton_->setClickedListener([this](VKButton& tapped, bool) {
    if (auto target = menuTarget()) target->homeMenuPackageOnClicked(*this, tapped);
  });
  addChild(packageButton_, 5);
}

void HomeMenuNode::showRankmatchButton(const std::optional<std::string>& url) {
  // The button is built once; a later call changes nothing, even with another url.
  if (rankmatchButton_) return;
  auto face = pf::Sprite::create(ImageResConfig::HOME_BTN_YHF_PNG);
  const pf::Size size = face->getContentSize();
  auto icon = std::make_shared<NetImage>(url, std::string(ImageResConfig::ICON_YHF_HOME_BTN_PNG));
  icon->setPosition(size.width / 2, size.height / 2);
  face->addChild(icon, 2);
  if (auto glitter = pf::ParticleSystem::create(PlistResConfig::HOME_BTN_RANKMATCH_PLIST)) {
    glitter->setPosition(size.width / 2, size.height / 2);
    face->addChild(glitter, 1);  // between the frame and the icon
  }
  // Two sparkles take turns at four spots, then the button rests 3 s.
  const pf::Vec2 spots[] = {{0.2f, 0.75f}, {0.8f, 0.3f}, {0.75f, 0.8f}, {0.25f, 0.25f}};
  std::vector<pf::FiniteTimeActionPtr> steps;
  for (int s = 0; s < 2; ++s) {
    auto sparkle = pf::Sprite::create(s == 0 ? "res/image/icon/icon_gold_grow.png" : "res/image/icon/icon_gold_grow2.png");
    sparkle->setOpacity(0);
    face->addChild(sparkle, 3);
    for (int k = 0; k < 2; ++k) {
      const pf::Vec2 at(spots[s * 2 + k].x * size.width, spots[s * 2 + k].y * size.height);
      // The raw pointer is enough: the sparkle is a child of the face, and the sequence runs on
      // that face.
      steps.push_back(pf::CallFunc::create([raw = sparkle.get(), at] {
        raw->setPosition(at);
        raw->setScale(0.3f);
        raw->runAction(pf::Sequence::create(
            {pf::Spawn::create({pf::ScaleTo::create(0.2f, 1), pf::FadeIn::create(0.2f)}), pf::DelayTime::create(0.1f),
             pf::Spawn::create({pf::ScaleTo::create(0.2f, 0.3f), pf::FadeOut::create(0.2f)})}));
      }));
      // Matches the sparkle's 0.2 + 0.1 + 0.2 s, so one has faded before the next begins. Four
      // turns and the rest make a loop of 4 × 0.5 + 3 = 5 s.
      steps.push_back(pf::DelayTime::create(0.5f));
    }
  }
  steps.push_back(pf::DelayTime::create(3));
  face->runAction(pf::RepeatForever::create(pf::Sequence::create(steps)));
  rankmatchButton_ = wrap(face, [this](HomeMenuTarget& t, VKButton&) { t.homeMenuDidClickedRankmatch(*this); });
  addChild(rankmatchButton_);
  placeRankmatchButton();
}

void HomeMenuNode::keepRankmatchBelow(float y) {
  // The limit is kept even while there is no button, so this call and showRankmatchButton may come
  // in either order.
  rankmatchCeiling_ = y;
  placeRankmatchButton();
}

// Under the top bar, left of the hall column; lower where the marquee runs across that place.
void HomeMenuNode::placeRankmatchButton() {
  if (!rankmatchButton_) return;
  const float half = rankmatchButton_->getContentSize().height / 2;
  // On a screen 720 high the top is 720 - 56 - 30 = 634. A ceiling of 600 lowers it to 600 - 8 =
  // 592; a ceiling of 700 would give 692 and changes nothing.
  float top = getContentSize().height - kTopBarHeight - 30;
  if (rankmatchCeiling_) top = std::min(top, *rankmatchCeiling_ - kRankmatchMarqueeGap);
  rankmatchButton_->setPosition(columnCentre_.x - 330, top - half);
}

// ---- tutorial ----

bool HomeMenuNode::checkHomeGuide() {
  auto host = std::dynamic_pointer_cast<RootLayerHost>(app() ? app()->getScreen() : nullptr);
  auto guides = host ? host->getGuideRootLayer() : nullptr;
  // Open alerts are closed only when the guide layer confirms the step; otherwise they stay and
  // the result is false.
  if (!guides || !guides->checkGuideProgress(1, 1)) return false;
  if (auto alerts = host->getAlertRootLayer()) alerts->popAllAlertLayer();
  return true;
}

void HomeMenuNode::executeGuide(int) {
  auto host = std::dynamic_pointer_cast<RootLayerHost>(app() ? app()->getScreen() : nullptr);
  auto guides = host ? host->getGuideRootLayer() : nullptr;
  if (!guides) return;
  // The argument is ignored and step 1 is run. With a single hall and a quick start the guide gets
  // the quick start button, otherwise the node at the hall column's centre.
  guides->executeGuideStep(1, {bigBtn_ && quickStartButton_ ? pf::NodePtr(quickStartButton_) : hallGroupNode_, {}});
}

// ---- lifecycle ----

void HomeMenuNode::registerListeners() {
  // Ties a message name to a refresh method and drops the message's payload, so the methods have
  // to fetch the current state themselves. The listeners hold a plain pointer to the menu and are
  // registered under it as owner, which lets onExitTransitionStart remove them together.
  auto on = [this](const char* name, void (HomeMenuNode::*refresh)()) {
    regMsg(this, [this, refresh](const std::string&, const BusPayload&) { (this->*refresh)(); }, name);
  };
  on("kDidUpdateTaskIsHasUnread", &HomeMenuNode::reloadTaskUnread);
  on("kDidUpdateMessageIsHasUnread", &HomeMenuNode::reloadMessageUnread);
  on("kDidUpdateBagIsHasUnread", &HomeMenuNode::reloadBagUnread);
  on("kDidUpdateStoreIsHasUnread", &HomeMenuNode::reloadStoreUnread);
  on("responseSocketEntry", &HomeMenuNode::reloadAllUnread);
  on("kDidVipIsHasUnread", &HomeMenuNode::reloadVipUnread);
  on("kDidUpdateTitleIsHasUnread", &HomeMenuNode::reloadTitleUnread);
  on("responseActivityList", &HomeMenuNode::reloadActivityUnread);
  on("kDidUpdateFriendIsHasUnread", &HomeMenuNode::reloadFriendUnread);
  on("e_response_rankarena_info_config", &HomeMenuNode::reloadArenaUnread);
  on("rankarena_tick_redpoint_time_done", &HomeMenuNode::reloadArenaUnread);
  on("event_selected_activity_tab", &HomeMenuNode::reloadActivityUnread);
  on("e_response_package_xingyun_get_award", &HomeMenuNode::reloadActivityUnread);
  on("e_response_package_xingyun_pop_award", &HomeMenuNode::reloadActivityUnread);
  on("e_xingyun_package_pay_result", &HomeMenuNode::reloadActivityUnread);
}

void HomeMenuNode::fadeInModeButton(const VKButtonPtr& button, float at) {
  // Lets callers pass buttons that this arrangement doesn't have.
  if (!button) return;
  button->runAction(pf::Sequence::create({pf::DelayTime::create(at), pf::CallFunc::create([raw = button.get()] {
                                            raw->setEnabled(true);
                                            NodeHelpers::fadeChildrenToOpacity(*raw, kModeFadeTime, 255);
                                          })}));
}

// The hall buttons come in from the right one after another, overshoot the column by 120 points
// and settle; each is enabled so that all become active 0.6 s after the start.
void HomeMenuNode::playHallFlyOutAnim() {
  // Stays false until the delayed callback at the end of this method runs.
  flyOutDone_ = false;
  for (std::size_t i = 0; i < hallButtons_.size(); ++i) {
    const float delay = kHallStagger * static_cast<float>(i);
    const float y = columnCentre_.y + hallHeights_[i];
    auto* button = hallButtons_[i].get();
    button->setEnabled(false);
    // Sets the start position again, so the entrance can be played each time the screen is
    // entered.
    button->setPosition(getContentSize().width + button->getContentSize().width, y);
    // The last delay fills up what the stagger and the two moves leave of kHallsActive, so a
    // button that starts later waits less at the end. This works as long as the last button's
    // delay and both moves fit into that time.
    button->runAction(pf::Sequence::create(
        {pf::DelayTime::create(delay), pf::MoveTo::create(kHallApproach, pf::Vec2(columnCentre_.x - kHallOvershoot, y)),
         pf::MoveTo::create(kHallSettle, pf::Vec2(columnCentre_.x, y)),
         pf::DelayTime::create(kHallsActive - delay - kHallApproach - kHallSettle),
         pf::CallFunc::create([button] { button->setEnabled(true); })}));
  }
  // At most one of these two exists, since single play gets aloneButton_ only when there are no
  // more halls to offer.
  fadeInModeButton(moreModeButton_ ? moreModeButton_ : aloneButton_, kModeFadeAt);
  fadeInModeButton(quickStartButton_, kQuickStartFadeAt);
  runAction(pf::Sequence::create({pf::DelayTime::create(kStartAlertDelay), pf::CallFunc::create([this] {
                                    flyOutDone_ = true;
                                    // The screen is looked up after the delay, not when the
                                    // entrance starts. The start alerts are asked of the screen
                                    // itself and not of the menu's target, and a screen that isn't
                                    // a HomeMenuTarget is passed over.
                                    auto screen = app() ? app()->getScreen() : nullptr;
                                    if (auto* chain = dynamic_cast<HomeMenuTarget*>(screen.get())) chain->showStartAlert();
                                  })}));
}

void HomeMenuNode::onEnterTransitionFinish() {
  SceneMenuNode::onEnterTransitionFinish();
  registerListeners();
  playHallFlyOutAnim();
  // Catches up with changes announced while the listeners were not registered.
  reloadAllUnread();
}

void HomeMenuNode::onExitTransitionStart() {
  // The listeners use a plain pointer to this menu, so they must be gone before it is. The next
  // entry registers them afresh, and removing them here keeps them from running twice.
  unregAllMsg(this);
  SceneMenuNode::onExitTransitionStart();
}

}  // namespace mj
