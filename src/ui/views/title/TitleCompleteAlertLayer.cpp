/*
 * Builds the title-earned dialog and runs its entrance as one timeline of delayed actions. The ids
 * come from the parameters, layoutFor() turns their number into a grid, and build() passes that
 * layout to the steps that place the banner, lines, pictures and buttons under a shared root node.
 * Their delays count from build(), so times in different methods have to be changed together.
 * Clicks and close go to the target, and the dialog hides itself when no fitting target is set.
 */
#include "ui/views/title/TitleCompleteAlertLayer.h"

#include <algorithm>
#include <string>

#include "services/configs/ButtonIdConfig.h"
#include "services/configs/ColorConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/utils/ImageUrlFunctions.h"
#include "services/utils/LayoutFunctions.h"
#include "services/utils/OnlineParamManager.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/NetImage.h"
#include "ui/uikit/RewardAlertTarget.h"
#include "ui/views/reward/RewardEffects.h"
#include "ui/views/title/TitleCompleteTarget.h"
#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Sprite.h"

namespace mj {
namespace {

constexpr const char* kHeavySound = "sound/get_goods_heavy.";
constexpr const char* kFlySound = "sound/goods_fly.";
constexpr float kMaxPerRow = 5;
constexpr float kGridBelowCentre = 90;
constexpr float kButtonsBelowGrid = 50;
constexpr float kButtonsAboveBottom = 90;
constexpr float kBannerAboveGrid = 200;
constexpr float kBannerBelowTop = 180;
constexpr float kRibbonBelowBanner = 30;
constexpr float kCrownAboveRibbon = 90;
constexpr float kGlowAboveBanner = 50;
constexpr float kWordsFrom = 150;
constexpr float kLinesBeyond = 30;
constexpr float kOneRowExtra = 10;
constexpr float kShareApart = 175;
// Draw order under the root node: the sparks pass over the words, the flying pictures cover both,
// and the buttons stay on top.
constexpr int kLinesZ = 1, kRibbonZ = 3, kGlowZ = 4, kWordsZ = 5, kSparksZ = 6, kPictureZ = 7, kButtonZ = 20;

using Offsets = std::array<pf::Vec2, 3>;
// The last offset of every set is zero, so the final step of a shake carries no displacement.
constexpr Offsets kFirstShake{pf::Vec2(-1.6f, 1), pf::Vec2(1, 1), pf::Vec2(0, 0)};
constexpr Offsets kSecondShake{pf::Vec2(1.6f, 1), pf::Vec2(-1, -0.5f), pf::Vec2(0, 0)};
constexpr Offsets kThirdShake{pf::Vec2(1, -0.5f), pf::Vec2(-0.5f, 1), pf::Vec2(0, 0)};

// Without a parameter manager sharing counts as off, and the dialog has the confirm button alone.
bool shareOn() {
  OnlineParamManager* params = gParamsManager();
  return params && params->getBoolValueWithVersionCode(kConfigShareOpenWX);
}

pf::SpritePtr hiddenSprite(const pf::SpritePtr& sprite) {
  sprite->setVisible(false);
  return sprite;
}

}  // namespace

TitleCompleteAlertLayer::Layout TitleCompleteAlertLayer::layoutFor(int count, const pf::Size& screen) {
  Layout layout;
  if (count <= 0) return layout;
  const RowsAndColumns shape = BestRowAndColumn(static_cast<int>(kMaxPerRow), count);
  layout.rows = shape.rows;
  layout.columns = shape.columns;
  const float width = layout.columns * kCellWidth + (layout.columns - 1) * kColumnGap;
  // Each row brings its gap, the last one too, so gridBottom lies 30 below the last row. One row
  // on a screen 720 high: height 194, middle 270, top 367, bottom 173, cell centre at 285.
  const float height = layout.rows * (kCellHeight + kRowGap);
  const float middle = screen.height / 2 - kGridBelowCentre;
  layout.gridTop = middle + height / 2;
  layout.gridBottom = middle - height / 2;
  const float left = screen.width / 2 - width / 2;
  for (int i = 0; i < count; ++i) {
    const int row = i / layout.columns, column = i % layout.columns;
    layout.cells.emplace_back(left + column * (kCellWidth + kColumnGap) + kCellWidth / 2,
                              layout.gridTop - kCellHeight / 2 - row * (kCellHeight + kRowGap));
  }
  // The limits keep both on the screen when the grid grows. At 720 high, two rows reach from 464
  // down to 76, so the button top becomes 90 instead of 26 and the banner 540 instead of 664.
  layout.buttonTop = std::max(layout.gridBottom - kButtonsBelowGrid, kButtonsAboveBottom);
  layout.bannerY = std::min(layout.gridTop + kBannerAboveGrid, screen.height - kBannerBelowTop);
  return layout;
}

std::shared_ptr<TitleCompleteAlertLayer> TitleCompleteAlertLayer::create(const AlertViewArgs& args) {
  // A missing atlas ends creation with null before any of its sprite frames is asked for, so
  // callers have to check the result.
  if (!pf::FileUtils::getInstance().isFileExist(kAtlas)) return nullptr;
  RewardEffects::loadAtlas(kAtlas);
  auto layer = LayerBase::create<TitleCompleteAlertLayer>(args.params);
  layer->setId(args.id);
  layer->build();
  return layer;
}

void TitleCompleteAlertLayer::registerView() {
  AlertViewRegistry::registerView(kViewName, [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args); });
}

