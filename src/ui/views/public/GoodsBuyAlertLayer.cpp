/*
 * Builds the dialog that confirms a diamond purchase and passes its taps on. The layout first
 * looks for a diamond shortfall, since that decides both the confirm button's title and an extra
 * line in the body. The head, body and button are then stacked downwards, each part taking a y and
 * handing on the next, and the frame is made last because its height is known only then. Confirm
 * and close go to the target if it is a GoodsBuyAlertTarget; otherwise the dialog hides itself.
 */
#include "ui/views/public/GoodsBuyAlertLayer.h"

#include <cstdio>

#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/ColorConfig.h"
#include "services/configs/PlistResConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/item/ItemManager.h"
#include "services/models/pay/PayManager.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserManager.h"
#include "services/models/vip/VipManager.h"
#include "ui/views/public/GoodsBuyAlertTarget.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/store/GoodsIconNode.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {
namespace {

constexpr float kTop = 56;
constexpr float kGap = 16;
constexpr float kBottom = 30;
constexpr float kIconSide = 110;
constexpr const char* kTextColour = "5a3214";

// The quality's colour; without one the dialog's own text colour, which reads on the cream frame.
std::string titleColour(const ItemDataPtr& item) {
  if (!item) return kTextColour;
  auto quality = gMgr().getItemManager()->getItemQualityDataWithId(item->getQuality());
  std::string colour = quality ? quality->getFontColor() : std::string();
  // The colours here are written without the leading sign, as in kTextColour. A lone "#" becomes
  // empty and falls back to that colour.
  if (!colour.empty() && colour[0] == '#') colour.erase(0, 1);
  return colour.empty() ? kTextColour : colour;
}

RichLabelPtr richText(float size, const std::string& colour, float width) {
  auto label = RichLabel::create(pf::Table{{"fontSize", size}, {"fontColor", colour}, {"maxWidth", width}, {"align", "居中"}});
  return label;
}

}  // namespace

// The layout runs after construction because it calls shared_from_this, which needs a shared_ptr
// that already owns the layer.
GoodsBuyAlertLayerPtr GoodsBuyAlertLayer::create(std::shared_ptr<const GoodsData> goods, const std::string& reason) {
  auto layer = LayerBase::create<GoodsBuyAlertLayer>(std::move(goods), reason);
  layer->initLayout();
  return layer;
}

void GoodsBuyAlertLayer::registerView() {
  AlertViewRegistry::registerView("GoodsBuyAlertLayer", [](const AlertViewArgs& args) -> AlertLayerBasePtr {
    // Parameters that are not an object, or that lack a reason, give an empty reason.
    auto layer = create(args.goods, args.params.is_object() ? args.params.value("reason", "") : std::string());
    if (args.id) layer->setId(args.id);
    return layer;
  });
}

GoodsBuyAlertLayer::GoodsBuyAlertLayer(std::shared_ptr<const GoodsData> goods, std::string reason)
    : goods_(std::move(goods)), reason_(std::move(reason)) {
  setEnableOutside(false);
}

// Lines are joined by a newline with none at the end, and an item with nothing to tell gives an
// empty string, for which addHead adds no label. Charm is listed only along with an equipment
// part: an item with a use level and no part gives one line.
std::string GoodsBuyAlertLayer::detailLines(const GoodsData& goods) {
  const ItemDataPtr item = goods.getItemConfig();
  if (!item) return {};
  std::string lines;
  auto add = [&lines](const std::string& line) { lines += (lines.empty() ? "" : "\n") + line; };
  if (item->getLevel() > 0) add("使用等级：" + std::to_string(item->getLevel()) + "级");
  if (!item->getPartName().empty()) {
    add("装备部位：" + item->getPartName());
    add("装备魅力：" + std::to_string(item->getEvaluation()));
  }
  return lines;
}

