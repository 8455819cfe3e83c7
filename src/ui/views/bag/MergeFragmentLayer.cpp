/*
 * Builds the merge dialog in two stages: the constructor resolves the item and its merge rule,
 * then initLayout() creates the nodes from them. Either may be null, and the layout still
 * completes with the parts that have data. No merging happens here: clicks and the close are
 * handed to the MergeFragmentTarget behind target_, and without one the dialog just hides. The
 * counts are read once during layout, and nothing here refreshes them while the dialog stays open.
 */
#include "ui/views/bag/MergeFragmentLayer.h"

#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/ColorConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/models/bag/BagManager.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/bag/BagDialogParts.h"
#include "ui/views/bag/BagViewTargets.h"
#include "platform/render/ClippingNode.h"
#include "platform/render/Sprite.h"
#include "platform/ui/ParticleSystem.h"

namespace mj {
namespace {

constexpr float kRowY = 225;
constexpr float kFragmentX = 130;
constexpr float kProductX = 448;
constexpr float kCountY = 140;
constexpr float kButtonY = 62;
constexpr float kButtonOffset = 130;
constexpr float kFontSize = 24;
constexpr float kIconScale = 0.8f;
const pf::Color4B kEnough{0x27, 0x74, 0x00, 255};
const pf::Color4B kShort{kRedColor.r, kRedColor.g, kRedColor.b, 255};

}  // namespace

// Layout runs after construction because addButtons() calls shared_from_this(), which needs a
// shared_ptr that already owns the layer; inside the constructor it would throw.
MergeFragmentLayerPtr MergeFragmentLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<MergeFragmentLayer>(params);
  layer->initLayout();
  return layer;
}

