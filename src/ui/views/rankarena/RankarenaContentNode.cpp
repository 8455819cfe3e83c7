#include "ui/views/rankarena/RankarenaContentNode.h"
#include "ui/controllers/ControllerContext.h"

#include "platform/base/TableReader.h"
#include "services/ManagerRegistry.h"
#include "services/models/user/UserData.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/PlistResConfig.h"
#include "services/configs/ToastIdConfig.h"
#include "services/models/rank/RankManager.h"
#include "services/models/rankarena/RankarenaManager.h"
#include "services/models/rankarena/RankarenaSeasonStatusConfig.h"
#include "services/models/st/STManager.h"
#include "services/network/NetCode.h"
#include "services/utils/MsgManager.h"
#include "table/games/GameManagerBase.h"
#include "ui/uikit/AppContext.h"
#include "ui/controllers/GameControllerBase.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/rankarena/RankarenaRankTableCell.h"

namespace mj {
namespace {

constexpr float kDescLeft = 16;
constexpr float kUnderStrip = 10;
constexpr float kListNarrower = 14;
constexpr float kListLeft = 4;
constexpr float kListBelowStrip = 40;

std::shared_ptr<ControllerBase> controller() {
  return currentController();
}

bool ended(int status) {
  return status == RankarenaSeasonEndNotRank || status == RankarenaSeasonEndRankNotAward || status == RankarenaSeasonEndRankAward;
}

}  // namespace

RankarenaContentNode::RankarenaContentNode(const pf::Table& params) : NodeBase(params) {
  const pf::Table& size = pf::TableReader::field(params, "size");
  setContentSize(pf::Size(pf::TableReader::fieldOr(size, "width", 662.f), pf::TableReader::fieldOr(size, "height", 542.f)));
}

void RankarenaContentNode::initLayout() {
  KitAtlas::addPlist(PlistResConfig::ARENA_ICON_PLIST);
  const pf::Size size = getContentSize();
  const auto self = std::dynamic_pointer_cast<ViewTarget>(shared_from_this());
  menu_ = NodeBase::create<RankarenaSeasonMenuNode>(pf::Table{{"size", {{"width", size.width}, {"height", kStripHeight}}}});
  menu_->setTarget(self);
  menu_->setPosition(0, size.height - kStripHeight);
  addChild(menu_, 3);
  desc_ = pf::Label::createWithSystemFont("", "", 19);
  desc_->setAnchorPoint(pf::Vec2(0, 1));
  desc_->setPosition(kDescLeft, size.height - kStripHeight - kUnderStrip);
  addChild(desc_, 1);
  rule_ = ButtonHelper::createButtonWithType(kA4YellowButton, "规  则");
  rule_->setAnchorPoint(pf::Vec2(1, 1));
  rule_->setPosition(size.width - kUnderStrip, size.height - kStripHeight);
  std::weak_ptr<RankarenaContentNode> weak = std::static_pointer_cast<RankarenaContentNode>(shared_from_this());
  rule_->setClickedListener([weak](VKButton&, bool) {
    if (auto page = weak.lock()) page->ruleOnClicked();
  });
  addChild(rule_, 2);
  waitStart_ = NodeBase::create<RankarenaWaitStartNode>(
      pf::Table{{"size", {{"width", size.width}, {"height", size.height - kStripHeight}}}});
  waitStart_->initLayout();
  waitStart_->setTarget(self);
  waitStart_->setVisible(false);
  addChild(waitStart_, 1);
  const float listTop = size.height - kStripHeight - kListBelowStrip;
  list_ = RankarenaRankTableView::create(pf::Size(size.width - kListNarrower, listTop - kSelfHeight));
  list_->setTarget(self);
  list_->setPosition(kListLeft, kSelfHeight);
  list_->setVisible(false);
  addChild(list_, 1);
  self_ = RankarenaRankSelfNode::create(pf::Size(size.width, kSelfHeight));
  self_->setTarget(self);
  self_->setVisible(false);
  addChild(self_, 2);
}

void RankarenaContentNode::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  regMsg(this, [this](const std::string&, const BusPayload& msg) {
    if (pf::TableReader::fieldOr(msg.data, "code", 0) == NetCode::OK) showSeason(season_);
  }, EVENT_RESPONSE_RANKARENA_PLAYER_LIST);
  regMsg(this, [this](const std::string&, const BusPayload&) {
    if (season_) self_->resetData(season_->getId(), season_->getSelfRankData(), ended(season_->getStatus()), season_->getValueFormat());
  }, EVENT_ON_RANKARENA_SEASON_SELF_RANK_CHANGE);
}

void RankarenaContentNode::onExitTransitionStart() {
  unregAllMsg(this);
  if (season_) season_->clearPlayerRankDataArr();
  NodeBase::onExitTransitionStart();
}

void RankarenaContentNode::resetData(const RankDataPtr& tab) {
  data_ = std::dynamic_pointer_cast<RankarenaTabData>(tab);
  if (!data_) return;
  desc_->setString(data_->getDesc());
  auto& arena = *gMgr().getRankarenaManager();
  const auto& seasons = arena.getRankSeasonDataArr();
  menu_->setDataSource(seasons ? *seasons : std::vector<RankarenaSeasonDataPtr>());
  if (arena.getCurrentSeasonData()) menu_->setSelectedTabId(arena.getCurrentSeasonData()->getTId());
  menu_->reloadListView();
  showSeason(arena.getCurrentSeasonData());
}

