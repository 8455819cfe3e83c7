/*
 * Lays out the sale dialog and keeps the chosen count, its label, the stepper's buttons and the
 * gold total in step. The count changes through setSaleCount(), which refreshes whichever of those
 * widgets exist. The layout helpers are shared with a subclass that overrides initLayout() and
 * builds no stepper. The sale itself belongs to the SaleItemTarget, which can read the item, count
 * and price through getAlertField(); without a target the buttons only hide the dialog.
 */
#include "ui/views/bag/SaleItemLayer.h"

#include "services/configs/ButtonIdConfig.h"
#include "services/configs/ColorConfig.h"
#include "services/configs/ImageResConfig.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/ItemNode.h"
#include "ui/views/bag/BagDialogParts.h"
#include "ui/views/bag/BagViewTargets.h"
#include "platform/render/Sprite.h"

namespace mj {
namespace {

constexpr float kCaptionRight = 250;
constexpr float kValueLeft = 262;
constexpr float kFontSize = 24;
constexpr float kButtonY = 62;
constexpr float kButtonOffset = 130;
constexpr float kStepGap = 70;
constexpr pf::Color4B kTextColor{0x40, 0x18, 0x00, 255};

// The mark is a child of the face, centred on it, so both move and scale as one.
VKButtonPtr stepButton(const char* mark) {
  auto face = pf::Sprite::create("#btn_c_yellow_1.png");
  auto sign = pf::Sprite::create(std::string("#") + mark);
  sign->setPosition(face->getContentSize().width / 2, face->getContentSize().height / 2);
  face->addChild(sign);
  return ButtonHelper::createScaleButton(face, 1.06f);
}

}  // namespace

// initLayout() is virtual and its addFrame() uses shared_from_this(); neither works as needed from
// the constructor, so it is called once the shared_ptr exists.
SaleItemLayerPtr SaleItemLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<SaleItemLayer>(params);
  layer->initLayout();
  return layer;
}

