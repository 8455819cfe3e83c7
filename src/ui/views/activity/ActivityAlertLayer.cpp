/*
 * Runs the activity dialog: a tab menu beside one page area, with each tab's page made on first
 * need and then kept by activity id. Selecting a tab or receiving a new list leads to
 * showActivityContentLayer, which reuses a kept page, builds a built-in one, or passes a template
 * activity to waitingInfo. That one shows loading, failure or the finished page inside a shared
 * host, and the template events lead back into it. Other bus events adjust red points and counts
 * on the tabs and on the pages already made. The handlers live from screen entry to exit.
 */
#include "ui/views/activity/ActivityAlertLayer.h"

#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/IdConfig.h"
#include "services/models/activity/ActivityManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/OrderStatus.h"
#include "services/models/st/STManager.h"
#include "services/network/NetCode.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKTime.h"
#include "ui/uikit/AppContext.h"
#include "ui/views/activity/ActivityTargets.h"
#include "ui/views/pay/PayTargets.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/SceneRootLayer.h"
#include "ui/views/activity/ActivityAlertTarget.h"
#include "ui/views/activity/ActivityArt.h"
#include "ui/views/activity/ActivityIntroductionLayer.h"
#include "ui/views/activity/ActivityRechargePackageLayer.h"
#include "ui/views/activity/ActivityTabPage.h"
#include "ui/views/activity/ActivityTemplateLayer.h"
#include "ui/views/activity/ZhaoShangCardIntroductionLayer.h"

namespace mj {
namespace {

constexpr float kFrameWidth = 958;
constexpr float kFrameHeight = 567;
constexpr float kTabWidth = 248;
constexpr float kPagesLeft = 262;
constexpr float kBottom = 40;
// Ids from here up get a built-in page placed straight in the content node; lower ids are template
// activities shown inside the host.
constexpr int kFirstBuiltIn = 1000001;

// A missing key falls back to 0, so a message without a code is compared as 0.
int field(const pf::Table& table, const char* key) { return pf::TableReader::fieldOr(table, key, 0); }

std::string failName(int tplId) { return std::to_string(tplId) + "_updateFail"; }

}  // namespace

// The layout is built after construction because it calls shared_from_this, which works only once
// a shared pointer owns the layer.
ActivityAlertLayerPtr ActivityAlertLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<ActivityAlertLayer>(params);
  layer->initLayout();
  return layer;
}

void ActivityAlertLayer::registerView() {
  AlertViewRegistry::registerView("ActivityAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

// The prefix keeps the pages in a name space of their own: "ActivitySignLayer" becomes
// "activity.ActivitySignLayer".
std::string ActivityAlertLayer::pageViewName(const std::string& className) { return "activity." + className; }

ActivityAlertLayer::ActivityAlertLayer(const pf::Table& params) : AlertLayerBase(params) {
  const pf::Table& tab = pf::TableReader::field(params, "tabId");
  // A tabId that is no number is ignored; an id that matches no tab is settled later by
  // reloadView.
  if (tab.is_number()) defaultTabId_ = tab.get<int>();
  setId(AlertId::kActivity);
  setEnableBackKeyToClose(false);
}

void ActivityAlertLayer::initLayout() {
  ActivityArt::load();
  addBlockLayer();
  auto root = addCentredRootNode(pf::Size(kFrameWidth, kFrameHeight));
  frameNode_ = std::make_shared<SubAlertFrameNode>(pf::Table{
      {"size", {{"width", kFrameWidth}, {"height", kFrameHeight}}}, {"titleUrl", ActivityArt::kTitle}});
  frameNode_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frameNode_, 0);
  contentNode_ = pf::Node::create();
  contentNode_->setContentSize(pf::Size(kFrameWidth, kFrameHeight));
  // The content lies above the frame, and within it the tab menu (2) lies above the pages and the
  // host (1).
  root->addChild(contentNode_, 1);
  tabMenuNode_ = NodeBase::create<ActivityTabMenuNode>(pf::Table{{"size", {{"width", kTabWidth}, {"height", kPageHeight}}}});
  tabMenuNode_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  tabMenuNode_->setPosition(10, kBottom);
  contentNode_->addChild(tabMenuNode_, 2);
}

void ActivityAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  // Listening starts before the first reload, so a list event raised from then on is not missed.
  // Each entry begins again at the default tab.
  listen();
  selectedTabId_ = defaultTabId_;
  reloadView();
}