void RankarenaContentNode::showSeason(const RankarenaSeasonDataPtr& season) {
  const bool same = season && season == season_;
  if (season_ && !same) season_->clearPlayerRankDataArr();
  season_ = season;
  if (!season) {
    waitStart_->setVisible(false);
    list_->setVisible(false);
    self_->setVisible(false);
    return;
  }
  const int status = season->getStatus();
  if (auto* st = gVKSTMgr()) st->stLERankmatchAlertOpen(season->getId(), false);
  if (status == RankarenaSeasonNotStart) {
    waitStart_->setVisible(true);
    list_->setVisible(false);
    self_->setVisible(false);
    waitStart_->resetData(season);
    return;
  }
  waitStart_->setVisible(false);
  list_->setVisible(true);
  self_->setVisible(true);
  auto& arena = *gMgr().getRankarenaManager();
  if (!arena.getSeasonAwardConfigDataBySeasonId(season->getId(), season->getRank())) arena.requestRankArenaAwardList(season->getId());
  self_->resetData(season->getId(), season->getSelfRankData(), ended(status), season->getValueFormat());
  list_->setSeasonId(season->getId());
  list_->setValueFormat(season->getValueFormat());
  list_->setRows(season->getPlayerRankDataArr());
  list_->setHasMore(season->getHasMore());
  list_->setRankCount(season->getRankCount());
  list_->reloadListView(same);
}

void RankarenaContentNode::seasonMenuDidSelectedTab(RankarenaSeasonMenuNode&, const RankarenaSeasonDataPtr& season) {
  showSeason(season);
}

// When a season's countdown ends the page shows that season again by itself.
void RankarenaContentNode::rankmatchWaitStartNodeFinishedShowRemainTime(RankarenaWaitStartNode& node) { showSeason(node.getData()); }

void RankarenaContentNode::ruleOnClicked() {
  if (!data_) return;
  auto screen = controller();
  if (auto alerts = screen ? screen->getAlertRootLayer() : nullptr) {
    alerts->addAlertLayer({{"title", "规    则"},
                           {"name", "雀神竞技场-规则弹框"},
                           {"id", 1},
                           {"msg", data_->getRule().empty() ? std::string("未获取到规则信息") : data_->getRule()},
                           {"alignment", "左对齐"},
                           {"needCloseBtn", true},
                           {"enableBack", true},
                           {"enableOutside", true}});
  }
}

void RankarenaContentNode::rankTableViewClickedCell(RankTableView&, RankTableCell& cell) {
  auto* row = dynamic_cast<RankarenaRankTableCell*>(&cell);
  const RankarenaSeasonPlayerDataPtr player = row ? row->getData() : nullptr;
  auto screen = controller();
  if (!player) {
    if (screen) screen->addToast("虚位以待", ToastRootLayer::kDefaultDuration);
    return;
  }
  auto alerts = screen ? screen->getAlertRootLayer() : nullptr;
  if (!alerts) return;
  // The card draws from the full record once it is held, else from the row's short table.
  pf::Table params{{"uid", player->getUid()}, {"table", player->getPlayerInfoAlertLayerTable()}};
  if (player->getUserData()) params["playerData"] = player->getUserData()->toTable();
  alerts->openView("PlayerInfoAlertLayerBase", {std::nullopt, params, nullptr}, true);
  if (!player->getUserData()) gMgr().getRankManager()->requestGetPlayerDetail(player);
}

void RankarenaContentNode::showAward(const RankarenaSeasonAwardDataPtr& tier, VKButton& icon) {
  if (!tier || tier->getItemCount() != 1 || !tier->getDetailItemData()) return;
  auto screen = controller();
  auto alerts = screen ? screen->getAlertRootLayer() : nullptr;
  if (!alerts) return;
  const pf::Vec2 corner = icon.convertToWorldSpace(pf::Vec2(0, 0));
  const pf::Size size = icon.getContentSize();
  const pf::Table rect{{"x", corner.x}, {"y", corner.y}, {"width", size.width * icon.getScale()}, {"height", size.height * icon.getScale()}};
  auto card = AlertViewRegistry::createView(
      "SignCellInfoLayer", {std::nullopt,
                            pf::Table{{"data", tier->getDetailItemData()->toTable()}, {"bottomStr", "上榜后奖励将发往您的“消息”"},
                                      {"itemCellRect", rect}},
                            nullptr});
  if (card) alerts->pushAlertLayer(card);
}

void RankarenaContentNode::rankTableViewClickedAward(RankTableView&, RankTableCell& cell, VKButton& button) {
  if (auto* row = dynamic_cast<RankarenaRankTableCell*>(&cell)) showAward(row->getAwardData(), button);
}

void RankarenaContentNode::rankRankSelfNodeClickedAward(RankSelfNode&, VKButton& button) { showAward(self_->getAwardData(), button); }

void RankarenaContentNode::rankarenaRankSelfNodeClickedEnter(RankarenaRankSelfNode&, VKButton&) {
  if (season_) {
    if (auto* st = gVKSTMgr()) st->stLERankmatchClickedEnter(season_->getId(), "竞技场");
  }
  auto screen = controller();
  if (!screen) return;
  const auto keepAlive = shared_from_this();
  if (screen->getClassName() == "ArenaHomeController") {
    if (auto alerts = screen->getAlertRootLayer()) {
      if (auto board = alerts->getAlertLayerWithId(AlertId::kRank)) board->close();
    }
  } else if (screen->getClassName() == "GameOnlineController") {
    auto* table = dynamic_cast<GameControllerBase*>(screen.get());
    const auto game = table ? table->getGameManager() : nullptr;
    if (game && game->getIsPlaying()) {
      if (auto toasts = screen->getToastRootLayer()) toasts->addToastByConfigId(ToastId::kSeatPlaying);
      return;
    }
  }
  if (!screen->checkNetword() || screen->isExistGame()) return;
  if (AppContext* application = app()) application->enterScene("ArenaHomeScene");
}

}  // namespace mj