TitleCompleteAlertLayer::TitleCompleteAlertLayer(const pf::Table& params) : AlertLayerBase(params) {
  const pf::Table& list = pf::TableReader::field(params, "list");
  // A list that is not an array leaves no ids, and entries that are not numbers are skipped. A
  // repeated id is kept and gets a picture of its own.
  if (!list.is_array()) return;
  for (const pf::Table& id : list) {
    if (id.is_number()) titleIds_.push_back(id.get<int>());
  }
}

// Empty because build() has already started the entrance by the time create() returns; the
// arguments have no effect.
void TitleCompleteAlertLayer::show(bool, float) {}

void TitleCompleteAlertLayer::build() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  setContentSize(screen);
  // With no ids the layer stays bare, without root node, buttons or showing flag. The steps below
  // rely on this, as addLines() reads the first and last cell.
  if (titleIds_.empty()) return;
  addBlockLayer(kAlertBgColor);
  root_ = pf::Node::create();
  root_->setContentSize(screen);
  addChild(root_, 1);
  setRootNode(root_);
  layout_ = layoutFor(static_cast<int>(titleIds_.size()), screen);
  // Stays set until the timed step at the end of this method clears it, in the same moment as the
  // buttons appear.
  setShowing(true);
  RewardEffects::shakeScreen(kFirstShake);
  RewardEffects::playSound(kHeavySound);
  addBanner();
  addLines();
  addPictures();
  addButtons();
  at(kButtonsTime, [this] {
    if (confirmButton_) confirmButton_->setVisible(true);
    if (shareButton_) shareButton_->setVisible(true);
    setShowing(false);
  });
}

// Runs a step once, with the delay counted from this call. The steps capture a plain this, so the
// action belongs on the layer itself and not on a node that could outlive it.
void TitleCompleteAlertLayer::at(float time, std::function<void()> step) {
  runAction(pf::Sequence::create({pf::DelayTime::create(time), pf::CallFunc::create(std::move(step))}));
}

