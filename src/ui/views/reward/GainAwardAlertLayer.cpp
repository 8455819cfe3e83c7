/*
 * Creates the nodes of the award dialog up front and lets timed actions reveal them. The
 * constructor reads the awards table, build gets the geometry from GainAwardLayout, and the add
 * methods hang their nodes under root_. The delays all count from build, so title, block, cells
 * and button run side by side and do not start one another. layout_ and titleLine_ must be set
 * before the add methods run, because these read them. Confirming and closing end alike: a target
 * that answers decides what happens, otherwise the dialog hides.
 */
#include "ui/views/reward/GainAwardAlertLayer.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/ImageResConfig.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "services/models/item/ItemManager.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/ItemNode.h"
#include "ui/uikit/RewardAlertTarget.h"
#include "ui/views/reward/RewardEffects.h"
#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/engine/Director.h"
#include "platform/render/Label.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"

namespace mj {
namespace {

constexpr const char* kHeavySound = "sound/get_goods_heavy.";
constexpr const char* kFlySound = "sound/goods_fly.";
constexpr pf::Color4B kYellow{252, 255, 66, 255};
constexpr float kNoteSize = 24;
constexpr float kNameSize = 20;
constexpr float kNameBelowCell = 14;
constexpr float kAboveBlock = 20;
constexpr float kRibbonBelowTitle = 30;
constexpr float kWordsFrom = 150;
constexpr float kSparksAboveTitle = 50;
constexpr float kFlightTime = 0.15f;
constexpr float kTurnTime = 0.1f;
constexpr float kGlowFadeDelay = 0.35f;
constexpr float kSeparatorFade = 0.2f;
constexpr float kVerticalLineWidth = 4;
// Back to front: first sparks, ribbon, glow, words, last sparks, block, cells, button. A cell's
// depth is kCellZ plus at most the number of rows, so the button at 20 stays in front while there
// are fewer than 13 rows.
constexpr int kRibbonZ = 2, kTitleSparksZ = 1, kGlowZ = 3, kWordsZ = 4, kOverSparksZ = 5;
constexpr int kBlockZ = 6, kCellZ = 7, kButtonZ = 20;

using Offsets = std::array<pf::Vec2, 3>;
// Each of the three lists ends on (0, 0), so a shake finishes with the screen at its rest
// position.
constexpr Offsets kFirstShake{pf::Vec2(-1.6f, 1), pf::Vec2(1, 1), pf::Vec2(0, 0)};
constexpr Offsets kSecondShake{pf::Vec2(1.6f, 1), pf::Vec2(-1, -0.5f), pf::Vec2(0, 0)};
constexpr Offsets kThirdShake{pf::Vec2(1, -0.5f), pf::Vec2(-0.5f, 1), pf::Vec2(0, 0)};

// The anchor is the bottom middle, so the y a caller sets is the foot of the text and the line
// grows upwards, away from the cells.
pf::LabelPtr yellowLine(const std::string& text) {
  auto label = pf::Label::createWithSystemFont(text, "", kNoteSize);
  label->setTextColor(kYellow);
  label->setAnchorPoint(pf::Vec2(0.5f, 0));
  return label;
}

// A label wider than the cell's limit is scaled down to it.
void fitWidth(pf::Node& label) {
  // The limit of 155 equals the distance between two cell centres (120 + 35), so labels of
  // neighbours can touch but not overlap. A label 310 wide gets scale 0.5; narrower ones, and
  // empty ones of width 0, keep their scale, so there is no division by zero.
  const float width = label.getContentSize().width;
  if (width > GainAwardAlertLayer::kLabelWidth) label.setScale(GainAwardAlertLayer::kLabelWidth / width);
}

}  // namespace

std::shared_ptr<GainAwardAlertLayer> GainAwardAlertLayer::create(const AlertViewArgs& args) {
  auto layer = LayerBase::create<GainAwardAlertLayer>(args);
  layer->build();
  return layer;
}

// Ties the view's name to create, so the registry can open the dialog by name once this has run.
void GainAwardAlertLayer::registerView() {
  AlertViewRegistry::registerView("GainAwardAlertLayer", [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args); });
}

GainAwardAlertLayer::GainAwardAlertLayer(const AlertViewArgs& args) : AlertLayerBase(args.params) {
  setId(args.id);
  const pf::Table& awards = pf::TableReader::field(args.params, "awards");
  // Any award given, whatever its shape, plays the sequence: one without items still needs the button.
  awardGiven_ = !awards.is_null();
  // data_ can stay null although an award was given, which is why build and addNote test it and do
  // not rely on awardGiven_.
  data_ = AwardData::create(awards);
}

