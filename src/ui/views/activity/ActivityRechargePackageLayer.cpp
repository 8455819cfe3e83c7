/*
 * Builds the first-charge page from a config row and its goods, and sends a buy click to the
 * payment host. Prices and amounts are not plain text: small helpers turn numbers into image
 * markup whose frames come from atlases, so build() loads those before it makes any line. build()
 * also passes the page itself to the grid as its target, which requires the page to be held by a
 * shared_ptr already and rules out calling it from the constructor. The buttons keep only the name
 * of their config field and look the goods up when clicked. Order results switch the buttons off
 * while the page is entered.
 */
#include "ui/views/activity/ActivityRechargePackageLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/base/TableReader.h"
#include "platform/render/Sprite.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/pay/OrderStatus.h"
#include "services/models/st/STManager.h"
#include "services/utils/MsgManager.h"
#include "services/utils/NumberFunctions.h"
#include "ui/uikit/AppContext.h"
#include "ui/views/pay/PayTargets.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/activity/ActivityArt.h"
#include "ui/views/activity/ActivityPageSupport.h"
#include "ui/views/package/PackageDialogSupport.h"

namespace mj {
namespace {

using pf::TableReader;

constexpr float kRightCentre = 0.66f;  // of the width: the lines, the row and the buttons
constexpr const char* kDefaultContent = "first_charge_content.png";  // a frame of the word atlas
constexpr const char* kYellowAtlas = "texture/fonts_yellow.plist";
constexpr const char* kGoldAtlas = "texture/fonts_jb_num.plist";
constexpr float kCellGap = 25;
constexpr float kRowMargin = 10;
constexpr float kItemScale = 0.65f;

// Makes an image tag for an atlas frame; the # marks the name as a frame and is added here, so
// callers pass the name without it. The buffer holds 95 characters, which at scale 0.8 leaves 70
// for the frame name.
std::string word(const char* frame, double scale = 1) {
  char tag[96];
  std::snprintf(tag, sizeof tag, "<img src='#%s' scale=%g />", frame, scale);
  return tag;
}

// Whole yuan as bare digits; a fraction keeps two places behind the digit font's point.
std::string digits(double amount, const std::string& prefix, double scale) {
  // Works in whole cents, because a double rarely holds a price exactly: 0.29 * 100 comes out
  // slightly below 29 and would be cut to 28 without rounding.
  const long long cents = std::llround(amount * 100);
  std::string markup = formatNumberStr(std::to_string(cents / 100), prefix, scale);
  if (cents % 100 == 0) return markup;
  char fraction[4];
  // Padded to two digits, so 5 cents read 05 and not 5. An amount of 12.5 becomes 1250 cents and
  // is shown as 12, the point and 50, while 6 stops above as a bare 6.
  std::snprintf(fraction, sizeof fraction, "%02lld", cents % 100);
  // The prefix starts with # for formatNumberStr(), but word() adds its own, so the first
  // character is dropped: "#fonts_cz_num_" leads to the frame fonts_cz_num_dot.png.
  return markup + word((prefix.substr(1) + "dot.png").c_str(), scale) + formatNumberStr(fraction, prefix, scale);
}

}  // namespace

ActivityRechargePackageLayer::ActivityRechargePackageLayer(const pf::Table& params) : LayerBase(params) {
  setContentSize(ActivityPageSupport::sizeOf(params, pf::Size(821.5f, 471)));
  data_ = TableReader::field(params, "data");
  config_ = TableReader::field(data_, "config");
  const pf::Table& goods = TableReader::field(data_, "goodsData");
  // Goods known to the manager win over the record passed in, which is used only if the id is not
  // found. With neither, goods_ stays null and the page shows a price of 0 and an empty row.
  goods_ = gMgr().getGoodsManager()->getGoodsWithId(TableReader::fieldOr(goods, "id", 0));
  if (!goods_ && goods.is_object()) goods_ = GoodsData::create(goods);
  if (goods_) {
    const ItemDataArr& gifts = goods_->getGiftItemDataArr();
    // The first gift is left out because packGold() shows it as the gold line; listing it here too
    // would show it twice. The test for an empty list is needed, as begin() + 1 is not valid
    // there.
    if (!gifts.empty()) items_.assign(gifts.begin() + 1, gifts.end());
  }
}

std::string ActivityRechargePackageLayer::priceMarkup(double rmb) {
  return word("first_charge_price_lead.png") + digits(rmb, "#fonts_cz_num_", 1) + word("first_charge_yuan.png");
}

std::string ActivityRechargePackageLayer::worthMarkup(double cost) {
  return word("first_charge_worth_lead.png") + digits(cost, "#fonts_yellow_", 0.8) + word("first_charge_worth_tail.png");
}

std::string ActivityRechargePackageLayer::goldMarkup(long long gold) {
  return formatNumberStr(std::to_string(gold), "#fonts_jb_num_", 0.8) + word("fonts_jb_num_jin.png", 0.8) +
         word("fonts_jb_num_bi.png", 0.8);
}

void ActivityRechargePackageLayer::build() {
  ActivityArt::load();
  // All four atlases have to be in place before the content picture and the digit lines ask for
  // their frames.
  for (const char* atlas : {kYellowAtlas, kGoldAtlas, kDigitAtlas, kWordAtlas}) KitAtlas::addPlist(atlas);
  const pf::Size size = getContentSize();
  ActivityPageSupport::addPanel(*this, 0);
  const std::string image = TableReader::fieldOr(config_, "contentImg", std::string());
  // The row names a frame of the pack atlas.
  auto content = pf::Sprite::create("#" + (image.empty() ? std::string(kDefaultContent) : image));
  content->setScale(0.8f);
  content->setPosition(size.width * 0.2f, size.height / 2);
  addChild(content, 1);
  const float centre = size.width * kRightCentre;
  // The dark plate of the recharge pack page behind the white lines and the tip.
  auto plate = pf::Sprite::create("image/offer/package_bg.png");
  plate->setScale(std::min(1.0f, (size.height - 30) / 420));
  plate->setPosition(centre, size.height / 2);
  addChild(plate, 1);
  // The blocks below share fixed heights. On a page 471 high the lines start at 431, the row fills
  // 251 down to 159, the tip is centred at 138 and the buttons at 70, so the lines have 180 before
  // they run into the row.
  addLines(centre, size.height - 40);
  addGrid(centre, size.height - 220);
  addTip(TableReader::field(data_, "tipInfo"), centre);
  addButtons(centre);
}

long long ActivityRechargePackageLayer::packGold(const GoodsData* goods) {
  // Goods that were not found give 0, which makes addLines() leave the gold line out.
  if (!goods) return 0;
  const ItemDataArr& gifts = goods->getGiftItemDataArr();
  return gifts.empty() ? goods->getGainGoldCount(false) : gifts.front()->getCount();
}

void ActivityRechargePackageLayer::addLines(float centre, float top) {
  std::vector<std::string> lines = {priceMarkup(goods_ ? goods_->getRmb() : 0),
                                    worthMarkup(TableReader::fieldOr(config_, "cost", 0.0))};
  // A pack that gives no gold has no gold line rather than one reading 0.
  const long long gold = packGold(goods_.get());
  if (gold > 0) lines.push_back(goldMarkup(gold));
  float y = top;
  for (const std::string& markup : lines) {
    auto line = RichLabel::create(pf::Table{{"fontSize", 24}, {"valign", 2}});
    line->setAnchorPoint(pf::Vec2(0.5f, 1));
    line->setString(markup);
    line->setPosition(centre, y);
    addChild(line, 2);
    // Each line is placed by the measured height of the one before it, plus a gap of 12, so digit
    // fonts of different heights do not overlap.
    y -= line->getContentSize().height + 12;
    // The gold markup is pushed last, so with gold present the last element is the gold line. The
    // comparison is by address, which needs the loop to go over references and not copies.
    if (gold > 0 && &markup == &lines.back()) goldLine_ = line;
  }
}

void ActivityRechargePackageLayer::addGrid(float centre, float top) {
  // The cell height plus both margins: 72 + 2 * 10 = 92. In the width of 350, three cells with
  // their gaps take 266 and four take 363, so a fourth item no longer fits without scrolling.
  const float height = kCellSize + 2 * kRowMargin;
  grid_ = NodeBase::create<GridViewLayer>();
  grid_->setRow(1);
  grid_->setCellSize(pf::Size(kCellSize, kCellSize));
  grid_->setCellPaddingSize(pf::Size(kCellGap, 0));
  grid_->setViewPaddingRect(pf::Rect(0, kRowMargin, 0, kRowMargin));
  grid_->setIsFillLeftRight(true);
  grid_->setOnceUpdateCellCount(-1);
  grid_->setAutoEnableScroll(true);
  grid_->setContentSize(pf::Size(kGridWidth, height));
  grid_->setPosition(centre - kGridWidth / 2, top - height);
  grid_->setCellNumber(static_cast<int>(items_.size()));
  addChild(grid_, 2);
  // The target is set before the reload, since the cells come from this page's gridCellAtIndex().
  grid_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  grid_->reloadView(std::nullopt, false);
}

pf::NodePtr ActivityRechargePackageLayer::gridCellAtIndex(GridViewLayer&, int index) {
  // Inside the sideways row the buttons let the touches through, so the row still scrolls.
  auto cell = PackageDialogSupport::itemButton(items_.at(static_cast<std::size_t>(index - 1)), kItemScale, true, false);
  cell->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  return cell;
}

void ActivityRechargePackageLayer::addTip(const pf::Table& tip, float centre) {
  // Anything but a string, including a missing field, means no tip, and tip_ stays null.
  if (!tip.is_string()) return;
  tip_ = RichLabel::create(pf::Table{{"fontSize", 18}, {"align", 1}, {"maxWidth", kGridWidth + 60}});
  tip_->getDefaults().fontColor = pf::Color3B(255, 255, 255);
  tip_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  tip_->setScale(0.9f);
  tip_->setString(tip.get<std::string>());
  tip_->setPosition(centre, 138);
  addChild(tip_, 2);
}

void ActivityRechargePackageLayer::addButtons(float centre) {
  const std::string leftTitle = TableReader::fieldOr(config_, "leftBtnTitle", std::string());
  // Here only the style comes from the right side; the title and the goods are those of the left.
  // right_ stays null, which later code has to allow for.
  if (TableReader::fieldOr(data_, "isOnlyLeft", false)) {
    // The one-button form takes the right button's style.
    left_ = makeButton("rightBtnType", leftTitle, "leftGid", leftTitle);
    left_->setPosition(centre, 70);
    return;
  }
  left_ = makeButton("leftBtnType", leftTitle, "leftGid", leftTitle);
  left_->setPosition(centre - 100, 70);
  const std::string rightTitle = TableReader::fieldOr(config_, "rightBtnTitle", std::string());
  right_ = makeButton("rightBtnType", rightTitle, "rightGid", rightTitle);
  right_->setPosition(centre + 100, 70);
}

VKButtonPtr ActivityRechargePackageLayer::makeButton(const char* typeKey, const std::string& title, const char* gidKey,
                                                     const std::string& statTitle) {
  auto button = ButtonHelper::createButtonWithType(TableReader::fieldOr(config_, typeKey, kNewYellowButton), title, 180.0f);
  // The sold title belongs to the disabled state, so switching a button off is all it takes to
  // show it.
  button->setTitleForState(kBoughtTitle, kDisabledButtonState);
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // gidKey is captured as a bare pointer, so it must outlive the button; the callers pass string
  // literals, which do. The title is captured by copy.
  button->setClickedListener([this, gidKey, statTitle](VKButton&, bool) { buy(gidKey, statTitle); });
  addChild(button, 2);
  return button;
}

void ActivityRechargePackageLayer::buy(const char* gidKey, const std::string& title) {
  // Both ids are reported whichever button was clicked; the title tells the two apart.
  gMgr().getSTManager()->stLEPackageMenuClicked(TableReader::field(config_, "leftGid"), TableReader::field(config_, "rightGid"), title);
  // Goods no longer on sale come back empty, and the pay flow then does nothing.
  const auto goods = gMgr().getGoodsManager()->getGoodsWithId(TableReader::fieldOr(config_, gidKey, 0));
  if (auto* pay = PaymentHost::ofScreen())
    pay->payGoods(goods, std::nullopt, true, kBuyReason, false);
}

void ActivityRechargePackageLayer::onOrderResult(const BusPayload& msg) {
  const OrderDataPtr order = PaymentTarget::getOrderOf(msg);
  // Tested in this order because the status and the goods can be read only from an order that
  // exists, and the id below only from goods that exist.
  if (!order || order->getStatus() != OrderStatus::kPaySucceeded || !order->getGoodsData()) return;
  const int id = order->getGoodsData()->getId();
  if (id != TableReader::fieldOr(config_, "leftGid", 0) && id != TableReader::fieldOr(config_, "rightGid", 0)) return;
  // Buying either side switches off both buttons, and nothing in this class switches them on
  // again. The test is for the one-button form, where right_ is null.
  for (const VKButtonPtr& button : {left_, right_})
    if (button) button->setEnabled(false);
}

void ActivityRechargePackageLayer::showLayer() {
  // A side without goods (no id, or 0) counts as -1.
  const auto side = [this](const char* key) {
    const int gid = TableReader::fieldOr(config_, key, 0);
    return gid > 0 ? gid : -1;
  };
  gMgr().getSTManager()->stLEPackageShowed(side("leftGid"), side("rightGid"));
  setVisible(true);
}

void ActivityRechargePackageLayer::hideLayer() { setVisible(false); }

void ActivityRechargePackageLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  regMsg(this, [this](const std::string&, const BusPayload& msg) { onOrderResult(msg); }, "kDidUpdateOrderResult");
}

void ActivityRechargePackageLayer::onExitTransitionStart() {
  unregAllMsg(this);
  LayerBase::onExitTransitionStart();
}

}  // namespace mj
