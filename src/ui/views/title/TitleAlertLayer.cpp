/*
 * Runs the title window: it builds the frame, the tab menu and the achievement list, and turns
 * their clicks into requests. Data flows one way: a click sends a request through a manager, the
 * answer arrives as a message, and the handler reads the managers again and redraws. showTitle is
 * the common path for filling the list, used by a tab change and by reloadView. The message
 * handlers are registered when the enter transition finishes and removed when the exit transition
 * starts.
 */
#include "ui/views/title/TitleAlertLayer.h"

#include <algorithm>

#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/PlistResConfig.h"
#include "services/models/achievement/AchievementManager.h"
#include "services/models/st/STManager.h"
#include "services/models/title/TitleManager.h"
#include "services/models/user/UserData.h"
#include "services/models/user/UserManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "ui/uikit/ScreenContext.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/views/reward/RewardAlertOpeners.h"
#include "ui/views/title/TitleAnimNode.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

constexpr const char* kTitleImage = "res/image/subpage/subpage_fonts_chenhao.png";
constexpr const char* kWindowAtlas = "res/texture/title_window.plist";
const pf::Size kMenuSize{248, 464};
const pf::Size kListSize{674, 462};
constexpr float kMenuX = 18;
constexpr float kListX = 270;
constexpr float kBottom = 30;

// Empty when no uid is stored. Wearing and taking off then send nothing, while the achievement
// requests pass the empty value on.
std::optional<std::int64_t> storedUid() { return pf::TableReader::fieldAs<std::int64_t>(VKData(), kUid); }

int wornTitle() {
  const auto& user = gMgr().getUserManager()->getUserData();
  return user ? user->getNewtitle() : 0;
}

}  // namespace

TitleAlertLayer::TitleAlertLayer(const pf::Table& params) : AlertLayerBase(params), size_(kWidth, kHeight) {
  tabId_ = pf::TableReader::fieldAs<int>(params, "tabId");
  const pf::Table& size = pf::TableReader::field(params, "size");
  // Width and height fall back separately, so a size table with only a width of 800 gives 800 by
  // 567.
  if (size.is_object()) size_ = pf::Size(size.value("width", kWidth), size.value("height", kHeight));
  setId(AlertId::kTitleAlertLayer);
}

std::shared_ptr<TitleAlertLayer> TitleAlertLayer::create(const AlertViewArgs& args) {
  auto layer = LayerBase::create<TitleAlertLayer>(args.params);
  // build needs shared_from_this to set the targets, so it runs after construction.
  layer->build();
  return layer;
}

void TitleAlertLayer::registerView() {
  AlertViewRegistry::registerView(kViewName, [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args); });
}

void TitleAlertLayer::build() {
  for (const char* atlas : {PlistResConfig::SUBPAGE_PLIST, PlistResConfig::ALERT_PLIST, PlistResConfig::BUTTON_PLIST,
                            "texture/bag.plist", "texture/home.plist", TitleAnimNode::kBadgeAtlas, kWindowAtlas}) {
    // The atlases are added before any part is built, because the menu and the list look up their
    // sprites by frame name.
    KitAtlas::addPlist(atlas);
  }
  addBlockLayer();
  pf::NodePtr root = addCentredRootNode(size_);
  frame_ = std::make_shared<SubAlertFrameNode>(pf::Table{
      {"size", {{"width", size_.width}, {"height", size_.height}}}, {"titleUrl", kTitleImage}, {"showFrameBg", false}});
  frame_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frame_);
  menu_ = TitleTabMenuNode::create(kMenuSize, tabId_);
  menu_->setPosition(kMenuX, kBottom);
  root->addChild(menu_, 2);
  list_ = TitleAchievementListView::create(kListSize);
  list_->setPosition(kListX, kBottom);
  root->addChild(list_, 2);
  selectedTabId_ = menu_->getSelectedTabId();
  // Connected after the first tab was picked, so the window hears only touches.
  menu_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  list_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  // The header names the first tab's title at opening too.
  list_->setTitleDesc(selectedTabId_);
}

void TitleAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  // The handlers are registered before the request goes out, so its answer can't arrive unheard.
  // The recount and reload below draw what the managers already hold, without waiting for that
  // answer.
  regMsg(this, [this](const std::string&, const BusPayload&) { onAchievementInfo(); }, AchievementManager::kInfoEvent);
  regMsg(this, [this](const std::string&, const BusPayload& msg) { onAchievementAward(pf::TableReader::field(msg.data, "data")); },
         AchievementManager::kAwardEvent);
  regMsg(this, [this](const std::string&, const BusPayload&) { onSetUserInfo(); }, "responseSetUserInfo");
  gMgr().getAchievementManager()->requestAchievementInfo(storedUid());
  recount();
  reloadView(true);
}

void TitleAlertLayer::onExitTransitionStart() {
  // The handlers capture a plain this, so they must be gone before the layer is.
  unregAllMsg(this);
  AlertLayerBase::onExitTransitionStart();
}

