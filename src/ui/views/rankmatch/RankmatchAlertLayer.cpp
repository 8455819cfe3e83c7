/*
 * Builds the ranked-match window and keeps its two halves in step. The layout is made once at
 * creation; the data comes later, when the enter transition ends, so the window is on screen
 * before its tabs are filled. The selected tab id is the state the halves share: a tab tap sets
 * it, and reloadView turns it back into a model from the manager's list and hands that to the menu
 * and the content. Answers from the message bus run the same reload, or just the menu's.
 */
#include "ui/views/rankmatch/RankmatchAlertLayer.h"

#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/models/rankmatch/RankmatchManager.h"
#include "services/models/st/STManager.h"
#include "services/network/NetCode.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/UserDefaultManager.h"
#include "ui/uikit/AppContext.h"
#include "ui/views/game/table/TableScreen.h"
#include "ui/views/rankmatch/RankmatchSignupTarget.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/rank/RankAlertLayer.h"
#include "ui/views/rank/RankArt.h"

namespace mj {
namespace {

constexpr float kBodyWidth = RankAlertLayer::kBodyWidth;
constexpr float kPressedScale = 1.06f;

// Null without an application. The callers pass the result through dynamic_pointer_cast, which
// turns null into null, so they need no check of their own.
ScreenContextPtr runningScreen() {
  AppContext* application = app();
  return application ? application->getScreen() : nullptr;
}

}  // namespace

// initLayout runs here and not in the constructor because it calls shared_from_this, which works
// only once a shared_ptr owns the layer.
RankmatchAlertLayerPtr RankmatchAlertLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<RankmatchAlertLayer>(params);
  layer->initLayout();
  return layer;
}

