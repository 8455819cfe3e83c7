/*
 * Lays out the recycle-pack dialog from one parameter table and turns a tap on its buy button into
 * an exchange request. The constructor reads the parameters and loads the atlases, then initLayout
 * stacks the nodes and shows the finished dialog. The balance and price texts are set once there
 * and do not follow later changes. The buy button and the frame's close callback both end in
 * close, but the buy button alone sends a request.
 */
#include "ui/views/hongbao/BinFenPackageAlertLayer.h"

#include <cstdio>

#include "platform/base/TableReader.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/models/hongbao/HongBaoManager.h"
#include "services/models/item/AwardData.h"
#include "services/utils/NumberFunctions.h"
#include "services/utils/TextFunctions.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/hongbao/HongBaoArt.h"
#include "ui/views/package/PackageDialogSupport.h"
#include "ui/views/package/PackageNormalFrame.h"

namespace mj {
namespace {

using pf::TableReader;

constexpr const char* kPlists[] = {"res/texture/package_public.plist", "res/texture/fonts_xj_num.plist",
                                   "res/texture/fonts_yj_num.plist", "res/texture/fonts_jb_num.plist"};
// Scale handed to the item buttons, whose places below are 140 points apart across and 110 down.
constexpr float kItemScale = 0.7f;
// Two icons above, two below, right of the picture's gold.
const pf::Vec2 kItemPlaces[] = {{520, 370}, {660, 370}, {520, 260}, {660, 260}};
// The tag stands here and the digits 28 points further right, at x 178.
const pf::Vec2 kPricePos(150, 430);
constexpr float kBandY = 150;
constexpr float kButtonY = 72;
// Button style used when alertInfo carries no buttonId.
constexpr int kDefaultButton = 3;

}  // namespace

// Layout must follow construction: initLayout calls shared_from_this, which throws while no shared
// pointer owns the object yet, as inside the constructor.
BinFenPackageAlertLayerPtr BinFenPackageAlertLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<BinFenPackageAlertLayer>(params);
  layer->initLayout();
  return layer;
}