void GainAwardAlertLayer::show(bool, float) {}

void GainAwardAlertLayer::build() {
  // Starts without a target; as long as none is set, confirm and close fall back to hiding the
  // dialog.
  target_ = TargetRef();
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  setContentSize(screen);
  addBlockLayer(kAlertBgColor);
  root_ = pf::Node::create();
  root_->setContentSize(screen);
  addChild(root_, 1);
  setRootNode(root_);
  // Without an award the layer keeps its block layer and an empty root: no sequence starts, the
  // showing flag is not raised and there is no confirm button.
  if (!awardGiven_) return;
  // An award without items still plays its title and offers the button that closes it.
  static const ItemDataArr kNoItems;
  const ItemDataArr& normal = data_ ? data_->getItemDataArr() : kNoItems;
  const ItemDataArr& vip = data_ ? data_->getVipItemDataArr() : kNoItems;
  // Two counts of 0 still give usable heights. On a 1280 x 720 screen the block's middle is 300,
  // the title stands at 500 and the button's top at 240.
  layout_ = GainAwardLayout::make(static_cast<int>(normal.size()), static_cast<int>(vip.size()), screen);
  titleLine_ = pf::Vec2(screen.width / 2, layout_.titleY);
  // Raised here and lowered in the kButtonTime step, together with the button becoming visible, so
  // the dialog counts as showing for exactly the time in which it cannot be confirmed.
  setShowing(true);
  RewardEffects::playSound(kHeavySound);
  RewardEffects::shakeScreen(kFirstShake);
  addTitle();
  addBlock();
  // Normal cells go first because getCells promises that order.
  addCells(normal, layout_.normalCells, false);
  addCells(vip, layout_.vipCells, true);
  addConfirmButton();
  at(kBlockTime, [this] { showBlock(); });
  at(kButtonTime, [this] {
    confirmBtn_->setVisible(true);
    setShowing(false);
  });
}

// The action runs on the layer itself, so a step belongs to the layer and can use a plain this.
// Each call starts its own sequence, so steps do not wait for each other.
void GainAwardAlertLayer::at(float time, std::function<void()> step) {
  runAction(pf::Sequence::create({pf::DelayTime::create(time), pf::CallFunc::create(std::move(step))}));
}

// The pieces are tied together only by their delays: sparks and the second shake at 0.15 s, the
// glow at 0.32 s, the last sparks and third shake at 0.6 s, after the words' own wait of 0.45 s.
// Moving one time shifts that piece alone, so its companions must be changed with it. The first
// sparks lie behind the ribbon, the last ones in front of the words.
void GainAwardAlertLayer::addTitle() {
  auto ribbon = pf::Sprite::create(ImageResConfig::GAIN_PIAODAI_BG_PNG);
  const pf::Vec2 ribbonAt = titleLine_ - pf::Vec2(0, kRibbonBelowTitle);
  root_->addChild(ribbon, kRibbonZ);
  ribbon->runAction(RewardEffects::titleDropIn(ribbon, ribbonAt, ribbonAt, 0.04f,
      pf::Sequence::create({pf::DelayTime::create(0.1f), pf::Show::create(), pf::DelayTime::create(0.01f)})));

  at(0.15f, [this] {
    addSparks(titleLine_ + pf::Vec2(0, kSparksAboveTitle), kTitleSparksZ);
    RewardEffects::shakeScreen(kSecondShake);
  });
  auto glow = pf::Sprite::create(ImageResConfig::GAIN_GROW_PNG);
  glow->setPosition(titleLine_);
  glow->setVisible(false);
  glow->setBlendMode(pf::BlendMode::Additive);
  root_->addChild(glow, kGlowZ);
  glow->runAction(pf::Sequence::create({pf::DelayTime::create(0.32f), pf::Show::create()}));

  auto words = pf::Sprite::create(ImageResConfig::GAIN_PIAODAI_FONTS_PNG);
  root_->addChild(words, kWordsZ);
  words->runAction(RewardEffects::titleDropIn(words, titleLine_ + pf::Vec2(0, kWordsFrom), titleLine_, 0.1f,
                                              pf::Sequence::create({pf::DelayTime::create(0.45f), pf::Show::create()})));
  at(0.6f, [this] {
    addSparks(titleLine_, kOverSparksZ);
    RewardEffects::shakeScreen(kThirdShake);
  });
}