void ActivityAlertLayer::onExitTransitionStart() {
  // The handlers hold a bare this, so they must be gone before the layer can be destroyed.
  unregAllMsg(this);
  // The opening was noted on the device clock; the duration is read on the same clock.
  gMgr().getSTManager()->stAlertDuration("活动", VKTime::getDeviceTime() - stTime_);
  AlertLayerBase::onExitTransitionStart();
}

void ActivityAlertLayer::listen() {
  // Wraps a handler so that it gets the payload alone, and registers it under this layer for the
  // common removal at exit.
  auto on = [this](const char* name, std::function<void(const BusPayload&)> handle) {
    regMsg(this, [handle = std::move(handle)](const std::string&, const BusPayload& msg) { handle(msg); }, name);
  };
  on(ActivityManager::kListEvent, [this](const BusPayload&) { reloadView(); });
  on("responseSignAward", [this](const BusPayload&) {
    hideTabNodeRedPoint(kSignId);
    hideTabNodeRedPoint(kSignRedId);
  });
  on("responseCommitAnswers", [this](const BusPayload& msg) {
    const int code = field(msg.data, "code");
    // Answers that were already submitted count as done too, so both codes clear the mark.
    if (code == NetCode::OK || code == NetCode::USR::QUESTION_ALREAY_SUBMIT) hideTabNodeRedPoint(kQaId);
  });
  on("responseGetNewbieGift", [this](const BusPayload& msg) {
    if (field(msg.data, "code") == NetCode::OK) hideTabNodeRedPoint(kNewbiePackage);
  });
  on("kDidUpdateOrderResult", [this](const BusPayload& msg) { onOrderResult(msg); });
  on(ActivityManager::kTplFinishedEvent, [this](const BusPayload& msg) { onTplFinished(msg); });
  on(ActivityManager::kTplFailedEvent, [this](const BusPayload& msg) { onTplFailed(msg); });
  on(ActivityManager::kAddCountEvent, [this](const BusPayload& msg) { onAddCount(msg); });
  on("kToDeductActivityCount", [this](const BusPayload& msg) { onDeductCount(msg); });
  // The payload is ignored here: the number of times is read from the package manager. The two
  // award events below carry it themselves, and it is used only when their code is OK.
  on(EVENT_XING_YUN_PACKAGE_PAY_RESULT,
     [this](const BusPayload&) { onXingYunTimes(gMgr().getPackageManager()->getXingYunPackageTodayBuyTimes()); });
  for (const char* name : {EVENT_RESPONSE_XING_YUN_PACKAGE_GET_AWARD, EVENT_RESPONSE_XING_YUN_PACKAGE_POP_AWARD}) {
    on(name, [this](const BusPayload& msg) {
      if (field(msg.data, "code") == NetCode::OK) onXingYunTimes(field(msg.data, "times"));
    });
  }
}

void ActivityAlertLayer::later(float delay, std::function<void()> call) {
  // The callbacks hold a bare this, so the weak pointer is tested first and a call for a destroyed
  // layer is dropped.
  std::weak_ptr<ActivityAlertLayer> weak = std::static_pointer_cast<ActivityAlertLayer>(shared_from_this());
  runAction(pf::Sequence::create({pf::DelayTime::create(delay), pf::CallFunc::create([weak, call = std::move(call)] {
                                    if (weak.lock()) call();
                                  })}));
}

// ---- tabs and pages ----

