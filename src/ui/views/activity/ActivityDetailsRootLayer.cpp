/*
 * Builds the full-screen view of one activity and puts a single page into it. The constructor
 * reads the record, build() lays out the surroundings, and waitingInfo() then chooses the page: a
 * registered class when the record names one, otherwise the template page, which showInfo() makes
 * once no update of the template is running. Later awards and reloads are passed on to
 * detailsLayer_ according to the interfaces that page implements, so they do nothing before a page
 * exists.
 */
#include "ui/views/activity/ActivityDetailsRootLayer.h"

#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "platform/render/Scale9Sprite.h"
#include "services/ManagerRegistry.h"
#include "services/models/activity/ActivityManager.h"
#include "services/utils/Log.h"
#include "ui/uikit/SubAlertFrameNode.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/LoadingRootLayer.h"
#include "ui/views/activity/ActivityAlertLayer.h"
#include "ui/views/activity/ActivityArt.h"
#include "ui/views/activity/ActivityTabPage.h"
#include "ui/views/activity/ActivityTemplateLayer.h"
#include "ui/views/public/SceneBackgroundLayer.h"
#include "ui/views/public/SceneMenuNode.h"

namespace mj {
namespace {

// The page is 10 lower than the 545 panel behind it, which leaves 5 free above and below, as both
// share one centre.
constexpr float kPageWidth = 950;
constexpr float kPageHeight = 535;

}  // namespace

ActivityDetailsRootLayer::ActivityDetailsRootLayer(const pf::Table& params) : SceneRootLayer(params) {
  const pf::Table& data = pf::TableReader::field(params, "data");
  // Without a data object data_ stays null; build() then stops after storing the controller, and
  // showInfo() ignores its calls.
  if (data.is_object()) data_ = ActivityData::create(data);
  contextFileName_ = pf::TableReader::fieldOr(data, "contextFileName", std::string());
}

void ActivityDetailsRootLayer::build(const ViewTargetPtr& controller) {
  setController(controller);
  if (!data_) return;
  ActivityArt::load();
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  auto background = std::make_shared<SceneBackgroundLayer>();
  addChild(background, 0);
  setBackgroundLayer(background);
  auto menu = std::make_shared<SceneMenuNode>(pf::Table{{"hideTopBar", true}, {"isNotBackBg", true}});
  menu->setTarget(controller);
  addChild(menu, 10);
  setMenuNode(menu);
  // The frame spans from 316 below the screen centre to 304 above it, and the panel from 298.5
  // below to 246.5 above. That leaves 57.5 at the top for the title and 17.5 at the bottom.
  auto frame = std::make_shared<SubAlertFrameNode>(pf::Table{
      {"size", {{"width", 960}, {"height", 620}}}, {"titleUrl", ActivityArt::kDetailsTitle}, {"hideClose", true}});
  frame->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  frame->setPosition(screen.width / 2, screen.height / 2 - 6);
  addChild(frame, 1);
  auto inner = pf::Scale9Sprite::create(ActivityArt::kPanel, pf::Rect(16, 16, 16, 16));
  inner->setPreferredSize(pf::Size(kPageWidth, 545));
  inner->setPosition(screen.width / 2, screen.height / 2 - 26);
  addChild(inner, 2);
  frame_ = inner;
}

void ActivityDetailsRootLayer::addPage(const pf::NodePtr& page) {
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  // Computes the lower-left corner that centres the page on the panel: on a 1280 × 720 screen x =
  // 640 - 475 = 165 and y = 360 - 26 - 267.5 = 66.5.
  page->setPosition(screen.width / 2 - kPageWidth / 2, screen.height / 2 - 26 - kPageHeight / 2);
  // The controller becomes the page's target before the page joins the scene; a page that is not a
  // NodeBase has no target to set.
  if (auto* view = dynamic_cast<NodeBase*>(page.get())) view->setTarget(getController());
  addChild(page, 3);
}

void ActivityDetailsRootLayer::waitingInfo(const ActivityDataPtr& record) {
  if (!record) return;
  const std::string& context = contextFileName_;
  // A named page class needs no template, so this branch returns without looking at the download,
  // even when the class is not registered.
  if (!context.empty()) {
    const std::string name = ActivityAlertLayer::pageViewName(context);
    if (!ViewRegistry::hasView(name)) {
      print_app("ActivityDetailsRootLayer: 没有页面 %s", context.c_str());
      return;
    }
    detailsLayer_ = ViewRegistry::createView(name, {pf::Table{{"size", {{"width", kPageWidth}, {"height", kPageHeight}}},
                                                              {"data", record->toTable()}}});
    if (detailsLayer_) addPage(detailsLayer_);
    return;
  }
  // While the template is updating no page is made; a later showInfo() with the same template id
  // has to finish the job. The flag keeps repeated calls from opening the loading text again.
  if (gMgr().getActivityManager()->getUpdateingActivityTplById(record->getTplId())) {
    if (!didShowLoading_) {
      didShowLoading_ = true;
      if (auto loading = getLoadingRootLayer()) loading->showGetingActivityInfoLoading();
    }
    return;
  }
  showInfo(record->getTplId());
}

void ActivityDetailsRootLayer::showInfo(int tplId) {
  // Another activity's template may finish first; its id does not match, so the loading text stays
  // and no page is made.
  if (!data_ || tplId != data_->getTplId()) return;
  if (auto loading = getLoadingRootLayer()) loading->hideLoading();
  const pf::Table params{{"dir", ActivityManager::activityTplName(tplId)},
                         {"size", {{"width", kPageWidth}, {"height", kPageHeight}}}};
  auto page = ActivityTemplateLayer::create(params, data_);
  if (!page) return;
  addPage(page);
  detailsLayer_ = page;
}

void ActivityDetailsRootLayer::pushAwardInfo(const pf::Table& award) {
  // dynamic_cast gives null both for a missing page and for one without award support, so the
  // award is then dropped here.
  if (auto* page = dynamic_cast<ActivityAwardPage*>(detailsLayer_.get())) page->pushAwardInfo(award);
}

void ActivityDetailsRootLayer::reloadView() {
  if (auto* page = dynamic_cast<ActivityTabReload*>(detailsLayer_.get())) page->reloadView();
  else if (auto* tpl = dynamic_cast<ActivityTplPage*>(detailsLayer_.get())) tpl->reloadView();
}

// A list answer's fresh record of the shown activity becomes the shown record, so that the page
// and the later award and count changes work on one record.
void ActivityDetailsRootLayer::reloadView(const ActivityDataPtr& record) {
  if (record && data_ && record->getId() == data_->getId()) data_ = record;
  // Template pages are tried first because they take the record itself; other pages reload without
  // one. A record with a different id leaves data_ as it was, but the page still reloads.
  if (auto* tpl = dynamic_cast<ActivityTplPage*>(detailsLayer_.get())) tpl->reloadView(data_);
  else reloadView();
}

}  // namespace mj