void GainAwardAlertLayer::addSparks(pf::Vec2 at, int z) {
  auto pair = RewardEffects::sparkPair({});
  pair->setPosition(at);
  root_->addChild(pair, z);
}

// These parts are made hidden and stay so until showBlock. The VIP heading is centred on its
// group, the note on the screen, and both stand at the same height, 20 above the groups.
void GainAwardAlertLayer::addBlock() {
  addNote();
  addSeparators();
  if (layout_.vipGroup) {
    auto heading = yellowLine(kVipHeading);
    heading->setPosition(layout_.vipGroup->getMidX(), layout_.vipGroup->getMaxY() + kAboveBlock);
    heading->setVisible(false);
    root_->addChild(heading, kBlockZ);
    vipHeading_ = heading;
  }
}

// Only the normal items are looked at; VIP items never bring up the note. One matching item is
// enough, and when both kinds occur the text for real prizes wins. Items without a catalogue row
// count as neither.
void GainAwardAlertLayer::addNote() {
  if (!data_) return;
  bool real = false, huafei = false;
  for (const auto& item : data_->getItemDataArr()) {
    const auto row = gMgr().getItemManager()->getItemConfigDataWithId(item->getId());
    real = real || (row && row->isReal());
    huafei = huafei || (row && row->isHuafei());
  }
  if (!real && !huafei) return;
  auto note = yellowLine(real ? kRealNote : kHuafeiNote);
  note->setPosition(root_->getContentSize().width / 2, layout_.blockMiddle + layout_.groupHeight / 2 + kAboveBlock);
  note->setVisible(false);
  root_->addChild(note, kBlockZ);
  note_ = note;
}

void GainAwardAlertLayer::addSeparators() {
  if (!layout_.normalGroup && !layout_.vipGroup) return;
  const float centreX = root_->getContentSize().width / 2;
  const float bottom = layout_.blockMiddle - layout_.groupHeight / 2;
  // A group's height includes a row gap under its last row, so the upper line gets the same gap
  // added to stand equally far from the cells. With one row, middle 300 and height 150, the cells
  // span 255 to 375 and the lines lie at 430 and 200, 55 away on either side.
  for (float y : {bottom + layout_.groupHeight + GainAwardLayout::kRowGap + layout_.separator, bottom - layout_.separator}) {
    auto line = pf::Sprite::create(ImageResConfig::GAIN_LINE_01_PNG);
    line->setPosition(centreX, y);
    separators_.push_back(line);
  }
  if (layout_.normalGroup && layout_.vipGroup) {
    // The upright line exists only between two groups. It is stretched to the group height, while
    // its width stays 4.
    auto line = pf::Scale9Sprite::create(ImageResConfig::GAIN_LINE_02_PNG, pf::Rect(2, 0, 1, 185));
    line->setContentSize(pf::Size(kVerticalLineWidth, layout_.groupHeight));
    line->setPosition(centreX, layout_.blockMiddle);
    separators_.push_back(line);
  }
  for (const auto& line : separators_) {
    // Opacity 0 gives showBlock's fade its starting point; visibility alone would make the lines
    // appear at once.
    line->setVisible(false);
    line->setOpacity(0);
    root_->addChild(line, kBlockZ);
  }
}

// Builds one cell around its centre: the middle anchor lets addCells place it by cell centre and
// makes it turn and grow in place. The name hangs below the square and the item's own title stands
// above it, both outside the 120 units.
pf::NodePtr GainAwardAlertLayer::makeCell(const ItemDataPtr& item) {
  auto cell = pf::Node::create();
  cell->setContentSize(pf::Size(GainAwardLayout::kCell, GainAwardLayout::kCell));
  cell->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  auto view = std::make_shared<ItemNode>(pf::Table{{"needCount", true}});
  if (const std::string icon = RewardEffects::currencyIcon(item->getId()); !icon.empty()) view->setDefaultImage(icon);
  view->resetData(item);
  view->setPosition(GainAwardLayout::kCell / 2, GainAwardLayout::kCell / 2);
  cell->addChild(view);
  const auto row = gMgr().getItemManager()->getItemConfigDataWithId(item->getId());
  if (row && !row->getName().empty()) {
    auto name = pf::Label::createWithSystemFont(row->getName(), "", kNameSize);
    name->setAnchorPoint(pf::Vec2(0.5f, 1));
    name->setPosition(GainAwardLayout::kCell / 2, -kNameBelowCell);
    fitWidth(*name);
    cell->addChild(name);
  }
  if (!item->getTitle().empty()) {
    auto caption = pf::Label::createWithSystemFont(item->getTitle(), "", kNameSize);
    caption->setAnchorPoint(pf::Vec2(0.5f, 0));
    caption->setPosition(GainAwardLayout::kCell / 2, GainAwardLayout::kCell);
    fitWidth(*caption);
    cell->addChild(caption);
  }
  auto glow = pf::Sprite::create(ImageResConfig::GAIN_GROW_PNG);
  const pf::Size glowSize = glow->getContentSize();
  // Fits the longer side to the cell, so a glow of 240 x 200 gets scale 0.5. A picture without a
  // size keeps its scale, which avoids a division by zero.
  if (glowSize.width > 0 && glowSize.height > 0) glow->setScale(GainAwardLayout::kCell / std::max(glowSize.width, glowSize.height));
  glow->setPosition(GainAwardLayout::kCell / 2, GainAwardLayout::kCell / 2);
  glow->setBlendMode(pf::BlendMode::Additive);
  // addCells finds the glow by this name to fade it; a different name here would leave the glow
  // lit.
  glow->setName("glow");
  cell->addChild(glow, 1);
  return cell;
}

