/*
 * Runs the store screen: a tab column on the left, and on the right either the full goods list or,
 * for the item tab, a sub-tab menu over a shorter list. The constructor only picks the starting
 * tabs; setStoreController builds the children and then fills them. Reloads and tab taps meet in
 * showTab, which swaps the lists, loads the goods from the store manager and records the tab. A
 * tap on goods leads to a payment or an alert and is then reported to the statistics manager.
 */
#include "ui/views/store/StoreRootLayer.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/PlistResConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/pay/PayManager.h"
#include "services/models/st/STManager.h"
#include "services/models/user/UserManager.h"
#include "services/models/vip/VipManager.h"
#include "services/configs/UmengConfig.h"
#include "services/utils/OnlineParamManager.h"
#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "platform/render/Label.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "ui/uikit/AppContext.h"
#include "ui/views/pay/PayTargets.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/pay/PayAlertOpeners.h"
#include "ui/views/public/ProfileNode.h"
#include "ui/views/store/StoreBackgroundLayer.h"
#include "ui/views/store/StoreMenuNode.h"
#include "ui/views/store/ShopScreenFrame.h"
#include "ui/views/store/StoreSubPageLayer.h"
#include "ui/views/system/SystemAlertOpeners.h"

namespace mj {
namespace {

// Drawing order from back to front: the lists share the lowest of these depths, and the profile
// bar lies above the rest.
constexpr int kListZ = 2;
constexpr int kSubPageZ = 3;
constexpr int kVipZ = 4;
constexpr int kMenuZ = 5;
constexpr int kProfileZ = 6;
constexpr float kProfileLeft = 90;
constexpr float kContactFontSize = 20;
constexpr float kContactY = 42;

// One value shared by all instances of this screen, so the tab outlives the layer that chose it.
int& rememberedTab() {
  static int tab = StoreTabId::kGold;
  return tab;
}

ScreenContextPtr screenNow() { return app() ? app()->getScreen() : nullptr; }

// An absent value becomes a default table, so the report can tell it from a real 0.
pf::Table optionalOf(std::optional<int> value) { return value ? pf::Table(*value) : pf::Table(); }

}  // namespace

int StoreRootLayer::getRememberedTabId() { return rememberedTab(); }
void StoreRootLayer::resetRememberedTab() { rememberedTab() = StoreTabId::kGold; }

StoreRootLayer::StoreRootLayer(const pf::Table& params) : SceneRootLayer(params), params_(params) {
  selectedSubTabId_ = pf::TableReader::fieldOr(params, "subTabId", 1);
  // When coming back by a pop, the remembered tab wins and a tabId in the params is ignored.
  if (pf::TableReader::fieldOr(params, "isPopScene", false)) {
    selectedTabId_ = rememberedTab();
  } else {
    selectedTabId_ = pf::TableReader::fieldOr(params, "tabId", StoreTabId::kHot);
  }
}

void StoreRootLayer::setSelectedTabId(int tabId) {
  selectedTabId_ = tabId;
  // Each selection is also written to the shared value, which a later pop reads.
  rememberedTab() = tabId;
}

void StoreRootLayer::setStoreController(const ViewTargetPtr& controller) {
  // Without a current screen there is nothing to own the plists; the build goes on without them.
  if (const ScreenContextPtr owner = screenNow()) {
    owner->addPlist(PlistResConfig::SHOP_PLIST);
    owner->addPlist(PlistResConfig::SUBPAGE_PLIST);
  }
  ShopScreenFrame::install(*this, controller, std::make_shared<StoreBackgroundLayer>(), std::make_shared<StoreMenuNode>(),
                           kProfileLeft, {kMenuZ, kProfileZ});
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  auto self = std::dynamic_pointer_cast<ViewTarget>(shared_from_this());
  auto logo = pf::Sprite::create(kLogoImage);
  logo->setAnchorPoint(pf::Vec2(0, 1));
  logo->setPosition(10, screen.height - 60);
  addChild(logo, kListZ);

  tabMenu_ = StoreTabMenuNode::create(pf::Size(260, 420));
  tabMenu_->setPosition(0, screen.height - kTabMenuTop - 420);
  tabMenu_->setTarget(self);
  addChild(tabMenu_, kListZ);
  tabMenu_->reloadListView();
  // The right part starts 10 points inside the tab column's edge; the lists, sub-tab menu, VIP bar
  // and sub-page are all laid out from this x.
  const float rightLeft = tabMenu_->getContentSize().width - 10;
  buildLists(screen, rightLeft);
  auto subPage = std::make_shared<StoreSubPageLayer>(screen.width - rightLeft);
  addChild(subPage, kSubPageZ);
  contactButton_ = newContactButton();
  contactButton_->setPosition(tabMenu_->getContentSize().width / 2, kContactY);
  addChild(contactButton_, kListZ);

  // The children must exist by now. The setters store the starting tabs, the main one also in the
  // shared value, and reloadView then loads the goods.
  updateVipInfo();
  setSelectedTabId(selectedTabId_);
  setSelectedSubTabId(selectedSubTabId_);
  reloadView();
}

void StoreRootLayer::buildLists(const pf::Size& screen, float rightLeft) {
  auto self = std::dynamic_pointer_cast<ViewTarget>(shared_from_this());
  const float width = screen.width - rightLeft;
  // Both lists stand on the bottom edge with the same width and differ in height. The second ends
  // at kSmallListTop below the screen's top, exactly where the sub-tab menu is placed.
  listView_ = std::make_shared<GoodsListView>(pf::Size(width, screen.height - kListTop), kBottomOffset);
  listView_->setPosition(rightLeft, 0);
  listView_->setTarget(self);
  addChild(listView_, kListZ);
  smallListView_ = std::make_shared<GoodsListView>(pf::Size(width, screen.height - kSmallListTop), kBottomOffset);
  smallListView_->setPosition(rightLeft, 0);
  smallListView_->setTarget(self);
  smallListView_->setVisible(false);
  addChild(smallListView_, kListZ);
  subTabMenu_ = StoreSubTabMenuNode::create(width);
  subTabMenu_->setPosition(rightLeft, screen.height - kSmallListTop);
  subTabMenu_->setTarget(self);
  subTabMenu_->setVisible(false);
  subTabMenu_->setSelectedTabId(1);
  addChild(subTabMenu_, kListZ);
  subTabMenu_->reloadListView();
  vipInfo_ = std::make_shared<StoreVipInfoNode>();
  vipInfo_->setAnchorPoint(pf::Vec2(0.5f, 0));
  vipInfo_->setPosition(rightLeft + width / 2, 0);
  addChild(vipInfo_, kVipZ);
}

void StoreRootLayer::reloadView() {
  // Before setStoreController there is no tab menu, and a reload does nothing.
  if (!tabMenu_) return;
  // 0 stands for no tab and falls back to the gold one.
  const int tabId = selectedTabId_ ? selectedTabId_ : StoreTabId::kGold;
  tabMenu_->setSelectedTabId(tabId);
  showTab(tabId);
}

void StoreRootLayer::showTab(int tabId) {
  auto store = gMgr().getStoreManager();
  if (tabId == StoreTabId::kItem) {
    listView_->setVisible(false);
    // The sub-tab chosen last is used again when the item tab returns; 0 falls back to 1.
    const int subTabId = selectedSubTabId_ ? selectedSubTabId_ : 1;
    subTabMenu_->setSelectedTabId(subTabId);
    subTabMenu_->setVisible(true);
    smallListView_->setVisible(true);
    smallListView_->setDataSource(store->getGoodsDataArrWithSubTid(subTabId));
    smallListView_->reloadListView();
  } else {
    subTabMenu_->setVisible(false);
    smallListView_->setVisible(false);
    listView_->setVisible(true);
    listView_->setDataSource(store->getGoodsDataArrWithTid(tabId));
    listView_->reloadListView();
  }
  // Recorded here so that taps and reloads both keep the selection, including a fallback made by
  // reloadView.
  setSelectedTabId(tabId);
}

void StoreRootLayer::tabMenuDidSelectedTab(StoreTabMenuNode&, const StoreTabData& tab) {
  const int tabId = tab.getTId();
  // The sub-tab menu is rebuilt before showTab sets its selection and makes it visible.
  if (tabId == StoreTabId::kItem) subTabMenu_->reloadListView();
  showTab(tabId);
}

void StoreRootLayer::tabMenuDidSelectedSubTab(StoreSubTabMenuNode&, const StoreTabData& tab) {
  // Only the shorter list changes; the main tab stays selected. The stored sub-tab lets a later
  // reload show the same goods.
  smallListView_->setDataSource(gMgr().getStoreManager()->getGoodsDataArrWithSubTid(tab.getTId()));
  smallListView_->reloadListView();
  setSelectedSubTabId(tab.getTId());
}

void StoreRootLayer::updateVipInfo() {
  if (!vipInfo_) return;
  auto vip = gMgr().getVipManager();
  // The bar gets the current level's data and the next level's. No level counts as 0, so the next
  // one is then 1.
  vipInfo_->reloadView(vip->getCurrentVipData(), vip->getVipDataByLevel(vip->getCurrentVipLevel().value_or(0) + 1));
}

void StoreRootLayer::goodsListCellDidClicked(GoodsListView&, GoodsCell& cell) {
  const std::shared_ptr<const GoodsData> goods = cell.getData();
  // Cells without goods have nothing to sell or report.
  if (!goods) return;
  // Keeps the cell alive to the end of the method, even if a call below reloads the list and lets
  // go of it.
  const auto keepAlive = cell.shared_from_this();
  const ScreenContextPtr screen = screenNow();
  auto pay = gMgr().getPayManager();
  if (screen) {
    // A positive getRmb goes to payment, directly or through a confirming alert; all other goods
    // open the buy alert. If confirmation is needed but there is no alert layer, nothing opens and
    // no direct purchase takes its place.
    if (goods->getRmb() > 0) {
      if (pay->isNeedStoreConfirm()) {
        if (auto alerts = screen->getAlertRootLayer()) {
          PayAlertOpeners(*alerts).showQuickRechargeAlertWithConfigId(
              gMgr().getGoodsManager()->getGoodsPayDetailAlertId(*goods), goods, "商城确认");
        }
      } else if (auto* payment = PaymentHost::ofScreen()) {
        payment->buyGoods(goods, true, "商城");
      }
    } else if (auto alerts = screen->getAlertRootLayer()) {
      PayAlertOpeners(*alerts).showGoodsBuyAlert(goods, "商城");
    }
  }
  // The tap is reported whether or not anything could be opened, with the diamond count read after
  // the handling above.
  const std::optional<std::int64_t> diamonds = gMgr().getUserManager()->getDiamond();
  if (auto* st = gVKSTMgr()) {
    st->stLEStoreBuyClicked(diamonds ? pf::Table(*diamonds) : pf::Table(), goods->getId(),
                            optionalOf(pay->getGoodsRecommendPayType(*goods)),
                            gMgr().getGoodsManager()->isHaveFirstGift(*goods));
  }
}

VKButtonPtr StoreRootLayer::newContactButton() {
  const pf::Table number = gParamsManager() ? gParamsManager()->getNormalValue(kConfigServiceCall) : pf::Table();
  // The parameter may be text or another value: a string is taken as it is, null gives an empty
  // text, and a number is dumped to its digits.
  const std::string call = number.is_string() ? number.get<std::string>() : number.is_null() ? "" : number.dump();
  auto face = pf::Node::create();
  auto label = pf::Label::createWithSystemFont("客服热线\n" + call, "", kContactFontSize);
  label->setTextColor(pf::Color4B(255, 240, 210, 255));
  label->setAlignment(pf::TextHAlignment::Center);
  const pf::Size size = label->getContentSize();
  face->setContentSize(pf::Size(size.width, 40));
  label->setPosition(size.width / 2, 20);
  face->addChild(label);
  // The underline allows 10 points per byte of the number but is never wider than the label: 10
  // digits give 100, an empty number gives 0.
  const float lineWidth = std::min(static_cast<float>(call.size()) * 10.f, size.width);
  auto line = CompatDisplay::newColorLayer(pf::Color4B(255, 240, 210, 255));
  line->setContentSize(pf::Size(lineWidth, 1));
  // Centred under the label: with a label 160 wide and a line of 100, x is 30.
  line->setPosition((size.width - lineWidth) / 2, 20 - size.height / 2);
  face->addChild(line);
  auto button = ButtonHelper::createScaleButton(face, 1.06f, pf::Size(size.width, 40));
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // The listener holds a plain this, so the button must not be clicked once the layer is gone.
  button->setClickedListener([this](VKButton&, bool) { contactOnClicked(); });
  return button;
}

void StoreRootLayer::contactOnClicked() {
  if (auto alerts = getAlertRootLayer()) SystemAlertOpeners(*alerts).showCallService();
}

}  // namespace mj