void ActivityAlertLayer::reloadView() {
  list_ = gMgr().getActivityManager()->getAllActivityData();
  ActivityDataPtr picked;
  // The selection is looked up again by id because a new list may bring new record objects for the
  // same tabs.
  for (const auto& record : list_) {
    if (record && record->getId() == selectedTabId_) picked = record;
  }
  // When the selected activity has left the list, or none was selected, the first tab takes over.
  if (!picked && !list_.empty()) picked = list_.front();
  selectedTabId_ = picked ? std::optional<int>(picked->getId()) : std::nullopt;
  // Data and selection go in before the list is redrawn, so the redraw already marks the right
  // tab. This also happens with an empty list, which clears the tabs.
  tabMenuNode_->setDataSource(list_);
  tabMenuNode_->setSelectedTabId(selectedTabId_);
  tabMenuNode_->reloadListView();
  if (!picked) {
    print_app("ERROR ActivityAlertLayer: 没有活动, 活动列表为空");
    return;
  }
  showActivityContentLayer(picked);
}

void ActivityAlertLayer::tabMenuDidSelectedTab(ActivityTabMenuNode&, const ActivityDataPtr& record) {
  if (!record) return;
  // The id is remembered so that a later list reload stays on this tab. The event goes out last,
  // when the page change has been started.
  selectedTabId_ = record->getId();
  showActivityContentLayer(record);
  sendMsg(kSelectedTabEvent);
}

// Pages with the ActivityTabPage hooks handle their own showing; for others visibility is enough.
// Null is allowed because a tab can end up without a page.
void ActivityAlertLayer::showPage(const pf::NodePtr& page) {
  if (!page) return;
  if (auto* hooks = dynamic_cast<ActivityTabPage*>(page.get())) hooks->showLayer();
  else page->setVisible(true);
}

void ActivityAlertLayer::hidePage(const pf::NodePtr& page) {
  if (!page) return;
  if (auto* hooks = dynamic_cast<ActivityTabPage*>(page.get())) hooks->hideLayer();
  else page->setVisible(false);
}

void ActivityAlertLayer::showActivityContentLayer(const ActivityDataPtr& record) {
  // The old page and the host are hidden before the kind of the new tab is known; the branches
  // below show again just what they need.
  hidePage(currentContentLayer_);
  if (host_) host_->setVisible(false);
  // Set before the branches because applyShowing, showInfo and showFailure all compare with the
  // current tab.
  currentTabData_ = record;
  const int id = record->getId();
  if (const auto stored = tabContentLayerDict_.find(id); stored != tabContentLayerDict_.end()) {
    applyShowing(id, false);
    // A kept template page needs the host visible as well, since it is the host's child; built-in
    // pages don't.
    if (id < kFirstBuiltIn && host_) {
      host_->setVisible(true);
      // A page made while another tab showed enters the host now.
      if (!stored->second->getParent()) {
        stored->second->setTag(id);
        host_->addNode(stored->second);
      }
    }
    showPage(stored->second);
    applyJoinStatus(stored->second);
    currentContentLayer_ = stored->second;
    return;
  }
  if (id >= kFirstBuiltIn) {
    // This runs before the page exists, so the marks change even when no page can be made.
    applyShowing(id, true);
    pf::NodePtr page = createBuiltInPage(*record);
    // A tab whose page can't be made yet is not stored, so its next showing comes here and tries
    // again.
    if (page) {
      page->setPosition(kPagesLeft, kBottom);
      contentNode_->addChild(page, 1);
      if (auto* view = dynamic_cast<NodeBase*>(page.get())) view->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
      tabContentLayerDict_[id] = page;
      applyJoinStatus(page);
      showPage(page);
    }
    // This may be null, which hidePage accepts at the next tab change.
    currentContentLayer_ = page;
    return;
  }
  // Reached while the activity has no kept page: it is marked as viewed and loses its bubble
  // whether or not its template is ready.
  gMgr().getActivityManager()->setViewedActivityTpl(id, true);
  hideTabNodeBubble(id);
  waitingInfo(record);
}