void TitleCompleteAlertLayer::addBanner() {
  const pf::Vec2 banner(root_->getContentSize().width / 2, layout_.bannerY);
  auto ribbon = pf::Sprite::create(ImageResConfig::GAIN_PIAODAI_BG_PNG);
  const pf::Vec2 ribbonAt = banner - pf::Vec2(0, kRibbonBelowBanner);
  ribbon->setCascadeOpacityEnabled(true);
  root_->addChild(ribbon, kRibbonZ);
  auto crown = pf::Sprite::createWithSpriteFrameName("achievement_huangguan.png");
  crown->setPosition(ribbon->getContentSize().width / 2, ribbon->getContentSize().height / 2 + kCrownAboveRibbon);
  ribbon->addChild(crown, -1);
  // Both positions are the same point, so the ribbon has no distance to fall; the words further
  // down get two points 150 apart.
  ribbon->runAction(RewardEffects::titleDropIn(ribbon, ribbonAt, ribbonAt, 0.04f,
      pf::Sequence::create({pf::DelayTime::create(0.1f), pf::Show::create(), pf::DelayTime::create(0.01f)})));

  auto glow = hiddenSprite(pf::Sprite::create(ImageResConfig::FONTS_GROW_JPG));
  glow->setBlendMode(pf::BlendMode::Additive);
  glow->setPosition(banner + pf::Vec2(0, kGlowAboveBanner));
  root_->addChild(glow, kGlowZ);
  glow->runAction(pf::Sequence::create({pf::DelayTime::create(0.15f), pf::Show::create()}));
  // The same 0.15 s as the glow's own delay, so that sparks and shake come as it appears. Change
  // the two together.
  at(0.15f, [this, banner] {
    addSparks(banner + pf::Vec2(0, kGlowAboveBanner), kGlowSparkSpeed);
    RewardEffects::shakeScreen(kSecondShake);
  });

  auto words = pf::Sprite::createWithSpriteFrameName("achievement_fonts_chenhao.png");
  root_->addChild(words, kWordsZ);
  words->runAction(RewardEffects::titleDropIn(words, banner + pf::Vec2(0, kWordsFrom), banner, 0.1f,
                                              pf::Sequence::create({pf::DelayTime::create(0.45f), pf::Show::create()})));
  // Comes after the 0.45 s wait that ends with the words being shown.
  at(0.6f, [this, banner] {
    addSparks(banner, kBannerSparkSpeed);
    RewardEffects::shakeScreen(kThirdShake);
  });
}

void TitleCompleteAlertLayer::addSparks(pf::Vec2 at, float speed) {
  auto pair = RewardEffects::sparkPair({.speed = speed});
  pair->setPosition(at);
  root_->addChild(pair, kSparksZ);
}

void TitleCompleteAlertLayer::addLines() {
  // One row gets 40 of room and more rows get 30. With a single row centred at 285, the lines
  // stand at 407 and 163.
  const float extra = kLinesBeyond + (layout_.rows == 1 ? kOneRowExtra : 0);
  const float firstTop = layout_.cells.front().y + kCellHeight / 2;
  const float lastBottom = layout_.cells.back().y - kCellHeight / 2;
  for (float y : {firstTop + extra, lastBottom - extra}) {
    auto line = hiddenSprite(pf::Sprite::create(ImageResConfig::GAIN_LINE_01_PNG));
    line->setPosition(root_->getContentSize().width / 2, y);
    line->setOpacity(0);
    root_->addChild(line, kLinesZ);
    // The fade ends at 0.7 s, just before the picture step starts at 0.75 s.
    line->runAction(pf::Sequence::create({pf::DelayTime::create(0.5f), pf::Show::create(), pf::FadeTo::create(0.2f, 255)}));
    lines_.push_back(line);
  }
}

