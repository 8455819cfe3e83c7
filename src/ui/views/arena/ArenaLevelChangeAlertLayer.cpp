/*
 * Runs the level-change dialog as a chain of timed steps, each of which starts the next. create
 * lays out the nodes and starts the count; tick repeats until the full change is shown, then
 * finishCount picks the rising or falling branch. The animation's end event leads to changeCell,
 * then to the win-rate panel and last to the buttons. up_ is settled when the count starts and
 * picks the colours and the branch. Most delays run as actions on the dialog itself, so
 * stopAllActions cancels whatever is pending there.
 */
#include "ui/views/arena/ArenaLevelChangeAlertLayer.h"

#include <cmath>
#include <cstdlib>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/PlatformConfig.h"
#include "services/utils/AudioManager.h"
#include "services/utils/NumberFunctions.h"
#include "ui/views/game/ScreenShareTarget.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/RewardAlertTarget.h"
#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"

namespace mj {

namespace {

pf::Table fieldOf(const pf::Table& info, const char* key) {
  return info.is_object() ? info.value(key, pf::Table()) : pf::Table();
}

void playSound(const char* name) { gAudioMgr().playEffect(std::string(name) + kAudioFileSuffix); }

pf::FiniteTimeActionPtr later(float delay, std::function<void()> step) {
  return pf::Sequence::create({pf::DelayTime::create(delay), pf::CallFunc::create(std::move(step))});
}

// Blown up and transparent, then shown and settling to its size (the stamp of a rise).
pf::FiniteTimeActionPtr stamp() {
  using D = ArenaLevelChangeAlertLayer;
  // The node is already transparent and enlarged when Show reveals it; showing it first would
  // flash it at its normal size.
  return pf::Sequence::create({pf::Spawn::create({pf::ScaleTo::create(D::kStampPrepare, D::kStampScale), pf::FadeTo::create(D::kStampPrepare, 0)}),
                               pf::Show::create(),
                               pf::Spawn::create({pf::ScaleTo::create(D::kStampTime, 1), pf::FadeTo::create(D::kStampTime, 255)})});
}

}  // namespace

ArenaLevelChangeAlertLayer::ArenaLevelChangeAlertLayer(const pf::Table& params) {
  setId(AlertId::kArenaLevelChange);
  oldLevel_ = ArenaLevelData::create(fieldOf(params, "oldLevelData"));
  newLevel_ = ArenaLevelData::create(fieldOf(params, "newLevelData"));
  winrateInfo_ = fieldOf(params, "winrateInfo");
  const pf::Table pointInfo = fieldOf(params, "pointInfo");
  // The levels' own points are only the fallback for fields absent from pointInfo, and a missing
  // level counts as 0. Levels with 1200 and 1260 points and no pointInfo give an old value of 1200
  // and a change of 60.
  const long long oldRecordPoint = oldLevel_ ? oldLevel_->getPoint() : 0;
  const long long newRecordPoint = newLevel_ ? newLevel_->getPoint() : 0;
  oldPoint_ = pf::TableReader::fieldOr(pointInfo, "oldPoint", oldRecordPoint);
  deltaPoint_ = pf::TableReader::fieldOr(pointInfo, "deltaPoint", newRecordPoint - oldRecordPoint);
}

std::shared_ptr<ArenaLevelChangeAlertLayer> ArenaLevelChangeAlertLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<ArenaLevelChangeAlertLayer>(params);
  KitAtlas::addPlist("texture/arena.plist");
  KitAtlas::addPlist("texture/arena_icon.plist");
  playSound("sound/search.");
  // Must precede the count, which writes to pointsLabel_ at once when the change is zero.
  layer->initLayout();
  layer->playPointUpFontAnim(layer->oldPoint_, layer->deltaPoint_);
  return layer;
}