// Looked up as the dialog opens; the component looks again with the diamonds at the tap.
void GoodsBuyAlertLayer::findShortfall() {
  // Goods without a diamond price can't fall short.
  if (goods_->getDiamond() <= 0) return;
  // An unknown balance counts as 0, so the whole price is then missing.
  const long long diamonds = gMgr().getUserManager()->getDiamond().value_or(0);
  if (diamonds >= goods_->getDiamond()) return;
  // With a price of 500 and 320 diamonds held, goods are looked up for the missing 180.
  shortfallGoods_ = gMgr().getGoodsManager()->getGoodsWithDeltaDiamond(goods_->getDiamond() - diamonds);
  // The title changes only when such goods exist; otherwise the button keeps kConfirmTitle and
  // addBody shows no shortfall line.
  if (shortfallGoods_) confirmTitle_ = gMgr().getPayManager()->getConfirmTitle();
}

void GoodsBuyAlertLayer::initLayout() {
  if (!goods_) return;
  findShortfall();
  KitAtlas::addPlist(PlistResConfig::SHOP_PLIST);  // its button
  addBlockLayer(kAlertBgColor);
  auto content = pf::Node::create();
  // The content's origin is the dialog's top edge, so y runs negative as the parts stack up.
  float y = -kTop;
  y = addHead(*content, y);
  y = addBody(*content, y);
  confirm_ = ButtonHelper::createButtonWithType(kA2YellowButton, confirmTitle_);
  if (confirm_) {
    confirm_->setAnchorPoint(pf::Vec2(0.5f, 1));
    confirm_->setPosition(kWidth / 2, y);
    confirm_->setClickedListener([this](VKButton&, bool) { confirmOnClicked(); });
    content->addChild(confirm_, 1);
    y -= confirm_->getContentSize().height;
  }
  // If the parts end at -400, the height is 430, and moving the content up by 430 puts its origin
  // back at the top edge with 30 free below the last part.
  const float height = -y + kBottom;
  auto root = addCentredRootNode(pf::Size(kWidth, height));
  frameNode_ = AlertFrameNode::create(pf::Table{{"close", true}, {"frameSize", {{"width", kWidth}, {"height", height}}}});
  // Makes the frame's close button report to this layer, through frameNodeDidClickedClose.
  frameNode_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frameNode_, 0);
  content->setPosition(0, height);
  root->addChild(content, 1);
  show();
}

// Returns the y for the body, counted from the icon's height: from -56 it goes to -182, that is
// 110 for the icon and 16 for the gap.
float GoodsBuyAlertLayer::addHead(pf::Node& content, float y) {
  auto icon = std::make_shared<GoodsIconNode>(pf::Size(kIconSide, kIconSide));
  icon->resetData(goods_, true);
  icon->setPosition(90, y - kIconSide / 2);
  content.addChild(icon, 1);
  const ItemDataPtr item = goods_->getItemConfig();
  title_ = RichLabel::create(pf::Table{{"fontSize", 28}, {"fontColor", titleColour(item)}});
  title_->setString(goods_->getName());
  title_->setAnchorPoint(pf::Vec2(0, 1));
  title_->setPosition(170, y - 8);
  content.addChild(title_, 1);
  const std::string lines = detailLines(*goods_);
  if (!lines.empty()) {
    auto details = RichLabel::create(pf::Table{{"fontSize", 20}, {"fontColor", kTextColour}});
    details->setString(lines);
    details->setAnchorPoint(pf::Vec2(0, 1));
    // The details hang 6 below the title's measured height, so the title's text must be set before
    // this.
    details->setPosition(170, y - 8 - title_->getSize().height - 6);
    content.addChild(details, 1);
  }
  return y - kIconSide - kGap;
}

