/*
 * Puts the room scene together and leads from a hall to its room picker. The constructor settles
 * the entry parameters and builds the parts, setRoomController then connects them and fills the
 * hall menu, and onEnter opens the picker for a hall named at entry. A clicked card and that
 * automatic opening both end in showSmallPickerLayer. The remembered parameters are static and so
 * shared by all instances, while each screen works on its own copies.
 */
#include "ui/views/room/RoomRootLayer.h"

#include "services/ManagerRegistry.h"
#include "services/utils/NodeHelpers.h"
#include "services/models/hall/HallManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/room/RoomManager.h"
#include "services/models/st/STManager.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/views/public/SceneBackgroundLayer.h"
#include "platform/engine/Director.h"
#include "ui/views/package/PackageAlertOpeners.h"

namespace mj {

std::vector<int> RoomRootLayer::tmpHallIdList;
std::optional<int> RoomRootLayer::tmpHallId;
bool RoomRootLayer::tmpIsSingle = false;

void RoomRootLayer::resetRemembered() {
  tmpHallIdList.clear();
  tmpHallId.reset();
  tmpIsSingle = false;
}

namespace {

void remember(const pf::Table& params) {
  // Cleared before reading, so a key that is missing or of the wrong type falls back to its
  // default and not to the previous entry's value.
  RoomRootLayer::tmpHallIdList.clear();
  RoomRootLayer::tmpHallId.reset();
  RoomRootLayer::tmpIsSingle = false;
  if (!params.is_object()) return;
  if (auto ids = params.find("hallIdList"); ids != params.end() && ids->is_array()) {
    for (const auto& id : *ids) {
      if (id.is_number_integer()) RoomRootLayer::tmpHallIdList.push_back(id.get<int>());
    }
  }
  if (auto id = params.find("hallId"); id != params.end() && id->is_number_integer()) RoomRootLayer::tmpHallId = id->get<int>();
  if (auto single = params.find("isSingle"); single != params.end() && single->is_boolean()) {
    RoomRootLayer::tmpIsSingle = single->get<bool>();
  }
}

bool isPopScene(const pf::Table& params) {
  if (!params.is_object()) return false;
  auto pop = params.find("isPopScene");
  // Only a real boolean true counts; a number or text leaves the entry a fresh one.
  return pop != params.end() && pop->is_boolean() && pop->get<bool>();
}

}  // namespace

RoomRootLayer::RoomRootLayer(const pf::Table& params) : SceneRootLayer(params) {
  // This must come before the three copies below, which read what it stores. Later changes to the
  // static values do not reach this screen.
  if (!isPopScene(params)) remember(params);
  hallIdList_ = tmpHallIdList;
  hallId_ = tmpHallId;
  isSingle_ = tmpIsSingle;

  auto background = std::make_shared<SceneBackgroundLayer>();
  addChild(background, kBackgroundZ);
  setBackgroundLayer(background);
  auto menu = std::make_shared<RoomMenuNode>();
  addChild(menu, kMenuZ);
  setMenuNode(menu);
  // Without halls there is no menu, so hallMenu_ stays null and its users have to test it.
  if (!hallIdList_.empty()) {
    hallMenu_ = std::make_shared<RoomHallMenuNode>(pf::Table{{"hallIdList", hallIdList_}});
    addChild(hallMenu_, kHallMenuZ);
  }
  addProfileBar();
  if (isSingle_) addBeanPackageNode();
}

void RoomRootLayer::addProfileBar() {
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  ProfileNode::Options options;
  // The bar begins 90 from the left and is narrowed by as much, so it ends at the right edge: at
  // 1280 it is 1190 wide.
  options.width = visible.width - kProfileLeft;
  options.hideHeadNode = true;
  options.isSingle = isSingle_;
  profileBar_ = ProfileNode::create(options);
  profileBar_->setPosition(kProfileLeft, visible.height - profileBar_->getContentSize().height);
  addChild(profileBar_, kProfileZ);
  setProfileNode(profileBar_);
}

void RoomRootLayer::addBeanPackageNode() {
  const pf::Table packages = gMgr().getPackageManager()->getBeanPackageDataArr();
  // An empty or non-array list leaves beanPackage_ null, which is why setRoomController tests it.
  if (!packages.is_array() || packages.empty()) return;
  const pf::Size visible = pf::Director::getInstance().getVisibleSize();
  beanPackage_ = std::make_shared<BeanPackageNode>();
  beanPackage_->setPosition(visible.width - kBeanPackageFromRight, visible.height - kBeanPackageFromTop);
  beanPackage_->setScale(kBeanPackageScale);
  beanPackage_->playAnim();
  addChild(beanPackage_, kBeanPackageZ);
}

// The menu and the profile bar report to the controller, the bean-pack entry and the hall cards to
// this layer. The targets of the latter need shared_from_this(), which is not available in the
// constructor, so the cards are first laid out here.
void RoomRootLayer::setRoomController(const ViewTargetPtr& controller) {
  setController(controller);
  getRoomMenu()->setTarget(controller);
  profileBar_->setTarget(controller);
  if (beanPackage_) beanPackage_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  if (hallMenu_) {
    hallMenu_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
    hallMenu_->reloadView();
  }
}

void RoomRootLayer::onEnter() {
  SceneRootLayer::onEnter();
  // The flag lets a screen that is entered again keep from opening the picker a second time.
  if (pickerScheduled_ || !hallId_) return;
  pickerScheduled_ = true;
  // The controller builds its dialog layer after the screen's content: the picker waits for it.
  NodeHelpers::performWithDelay(*this, [this] {
    // The hall is looked up when the delay ends; an id that has no hall opens nothing.
    if (const HallData* hall = gMgr().getHallManager()->getHallWithId(*hallId_)) showSmallPickerLayer(hall);
  }, kPickerDelay);
}

RoomSmallPickerLayerPtr RoomRootLayer::getPicker() const {
  auto picker = picker_.lock();
  // A picker taken off the stack can live on while something else holds it, so having a parent is
  // tested as well as being alive.
  return picker && picker->getParent() ? picker : nullptr;
}

void RoomRootLayer::showSmallPickerLayer(const HallData* hall) {
  if (!hall) return;
  if (gMgr().getRoomManager()->getRoomListWithHallId(hall->getId()).empty()) {
    if (auto toasts = getToastRootLayer()) toasts->addToast("暂不支持该玩法");
    return;
  }
  auto picker = RoomSmallPickerLayer::create(*hall);
  picker->reloadOnlineNum(isSingle_);
  if (auto alerts = getAlertRootLayer()) alerts->pushAlertLayer(picker);
  // Kept only as a weak reference: the dialog stack owns the picker, and closing it there is
  // enough to release it.
  picker_ = picker;
}

void RoomRootLayer::hallMenuDidSelectedHall(RoomHallMenuNode& menu, RoomHallCell& cell) {
  (void)menu;
  if (!cell.getData()) return;
  gMgr().getSTManager()->stLERoomHallClicked(cell.getData()->getId());
  // The hall is fetched anew by id and not taken from the cell's copy. If the manager no longer
  // has it, the click is still counted but no picker opens.
  showSmallPickerLayer(gMgr().getHallManager()->getHallWithId(cell.getData()->getId()));
}

void RoomRootLayer::beanPackageNodeDidClicked(BeanPackageNode& node) {
  (void)node;
  if (auto alerts = getAlertRootLayer()) PackageAlertOpeners(*alerts).showBeanPackageAlert();
}

}  // namespace mj