void MergeFragmentLayer::registerView() {
  AlertViewRegistry::registerView("MergeFragmentLayer", [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

MergeFragmentLayer::MergeFragmentLayer(const pf::Table& params) : AlertLayerBase(params), data_(BagDialogParts::itemOf(params)) {
  // rule_ stays null when params hold no item or the manager has no rule for its id; the later
  // steps test rule_ for both cases.
  if (data_) rule_ = gMgr().getBagManager()->getMergeDataWithId(data_->getId());
  setEnableBackKeyToClose(true);
  setEnableOutside(true);
}

void MergeFragmentLayer::initLayout() {
  addBlockLayer(kAlertBgColor);
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));
  // The product is looked up through its id alone and may be null even with a rule; the title then
  // ends after "合成".
  const ItemDataPtr product =
      rule_ ? BagDialogParts::rowOf(ItemData::create(pf::Table{{"id", rule_->getMergeId()}})) : nullptr;
  frameNode_ = AlertFrameNode::create(pf::Table{{"title", "合成" + (product ? product->getName() : std::string())},
                                                {"frameSize", {{"width", kWidth}, {"height", kHeight}}}});
  root->addChild(frameNode_, 0);
  addFragment(*root);
  addStream(*root);
  addProduct(*root, product);
  addButtons(*root);
}

// Adds the fragment's icon and its "held/needed" line. That line is two labels, so that each can
// be reached by its own getter.
void MergeFragmentLayer::addFragment(pf::Node& root) {
  auto backdrop = pf::Sprite::create(std::string("#") + ImageResConfig::BAG_DEBRIS_FRAME_BG1_PNG);
  backdrop->setPosition(kFragmentX, kRowY);
  root.addChild(backdrop, 1);
  auto icon = BagDialogParts::itemNode(false);
  icon->resetData(data_);
  icon->setScale(kIconScale);
  icon->setPosition(kFragmentX, kRowY);
  root.addChild(icon, 2);
  const long long held = data_ ? data_->getCount() : 0;
  // Without a rule this is false, so a lone held count is drawn in red. With one, exactly enough
  // counts as enough: 10 of 10 is green, 7 of 10 is red.
  const bool enough = rule_ && held >= rule_->getCount();
  countLabel_ = BagDialogParts::label(std::to_string(held), kFontSize, enough ? kEnough : kShort);
  countLabel_->setAnchorPoint(pf::Vec2(1, 0.5f));
  root.addChild(countLabel_, 2);
  if (rule_) {
    needLabel_ = BagDialogParts::label("/" + std::to_string(rule_->getCount()), kFontSize, enough ? kEnough : kShort);
    needLabel_->setAnchorPoint(pf::Vec2(0, 0.5f));
    const float width = countLabel_->getContentSize().width + needLabel_->getContentSize().width;
    // The two labels meet at one x, the first right-aligned and the second left-aligned, so the
    // pair is centred under the icon. With widths 30 and 50 the seam is 130 - 40 + 30 = 120 and
    // the text spans 90 to 170.
    countLabel_->setPosition(kFragmentX - width / 2 + countLabel_->getContentSize().width, kCountY);
    // Reads the x set on the line before, so the order of these two matters.
    needLabel_->setPosition(countLabel_->getPosition().x, kCountY);
    root.addChild(needLabel_, 2);
  } else {
    // Alone, the count has no seam to align to, so the right anchor set above is replaced by a
    // centred one.
    countLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    countLabel_->setPosition(kFragmentX, kCountY);
  }
}

// A stream of blue sparks flowing towards the product, shown through the arrow-shaped mask. They
// blend by their alpha: added light would wash them out to white on the dialog's light ground.
void MergeFragmentLayer::addStream(pf::Node& root) {
  auto mask = pf::Sprite::create(ImageResConfig::BAG_DEBRIS_FRAME_MARK_PNG);
  auto clip = pf::ClippingNode::create(mask);
  clip->setAlphaThreshold(0.1f);
  // Halfway between the two icons: (130 + 448) / 2 = 289, which is also the middle of the 578 wide
  // dialog.
  clip->setPosition((kFragmentX + kProductX) / 2, kRowY);
  root.addChild(clip, 1);
  // Speed times lifespan sets how far a spark gets: about 150 points on average, from roughly 0.8
  // × 120 = 96 to 1.2 × 180 = 216. Changing either alters how much of the arrow is filled. The
  // alpha falls to 0 at the end of life, so sparks fade out instead of popping.
  auto stream = pf::ParticleSystem::createWithFields(pf::Table{
      {"maxParticles", 60},        {"particleLifespan", 1.0},        {"particleLifespanVariance", 0.2},
      {"angle", 0},                {"angleVariance", 6},             {"speed", 150},
      {"speedVariance", 30},       {"sourcePositionVariancex", 4},   {"sourcePositionVariancey", 12},
      {"startParticleSize", 14},   {"startParticleSizeVariance", 6}, {"finishParticleSize", 4},
      {"startColorRed", 0.5},      {"startColorGreen", 0.8},         {"startColorBlue", 1.0},
      {"startColorAlpha", 1.0},    {"finishColorRed", 0.2},          {"finishColorGreen", 0.5},
      {"finishColorBlue", 1.0},    {"finishColorAlpha", 0.0},        {"blendFuncDestination", 771},
      {"textureFileName", ImageResConfig::PARTICLE_BLUE_PNG}});
  // Relative to the clip's centre, so the sparks start at x 289 - 80 = 209 in the dialog, on the
  // fragment's side.
  stream->setPosition(-80, 0);
  clip->addChild(stream);
}

// The icon follows the rule and the name follows the catalogue row, so a rule whose product has no
// row still gives an icon but an empty name.
void MergeFragmentLayer::addProduct(pf::Node& root, const ItemDataPtr& product) {
  auto backdrop = pf::Sprite::create(std::string("#") + ImageResConfig::BAG_DEBRIS_FRAME_BG1_PNG);
  backdrop->setPosition(kProductX, kRowY);
  root.addChild(backdrop, 1);
  productNode_ = BagDialogParts::itemNode(true);
  // Uses a fresh ItemData rather than the product row, because the icon needs the count one merge
  // yields.
  if (rule_) productNode_->resetData(ItemData::create(pf::Table{{"id", rule_->getMergeId()}, {"count", rule_->getMergeCount()}}));
  productNode_->setScale(kIconScale);
  productNode_->setPosition(kProductX, kRowY);
  root.addChild(productNode_, 2);
  const pf::Color3B colour = BagDialogParts::nameColorOf(product, pf::Color3B(255, 255, 255));
  productName_ = BagDialogParts::label(product ? product->getName() : "", kFontSize, pf::Color4B(colour.r, colour.g, colour.b, 255));
  productName_->setPosition(kProductX, kCountY);
  root.addChild(productName_, 2);
}

void MergeFragmentLayer::addButtons(pf::Node& root) {
  // The layer owns the buttons and the buttons own their callbacks, so capturing a shared_ptr
  // would form a cycle and the layer would never be freed. The locked self also keeps the layer
  // alive while the target handles the click, even if the target removes it.
  std::weak_ptr<MergeFragmentLayer> weak = std::static_pointer_cast<MergeFragmentLayer>(shared_from_this());
  mergeBtn_ = BagDialogParts::button(kNewYellowButton, "合  成", [weak] {
    auto self = weak.lock();
    if (!self) return;
    if (auto target = self->target_.as<MergeFragmentTarget>()) target->mergeFragmentLayerDidClickedMerge(*self);
    else self->hide(false);
  });
  cancelBtn_ = BagDialogParts::button(kNewGreenButton, "取  消", [weak] {
    auto self = weak.lock();
    if (!self) return;
    if (auto target = self->target_.as<MergeFragmentTarget>()) target->mergeFragmentLayerDidClickedCancel(*self);
    else self->hide(false);
  });
  if (mergeBtn_) {
    mergeBtn_->setPosition(kWidth / 2 + kButtonOffset, kButtonY);
    // Depends on the rule alone, not on the count held, so a click with too few fragments still
    // reaches the target.
    mergeBtn_->setEnabled(rule_ != nullptr);
    root.addChild(mergeBtn_, 3);
  }
  if (cancelBtn_) {
    cancelBtn_->setPosition(kWidth / 2 - kButtonOffset, kButtonY);
    root.addChild(cancelBtn_, 3);
  }
}

// Closing has its own callback, apart from the cancel button's, so a target can tell the two
// apart.
void MergeFragmentLayer::close(pf::Node*) {
  if (auto target = target_.as<MergeFragmentTarget>()) target->mergeFragmentLayerDidClickedClose(*this);
  else hide(false);
}

// Only "item" is known; other names, and a dialog without an item, give an empty table.
pf::Table MergeFragmentLayer::getAlertField(const std::string& name) const {
  if (name == "item") return data_ ? data_->toTable() : pf::Table();
  return pf::Table();
}

}  // namespace mj