void GainAwardAlertLayer::addCells(const ItemDataArr& items, const std::vector<pf::Vec2>& places, bool vip) {
  // Stops at the shorter of the two lists, so an item without a place gets no cell.
  for (std::size_t i = 0; i < items.size() && i < places.size(); ++i) {
    auto cell = makeCell(items[i]);
    // Every cell starts invisible on the title line, at scale 0 and opacity 0; the flight below
    // brings all of these to their final values.
    cell->setPosition(titleLine_);
    cell->setVisible(false);
    cell->setScale(0);
    cell->setOpacity(0);
    cell->setCascadeOpacityEnabled(true);
    // Upper rows draw over lower ones: a name under a cell reaches into the row gap.
    root_->addChild(cell, kCellZ + layout_.rows - static_cast<int>(i) / std::max(layout_.columns, 1));
    cells_.push_back(cell);
    // Each group waits one interval after the block shows, then its items go one interval apart.
    const float start = kBlockTime + kFlightInterval * static_cast<float>(i + 2);
    const pf::Vec2 place = places[i];
    cell->runAction(pf::Sequence::create(
        {pf::DelayTime::create(start), pf::Show::create(), pf::CallFunc::create([vip] {
           // The VIP cells are silent because they fly in step with the normal ones; an award of
           // VIP items alone therefore has no flight sound.
           if (!vip) RewardEffects::playSound(kFlySound);
         }),
         pf::Spawn::create({pf::MoveTo::create(kFlightTime, place), pf::RotateTo::create(kTurnTime, 1080),
                            pf::ScaleTo::create(kTurnTime, 1), pf::FadeTo::create(kTurnTime, 255)})}));
    if (auto glow = cell->getChildByName("glow")) {
      // The glow runs its own action, so it needs the full start time again. It begins to fade 0.2
      // s after the cell has landed.
      glow->runAction(pf::Sequence::create({pf::DelayTime::create(start + kGlowFadeDelay), pf::FadeTo::create(0.1f, 0)}));
    }
  }
}

void GainAwardAlertLayer::showBlock() {
  for (const auto& line : separators_) {
    line->setVisible(true);
    line->runAction(pf::FadeTo::create(kSeparatorFade, 255));
  }
  // Both are null when addBlock had no reason to make them.
  if (note_) note_->setVisible(true);
  if (vipHeading_) vipHeading_->setVisible(true);
}

void GainAwardAlertLayer::addConfirmButton() {
  confirmBtn_ = ButtonHelper::createButtonWithType(kNewYellowButton, kConfirmTitle);
  // Anchored by its top edge, because buttonTop is where the button begins below the block.
  confirmBtn_->setAnchorPoint(pf::Vec2(0.5f, 1));
  confirmBtn_->setPosition(root_->getContentSize().width / 2, layout_.buttonTop);
  confirmBtn_->setVisible(false);
  confirmBtn_->setClickedListener([this](VKButton&, bool) { confirmOnClicked(); });
  root_->addChild(confirmBtn_, kButtonZ);
}

void GainAwardAlertLayer::confirmOnClicked() {
  // The target's handler may drop the last outside reference to the dialog; this one keeps the
  // object alive until the method returns.
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<RewardAlertTarget>()) target->gainAwardAlertDidClickedConfirm(*this);
  else hide(true);
}

void GainAwardAlertLayer::close(pf::Node*) {
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<RewardAlertTarget>()) target->gainAwardAlertDidClickedClose(*this);
  else hide(true);
}

}  // namespace mj
