/*
 * Builds the leaderboard window's fixed parts first and fills them from the rank manager's tab
 * records later. Data waits for the end of the enter transition, when the listeners are set and
 * the first reloadView runs. After that a menu tap or a network answer can change the page, and
 * switchContentLayer swaps the content on show. The selection is kept by getTId, while the made
 * contents are kept by getId, so the two ids must not be mixed.
 */
#include "ui/views/rank/RankAlertLayer.h"

#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/ImageResConfig.h"
#include "services/models/rank/RankManager.h"
#include "services/network/NetCode.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/rank/RankArt.h"
#include "ui/views/rank/RankTabViews.h"

namespace mj {
namespace {

constexpr float kPressedScale = 1.06f;

}  // namespace

RankAlertLayerPtr RankAlertLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<RankAlertLayer>(params);
  // Layout cannot move into the constructor: it calls shared_from_this, which needs a shared_ptr
  // that already owns the layer.
  layer->initLayout();
  return layer;
}

void RankAlertLayer::registerView() {
  AlertViewRegistry::registerView("RankAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

pf::Size RankAlertLayer::contentSize() {
  // On a screen 640 high this gives 662 by 542, that is 320 + 222.
  return pf::Size(kContentWidth, pf::Director::getInstance().getWinSize().height / 2 + kContentRise);
}

RankAlertLayer::RankAlertLayer(const pf::Table& params) : AlertLayerBase(params) {
  RankArt::load();
  const pf::Table& tab = pf::TableReader::field(params, "tabId");
  // Without a number here the default stays empty, and reloadView falls back to the first tab.
  if (tab.is_number()) defaultTabId_ = tab.get<int>();
  setId(AlertId::kRank);
  setEnableBackKeyToClose(false);
  setEnableOutside(false);
}

void RankAlertLayer::initLayout() {
  addBlockLayer();
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  body_ = addCentredRootNode(pf::Size(kBodyWidth, screen.height));
  // The window's parts are measured down from this line. On a screen 640 high it is 608, so the
  // close button sits at 578 and the menu at 608 - 122 - 460 = 26.
  top_ = screen.height / 2 + kTopAboveCentre;
  auto background = CompatDisplay::newSprite(ImageResConfig::PUBLIC_PHB_BG_PNG);
  background->setAnchorPoint(pf::Vec2(0.5f, 1));
  background->setPosition(kBodyWidth / 2, top_);
  body_->addChild(background, 0);
  const std::string url = gMgr().getRankManager()->getTitleUrl();
  // An empty address, or one that names the built-in picture itself, is passed on as no URL, which
  // leaves the local picture.
  const bool builtIn = url.empty() || url == ImageResConfig::ICON_YHF_SUBPAGE_FONTS_PNG;
  title_ = std::make_shared<NetImage>(builtIn ? std::nullopt : std::optional<std::string>(url),
                                      std::string(ImageResConfig::ICON_YHF_SUBPAGE_FONTS_PNG));
  title_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  title_->setPosition(kBodyWidth / 2, top_ - 30);
  body_->addChild(title_, 2);
  closeButton_ = ButtonHelper::createScaleButton(CompatDisplay::newSprite(RankArt::kClose), kPressedScale);
  // The layer owns the button and the button owns the listener, so a strong pointer in the capture
  // would keep the layer alive for good.
  std::weak_ptr<RankAlertLayer> weak = std::static_pointer_cast<RankAlertLayer>(shared_from_this());
  closeButton_->setClickedListener([weak](VKButton& button, bool) {
    if (auto self = weak.lock()) self->closeOnClicked(button);
  });
  closeButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  closeButton_->setPosition(kBodyWidth - 40, top_ - 30);
  body_->addChild(closeButton_, 3);
  menu_ = NodeBase::create<RankTabMenuNode>(pf::Table{{"size", {{"width", kMenuWidth}, {"height", kMenuHeight}}}});
  menu_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  menu_->setPosition(kMenuLeft, top_ - kMenuTop - kMenuHeight);
  body_->addChild(menu_, 2);
}

void RankAlertLayer::onEnterTransitionFinish() {
  AlertLayerBase::onEnterTransitionFinish();
  listen();
  // Each entry starts from the tab given at creation, not from one chosen during an earlier
  // showing.
  selectedTabId_ = defaultTabId_;
  reloadView();
}

void RankAlertLayer::onExitTransitionStart() {
  // The listeners capture a raw this, so they have to go before the layer can be destroyed.
  unregAllMsg(this);
  AlertLayerBase::onExitTransitionStart();
}

void RankAlertLayer::listen() {
  for (const char* name : {EVENT_RESPONSE_RANKMATCH_GET_PROFILE, EVENT_RESPONSE_RANKMATCH_GET_MODEL_LIST_CONFIG}) {
    regMsg(this, [this](const std::string&, const BusPayload& msg) { onAnswer(msg, true); }, name);
  }
  // A sign-up redraws the menu only; the content on show is not reset.
  regMsg(this, [this](const std::string&, const BusPayload& msg) { onAnswer(msg, false); },
         EVENT_RESPONSE_RANKMATCH_SIGN_UP);
}

void RankAlertLayer::onAnswer(const BusPayload& msg, bool wholeView) {
  // A payload without a code is read as code 0.
  if (pf::TableReader::fieldOr(msg.data, "code", 0) != NetCode::OK) return;
  if (wholeView) reloadView();
  else menu_->reloadListView();
}

void RankAlertLayer::reloadView() {
  const std::vector<RankDataPtr> tabs = gMgr().getRankManager()->getRankTabDataArr();
  RankDataPtr chosen;
  for (const auto& tab : tabs) {
    if (tab && selectedTabId_ && tab->getTId() == *selectedTabId_) {
      chosen = tab;
      break;
    }
  }
  if (!chosen && !tabs.empty()) chosen = tabs.front();
  // With an empty list the wanted id is left alone, so a tab asked for at creation can still be
  // found when a later answer brings the list.
  if (chosen) selectedTabId_ = chosen->getTId();
  menu_->setDataSource(tabs);
  menu_->setSelectedTabId(selectedTabId_);
  menu_->reloadListView();
  if (!chosen) return;
  // The view on show may belong to a tab that has left the list: the chosen tab gets its own.
  if (current_ && currentId_ == chosen->getId()) {
    // The same content is already up: it takes the new record in place and is not made again.
    if (auto* view = dynamic_cast<RankContentView*>(current_.get())) view->resetData(chosen);
    return;
  }
  switchContentLayer(chosen);
}

void RankAlertLayer::modelMenuDidSelectedTab(NodeBase&, const RankDataPtr& tab) {
  if (!tab) return;
  selectedTabId_ = tab->getTId();
  switchContentLayer(tab);
}

void RankAlertLayer::switchContentLayer(const RankDataPtr& tab) {
  if (!tab) return;
  if (current_) current_->setVisible(false);
  // The reference points into the map, and operator[] has already added an empty entry for a new
  // id. That entry must be erased when no view can be made, and the reference must not be used
  // after the erase.
  pf::NodePtr& view = contents_[tab->getId()];
  if (!view) {
    const std::string name = tab->getUiContentNodeName();
    if (!ViewRegistry::hasView(name)) {
      print_app("no leaderboard content named %s", name);
      contents_.erase(tab->getId());
      // With nothing current, the next reloadView comes back here and tries the tab again.
      current_ = nullptr;
      currentId_.reset();
      return;
    }
    const pf::Size size = contentSize();
    view = ViewRegistry::createView(name, {pf::Table{{"size", {{"width", size.width}, {"height", size.height}}}}});
    if (auto* node = dynamic_cast<NodeBase*>(view.get())) node->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
    view->setAnchorPoint(pf::Vec2(0, 0));
    view->setPosition(kContentLeft, top_ - kContentTop - size.height);
    body_->addChild(view, 1);
  }
  view->setVisible(true);
  current_ = view;
  currentId_ = tab->getId();
  // Kept contents are reset too, so a page shown again gets the record of this call and not the
  // one it was made with.
  if (auto* content = dynamic_cast<RankContentView*>(view.get())) content->resetData(tab);
}

void RankAlertLayer::closeOnClicked(VKButton&) { close(); }

}  // namespace mj