void SaleItemLayer::registerView() {
  AlertViewRegistry::registerView("SaleItemLayer", [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

// row_ is looked up from data_, which relies on data_ being declared before row_ in the class:
// members are initialised in declaration order.
SaleItemLayer::SaleItemLayer(const pf::Table& params)
    : AlertLayerBase(params), data_(BagDialogParts::itemOf(params)), row_(BagDialogParts::rowOf(data_)) {
  maxCount_ = data_ ? data_->getCount() : 0;
  // Without a row the price is 0, and so is every total shown.
  price_ = row_ ? row_->getPrice() : 0;
  setEnableBackKeyToClose(true);
  setEnableOutside(true);
}

std::string SaleItemLayer::getGoldImgStr(long long amount) {
  return std::string("<img src='") + ImageResConfig::ICON_SMALL_GOLD_PNG + "' scale=0.5 />" + std::to_string(amount);
}

void SaleItemLayer::initLayout() {
  auto root = addFrame(false);
  addHead(*root, "拥有：" + std::to_string(maxCount_) + "个", 300);
  addRow(*root, "出售单价:", 222)->setString(getGoldImgStr(price_));
  addStepper(*root, 172);
  totalLabel_ = addRow(*root, "可获得:", 122);
  // Comes last because it writes to the stepper and to totalLabel_; run earlier, it would skip the
  // widgets not yet created and the total would stay blank.
  setSaleCount(1);
}

// Returns the root to which the caller adds its rows. saleAll is copied into the sale button's
// callback, so the choice of target callback is fixed here for the life of the dialog.
pf::NodePtr SaleItemLayer::addFrame(bool saleAll) {
  addBlockLayer(kAlertBgColor);
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));
  frameNode_ = AlertFrameNode::create(pf::Table{{"title", "物品出售"}, {"frameSize", {{"width", kWidth}, {"height", kHeight}}}});
  root->addChild(frameNode_, 0);
  // A weak reference, since the layer holds the buttons and a strong one in their callbacks would
  // keep it alive forever.
  std::weak_ptr<SaleItemLayer> weak = std::static_pointer_cast<SaleItemLayer>(shared_from_this());
  saleButton_ = BagDialogParts::button(kNewYellowButton, "出  售", [weak, saleAll] {
    if (auto self = weak.lock()) self->saleOnClicked(saleAll);
  });
  cancelButton_ = BagDialogParts::button(kNewGreenButton, "取  消", [weak] {
    auto self = weak.lock();
    if (!self) return;
    if (auto target = self->target_.as<SaleItemTarget>()) target->saleItemLayerDidClickedCancel(*self);
    else self->hide(false);
  });
  if (saleButton_) {
    saleButton_->setPosition(kWidth / 2 + kButtonOffset, kButtonY);
    root->addChild(saleButton_, 2);
  }
  if (cancelButton_) {
    cancelButton_->setPosition(kWidth / 2 - kButtonOffset, kButtonY);
    root->addChild(cancelButton_, 2);
  }
  return root;
}

// The icon comes from data_, the item held, while the name and its colour come from row_, the
// looked-up entry. The head is its own node, so y moves icon and texts together.
pf::NodePtr SaleItemLayer::addHead(pf::Node& root, const std::string& detail, float y) {
  auto head = pf::Node::create();
  head->setPosition(0, y);
  root.addChild(head, 1);
  auto icon = BagDialogParts::itemNode(false);
  icon->resetData(data_);
  icon->setScale(0.7f);
  icon->setPosition(150, 0);
  head->addChild(icon);
  const pf::Color3B colour = BagDialogParts::nameColorOf(row_, pf::Color3B(255, 255, 255));
  auto name = BagDialogParts::label(row_ ? row_->getName() : "", 26, pf::Color4B(colour.r, colour.g, colour.b, 255));
  name->setAnchorPoint(pf::Vec2(0, 0.5f));
  name->setPosition(230, 18);
  head->addChild(name);
  auto line = BagDialogParts::label(detail, 22, kTextColor);
  line->setAnchorPoint(pf::Vec2(0, 0.5f));
  line->setPosition(230, -20);
  head->addChild(line);
  return head;
}

// Captions end at x 250 and values start at 262, so the rows line up along a 12 point gap whatever
// the length of their texts. The value is returned empty for the caller to fill.
RichLabelPtr SaleItemLayer::addRow(pf::Node& root, const std::string& caption, float y) {
  auto label = BagDialogParts::label(caption, kFontSize, kTextColor);
  label->setAnchorPoint(pf::Vec2(1, 0.5f));
  label->setPosition(kCaptionRight, y);
  root.addChild(label, 1);
  auto value = RichLabel::create(pf::Table{{"fontSize", kFontSize}});
  value->getDefaults().fontColor = pf::Color3B(kTextColor.r, kTextColor.g, kTextColor.b);
  value->setAnchorPoint(pf::Vec2(0, 0.5f));
  value->setPosition(kValueLeft, y);
  root.addChild(value, 1);
  return value;
}

void SaleItemLayer::addStepper(pf::Node& root, float y) {
  auto caption = BagDialogParts::label("出售数量:", kFontSize, kTextColor);
  caption->setAnchorPoint(pf::Vec2(1, 0.5f));
  caption->setPosition(kCaptionRight, y);
  root.addChild(caption, 1);
  jianButton_ = stepButton("btn_c_yellow_jianhao.png");
  addButton_ = stepButton("btn_c_yellow_jiahao.png");
  maxButton_ = ButtonHelper::createScaleButton(BagDialogParts::label("最大", kFontSize, kTextColor), 1.06f);
  saleCountLabel_ = BagDialogParts::label("1", kFontSize, kTextColor);
  const float x = kValueLeft + 24;
  // The first entry spells out the pair type, which the braced entries after it need in order to
  // convert. The number is the slot: with x = 286 and a gap of 70 the nodes are centred at 286,
  // 356, 426 and 496.
  for (auto [node, step] : {std::pair<pf::NodePtr, int>{jianButton_, 0}, {saleCountLabel_, 1}, {addButton_, 2}, {maxButton_, 3}}) {
    node->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    node->setPosition(x + kStepGap * static_cast<float>(step), y);
    root.addChild(node, 1);
  }
  // These listeners hold the count's range, from 1 up to maxCount_, because setSaleCount() takes
  // what it is given.
  jianButton_->setClickedListener([this](VKButton&, bool) {
    if (saleCount_ > 1) setSaleCount(saleCount_ - 1);
  });
  addButton_->setClickedListener([this](VKButton&, bool) {
    if (saleCount_ < maxCount_) setSaleCount(saleCount_ + 1);
  });
  maxButton_->setClickedListener([this](VKButton&, bool) { setSaleCount(maxCount_); });
}

// Does not clamp, so callers must pass a count in range. The null checks let a layout without a
// stepper use it too.
void SaleItemLayer::setSaleCount(long long count) {
  saleCount_ = count;
  if (jianButton_) jianButton_->setEnabled(count > 1);
  // At the maximum both plus and maximum go dead; with a single item held, minus does as well.
  if (addButton_) addButton_->setEnabled(count < maxCount_);
  if (maxButton_) maxButton_->setEnabled(count < maxCount_);
  if (saleCountLabel_) saleCountLabel_->setString(std::to_string(count));
  // With a price of 50 and a count of 3 the row shows the gold icon and 150.
  if (totalLabel_) totalLabel_->setString(getGoldImgStr(price_ * count));
}

void SaleItemLayer::saleOnClicked(bool saleAll) {
  // The target may drop the last other reference to this layer inside its callback; this one keeps
  // *this valid until the call returns.
  const auto keepAlive = shared_from_this();
  auto target = target_.as<SaleItemTarget>();
  if (!target) return hide(false);
  if (saleAll) target->saleItemLayerDidClickedSaleAll(*this);
  else target->saleItemLayerDidClickedSale(*this);
}

void SaleItemLayer::close(pf::Node*) {
  if (auto target = target_.as<SaleItemTarget>()) target->saleItemLayerDidClickedClose(*this);
  else hide(false);
}

// Numbers come back wrapped in a table value; a name not listed here gives an empty table.
pf::Table SaleItemLayer::getAlertField(const std::string& name) const {
  if (name == "item") return data_ ? data_->toTable() : pf::Table();
  if (name == "saleCount") return saleCount_;
  if (name == "maxCount") return maxCount_;
  if (name == "price") return price_;
  return pf::Table();
}

}  // namespace mj
