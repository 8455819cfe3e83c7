/*
 * Assembles the bag screen and connects its tabs to the item grid. `setBagController` creates all
 * the parts, so it must run before `reloadView` or a tab change, which use them unchecked. A tab,
 * whether restored or tapped, ends in `showTab`, which fetches the items of its types and hands
 * them to the list. Taps in the equipment panel and the grid go to the controller, while tab
 * changes come back to this layer.
 */
#include "ui/views/bag/BagRootLayer.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/models/bag/BagManager.h"
#include "ui/uikit/AppContext.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/public/ProfileNode.h"
#include "ui/views/public/SceneBackgroundLayer.h"
#include "ui/views/public/SceneMenuNode.h"
#include "ui/views/store/ShopScreenFrame.h"
#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace mj {
namespace {

// Horizontal offsets count from the edges of the 1138-wide area. The panel spans 30 to 450 and the
// grid 470 to 940; a tab column 110 wide starts at 1138 - 28 - 110 = 1000. Changing one width
// means checking its neighbours.
constexpr float kPanelLeft = 30;
constexpr float kBottom = 30;
constexpr float kGridLeft = 470;
constexpr float kTabRight = 28;
constexpr float kStoreY = 48;
// The room between the store button and the grid's top: five tabs; more scroll in it.
constexpr float kTabColumnHeight = 460;
constexpr float kStoreScale = 1.06f;
constexpr float kStoreFontSize = 28;
constexpr int kContentZ = 2;
constexpr int kMenuZ = 3;
constexpr int kMarqueeZ = 5;
constexpr int kProfileZ = 6;
const pf::Size kPanelSize(420, 515);
const pf::Size kGridSize(470, 515);

}  // namespace

BagRootLayer::BagRootLayer(const pf::Table& params) : SceneRootLayer(params) {
  selectedTabId_ = pf::TableReader::fieldOr(params, "tabId", kDefaultTabId);
}

void BagRootLayer::setBagController(const ViewTargetPtr& controller) {
  ShopScreenFrame::install(*this, controller, std::make_shared<SceneBackgroundLayer>(),
                           std::make_shared<SceneMenuNode>(pf::Table{{"titleUrl", kTitleImage}}), 0, {kMenuZ, kProfileZ});
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  // A screen 1338 wide shifts the content by 100; one narrower than 1138 gets no negative shift.
  const float left = std::max(0.f, (screen.width - kDesignWidth) / 2);
  const auto& profile = getProfileNode();

  equipNode_ = std::make_shared<BagEquipNode>(kPanelSize);
  equipNode_->setTarget(controller);
  equipNode_->setPosition(left + kPanelLeft, kBottom);
  addChild(equipNode_, kContentZ);
  itemListView_ = std::make_shared<BagItemListView>(kGridSize);
  itemListView_->setTarget(controller);
  itemListView_->setPosition(left + kGridLeft, kBottom);
  addChild(itemListView_, kContentZ);
  tabMenuNode_ = BagTabMenuNode::create(gMgr().getBagManager()->getBagTabDataArr(), kTabColumnHeight);
  tabMenuNode_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  const pf::Size tabs = tabMenuNode_->getContentSize();
  // Aligns the tops of the tab column and the grid: 30 + 515 - 460 puts the column's bottom at 85,
  // above the store button's centre at 48.
  tabMenuNode_->setPosition(left + kDesignWidth - kTabRight - tabs.width, kBottom + kGridSize.height - tabs.height);
  addChild(tabMenuNode_, kContentZ);
  // The store button reads the tab column's position and width, so the column must be placed
  // first. `reloadView` comes last because it fills the parts made above.
  addStoreButton();
  addMarqueeBox(0, screen.height - profile->getContentSize().height - 20, kMarqueeZ);
  reloadView();
}

void BagRootLayer::addStoreButton() {
  auto face = pf::Sprite::create(kStoreImage);
  auto icon = pf::Sprite::create(kStoreIcon);
  const pf::Size size = face->getContentSize();
  icon->setPosition(size.width * 0.3f, size.height / 2);
  face->addChild(icon);
  auto label = pf::Label::createWithSystemFont("商店", "", kStoreFontSize);
  label->setTextColor(pf::Color4B(255, 255, 255, 255));
  label->enableOutline(pf::Color4B(20, 70, 20, 255), 2);
  label->setPosition(size.width * 0.62f, size.height / 2);
  face->addChild(label);
  storeButton_ = ButtonHelper::createScaleButton(face, kStoreScale);
  storeButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  const pf::Vec2 tabs = tabMenuNode_->getPosition();
  storeButton_->setPosition(tabs.x + tabMenuNode_->getContentSize().width / 2, kStoreY);
  storeButton_->setClickedListener([this](VKButton&, bool) { storeOnClicked(); });
  addChild(storeButton_, kContentZ);
}

void BagRootLayer::reloadView() {
  // An id of 0 falls back to tab 1 without changing the stored choice.
  const int tabId = selectedTabId_ ? selectedTabId_ : 1;
  // This only marks the tab and does not call back, so the grid is filled explicitly on the next
  // line. An id the bag manager does not know leaves the grid's items as they were.
  tabMenuNode_->setSelectedTabId(tabId);
  if (const BagTabDataPtr tab = gMgr().getBagManager()->getTabDataWithId(tabId)) showTab(*tab);
  equipNode_->reloadData();
}

void BagRootLayer::tabMenuDidSelectedTab(BagTabMenuNode&, const BagTabData& tab) {
  // The menu has already marked the tapped tab, so only the grid changes. The id is kept so that a
  // later `reloadView` returns to this tab.
  showTab(tab);
  selectedTabId_ = tab.getTId();
}

void BagRootLayer::showTab(const BagTabData& tab) {
  // No result from the manager counts as an empty list, which shows empty squares and not the
  // previous tab's items.
  itemListView_->setDataSource(gMgr().getBagManager()->getItemDataArrWithTypeList(tab.getTypeList()).value_or(ItemDataArr{}));
  itemListView_->reloadListView();
}

void BagRootLayer::storeOnClicked() {
  if (AppContext* application = app()) application->enterScene("StoreScene", AppContext::Args{pf::Table{{"tabId", 3}}});
}

}  // namespace mj