// What the first and the later showings of a built-in tab do to its red point and the day's notes.
void ActivityAlertLayer::applyShowing(int id, bool first) {
  auto activities = gMgr().getActivityManager();
  // On the first showing the red point stays for kRedPointDelay, so the player still sees it;
  // later showings remove it at once.
  auto hide = [this, id, first] {
    if (first) delayHideTabNodeRedPoint(id, kRedPointDelay);
    else hideTabNodeRedPoint(id);
  };
  if (id == kSpecialOfferGiftId) {
    hide();
    activities->setViewedSpecialOfferGift(true);
  } else if (id == kQaId) {
    hide();
    // The day's note is written only when it isn't set yet.
    if (getTodayValue(kIsDidShowQAActivityRedPoint) != true) setTodayValue(kIsDidShowQAActivityRedPoint, true);
  } else if (id == kPackageId) {
    // Without a current package createBuiltInPage gives no page either, so the red point and the
    // day's note stay for a showing that has something to offer.
    if (first && gMgr().getPackageManager()->getCurrentPackageData().is_null()) return;
    hide();
    setTodayValue(kIsDidShowPackageRedPoint, true);
  } else if (id == kPackagePackage) {
    hide();
    activities->setViewedRechargePackage(true);
  } else if (id == kXingYunPackage) {
    // The day's note is always written, but the red point goes only when the record asks to be
    // hidden after a look.
    if (currentTabData_ && currentTabData_->getHideLooked()) hide();
    setTodayValue(kIsDidShowXingYunRedPoint, true);
  }
}

// A player who has joined the bank-card promotion (any status but 0) cannot join again.
void ActivityAlertLayer::applyJoinStatus(const pf::NodePtr& page) {
  auto* card = dynamic_cast<ZhaoShangCardIntroductionLayer*>(page.get());
  if (!card) return;
  const std::optional<int> status = gMgr().getActivityManager()->getZhaoShangCardStatus();
  // An unknown status counts as 0 and leaves the button as it is. The button is only ever disabled
  // here, never enabled again.
  if (status.value_or(0) != 0) card->setJoinBtnEnabled(false);
}

pf::NodePtr ActivityAlertLayer::createBuiltInPage(const ActivityData& record) {
  auto packages = gMgr().getPackageManager();
  std::string name;
  pf::Table data;
  switch (record.getId()) {
    case kSpecialOfferGiftId: name = "ActivitySpecialOfferGiftLayer"; break;
    case kExchangeCodeId: name = "ActivityExchangeCodeLayer"; break;
    case kQaId: name = "ActivityQuestionsAnswerLayer"; break;
    case kSignId: name = "ActivitySignLayer"; break;
    case kNewbiePackage: name = "ActivityNewbiePackageLayer"; break;
    case kSignRedId: name = "ActivitySignRedLayer"; break;
    case kPackageId: {
      data = packages->getCurrentPackageData();
      // Without package data there is nothing to sell, so the tab stays without a page.
      if (data.is_null()) return nullptr;
      // The special page needs both the manager's switch and a special record for the current
      // package's id; if either is missing, the ordinary page and its data are used.
      const pf::Table special = packages->getIsShowOtherFc() ? packages->getSpecialPackageDataWithId(field(data, "id")) : pf::Table();
      name = special.is_null() ? "ActivityPackageLayer" : "ActivitySpecialPackageLayer";
      if (!special.is_null()) data = special;
      break;
    }
    case kPackagePackage:
      data = packages->getRechargePackageData();
      if (data.is_null()) return nullptr;
      name = "ActivityRechargePackageLayer";
      break;
    case kXingYunPackage:
      name = "ActivityXingYunPackageLayer";
      data = packages->getXingYunPackageAlertInfo();
      break;
    case kZhaoShangCard: {
      auto activities = gMgr().getActivityManager();
      name = "ZhaoShangCardIntroductionLayer";
      // The text table holds the promotion's one record; without it the page stays empty.
      const std::vector<pf::Table>& info = activities->getZhaoShangCardInfo();
      data = {{"data", record.toTable()}, {"info", info.empty() ? pf::Table() : info.front()},
              {"reward", activities->getZhaoShangCardReward()}};
      break;
    }
    // A built-in id without a case here gets no page, though its tab can still be selected.
    default: return nullptr;
  }
  const pf::Table params{{"size", {{"width", kPageWidth}, {"height", kPageHeight}}}, {"data", data}};
  // Every built-in page registers with the activity views; a build without them shows no page.
  if (!ViewRegistry::hasView(pageViewName(name))) return nullptr;
  return ViewRegistry::createView(pageViewName(name), {params});
}

