/*
 * Moves the chest between closed, open and claiming by swapping its button and running glows, a
 * shake and a light around it. Progress enters through reloadProgress, which opens the chest or
 * stores a hint for the next tap. A tap on the open chest hands the claim to the target, whose
 * answer leads to flyAward or, after a failure, rearmOpen. done_ stays true from opening until
 * enabledBox, so it covers the claim too, and another full progress answer in that time leaves the
 * button alone.
 */
#include "ui/views/game/table/TreasureChestNode.h"

#include <cstdio>

#include "services/configs/PlatformConfig.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ImageResConfig.h"
#include "services/models/item/ItemManager.h"
#include "services/models/treasure/TreasureManager.h"
#include "services/network/DownloadManager.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/NetImage.h"
#include "ui/uikit/RichLabel.h"
#include "services/utils/AudioManager.h"
#include "services/utils/NumberFunctions.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/files/FileUtils.h"

namespace mj {

namespace {

constexpr const char* kAtlas = "texture/table_box.plist";
constexpr const char* kDigitAtlas = "res/texture/table_word_num.plist";
constexpr int kShakeTag = 7101;
constexpr float kShakeAngle = 5;
constexpr float kShakeRest = 0.5f;
constexpr const char* kItemPlaceholder = "icon_item_default.png";
constexpr float kIconStartScale = 0.1f;
constexpr float kIconGrowTime = 0.2f;
constexpr float kIconRise = 2;
constexpr float kIconWait = 0.2f;
constexpr float kIconFlyTime = 0.3f;
constexpr float kIconBesideHead = 10;
constexpr float kCountStart = 50;
constexpr float kCountEnd = 80;
constexpr float kCountScale = 0.4f;
constexpr float kCountGrowTime = 0.5f;
constexpr float kCountFadeTime = 0.3f;
constexpr float kCountWait = 0.3f;
constexpr float kCountCharSpace = -5;
constexpr int kFlightZ = 1000;

// A rich label draws only pictures on the device: the address's download, else the picture the
// client ships under its name, else the item's default picture.
std::string countPicture(const std::string& url) {
  const DownloadManager& downloads = DownloadManager::getInstance();
  auto& files = pf::FileUtils::getInstance();
  // A known path counts only while its file exists, so a deleted download falls through to the
  // shipped picture.
  if (const auto kept = downloads.getImageFullPathWithUrl(url); kept && files.isFileExist(*kept)) return *kept;
  if (const auto shipped = downloads.getPackagedPictureWithUrl(url)) return *shipped;
  return NetImage::kItemDefaultPicture;
}

std::string itemCountText(const std::string& icon, long long count) {
  const std::string digits = formatNumberStr("+" + std::to_string(count), "#table_word_num_y_", 2);
  return "<img src='" + icon + "' scale=1.4 />" + digits;
}

}  // namespace

TreasureChestNode::TreasureChestNode() {
  KitAtlas::addPlist(kAtlas);
  backGlow_ = pf::Sprite::create(kBackGlowImage);
  frontGlow_ = pf::Sprite::create(kFrontGlowImage);
  for (const pf::SpritePtr& glow : {backGlow_, frontGlow_}) {
    glow->setOpacity(0);
    glow->setBlendMode(pf::BlendMode::Additive);
  }
  addChild(backGlow_, 0);
  addChild(frontGlow_, 1);
  light_ = pf::Sprite::create(kLightImage);
  light_->setVisible(false);
  addChild(light_, 3);

  // The bubble must exist before setButtonLook runs at the end, since that method places it
  // against the button.
  tipBubble_ = pf::Scale9Sprite::create(kTipImage);
  tipBubble_->setVisible(false);
  tipLabel_ = pf::Label::createWithSystemFont("", "", kTipFontSize);
  tipBubble_->addChild(tipLabel_);
  addChild(tipBubble_, 4);

  // The image table names the closed chest of a new table.
  setButtonLook(ImageResConfig::BOX_NORMAL_PNG);
}

// Replaces the whole button. The old one takes its shake and its disabled state with it, which is
// how enabledBox and rearmOpen make the chest tappable again after a claim. A reference to the old
// button is out of date afterwards.
void TreasureChestNode::setButtonLook(const std::string& normalImage) {
  if (button_) button_->removeFromParent();
  button_ = ButtonHelper::createScaleButtonEx(pf::Sprite::create(normalImage), pf::Sprite::create(kPressedImage),
                                              pf::Sprite::create(kPressedImage), kPressScale);
  button_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button_->setClickedListener([this](VKButton&, bool) { onOpenBoxClicked(); });
  addChild(button_, 2);
  // The bubble opens beside the chest, not over it.
  tipBubble_->setAnchorPoint(pf::Vec2(0, 0.5f));
  tipBubble_->setPosition(button_->getContentSize().width / 2, 0);
}

// Missing progress counts as 0, so a maximum of 10 gives a hint of 10 games. Progress below the
// maximum doesn't close an open chest; that takes enabledBox.
void TreasureChestNode::reloadProgress(const TreasureManager& treasure) {
  const int progress = treasure.getProgress().value_or(0);
  if (progress >= treasure.getMaxProgress()) {
    setTaskDone();
  } else {
    setTipsInfo(progress, treasure.getMaxProgress());
  }
}

void TreasureChestNode::setTaskDone() {
  if (done_) return;
  // The new button has to be in place before shaking, which runs its action on button_.
  setButtonLook(kOpenImage);
  startGlows();
  done_ = true;
  shaking();
}

// Clears a running fade-out or older turn first, so that they don't add up. The one-second turns
// repeat without end: the front glow needs 360 / 50 = 7.2 s for a full circle, the back one 18 s.
void TreasureChestNode::startGlows() {
  frontGlow_->stopAllActions();
  backGlow_->stopAllActions();
  frontGlow_->runAction(pf::FadeIn::create(kGlowFadeTime));
  frontGlow_->runAction(pf::RepeatForever::create(pf::RotateBy::create(1, kFrontGlowTurn)));
  backGlow_->runAction(pf::FadeIn::create(kGlowFadeTime));
  backGlow_->runAction(pf::RepeatForever::create(pf::RotateBy::create(1, kBackGlowTurn)));
}

void TreasureChestNode::fadeGlowsOut() {
  for (const pf::SpritePtr& glow : {frontGlow_, backGlow_}) {
    glow->stopAllActions();
    glow->runAction(pf::FadeOut::create(kGlowFadeTime));
  }
}

// One round lasts 0.1 + 0.2 + 0.2 + 0.2 + 0.1 + 0.5 = 1.3 s, ending at rest. The tag keeps a
// second call from stacking another shake, and lets the claim and getIsShaking find this one
// action.
void TreasureChestNode::shaking() {
  button_->stopActionByTag(kShakeTag);
  auto shake = pf::RepeatForever::create(pf::Sequence::create(
      {pf::RotateTo::create(0.1f, kShakeAngle), pf::RotateTo::create(0.2f, -kShakeAngle),
       pf::RotateTo::create(0.2f, kShakeAngle), pf::RotateTo::create(0.2f, -kShakeAngle), pf::RotateTo::create(0.1f, 0),
       pf::DelayTime::create(kShakeRest)}));
  shake->setTag(kShakeTag);
  button_->runAction(shake);
}

bool TreasureChestNode::getIsShaking() const { return button_->getActionByTag(kShakeTag) != nullptr; }

// Stores the hint without showing it: 3 games of 10 leave 7.
void TreasureChestNode::setTipsInfo(int progress, int maximum) {
  remainProgress_ = maximum - progress;
  char text[96];
  std::snprintf(text, sizeof text, kTipFormat, remainProgress_);
  msg_ = text;
}

void TreasureChestNode::showTip(const std::string& text) {
  tipLabel_->setString(text);
  const pf::Size labelSize = tipLabel_->getContentSize();
  tipBubble_->setPreferredSize(pf::Size(labelSize.width + kTipPadding, kTipHeight));
  tipLabel_->setPosition(tipBubble_->getContentSize().width / 2, kTipHeight / 2);
  tipBubble_->setVisible(true);
  // Drops the pending Hide of an earlier tip, which would cut this one short.
  tipBubble_->stopAllActions();
  tipBubble_->runAction(pf::Sequence::create({pf::DelayTime::create(kTipTime), pf::Hide::create()}));
}

void TreasureChestNode::onOpenBoxClicked() {
  gAudioMgr().playEffect("sound/click." + kAudioFileSuffix);
  if (done_) {
    // Checked before anything changes, so a refused claim leaves the chest open, glowing and
    // shaking for another tap.
    if (networkCheck_ && !networkCheck_()) return;
    tipBubble_->stopAllActions();
    tipBubble_->setVisible(false);
    fadeGlowsOut();
    button_->stopActionByTag(kShakeTag);
    // Stays disabled until setButtonLook brings a new button, so further taps don't repeat the
    // claim.
    button_->setEnabled(false);
    light_->setVisible(true);
    if (auto target = target_.as<TreasureChestNodeTarget>()) target->treasureChestNodeDidClicked(*button_);
    return;
  }
  // A tap while the bubble shows doesn't extend its time. After enabledBox the hint is empty, so
  // taps show nothing until the next setTipsInfo.
  if (msg_ && !tipBubble_->isVisible()) showTip(*msg_);
}

void TreasureChestNode::enabledBox() {
  light_->setVisible(false);
  setButtonLook(kClosedImage);
  msg_.reset();
  done_ = false;
}

// A chest that has closed in the meantime stays closed. setTaskDone can't be used here, as it
// returns at once while done_ is true.
void TreasureChestNode::rearmOpen() {
  if (!done_) return;
  light_->setVisible(false);
  setButtonLook(kOpenImage);
  startGlows();
  shaking();
}

// Each item is a chain of actions on its own icon, started 1.5 s after the one before. A flight
// takes 0.2 + 0.2 + 0.3 + 0.2 = 0.9 s and its count 0.5 + 0.3 = 0.8 s. With two items the chest
// therefore closes at about 2.4 s and landed runs at about 3.2 s. For an empty award landed isn't
// called.
void TreasureChestNode::flyAward(const AwardData& award, pf::Node& layer, const pf::Vec2& from,
                                 const pf::Vec2& headCenter, std::function<void()> landed) {
  const ItemDataArr& items = award.getItemDataArr();
  if (items.empty()) {
    enabledBox();
    return;
  }
  KitAtlas::addPlist(kDigitAtlas);
  auto itemManager = gMgr().getItemManager();
  for (std::size_t i = 0; i < items.size(); ++i) {
    const bool last = i + 1 == items.size();
    const ItemDataPtr& item = items[i];
    auto config = itemManager->getItemConfigDataWithId(item->getId());
    const std::string iconUrl = (config ? config : item)->getMiddleIconUrl().value_or(kItemPlaceholder);
    auto icon = std::make_shared<NetImage>(iconUrl, std::string(kItemPlaceholder));
    icon->setContentSize(pf::Size(kItemIconSize, kItemIconSize));
    icon->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    icon->setScale(kIconStartScale);
    icon->setOpacity(0);
    icon->setCascadeOpacityEnabled(true);
    icon->setPosition(from);
    layer.addChild(icon, kFlightZ);

    pf::Node* layerRef = &layer;
    // Weak, because the icons live in the layer and may still be flying when the chest is gone;
    // the counts and landed then go on without it.
    std::weak_ptr<TreasureChestNode> self = std::static_pointer_cast<TreasureChestNode>(shared_from_this());
    // Weak too: the icon's own action holds this callback, so a shared pointer would let the icon
    // keep itself alive.
    std::weak_ptr<NetImage> iconRef = icon;
    const long long count = item->getCount();
    auto arrive = [self, iconRef, layerRef, headCenter, iconUrl, count, last, landed] {
      gAudioMgr().playEffect("sound/use_case." + kAudioFileSuffix);
      auto chest = self.lock();
      if (last && chest) chest->enabledBox();
      auto label = RichLabel::create(pf::Table{{"charSpace", kCountCharSpace}});
      // Looked up on arrival, so a download that finishes during the flight can already be used.
      label->setString(itemCountText(countPicture(iconUrl), count));
      label->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
      label->setScale(kIconStartScale);
      label->setOpacity(0);
      label->setCascadeOpacityEnabled(true);
      label->setPosition(headCenter.x, headCenter.y + kCountStart);
      layerRef->addChild(label, kFlightZ);
      label->runAction(pf::Sequence::create(
          {pf::Spawn::create({pf::ScaleTo::create(kCountGrowTime, kCountScale), pf::FadeIn::create(kCountFadeTime),
                              pf::MoveTo::create(kCountGrowTime, pf::Vec2(headCenter.x, headCenter.y + kCountEnd))}),
           pf::DelayTime::create(kCountWait), pf::CallFunc::create([last, landed] {
             if (last && landed) landed();
           }),
           pf::RemoveSelf::create()}));
      // Comes last because it may release the icon, and with it the action that holds this
      // callback's captures.
      if (auto flown = iconRef.lock()) flown->removeFromParent();
    };
    icon->runAction(pf::Sequence::create(
        {pf::DelayTime::create(kItemInterval * float(i)),
         pf::Spawn::create({pf::ScaleTo::create(kIconGrowTime, 1), pf::FadeIn::create(kIconGrowTime),
                            pf::MoveBy::create(kIconGrowTime, pf::Vec2(0, kIconRise))}),
         pf::DelayTime::create(kIconWait),
         pf::MoveTo::create(kIconFlyTime, pf::Vec2(headCenter.x - kIconBesideHead, headCenter.y)),
         pf::DelayTime::create(kIconWait), pf::CallFunc::create(arrive)}));
  }
}

}  // namespace mj