void TitleAlertLayer::onExit() {
  if (STManager* st = gVKSTMgr()) st->stAlertDuration(kStatName, VKTime::getDeviceTime() - stTime_);
  AlertLayerBase::onExit();
}

// Called before reloadView where both run, so the tabs are redrawn after the title manager has
// updated its marks.
void TitleAlertLayer::recount() {
  auto titles = gMgr().getTitleManager();
  titles->updateTabRedPoint();
  titles->updateIsHasUnread();
}

// One unreached achievement is enough for -1, and that comes before the worn check. With two of
// three reached the title is not obtained; with all three it gives 1 if it is the worn one, else
// 0. An empty list has nothing unreached and counts as obtained.
int TitleAlertLayer::stateOf(int titleId) const {
  const auto achievements = gMgr().getTitleManager()->getTitleAchievementDataList(titleId);
  const bool undone = std::any_of(achievements.begin(), achievements.end(), [](const auto& a) { return !a->isReward(); });
  if (undone) return -1;
  return wornTitle() == titleId ? 1 : 0;
}

void TitleAlertLayer::showTitle(int titleId, bool keepOffset) {
  // The data must be set before the reload, which builds its cells from the stored list.
  list_->setDataSource(gMgr().getTitleManager()->getTitleAchievementDataList(titleId));
  list_->reloadListView(keepOffset);
  list_->updateStateBtn(stateOf(titleId), titleId);
}

void TitleAlertLayer::reloadView(bool keepOffset) {
  const auto& cell = menu_->getSelectedTabCell();
  // The selected cell decides; the remembered id serves only when there is no cell or it has no
  // data.
  const int titleId = cell && cell->getData() ? cell->getData()->getId() : selectedTabId_;
  showTitle(titleId, keepOffset);
  menu_->updateAllTabData();
}

void TitleAlertLayer::tabMenuDidSelectedTab(TitleTabMenuNode&, const TitleDataPtr& title) {
  if (!title) return;
  // A different title starts at the top, as the old offset belongs to other rows.
  showTitle(title->getId(), false);
  list_->setTitleDesc(title->getId());
  selectedTabId_ = title->getId();
}

void TitleAlertLayer::titleAchievementListDidClickedWear(TitleAchievementListView&, VKButton& button) {
  // The tag is the title id that updateStateBtn wrote. The button keeps its look until the answer
  // reaches onSetUserInfo.
  if (auto uid = storedUid()) gMgr().getUserManager()->requestSetUserInfo(*uid, {{"newtitle", button.getTag()}});
}

void TitleAlertLayer::titleAchievementListDidClickedTakeOff(TitleAchievementListView&, VKButton&) {
  // Taking off is the same request with -1 in place of a title id.
  if (auto uid = storedUid()) gMgr().getUserManager()->requestSetUserInfo(*uid, {{"newtitle", -1}});
}

void TitleAlertLayer::titleAchievementListCellDidClickedAction(TitleAchievementListView&, TitleAchievementCell& cell) {
  const auto& achievement = cell.getData();
  auto controller = target_.as<ScreenContext>();
  if (achievement && controller) controller->doEventAction(achievement->getActionId(), achievement->getParamsTable());
}

void TitleAlertLayer::titleAchievementListCellDidClickedAward(TitleAchievementListView&, TitleAchievementCell& cell) {
  if (const auto& achievement = cell.getData()) {
    // Only asks for the award. The row turns to claimed when onAchievementAward redraws the list
    // from the manager's data.
    gMgr().getAchievementManager()->requestAchievementAward(storedUid(), achievement->getId());
  }
}

void TitleAlertLayer::onAchievementInfo() {
  recount();
  reloadView(false);
}

void TitleAlertLayer::onAchievementAward(const pf::Table& award) {
  // Holds the layer until the handler ends, so its members stay usable even if a call below drops
  // the last other owner.
  const auto keepAlive = shared_from_this();
  recount();
  auto controller = target_.as<ScreenContext>();
  if (controller) controller->reloadProfile();
  reloadView(true);
  // The list is refreshed first; the gain window follows only if the answer carried award data.
  if (controller && !award.is_null()) {
    if (auto alerts = controller->getAlertRootLayer()) RewardAlertOpeners(*alerts).showGainAwardAlert(award);
  }
}

void TitleAlertLayer::onSetUserInfo() {
  auto controller = target_.as<ScreenContext>();
  if (controller) controller->reloadProfile();
  reloadView(true);
  // The name is looked up from the user data, not from the pressed button. If the worn id matches
  // no title, as when nothing is worn, no toast appears.
  const auto title = gMgr().getTitleManager()->getTitleDataById(wornTitle());
  if (controller && title) controller->addToast(kWornToast + title->getName(), ToastRootLayer::kDefaultDuration);
}

void TitleAlertLayer::frameNodeDidClickedClose(NodeBase&) { hide(true); }

}  // namespace mj