// ---- template pages ----

SpecialActivityRootLayer& ActivityAlertLayer::host() {
  // The host is made on first use, so a dialog that shows only built-in tabs never has one. It is
  // then kept and shared by the template pages.
  if (!host_) {
    host_ = NodeBase::create<SpecialActivityRootLayer>();
    host_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
    // The host is placed at the middle of the page area, while built-in pages are placed at that
    // area's lower left corner.
    host_->setPosition(kPagesLeft + kPageWidth / 2, kBottom + kPageHeight / 2);
    contentNode_->addChild(host_, 1);
  }
  return *host_;
}

void ActivityAlertLayer::waitingInfo(const ActivityDataPtr& record) {
  host().setVisible(true);
  auto activities = gMgr().getActivityManager();
  const int tplId = record->getTplId();
  // Failure is looked up only for a template that counts as updating. Any other template goes
  // straight to showInfo, so this method can be called again whenever the state may have changed.
  if (activities->getUpdateingActivityTplById(tplId)) {
    if (activities->getUpdateFialedTplId(tplId)) showFailure(tplId, record->getId(), {{"tplId", tplId}, {"aid", record->getId()}});
    else host_->showLoadingLayer();
    return;
  }
  showInfo(tplId, record);
}

void ActivityAlertLayer::showInfo(int tplId, const ActivityDataPtr& record) {
  host().hideLoadingLayer();
  const int aid = record->getId();
  if (const auto stored = tabContentLayerDict_.find(aid); stored != tabContentLayerDict_.end()) {
    // A kept page is left alone unless the failure layer is up; then it is dropped and built anew.
    // Erasing it also matters for showFailure, which ignores an activity that still has a page.
    if (!host_->isShowedFialLayer()) return;
    stored->second->removeFromParent();
    tabContentLayerDict_.erase(stored);
  }
  const pf::Table params{{"dir", ActivityManager::activityTplName(tplId)},
                         {"size", {{"width", 676}, {"height", kPageHeight}}}};
  // An activity that has to be played gets an introduction page, the others their template page.
  std::shared_ptr<ActivityTplPage> page =
      record->getIsNeedPlay() ? ActivityIntroductionLayer::create(params, record) : ActivityTemplateLayer::create(params, record);
  if (!page) {
    // A page that can't be built is treated like a failed update. The version goes along so that a
    // reload click can ask for it again.
    showFailure(tplId, aid, {{"tplId", tplId}, {"aid", aid}, {"ver", record->getTplVer()}});
    return;
  }
  // The introduction page is centred: in a host 700 wide, a page 500 wide gets x = 350 - 250 =
  // 100. A template page starts 1% to the left instead, at x = -7 there.
  const pf::Size own = host_->getContentSize();
  if (record->getIsNeedPlay()) page->setPosition(own.width / 2 - page->getContentSize().width / 2, own.height / 2 - page->getContentSize().height / 2);
  else page->setPosition(-0.01f * own.width, 0);
  tabContentLayerDict_[aid] = page;
  // Only the current tab's page enters the host. One for another tab is kept hidden, and
  // showActivityContentLayer adds and shows it when its tab is selected.
  if (currentTabData_ && currentTabData_->getId() == aid) {
    currentContentLayer_ = page;
    page->setTag(aid);
    host_->addNode(page);
  } else {
    page->setVisible(false);
  }
}

void ActivityAlertLayer::showFailure(int tplId, int aid, const pf::Table& record) {
  // An activity whose page is already made keeps it; a late failure doesn't cover it.
  if (tabContentLayerDict_.count(aid)) return;
  // The host is shared, so a failure of another tab is only logged. Selecting that tab later
  // brings it up through waitingInfo.
  if (currentTabData_ && currentTabData_->getId() != aid) {
    print_app(kOtherFailureLog);
    return;
  }
  // The copy is sure to hold both ids, because the failure layer hands this record back on a
  // reload click and they are read from it there.
  pf::Table kept = record;
  kept["tplId"] = tplId;
  kept["aid"] = aid;
  host().showFailLayer(kept);
}