void ArenaLevelChangeAlertLayer::registerView() {
  AlertViewRegistry::registerView("ArenaLevelChangeAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

void ArenaLevelChangeAlertLayer::initLayout() {
  addBlockLayer();
  root_ = addCentredRootNode();
  oldCell_ = std::make_shared<ArenaHomeLevelCell>();
  oldCell_->reloadView(oldLevel_.get());
  oldCell_->setPosition(0, kBadgeY);
  root_->addChild(oldCell_, 1);
  newCell_ = std::make_shared<ArenaHomeLevelCell>();
  newCell_->reloadView(newLevel_.get());
  newCell_->setPosition(0, kBadgeY);
  // Shares the old badge's position, so it stays hidden until changeCell swaps the two.
  newCell_->setVisible(false);
  root_->addChild(newCell_, 2);
  winrateNode_ = std::make_shared<ArenaLevelWinrateNode>();
  winrateNode_->reloadView(winrateInfo_);
  winrateNode_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  winrateNode_->setPosition(kWinrateX, kBadgeY);
  winrateNode_->setVisible(false);
  root_->addChild(winrateNode_, 2);
  pointsLabel_ = RichLabel::create();
  pointsLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  pointsLabel_->setPosition(0, kPointsY);
  root_->addChild(pointsLabel_, 3);
  // shared_from_this needs an owning shared_ptr, which is why this runs from create and not from
  // the constructor. The listeners keep a weak pointer because the dialog holds the buttons: a
  // strong one would form a cycle and keep the dialog alive.
  std::weak_ptr<ArenaLevelChangeAlertLayer> self = std::static_pointer_cast<ArenaLevelChangeAlertLayer>(shared_from_this());
  shareButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, "炫耀一下");
  closeButton_ = ButtonHelper::createButtonWithType(kNewGreenButton, "关  闭");
  for (const auto& [button, x] : {std::pair{shareButton_, -kButtonGap}, std::pair{closeButton_, kButtonGap}}) {
    if (!button) continue;
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    button->setPosition(x, kButtonsY);
    button->setVisible(false);
    root_->addChild(button, 4);
  }
  if (shareButton_) shareButton_->setClickedListener([self](VKButton&, bool) {
    if (auto dialog = self.lock()) dialog->shareOnClicked();
  });
  if (closeButton_) closeButton_->setClickedListener([self](VKButton&, bool) {
    if (auto dialog = self.lock()) dialog->closeOnClicked();
  });
}

// Both numbers are clamped so that an overshooting count never passes its goal. Rising from 1200
// by 60 with 75 shown gives 1260 and 60; falling from 1200 by 40 (deltaPoint -40) with -50 shown
// gives 1160 and -40.
std::string ArenaLevelChangeAlertLayer::pointsText(bool up, long long oldPoint, long long deltaPoint, long long shown) {
  const long long total = up ? std::min(oldPoint + deltaPoint, oldPoint + shown) : std::max(oldPoint + deltaPoint, oldPoint + shown);
  const long long change = up ? std::min(deltaPoint, shown) : std::max(deltaPoint, shown);
  const std::string digits = up ? "#jiesuan_num_yellow_" : "#jiesuan_num_blue_";
  const std::string icon = up ? "#arena_fonts_y_jf.png" : "#arena_fonts_b_jf.png";
  return "<img src='" + icon + "' /><div> </div>" + settleWithNumer(total, digits, false, 0.5) + "<div>       </div>" +
         settleWithNumer(change, digits, true, 0.5);
}

void ArenaLevelChangeAlertLayer::playPointUpFontAnim(long long oldPoint, long long deltaPoint) {
  oldPoint_ = oldPoint;
  deltaPoint_ = deltaPoint;
  if (deltaPoint == 0) {
    // Nothing to count: the levels decide the sequence, and the label shows the points as they are.
    up_ = newLevel_ && oldLevel_ && newLevel_->getLevel() > oldLevel_->getLevel();
    // pointsText takes yellow digits for a rise and blue ones for a fall, so the digit atlases are
    // registered before the first label text.
    KitAtlas::addPlist("texture/jiesuan_num_blue.plist");
    KitAtlas::addPlist("texture/jiesuan_num_yellow.plist");
    pointsLabel_->setString(pointsText(up_, oldPoint, 0, 0));
    finishCount();
    return;
  }
  KitAtlas::addPlist("texture/jiesuan_num_blue.plist");
  KitAtlas::addPlist("texture/jiesuan_num_yellow.plist");
  up_ = deltaPoint >= 0;
  counting_ = true;
  elapsed_ = 0;
  shown_ = 0;
  std::weak_ptr<ArenaLevelChangeAlertLayer> self = std::static_pointer_cast<ArenaLevelChangeAlertLayer>(shared_from_this());
  // RepeatForever takes an interval action, and the sequence made by later is one. The first tick
  // comes one kTickTime after the start.
  runAction(pf::RepeatForever::create(std::static_pointer_cast<pf::ActionInterval>(later(kTickTime, [self] {
    if (auto dialog = self.lock()) dialog->tick();
  }))));
}

void ArenaLevelChangeAlertLayer::tick() {
  elapsed_ += kTickTime;
  const int r = random_ ? random_() : std::uniform_int_distribution<int>(-100, 100)(engine_);
  // The factor lies between 0.9 and 1.1: for a change of 60 after 0.5 s the count shows between 27
  // and 33, so it may step back from one tick to the next. floor rounds towards minus infinity, so
  // a change of -1 is complete on the first tick, while +1 shows 0 until the product reaches 1.
  shown_ = static_cast<long long>(std::floor(static_cast<double>(deltaPoint_) * elapsed_ * (1 + r / 1000.0)));
  const bool done = std::llabs(shown_) >= std::llabs(deltaPoint_);
  // Drops any overshoot, so the last text shows the exact change.
  if (done) shown_ = deltaPoint_;
  pointsLabel_->setString(pointsText(up_, oldPoint_, deltaPoint_, shown_));
  if (!done) return;
  counting_ = false;
  // Ends the repeating tick. It must come before finishCount, which queues its sound and animation
  // on this same node and would lose them to a later stop.
  stopAllActions();
  finishCount();
}

void ArenaLevelChangeAlertLayer::finishCount() {
  if (up_) playLevelUpAnim();
  else playLevelDownAnim();
}

void ArenaLevelChangeAlertLayer::addAnim(const std::shared_ptr<ArenaLevelAnim>& anim, bool up) {
  std::weak_ptr<ArenaLevelChangeAlertLayer> self = std::static_pointer_cast<ArenaLevelChangeAlertLayer>(shared_from_this());
  // The callback is stored in the animation itself, so a strong pointer to it would keep it alive
  // for good.
  std::weak_ptr<ArenaLevelAnim> weakAnim = anim;
  anim->setAnimEndCallback([self, weakAnim, up] {
    auto dialog = self.lock();
    // The animation is removed even when the dialog has already gone; only the steps after it need
    // the dialog.
    if (auto shown = weakAnim.lock()) shown->removeFromParent();
    if (!dialog) return;
    dialog->changeCell(up);
    if (up) playSound("sound/p_win.");
  });
  addChild(anim, 100);
  // Kept weakly, so that getLevelAnim does not prolong the animation's life after its removal.
  anim_ = anim;
}

void ArenaLevelChangeAlertLayer::playLevelUpAnim() {
  std::weak_ptr<ArenaLevelChangeAlertLayer> self = std::static_pointer_cast<ArenaLevelChangeAlertLayer>(shared_from_this());
  // The sound starts 0.1 s ahead of the animation. Both delays run on the dialog, so closing it
  // early cancels them.
  runAction(later(kUpSoundDelay, [] { playSound("sound/shengchang."); }));
  runAction(later(kAnimDelay, [self] {
    if (auto dialog = self.lock()) dialog->addAnim(LayoutAnimNode::create<ArenaLevelUpAnim>(), true);
  }));
}

void ArenaLevelChangeAlertLayer::playLevelDownAnim() {
  std::weak_ptr<ArenaLevelChangeAlertLayer> self = std::static_pointer_cast<ArenaLevelChangeAlertLayer>(shared_from_this());
  runAction(later(kDownSoundDelay, [] { playSound("sound/p_lose."); }));
  runAction(later(kAnimDelay, [self] {
    if (auto dialog = self.lock()) dialog->addAnim(LayoutAnimNode::create<ArenaLevelDownAnim>(), false);
  }));
}

void ArenaLevelChangeAlertLayer::changeCell(bool up) {
  std::weak_ptr<ArenaLevelChangeAlertLayer> self = std::static_pointer_cast<ArenaLevelChangeAlertLayer>(shared_from_this());
  if (up) {
    oldCell_->setVisible(false);
    newCell_->runAction(stamp());
    // Waits 0.01 + 0.2 s for the stamp and 0.3 s more, so the panel follows the badge after 0.51
    // s.
    runAction(later(kStampPrepare + kStampTime + kPanelAfterBadge, [self] {
      if (auto dialog = self.lock()) dialog->showArenaLevelWinrateNode(true);
    }));
    return;
  }
  oldCell_->runAction(pf::Sequence::create({pf::FadeTo::create(kFadeTime, 0), pf::Hide::create()}));
  // Waits out the old badge's fade, then turns transparent while still hidden, so that Show does
  // not flash it at full opacity. The panel follows after about 2.01 s.
  newCell_->runAction(pf::Sequence::create({pf::DelayTime::create(kFadeTime), pf::FadeTo::create(kStampPrepare, 0), pf::Show::create(),
                                            pf::FadeTo::create(kFadeTime, 255), pf::CallFunc::create([self] {
                                              if (auto dialog = self.lock()) dialog->showArenaLevelWinrateNode(false);
                                            })}));
}

void ArenaLevelChangeAlertLayer::showArenaLevelWinrateNode(bool up) {
  if (up) {
    winrateNode_->runAction(stamp());
    // The delay includes the panel's own stamp: 0.01 + 0.2 + 1 = 1.21 s. In the falling branch the
    // panel appears at once and the buttons follow after 1.2 s.
    showButtons(kStampPrepare + kStampTime + kButtonsAfterUp);
    return;
  }
  winrateNode_->setVisible(true);
  showButtons(kButtonsAfterDown);
}

void ArenaLevelChangeAlertLayer::showButtons(float delay) {
  std::weak_ptr<ArenaLevelChangeAlertLayer> self = std::static_pointer_cast<ArenaLevelChangeAlertLayer>(shared_from_this());
  runAction(later(delay, [self] {
    auto dialog = self.lock();
    if (!dialog) return;
    if (dialog->shareButton_) dialog->shareButton_->setVisible(true);
    if (dialog->closeButton_) dialog->closeButton_->setVisible(true);
  }));
}

void ArenaLevelChangeAlertLayer::shareOnClicked() {
  // A target that is no ScreenShareTarget drops the tap, and the dialog stays open.
  if (auto share = TargetRef(getTarget()).as<ScreenShareTarget>()) share->shareToWeChat();
}

void ArenaLevelChangeAlertLayer::closeOnClicked() { close(); }

void ArenaLevelChangeAlertLayer::close(pf::Node* sender) {
  // Closing ends the count, the pending sounds and the animation at once.
  stopAllActions();
  counting_ = false;
  // The animation plays on its own node, out of reach of the dialog's stopAllActions, so it is
  // removed separately.
  if (auto anim = anim_.lock()) anim->removeFromParent();
  // A RewardAlertTarget takes over from here: the dialog does not hide itself, and what follows is
  // left to that target. Without one it hides itself.
  if (auto target = target_.as<RewardAlertTarget>()) {
    target->arenaLevelChangeAlertDidClickedClose(*this);
    return;
  }
  (void)sender;
  hide(true);
}

bool ArenaLevelChangeAlertLayer::backKeyOnClicked() {
  // While the dialog is hiding, a further press is not handled, so close does not run twice.
  if (getHiding()) return false;
  close();
  return true;
}

}  // namespace mj