void TitleCompleteAlertLayer::addPictures() {
  const pf::Vec2 banner(root_->getContentSize().width / 2, layout_.bannerY);
  // The cells are only made when this step runs, so getPictures() is empty until then.
  at(kCellsTime, [this, banner] {
    for (std::size_t i = 0; i < titleIds_.size(); ++i) {
      // Counted from this step: the first picture shows after 0.25 s, which is 1 s after build(),
      // and the second 0.25 s later. The buttons do not wait for the later ones.
      const float shown = kFlightInterval * static_cast<float>(i + 1);
      auto cell = pf::Node::create();
      cell->setContentSize(pf::Size(kPictureWidth, kCellHeight));
      cell->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
      cell->setPosition(banner);
      cell->setVisible(false);
      auto picture = std::make_shared<NetImage>(NetImageUrl("icon_chenhao_" + std::to_string(titleIds_[i]) + ".png"));
      picture->setContentSize(pf::Size(kPictureWidth, kCellHeight));
      cell->addChild(picture, 1);
      auto glow = pf::Sprite::create(ImageResConfig::GAIN_GROW_PNG);
      const pf::Size glowSize = glow->getContentSize();
      if (glowSize.width > 0 && glowSize.height > 0) {
        // Fits the glow's longer side to the cell's shorter one, 164; a glow 328 wide would get
        // scale 0.5. The check above avoids dividing by zero.
        glow->setScale(std::min(kCellWidth, kCellHeight) / std::max(glowSize.width, glowSize.height));
      }
      glow->setBlendMode(pf::BlendMode::Additive);
      glow->setPosition(kPictureWidth / 2, kCellHeight / 2);
      cell->addChild(glow, 0);
      // The flight takes 0.15 s from the moment the cell shows, so the glow begins to fade 0.2 s
      // after landing.
      glow->runAction(pf::Sequence::create({pf::DelayTime::create(shown + kFlightInterval + 0.1f), pf::FadeTo::create(0.1f, 0)}));
      root_->addChild(cell, kPictureZ);
      // Index i fits both lists because the layout was made from the number of ids. The turn ends
      // at a multiple of 360 degrees, which leaves the picture upright.
      cell->runAction(pf::Sequence::create(
          {pf::DelayTime::create(shown), pf::Show::create(), pf::CallFunc::create([] { RewardEffects::playSound(kFlySound); }),
           pf::Spawn::create({pf::MoveTo::create(0.15f, layout_.cells[i]), pf::RotateTo::create(0.1f, 1080)})}));
      pictures_.push_back(cell);
    }
  });
}

void TitleCompleteAlertLayer::addButtons() {
  const float cx = root_->getContentSize().width / 2;
  confirmButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, kConfirmTitle);
  if (shareOn()) shareButton_ = ButtonHelper::createButtonWithType(kNewGreenButton, kShareTitle);
  const float confirmX = shareButton_ ? cx - kShareApart : cx;
  // Confirm is centred when alone; with sharing, the buttons stand 175 to either side of the
  // centre. A null share button is skipped.
  for (const auto& [button, x] : {std::pair{confirmButton_, confirmX}, std::pair{shareButton_, cx + kShareApart}}) {
    if (!button) continue;
    button->setAnchorPoint(pf::Vec2(0.5f, 1));
    button->setPosition(x, layout_.buttonTop);
    button->setVisible(false);
    root_->addChild(button, kButtonZ);
  }
  if (confirmButton_) confirmButton_->setClickedListener([this](VKButton&, bool) { confirmClicked(); });
  if (shareButton_) shareButton_->setClickedListener([this](VKButton&, bool) { shareClicked(); });
}

// The target's answers (a screen's are its title component's); without a target the dialog hides.
void TitleCompleteAlertLayer::confirmClicked() {
  // The answer may release the last outside reference to this dialog, so it holds itself until the
  // call returns.
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<TitleCompleteTarget>()) return target->titleCompleteAlertDidClickedConfirm(*this);
  hide(true);
}

void TitleCompleteAlertLayer::shareClicked() {
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<TitleCompleteTarget>()) return target->titleCompleteAlertDidClickedShare(*this);
  hide(true);
}

void TitleCompleteAlertLayer::close(pf::Node*) {
  const auto keepAlive = shared_from_this();
  // Asks for another interface than the two buttons do: a target that is only a
  // TitleCompleteTarget is not told, and the dialog hides itself.
  if (auto target = target_.as<RewardAlertTarget>()) target->titleCompleteAlertDidClickedClose(*this);
  else hide(true);
}

}  // namespace mj