void ActivityAlertLayer::onTplFailed(const BusPayload& msg) {
  const pf::Table& data = pf::TableReader::field(msg.data, "data");
  // The failed record may lie under "data" or be the message itself; both forms are accepted.
  const pf::Table& record = data.is_object() ? data : msg.data;
  showFailure(field(record, "tplId"), field(record, "aid"), record);
}

void ActivityAlertLayer::onTplFinished(const BusPayload& msg) {
  const int tplId = field(msg.data, "tplId");
  const int aid = field(msg.data, "aid");
  auto activities = gMgr().getActivityManager();
  if (tabContentLayerDict_.count(aid)) {
    // With a page at hand, a finished template matters only while the failure layer is up;
    // waitingInfo then leads to the rebuild.
    if (host_ && host_->isShowedFialLayer()) {
      if (auto record = activities->getActivityDataWithId(aid)) waitingInfo(record);
    }
    return;
  }
  // Compared by template and not by activity, so the current tab is also served when the finished
  // update was started for another activity with the same template. Tabs that aren't current are
  // built when selected.
  if (currentTabData_ && currentTabData_->getId() < kFirstBuiltIn && currentTabData_->getTplId() == tplId) waitingInfo(currentTabData_);
}

void ActivityAlertLayer::activityUpdateFialLayerOnClickedReload(SpecialActivityRootLayer& shown, const pf::Table& record) {
  const int tplId = field(record, "tplId");
  const int aid = field(record, "aid");
  print_app("重新加载 活动模板 %d", tplId);
  if (const auto stored = tabContentLayerDict_.find(aid);
      stored != tabContentLayerDict_.end() && stored->second->getName() == failName(tplId)) {
    stored->second->removeFromParent();
    tabContentLayerDict_.erase(stored);
    currentContentLayer_ = nullptr;
  }
  auto activities = gMgr().getActivityManager();
  // Loading is shown before the update is started again. Its finished or failed event then decides
  // what replaces it.
  if (activities->getUpdateFialedTplId(tplId)) {
    shown.showLoadingLayer();
    // The old version is optional and is passed on as absent, not as 0, when the record has none.
    const pf::Table& old = pf::TableReader::field(record, "oldVer");
    activities->resetUpdateActivityTpl(tplId, aid, field(record, "ver"),
                                       old.is_number() ? std::optional<int>(old.get<int>()) : std::nullopt);
    return;
  }
  // The template no longer counts as failed, so its present state is shown without a new update.
  if (auto found = activities->getActivityDataWithId(aid)) waitingInfo(found);
}

// ---- red points and counts ----

void ActivityAlertLayer::hideTabNodeRedPoint(int id) {
  tabMenuNode_->hideRedPoint(id);
  refreshHomeMarkLater();
}

void ActivityAlertLayer::hideTabNodeBubble(int id) {
  tabMenuNode_->hideBubble(id);
  refreshHomeMarkLater();
}

void ActivityAlertLayer::delayHideTabNodeRedPoint(int id, float delay) {
  // On a first showing the home mark follows after two delays: one until the red point goes, and
  // another from refreshHomeMarkLater.
  later(delay, [this, id] { hideTabNodeRedPoint(id); });
}

// The home screen's activity mark follows the tabs' marks.
void ActivityAlertLayer::refreshHomeMarkLater() {
  later(kRedPointDelay, [] {
    // The cast gives null without an application or on a screen that shows no activity mark, and
    // nothing is refreshed then.
    auto screen = std::dynamic_pointer_cast<ActivityUnreadTarget>(app() ? app()->getScreen() : nullptr);
    if (screen) screen->reloadActivityUnread();
  });
}

ActivityDataPtr ActivityAlertLayer::listedTab(int id) const {
  // List entries can be null, so each is tested before its id is read.
  for (const auto& record : list_) {
    if (record && record->getId() == id) return record;
  }
  return nullptr;
}

