/*
 * Shows one player of a standings row in one of two states, still playing or settled, with extra
 * details when the row is expanded. create() builds all parts up front and later calls only change
 * texts, frames and visibility. reloadView() stores the member and the settled flag, and
 * setStretch() stores the collapsed flag; the bonus and title depend on both, so either call
 * recomputes them. Clicks on the head go to the target as this node plus its head.
 */
#include "ui/views/game/arena/SituationGroupMemberNode.h"

#include "platform/render/SpriteFrameCache.h"
#include "services/utils/NicknameFunctions.h"
#include "ui/views/game/arena/GameArenaUiLayer.h"
#include "ui/uikit/KitAtlas.h"

namespace mj {
namespace {

constexpr float kLineSize = 17;
constexpr float kPointsY = -90;
constexpr float kGoldY = -110;
// Lies between the points line at -90 and the gold line at -110, which are hidden while this text
// shows.
constexpr float kPlayingY = -98;
constexpr float kBonusY = -142;
constexpr float kTitleY = -188;
constexpr float kIconX = -34;
const pf::Color4B kPlayingColour(255, 60, 50, 255);
const pf::Color4B kLineColour(255, 240, 200, 255);

// Checks the cache first, so that a title whose frame isn't loaded is skipped rather than set.
bool hasFrame(const std::string& name) { return !name.empty() && pf::SpriteFrameCache::getInstance().getSpriteFrameByName(name); }

}  // namespace

std::shared_ptr<SituationGroupMemberNode> SituationGroupMemberNode::create() {
  auto node = std::make_shared<SituationGroupMemberNode>();
  node->initLayout();
  return node;
}

SituationGroupMemberNode::SituationGroupMemberNode() { KitAtlas::addPlist("texture/white_num.plist"); }

// Returns the line node for showing and hiding, and hands out its label through the last parameter
// for later text changes. The caller doesn't add the line; that is done here.
pf::NodePtr SituationGroupMemberNode::newLine(const std::string& icon, float iconScale, float y, pf::LabelPtr& label) {
  auto line = std::make_shared<pf::Node>();
  line->setPosition(0, y);
  auto image = pf::Sprite::create(icon);
  image->setScale(iconScale);
  image->setPosition(kIconX, 0);
  line->addChild(image);
  label = pf::Label::createWithSystemFont("+0", "", kLineSize);
  label->setTextColor(kLineColour);
  // Anchored at its left edge, at x -20, so longer numbers grow to the right and don't run into
  // the icon.
  label->setAnchorPoint(pf::Vec2(0, 0.5f));
  label->setPosition(kIconX + 14, 0);
  line->addChild(label);
  addChild(line, 2);
  return line;
}

void SituationGroupMemberNode::initLayout() {
  setContentSize(pf::Size(kWidth, 0));
  head_ = GroupMemberHeadNode::create();
  head_->setScale(kHeadScale);
  head_->setPosition(0, kHeadY);
  std::weak_ptr<SituationGroupMemberNode> weak = std::static_pointer_cast<SituationGroupMemberNode>(shared_from_this());
  // The weak pointer avoids a cycle through the head this node owns. The cast to
  // GroupMemberHeadNode holds because the listener is set on head_ alone.
  head_->setClickedListener([weak](VKButton& button, bool) {
    auto self = weak.lock();
    if (!self) return;
    if (auto target = self->target_.as<SituationMemberHeadTarget>())
      target->clickedMemberHeadNode(*self, static_cast<GroupMemberHeadNode&>(button));
  });
  addChild(head_, 1);
  // The name is drawn by the label below instead, where this node controls its width and size.
  head_->hideNickname();
  nicknameLabel_ = pf::Label::createWithSystemFont("", "", kNicknameSize);
  nicknameLabel_->setTextColor(kLineColour);
  nicknameLabel_->setPosition(0, kNicknameY);
  addChild(nicknameLabel_, 2);
  // Half the head's side as drawn, after scaling; it puts the flag's centre 4 points inside the
  // head's top-left corner.
  const float half = GroupMemberHeadNode::kSide * kHeadScale / 2;
  wonFlag_ = pf::Sprite::create(kWonFlag);
  wonFlag_->setPosition(-half + 4, kHeadY + half - 4);
  wonFlag_->setVisible(false);
  addChild(wonFlag_, 3);
  playingLabel_ = pf::Label::createWithSystemFont(kPlayingText, "", 22);
  playingLabel_->setTextColor(kPlayingColour);
  playingLabel_->setPosition(0, kPlayingY);
  playingLabel_->setVisible(false);
  addChild(playingLabel_, 4);
  pointsLine_ = newLine(kPointIcon, 0.6f, kPointsY, pointsLabel_);
  goldLine_ = newLine(kGoldIcon, 0.6f, kGoldY, goldLabel_);
  bonusBlock_ = std::make_shared<pf::Node>();
  bonusBlock_->setPosition(0, kBonusY);
  auto word = pf::Label::createWithSystemFont("金币加成", "", 16);
  word->setTextColor(pf::Color4B(255, 214, 120, 255));
  bonusBlock_->addChild(word);
  auto icon = pf::Sprite::create(kGoldIcon);
  icon->setScale(0.6f);
  icon->setPosition(-16, -22);
  bonusBlock_->addChild(icon);
  bonusLabel_ = pf::Label::createWithSystemFont("+0", "", kLineSize);
  bonusLabel_->setTextColor(kLineColour);
  bonusLabel_->setAnchorPoint(pf::Vec2(0, 0.5f));
  bonusLabel_->setPosition(-4, -22);
  bonusBlock_->addChild(bonusLabel_);
  addChild(bonusBlock_, 2);
  // Starts without a frame, which setStretch() takes to mean that there is no title to show.
  titleImage_ = pf::Sprite::create();
  titleImage_->setScale(0.6f);
  titleImage_->setPosition(0, kTitleY);
  addChild(titleImage_, 2);
  // Needs the bonus block and the title image, so it comes after both are made.
  setStretch(true);
  // Empty until a member comes: a row missing a member leaves its cell blank.
  setVisible(false);
}

// The plus sign is written by hand because to_string() adds only a minus: 1200 and 15 give
// 1200(+15), 1200 and -8 give 1200(-8), and no change gives 1200(0).
std::string SituationGroupMemberNode::pointsText(long long points, long long won) {
  return won > 0 ? std::to_string(points) + "(+" + std::to_string(won) + ")"
                 : std::to_string(points) + "(" + std::to_string(won) + ")";
}

// Unlike the points, zero takes a plus here: 0 gives +0 and -300 gives -300.
std::string SituationGroupMemberNode::goldText(long long gold) { return (gold >= 0 ? "+" : "") + std::to_string(gold); }

void SituationGroupMemberNode::reloadView(const ArenaMemberDataPtr& member, bool isDone, bool isAllDone, bool isMyGroup) {
  // Null changes nothing: a new node stays hidden, and one already filled keeps its earlier
  // member.
  if (!member) return;
  data_ = member;
  isDone_ = isDone;
  setVisible(true);
  if (isMyGroup) {
    // The level frame's picture carries its crest above the ring, as at the table's heads.
    const std::string frame = "#" + member->getArenaLevelHeadFrame();
    head_->setHeadFrame(frame);
    // The offset suits this frame alone, so it is applied only if the head reports having taken
    // it.
    if (head_->getHeadFrame() == frame) head_->setHeadFrameOffset(GameArenaUiLayer::kHeadFrameDx, GameArenaUiLayer::kHeadFrameDy);
  }
  head_->setSex(member->getSex());
  // Without an address the default picture of the sex shows.
  const std::string url = member->getSmallIconUrl();
  head_->setIconUrl(url.empty() ? std::nullopt : std::optional<std::string>(url));
  const std::string nickname = member->getNickname();
  // An empty nickname leaves the label's present text in place.
  if (!nickname.empty())
    nicknameLabel_->setString(getNicknameLabelString(kNicknameWidth, nickname, static_cast<int>(kNicknameSize)));
  if (isDone) showSettled(*member, isAllDone);
  else showPlaying();
  // Gold already won shows even while the table still plays.
  wonFlag_->setVisible(member->isSeatWin());
  // Repeated with the unchanged flag because isDone_ and the title frame may have just changed; it
  // must follow showSettled(), which sets that frame.
  setStretch(collapsed_);
}

// Fills the bonus and title even in a collapsed row, so that expanding it later needs no data.
// Their visibility is left to setStretch().
void SituationGroupMemberNode::showSettled(const ArenaMemberData& member, bool isAllDone) {
  const std::string title = member.getArenaLevelTitleFrame();
  if (hasFrame(title)) titleImage_->setSpriteFrame(title);
  playingLabel_->setVisible(false);
  goldLine_->setVisible(true);
  goldLabel_->setString(goldText(member.getDeltaGold()));
  // Points wait until the record says all tables are done; until then a settled table shows its
  // gold alone.
  pointsLine_->setVisible(isAllDone);
  if (isAllDone) pointsLabel_->setString(pointsText(member.getArenaPoint(), member.getAddArenaPoint()));
  bonusLabel_->setString("+" + std::to_string(member.getAddGold()));
}

// Reverses what showSettled() shows. The bonus and title aren't touched here, as setStretch()
// hides them while isDone_ is false.
void SituationGroupMemberNode::showPlaying() {
  playingLabel_->setVisible(true);
  pointsLine_->setVisible(false);
  goldLine_->setVisible(false);
}

// True means collapsed, despite the name. The details need both an expanded row and a settled
// table, so expanding alone reveals nothing for a player still in play.
void SituationGroupMemberNode::setStretch(bool collapsed) {
  collapsed_ = collapsed;
  const bool show = !collapsed && isDone_;
  bonusBlock_->setVisible(show);
  titleImage_->setVisible(show && titleImage_->getSpriteFrame() != nullptr);
}

}  // namespace mj