// The name must stay the same as the one RankmatchAlertOpeners::showRankmatchAlert passes to
// openView.
void RankmatchAlertLayer::registerView() {
  AlertViewRegistry::registerView("RankmatchAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

RankmatchAlertLayer::RankmatchAlertLayer(const pf::Table& params) : AlertLayerBase(params) {
  RankArt::load();
  const pf::Table& tab = pf::TableReader::field(params, "tabId");
  // A missing or non-numeric tabId leaves the default empty, and reloadView then falls back to the
  // first tab.
  if (tab.is_number()) defaultTabId_ = tab.get<int>();
  setId(AlertId::kRankmatch);
  setEnableBackKeyToClose(false);
  setEnableOutside(false);
}

void RankmatchAlertLayer::initLayout() {
  addBlockLayer();
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  auto body = addCentredRootNode(pf::Size(kBodyWidth, screen.height));
  // The parts at the head of the window hang from this line, so they move together. On a screen
  // 640 high it is 320 + 320 - 32 = 608, which puts the title's centre at 578.
  const float top = screen.height / 2 + 320 - kTopBelowDesign;
  auto background = CompatDisplay::newSprite(ImageResConfig::PUBLIC_PHB_BG_PNG);
  background->setAnchorPoint(pf::Vec2(0.5f, 1));
  background->setPosition(kBodyWidth / 2, top);
  body->addChild(background, 0);
  // The layer owns the buttons and the buttons own their listeners; a strong pointer in a listener
  // would close that circle and the layer would never be freed.
  std::weak_ptr<RankmatchAlertLayer> weak = std::static_pointer_cast<RankmatchAlertLayer>(shared_from_this());
  rule_ = ButtonHelper::createButtonWithType(kA4YellowButton, "规  则");
  rule_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  rule_->setPosition(rule_->getContentSize().width / 2 + 40, top - 32);
  rule_->setClickedListener([weak](VKButton& button, bool) {
    if (auto self = weak.lock()) self->ruleOnClicked(&button);
  });
  body->addChild(rule_, 3);
  const auto url = gMgr().getRankmatchManager()->getTitleUrl();
  // An empty address is treated like a missing one: NetImage then gets no address, just the
  // bundled picture.
  auto title = std::make_shared<NetImage>(url && !url->empty() ? url : std::nullopt,
                                          std::string(ImageResConfig::ICON_YHF_SUBPAGE_FONTS_PNG));
  title->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  title->setPosition(kBodyWidth / 2, top - 30);
  body->addChild(title, 2);
  closeButton_ = ButtonHelper::createScaleButton(CompatDisplay::newSprite(RankArt::kClose), kPressedScale);
  closeButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  closeButton_->setPosition(kBodyWidth - 40, top - 30);
  closeButton_->setClickedListener([weak](VKButton& button, bool) {
    if (auto self = weak.lock()) self->closeOnClicked(&button);
  });
  body->addChild(closeButton_, 3);
  const auto self = std::dynamic_pointer_cast<ViewTarget>(shared_from_this());
  menu_ = NodeBase::create<RankmatchModelMenuNode>(pf::Table{
      {"size", {{"width", RankAlertLayer::kMenuWidth}, {"height", RankAlertLayer::kMenuHeight}}}});
  menu_->setTarget(self);
  menu_->setPosition(RankAlertLayer::kMenuLeft, top - RankAlertLayer::kMenuTop - RankAlertLayer::kMenuHeight);
  body->addChild(menu_, 2);
  // The content starts at the body's bottom edge and ends kContentTop below the top line, so a
  // taller screen gives the standings more room.
  const float contentHeight = top - RankAlertLayer::kContentTop;
  content_ = NodeBase::create<RankmatchContentNode>(
      pf::Table{{"size", {{"width", RankAlertLayer::kContentWidth}, {"height", contentHeight}}}});
  content_->initLayout();
  content_->setTarget(self);
  content_->setPosition(RankAlertLayer::kContentLeft, 0);
  body->addChild(content_, 1);
}

// Listening starts before the first reload, because filling the content can send requests whose
// answers the window has to hear. The selection goes back to the default tab on each entry.
void RankmatchAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  listen();
  selectedTabId_ = defaultTabId_;
  reloadView();
  const auto& info = gMgr().getRankmatchManager()->getInfoData();
  if (!info) return;
  // One id is stored, that of the last tournament whose rules came up. With 7 stored, tournament 7
  // returns here; tournament 8 overwrites it with 8 and opens the rules.
  const pf::Table shown = getValue(kRankmatchAutoShowRuleId);
  if (shown.is_number_integer() && shown.get<int>() == info->getId()) return;
  setValue(kRankmatchAutoShowRuleId, info->getId());
  ruleOnClicked(nullptr);
}

void RankmatchAlertLayer::onExitTransitionStart() {
  // The bus callbacks hold a raw this, so they must be gone before the layer is.
  unregAllMsg(this);
  AlertLayerBase::onExitTransitionStart();
}

void RankmatchAlertLayer::listen() {
  for (const char* name : {EVENT_RESPONSE_RANKMATCH_GET_PROFILE, EVENT_RESPONSE_RANKMATCH_GET_MODEL_LIST_CONFIG}) {
    regMsg(this, [this](const std::string&, const BusPayload& msg) { onAnswer(msg, true); }, name);
  }
  // A sign-up leaves the list of models alone, so the menu's redraw is enough here; the content
  // node listens for the same answer itself.
  regMsg(this, [this](const std::string&, const BusPayload& msg) { onAnswer(msg, false); },
         EVENT_RESPONSE_RANKMATCH_SIGN_UP);
}

void RankmatchAlertLayer::onAnswer(const BusPayload& msg, bool wholeView) {
  if (pf::TableReader::fieldOr(msg.data, "code", 0) != NetCode::OK) return;
  if (wholeView) reloadView();
  else menu_->reloadListView();
}

// Looks the selected id up among the listed models. With tabs 1, 2 and 3 and 3 selected, the third
// is shown; if 3 is no longer listed, the first is taken and its id becomes the selection. With no
// models the selection is left as it is, so a later answer can still open the wanted tab, and the
// content gets null.
void RankmatchAlertLayer::reloadView() {
  const auto& listed = gMgr().getRankmatchManager()->getModelDataArr();
  std::vector<RankDataPtr> tabs;
  if (listed) tabs.assign(listed->begin(), listed->end());
  RankDataPtr chosen;
  for (const auto& tab : tabs) {
    if (tab && selectedTabId_ && tab->getTId() == *selectedTabId_) chosen = tab;
  }
  if (!chosen && !tabs.empty()) chosen = tabs.front();
  if (chosen) selectedTabId_ = chosen->getTId();
  menu_->setDataSource(tabs);
  menu_->setSelectedTabId(selectedTabId_);
  menu_->reloadListView();
  content_->resetData(chosen);
}

void RankmatchAlertLayer::modelMenuDidSelectedTab(NodeBase&, const RankDataPtr& tab) {
  if (!tab) return;
  // Stored first, so a reload set off by a later answer stays on the tapped tab.
  selectedTabId_ = tab->getTId();
  content_->resetData(tab);
  if (auto* st = gVKSTMgr()) st->stLERankmatchAlertClicked("玩法" + std::to_string(tab->getId()));
}

// The sender is null when the rules open by themselves on entry. A screen that is not a
// RankmatchSignupTarget is left alone.
void RankmatchAlertLayer::ruleOnClicked(VKButton* sender) {
  // The screen's ranked match shows the rules and logs the click.
  if (auto rules = std::dynamic_pointer_cast<RankmatchSignupTarget>(runningScreen())) rules->rankmatchAlertDidClickedRule(sender);
}

void RankmatchAlertLayer::closeOnClicked(VKButton*) {
  // Past this call the method uses the screen and the manager but no member of the layer.
  close();
  auto screen = runningScreen();
  const auto& info = gMgr().getRankmatchManager()->getInfoData();
  if (info && std::dynamic_pointer_cast<TableScreen>(screen)) gMgr().getRankmatchManager()->requestGetProfile(info->getId());
}

}  // namespace mj