float GoodsBuyAlertLayer::addBody(pf::Node& content, float y) {
  const ItemDataPtr item = goods_->getItemConfig();
  // The goods' own description wins; the item's detail stands in when that is empty, and without
  // an item the text is empty.
  const std::string text = !goods_->getDesc().empty() ? goods_->getDesc() : item ? item->getDetail() : std::string();
  detail_ = richText(21, kTextColour, kWidth - 80);
  detail_->setString(text);
  detail_->setAnchorPoint(pf::Vec2(0.5f, 1));
  detail_->setPosition(kWidth / 2, y);
  content.addChild(detail_, 1);
  y -= detail_->getSize().height + kGap;
  if (item && item->getBuffInfo() && !item->getBuffInfo()->empty()) {
    buff_ = richText(20, "2f7d12", kWidth - 120);
    buff_->setString("装备技能：" + *item->getBuffInfo());
    // The box is sized from the text, so the text is set first. Text 24 high gives a box of 44,
    // with the text's centre 22 below the box's top.
    const pf::Size size(kWidth - 90, buff_->getSize().height + 20);
    auto box = pf::Scale9Sprite::create("#alert_public_f_05.png");
    box->setPreferredSize(size);
    box->setAnchorPoint(pf::Vec2(0.5f, 1));
    box->setPosition(kWidth / 2, y);
    content.addChild(box, 1);
    buff_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    buff_->setPosition(kWidth / 2, y - size.height / 2);
    content.addChild(buff_, 2);
    y -= size.height + kGap;
  }
  auto price = RichLabel::create(pf::Table{{"fontSize", 22}, {"fontColor", kTextColour}});
  price->setString("购买单价：" + goods_->getRichPriceString(0.5));
  price->setAnchorPoint(pf::Vec2(0.5f, 1));
  price->setPosition(kWidth / 2, y);
  content.addChild(price, 1);
  y -= price->getSize().height + kGap;
  if (shortfallGoods_) {
    // An unknown VIP level counts as 0, so the line promises the diamonds of a player without VIP.
    const int vipLevel = gMgr().getVipManager()->getCurrentVipLevel().value_or(0);
    char line[256];
    std::snprintf(line, sizeof line, "您钻石不足，马上充值%s获得%lld钻石吧", shortfallGoods_->getRichPriceString().c_str(),
                  shortfallGoods_->getGainDiamondCount(vipLevel > 0));
    shortfall_ = richText(21, "e02810", kWidth - 60);
    shortfall_->setString(line);
    shortfall_->setAnchorPoint(pf::Vec2(0.5f, 1));
    shortfall_->setPosition(kWidth / 2, y);
    content.addChild(shortfall_, 1);
    y -= shortfall_->getSize().height + kGap;
  }
  return y;
}

void GoodsBuyAlertLayer::confirmOnClicked() {
  // The target may drop the dialog during the call; this reference keeps it alive until the method
  // returns.
  const auto keepAlive = shared_from_this();
  if (auto target = target_.as<GoodsBuyAlertTarget>()) return target->goodsBuyAlertDidClickedConfirm(*this);
  hide(true);
}

// The frame's close button passes true and the back key false; they differ only in the statistic,
// which is sent before the target is told.
void GoodsBuyAlertLayer::closeWith(bool report) {
  const auto keepAlive = shared_from_this();
  if (report && goods_) {
    const std::optional<int> payType = gMgr().getPayManager()->getGoodsRecommendPayType(*goods_);
    // Without a recommended pay type this stays null, and the statistic gets null both as the type
    // and as the list's one entry.
    const pf::Table type = payType ? pf::Table(*payType) : pf::Table();
    if (auto* st = gVKSTMgr()) {
      st->stLEPayAlertButtonClicked(reason_, goods_->getId(), type, "关闭", pf::Table::array({type}),
                                    gMgr().getGoodsManager()->isHaveFirstGift(*goods_), nullptr);
    }
  }
  if (auto target = target_.as<GoodsBuyAlertTarget>()) return target->goodsBuyAlertDidClickedClose(*this);
  hide(true);
}

void GoodsBuyAlertLayer::frameNodeDidClickedClose(NodeBase&) { closeWith(true); }

bool GoodsBuyAlertLayer::backKeyOnClicked() {
  // The key is left unhandled while the dialog is showing or hiding, so a close can't start in the
  // middle of either.
  if (getShowing() || getHiding()) return false;
  closeWith(false);
  return true;
}

// Names other than "reason" give null.
pf::Table GoodsBuyAlertLayer::getAlertField(const std::string& name) const {
  if (name == "reason") return reason_;
  return nullptr;
}

}  // namespace mj