void ActivityAlertLayer::addCountTo(int id, long long change) {
  // Only pages already made are told; an unopened tab has nothing to update here.
  const auto stored = tabContentLayerDict_.find(id);
  if (stored == tabContentLayerDict_.end()) return;
  // A count page is handed the change. A template page is judged by the identity of its record,
  // not by its id.
  if (auto* page = dynamic_cast<ActivityCountPage*>(stored->second.get())) {
    page->addActivityCount(change);
  } else if (auto* tpl = dynamic_cast<ActivityTplPage*>(stored->second.get())) {
    // A page showing the listed record itself sees the change already made to it: counting it
    // again would double it. A page kept from an earlier list holds its own record.
    if (tpl->getData() == listedTab(id)) tpl->reloadView();
    else tpl->addActivityCount(change);
  }
}

void ActivityAlertLayer::onAddCount(const BusPayload& msg) {
  const pf::Table& entries = pf::TableReader::field(msg.data, "data");
  if (!entries.is_array()) return;
  for (const pf::Table& entry : entries) {
    const int id = field(entry, "id");
    // The tab is redrawn from its record, while the page gets the change: an entry with id 5 and
    // count 2 redraws tab 5 and passes +2 to its page. A page whose tab has left the list is still
    // told.
    if (auto record = listedTab(id)) tabMenuNode_->updateRedPointNum(record);
    addCountTo(id, pf::TableReader::fieldOr(entry, "count", 0LL));
  }
}

void ActivityAlertLayer::onDeductCount(const BusPayload& msg) {
  const int aid = field(msg.data, "aid");
  auto record = listedTab(aid);
  if (!record) return;
  // The count stops at 0: from 1 it goes to 0 and the red point disappears, and from 0 it stays
  // there.
  const long long count = std::max(0LL, record->getCount() - 1);
  record->setCount(count);
  record->setRedPointNum(count);
  record->setHasRedPoint(count > 0);
  tabMenuNode_->updateRedPointNum(record);
  // This comes after the record was changed, so a page sharing that record only has to redraw, and
  // one with its own record subtracts 1 itself.
  addCountTo(aid, -1);
}

// A paid first-charge pack, bought on its page or anywhere else, leaves nothing on its tab to point at.
void ActivityAlertLayer::onOrderResult(const BusPayload& msg) {
  const auto stored = tabContentLayerDict_.find(kPackagePackage);
  // The two goods ids are read from the page's config, so an order is matched only once that page
  // has been made.
  if (stored == tabContentLayerDict_.end()) return;
  const auto* page = dynamic_cast<ActivityRechargePackageLayer*>(stored->second.get());
  const OrderDataPtr order = PaymentTarget::getOrderOf(msg);
  if (!page || !order || order->getStatus() != OrderStatus::kPaySucceeded || !order->getGoodsData()) return;
  const int goodsId = order->getGoodsData()->getId();
  // Either of the two packs on the page is enough to clear the mark.
  if (goodsId == field(page->getConfig(), "leftGid") || goodsId == field(page->getConfig(), "rightGid")) {
    hideTabNodeRedPoint(kPackagePackage);
  }
}

void ActivityAlertLayer::onXingYunTimes(long long times) {
  auto record = listedTab(kXingYunPackage);
  if (!record) return;
  // The number of times becomes the tab's number, and 0 removes the red point altogether.
  record->setRedPointNum(times);
  record->setHasRedPoint(times > 0);
  tabMenuNode_->updateRedPointNum(record);
}

// ---- closing ----

void ActivityAlertLayer::frameNodeDidClickedClose(NodeBase&) { close(); }

void ActivityAlertLayer::close(pf::Node*) {
  // Closing may release the last outside reference, so the layer holds itself until this method
  // returns.
  const auto keepAlive = shared_from_this();
  // A target that handles the closing takes it over completely, and the layer then doesn't hide
  // itself.
  if (auto target = target_.as<ActivityAlertTarget>()) {
    target->activityAlertDidClickedClose(*this);
    return;
  }
  hide(true);
}

void ActivityAlertLayer::updatePayState() {
  // A special-offer page that was never opened needs no reload, so its absence simply ends the
  // call.
  const auto stored = tabContentLayerDict_.find(kSpecialOfferGiftId);
  if (stored == tabContentLayerDict_.end()) return;
  if (auto* page = dynamic_cast<ActivityTabReload*>(stored->second.get())) page->reloadView();
}

}  // namespace mj
