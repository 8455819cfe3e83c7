/*
 * Assembles the arena home screen and connects it to its controller. The constructor registers the
 * atlases and creates every child, so the later calls can use the child pointers without checking
 * them. setArenaHomeController then hands one controller to the menu, the profile bar and both
 * columns, while the rank button's taps reach it through this layer. reloadView splits the record
 * between the two columns, but the rank button and its red point take their state from the
 * managers instead.
 */
#include "ui/views/arena/ArenaHomeRootLayer.h"

#include "services/ManagerRegistry.h"
#include "services/configs/PlistResConfig.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/rank/RankManager.h"
#include "services/models/rankarena/RankarenaManager.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/arena/ArenaHomeBackgroundLayer.h"
#include "ui/views/arena/ArenaHomeLevelNode.h"
#include "ui/views/arena/ArenaHomeMenuNode.h"
#include "ui/views/arena/ArenaHomeRoomNode.h"
#include "ui/views/arena/ArenaHomeRootTarget.h"
#include "ui/views/arena/ArenaRuleAlertLayer.h"
#include "platform/engine/Director.h"
#include "platform/render/Sprite.h"

namespace mj {

namespace {

// A record that is not an object, or that lacks the key, yields a null table, so the columns'
// reloadView must cope with null.
pf::Table fieldOf(const pf::Table& info, const char* key) {
  return info.is_object() ? info.value(key, pf::Table()) : pf::Table();
}

constexpr float kRankButtonY = 0.62f;
constexpr float kRedPointInset = 12;

}  // namespace

ArenaHomeRootLayer::ArenaHomeRootLayer(const pf::Table& params) : SceneRootLayer(params) {
  // The atlases come first because the views built below create sprites by "#" frame names.
  for (const char* atlas : {"texture/arena.plist", "texture/arena_icon.plist", "texture/home.plist", PlistResConfig::TABLE_NUM_YELLOW_FONT_PLIST}) {
    KitAtlas::addPlist(atlas);
  }
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  auto background = std::make_shared<ArenaHomeBackgroundLayer>();
  addChild(background, kBackgroundZ);
  setBackgroundLayer(background);

  // Two full-height columns: the level area on the left, the rooms on the right.
  const float margin = (visible.width - kLevelWidth - kRoomWidth) / 2;
  // On a screen 1280 wide the margin is (1280 - 670 - 466) / 2 = 72, so the rooms start at x =
  // 742; below 1136 the margin turns negative.
  levelNode_ = std::make_shared<ArenaHomeLevelNode>();
  levelNode_->setPosition(margin, 0);
  addChild(levelNode_, kLevelZ);
  roomNode_ = std::make_shared<ArenaHomeRoomNode>();
  roomNode_->setPosition(margin + kLevelWidth, (visible.height - ArenaHomeRoomNode::kHeight) / 2 - 30);
  addChild(roomNode_, kRoomZ);
  addRankButton();

  auto menu = std::make_shared<ArenaHomeMenuNode>();
  addChild(menu, kMenuZ);
  setMenuNode(menu);
  ProfileNode::Options options;
  options.width = visible.width - kProfileLeft;
  options.hideHeadNode = true;
  auto bar = ProfileNode::create(options);
  bar->setPosition(kProfileLeft, visible.height - bar->getContentSize().height);
  addChild(bar, kProfileZ);
  setProfileNode(bar);
}

void ArenaHomeRootLayer::addRankButton() {
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  auto face = pf::Sprite::create("#arena_btn_rank.png");
  const pf::Size size = face->getContentSize();
  rankButton_ = ButtonHelper::createScaleButton(face, kPressScale, size);
  rankButton_->setAnchorPoint(pf::Vec2(0, 0.5f));
  rankButton_->setPosition(0, visible.height * kRankButtonY);
  // Stays hidden until the first updateRankButton, which reloadView calls.
  rankButton_->setVisible(false);
  // The listener holds a bare this, so it must not run once the layer is gone.
  rankButton_->setClickedListener([this](VKButton&, bool) { rankButtonOnClicked(); });
  addChild(rankButton_, kRankZ);
  rankRedPoint_ = newRedPoint(pf::Table{{"content", 0}});
  // In the button's own coordinates: 12 points in from the top right corner of the face.
  rankRedPoint_->setPosition(size.width - kRedPointInset, size.height - kRedPointInset);
  rankRedPoint_->hide();
  rankButton_->addChild(rankRedPoint_, 10);
}

std::shared_ptr<RedPointNode> ArenaHomeRootLayer::newRedPoint(const pf::Table& params) const {
  return std::make_shared<RedPointNode>(params);
}

void ArenaHomeRootLayer::setArenaHomeController(const ViewTargetPtr& controller) {
  setController(controller);
  std::static_pointer_cast<NodeBase>(getMenuNode())->setTarget(controller);
  getProfileBar()->setTarget(controller);
  levelNode_->setTarget(controller);
  roomNode_->setRoomTarget(controller);
}

void ArenaHomeRootLayer::reloadView(const pf::Table& info) {
  roomNode_->reloadView(fieldOf(info, "roomListNodeInfo"));
  levelNode_->reloadView(fieldOf(info, "levelNodeInfo"));
  updateRankButton();
}

void ArenaHomeRootLayer::updateRankButton() {
  if (gMgr().getRankManager()->isNeedShowArenaHomeRankButton()) {
    rankButton_->setVisible(true);
    reloadRankRedPoint();
  } else {
    // The red point needs no hiding of its own here: it is a child of the button and disappears
    // with it.
    rankButton_->setVisible(false);
  }
}

void ArenaHomeRootLayer::reloadRankRedPoint() {
  auto rankarena = gMgr().getRankarenaManager();
  const RankarenaTabDataPtr& tab = rankarena->getRankTabData();
  // Without tab data the content stays null, which hides the red point below just as having
  // nothing unread does.
  const pf::Table content = tab ? tab->getRedPointContent() : pf::Table();
  if (!content.is_null() && rankarena->hasUnreadRedPoint()) {
    rankRedPoint_->setContent(content);
    rankRedPoint_->show();
  } else {
    rankRedPoint_->hide();
  }
}

void ArenaHomeRootLayer::rankButtonOnClicked() {
  gMgr().getRankarenaManager()->checkUnreadRedPoint(true);
  // Hidden at the tap itself, without waiting for a reload, and even when the controller is no
  // ArenaHomeRootTarget and the tap goes no further.
  rankRedPoint_->hide();
  if (auto target = TargetRef(getController()).as<ArenaHomeRootTarget>()) target->arenaHomeSceneMenuDidClickedRank(*this, *rankButton_);
}

void ArenaHomeRootLayer::changeToTargetCell() {
  const auto& level = gMgr().getArenaManager()->getArenaLevelData();
  // Without level data the carousel stays where it is.
  if (level) levelNode_->getLevelListView()->updateCurrentIndex(level->getLevel());
}

std::shared_ptr<ArenaRuleAlertLayer> ArenaHomeRootLayer::showArenaRuleAlert() {
  auto alerts = getAlertRootLayer();
  // Callers must expect null: with no dialog stack to push on, no dialog is made.
  if (!alerts) return nullptr;
  auto dialog = ArenaRuleAlertLayer::create();
  alerts->pushAlertLayer(dialog);
  return dialog;
}

}  // namespace mj