// Makes the dialog available by view name. The factory passes on args.params alone, so the alert
// id comes from the constructor and not from the opener's arguments.
void BinFenPackageAlertLayer::registerView() {
  AlertViewRegistry::registerView("BinFenPackageAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

BinFenPackageAlertLayer::BinFenPackageAlertLayer(const pf::Table& params) : AlertLayerBase(params) {
  alertInfo_ = TableReader::field(params, "alertInfo");
  // Anything but a table becomes an empty one, so each later lookup falls back to its default.
  // awardData_ is kept as it came and checked in addItems.
  if (!alertInfo_.is_object()) alertInfo_ = pf::Table::object();
  awardData_ = TableReader::field(params, "awardData");
  money_ = TableReader::fieldOr(params, "money", 0.0);
  setId(AlertId::kBinFenPackageAlertLayer);
  for (const char* plist : kPlists) KitAtlas::addPlist(plist);
  HongBaoArt::load();
}

// Both amounts are in yuan. The div tags colour them and are read by the RichLabel, so the result
// is not meant for a plain label.
std::string BinFenPackageAlertLayer::worthText(double money, double orginPrice) {
  return "当前累计<div fontcolor=#fff000>" + numberText(money) + "元</div>可购买<div fontcolor=#fff000>" +
         numberText(orginPrice) + "元礼包</div>";
}

// The z orders decide what covers what: picture 0, band and price tag 1, texts and icons 2, frame
// 3, buy button 4. The buy button has to stay above the frame to remain visible and reachable.
void BinFenPackageAlertLayer::initLayout() {
  auto root = PackageDialogSupport::addOfferShell(*this, alertInfo_, pf::Size(kWidth, kHeight), 0);
  const std::string picture = TableReader::fieldOr(alertInfo_, "contentImageName", std::string());
  // The picture is optional; without a name no sprite is made and the rest is laid out the same
  // way.
  if (!picture.empty()) {
    auto image = pf::Sprite::create("res/image/package/" + picture);
    image->setPosition(kWidth / 2, kHeight / 2);
    root->addChild(image, 0);
  }
  addPrice(*root);
  addItems(*root);
  auto band = pf::LayerColor::create(pf::Color4B(0, 0, 0, 120), 700, 44);
  // The band is placed by its lower left corner: x is (800 - 700) / 2 = 50 and y is 150 - 22 =
  // 128, so its 44 points are centred on kBandY, where the text goes.
  band->setPosition((kWidth - 700) / 2, kBandY - 22);
  root->addChild(band, 1);
  worth_ = RichLabel::create(pf::Table{{"fontSize", 30}});
  worth_->setString(worthText(money_, TableReader::fieldOr(alertInfo_, "orginPrice", 0.0)));
  worth_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  worth_->setPosition(kWidth / 2, kBandY);
  root->addChild(worth_, 2);
  auto frame = PackageNormalFrame::create({{"titleFile", TableReader::fieldOr(alertInfo_, "titleImageName", std::string())},
                                            {"titleAdorn", "package_public_bfdlb2.png"},
                                            {"showCloseNode", TableReader::fieldOr(alertInfo_, "needCloseBtn", false)}});
  // The frame reports its close tap to this target, which arrives in frameNodeDidClickedClose.
  frame->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frame, 3);
  buy_ = ButtonHelper::createButtonWithType(TableReader::fieldOr(alertInfo_, "buttonId", kDefaultButton),
                                            TableReader::fieldOr(alertInfo_, "buttonTitle", std::string()));
  // A style that yields no button leaves buy_ null, so users of getBuyButton must check it.
  if (buy_) {
    buy_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    buy_->setPosition(kWidth / 2, kButtonY);
    buy_->setClickedListener([this](VKButton&, bool) { onGetPackageClicked(); });
    root->addChild(buy_, 4);
  }
  // Comes last, so the dialog is complete when it appears.
  show();
}

// The full price in digit pictures on the price tag.
void BinFenPackageAlertLayer::addPrice(pf::Node& root) {
  auto tag = pf::Sprite::create("#package_public_yj.png");
  tag->setPosition(kPricePos);
  root.addChild(tag, 1);
  auto price = RichLabel::create();
  // The yuan sign is appended as one more inline picture, so number and sign are centred together
  // whatever the number of digits.
  price->setString(formatNumberStr(numberText(TableReader::fieldOr(alertInfo_, "orginPrice", 0.0)), "#fonts_xj_num_") +
                   "<img src='#fonts_xj_num_yuan.png' />");
  price->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  price->setPosition(kPricePos.x + 28, kPricePos.y);
  root.addChild(price, 2);
}

void BinFenPackageAlertLayer::addItems(pf::Node& root) {
  // A missing award is passed on as an empty table, so the dialog still opens without it.
  const auto award = AwardData::create(awardData_.is_object() ? awardData_ : pf::Table::object());
  if (!award) return;
  const ItemDataArr& items = award->getItemDataArr();
  // The loop stops at the shorter of the two lists: with six items the first four are shown, with
  // two items the last two places stay empty.
  for (std::size_t i = 0; i < items.size() && i < std::size(kItemPlaces); ++i) {
    // A tap opens the item's information over the icon.
    auto button = PackageDialogSupport::itemButton(items[i], kItemScale);
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    button->setPosition(kItemPlaces[i]);
    root.addChild(button, 2);
    itemButtons_.push_back(button);
  }
}

// The server makes the exchange; the dialog does not wait for it.
void BinFenPackageAlertLayer::onGetPackageClicked() {
  // The recycle row is named by level and ver; either one is sent as 0 when the row lacks it.
  gMgr().getHongBaoManager()->requestHongBaoRecycle(TableReader::fieldOr(alertInfo_, "level", 0LL),
                                                    TableReader::fieldOr(alertInfo_, "ver", 0LL));
  close();
}

void BinFenPackageAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

}  // namespace mj
