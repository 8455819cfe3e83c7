/*
 * Runs the arena page: it takes a tab record, fills the season strip from the arena manager and
 * shows one season at a time. Every change of season, whether from a reset, a tab click, a
 * finished countdown or a player list reply, goes through showSeason, which picks the countdown or
 * the standings. The child views report clicks back through their target interfaces. The page
 * listens for messages between the end of its enter transition and the start of its exit
 * transition.
 */
#include "ui/views/rankarena/RankarenaContentNode.h"

#include "platform/base/TableReader.h"
#include "services/ManagerRegistry.h"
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
#include "ui/views/game/table/TableScreen.h"
#include "ui/views/rank/RankPageParts.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/views/rankarena/RankarenaRankTableCell.h"

namespace mj {
namespace {

// Insets of the parts below the season strip, in layout units. initLayout subtracts them from the
// page size.
constexpr float kUnderStrip = RankPageParts::kUnderStrip;
constexpr float kListNarrower = 14;
constexpr float kListLeft = 4;
constexpr float kListBelowStrip = 40;

// All three end states count, with or without a rank or a prize. The own row uses the result to
// swap its enter button for the prize.
bool ended(int status) {
  return status == RankarenaSeasonEndNotRank || status == RankarenaSeasonEndRankNotAward || status == RankarenaSeasonEndRankAward;
}

}  // namespace

// A missing width or height falls back to 662 by 542.
RankarenaContentNode::RankarenaContentNode(const pf::Table& params) : NodeBase(params) {
  const pf::Table& size = pf::TableReader::field(params, "size");
  setContentSize(pf::Size(pf::TableReader::fieldOr(size, "width", 662.f), pf::TableReader::fieldOr(size, "height", 542.f)));
}

// Call once the page is owned by a shared pointer, and before resetData or showSeason, which use
// the children made here without checking them.
void RankarenaContentNode::initLayout() {
  KitAtlas::addPlist(PlistResConfig::ARENA_ICON_PLIST);
  const pf::Size size = getContentSize();
  // ViewTarget is a virtual base of the target interfaces, so it is reached with a dynamic cast.
  // One pointer serves all the children.
  const auto self = std::dynamic_pointer_cast<ViewTarget>(shared_from_this());
  menu_ = NodeBase::create<RankarenaSeasonMenuNode>(pf::Table{{"size", {{"width", size.width}, {"height", kStripHeight}}}});
  menu_->setTarget(self);
  menu_->setPosition(0, size.height - kStripHeight);
  addChild(menu_, 3);
  desc_ = RankPageParts::addDesc(*this, kStripHeight);
  rule_ = ButtonHelper::createButtonWithType(kA4YellowButton, "规  则");
  rule_->setAnchorPoint(pf::Vec2(1, 1));
  rule_->setPosition(size.width - kUnderStrip, size.height - kStripHeight);
  // The page owns the button and the button owns its listener, so a strong pointer here would form
  // a cycle and keep the page alive.
  std::weak_ptr<RankarenaContentNode> weak = std::static_pointer_cast<RankarenaContentNode>(shared_from_this());
  rule_->setClickedListener([weak](VKButton&, bool) {
    if (auto page = weak.lock()) page->ruleOnClicked();
  });
  addChild(rule_, 2);
  waitStart_ = NodeBase::create<RankarenaWaitStartNode>(
      pf::Table{{"size", {{"width", size.width}, {"height", size.height - kStripHeight}}}});
  waitStart_->initLayout();
  waitStart_->setTarget(self);
  // The countdown, the list and the own row all start hidden; showSeason decides which of them
  // appear.
  waitStart_->setVisible(false);
  addChild(waitStart_, 1);
  // The list fills the space between the strip area and the own row. At 662 by 542 the top is 542
  // - 80 - 40 = 422, so the list is 648 wide and 422 - 84 = 338 high, with its bottom at 84.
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
  // A successful reply shows the held season again. showSeason then sees the same season, keeps
  // its rows and reloads the list as a refresh. A reply without a code is read as 0.
  regMsg(this, [this](const std::string&, const BusPayload& msg) {
    if (pf::TableReader::fieldOr(msg.data, "code", 0) == NetCode::OK) showSeason(season_);
  }, EVENT_RESPONSE_RANKARENA_PLAYER_LIST);
  // A change of the own rank redraws just the own row and leaves the list as it is.
  regMsg(this, [this](const std::string&, const BusPayload&) {
    if (season_) self_->resetData(season_->getId(), season_->getSelfRankData(), ended(season_->getStatus()), season_->getValueFormat());
  }, EVENT_ON_RANKARENA_SEASON_SELF_RANK_CHANGE);
}

void RankarenaContentNode::onExitTransitionStart() {
  // The handlers capture a bare this, so they are removed before the page leaves the screen.
  unregAllMsg(this);
  if (season_) season_->clearPlayerRankDataArr();
  NodeBase::onExitTransitionStart();
}

void RankarenaContentNode::resetData(const RankDataPtr& tab) {
  // A record of another type gives null here, and the page keeps what it was showing.
  data_ = std::dynamic_pointer_cast<RankarenaTabData>(tab);
  if (!data_) return;
  desc_->setString(data_->getDesc());
  auto& arena = *gMgr().getRankarenaManager();
  const auto& seasons = arena.getRankSeasonDataArr();
  // The manager may have no season list yet; the strip then gets an empty one.
  menu_->setDataSource(seasons ? *seasons : std::vector<RankarenaSeasonDataPtr>());
  if (arena.getCurrentSeasonData()) menu_->setSelectedTabId(arena.getCurrentSeasonData()->getTId());
  menu_->reloadListView();
  // Setting the strip's selected id does not notify the page, so the current season has to be
  // shown explicitly.
  showSeason(arena.getCurrentSeasonData());
}

void RankarenaContentNode::showSeason(const RankarenaSeasonDataPtr& season) {
  // Compared before season_ is overwritten. The argument may be season_ itself, as in the player
  // list handler, and its rows must then survive.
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
    // This comes after the visibility changes because the countdown may already be over. In that
    // case resetData calls back into showSeason before it returns, and the views chosen there must
    // not be overwritten here.
    waitStart_->resetData(season);
    return;
  }
  waitStart_->setVisible(false);
  list_->setVisible(true);
  self_->setVisible(true);
  auto& arena = *gMgr().getRankarenaManager();
  // The award list is requested while the manager has no tier for this season and rank.
  if (!arena.getSeasonAwardConfigDataBySeasonId(season->getId(), season->getRank())) arena.requestRankArenaAwardList(season->getId());
  self_->resetData(season->getId(), season->getSelfRankData(), ended(status), season->getValueFormat());
  // The cells read the season id, the value format and the has-more flag while they are built, so
  // all of these are set before the reload. The flag passed to the reload tells a refresh of the
  // same season from a switch to another.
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
  RankPageParts::showRules("雀神竞技场-规则弹框", data_->getRule());
}

void RankarenaContentNode::rankTableViewClickedCell(RankTableView&, RankTableCell& cell) {
  auto* row = dynamic_cast<RankarenaRankTableCell*>(&cell);
  const RankarenaSeasonPlayerDataPtr player = row ? row->getData() : nullptr;
  // A row without a player gets a short toast in place of a card.
  if (!player) {
    if (auto screen = RankPageParts::screen()) screen->addToast("虚位以待", ToastRootLayer::kDefaultDuration);
    return;
  }
  // The player's details are requested only if the card was shown and the record has no user data
  // yet.
  if (RankPageParts::showPlayerCard(*player) && !player->getUserData()) gMgr().getRankManager()->requestGetPlayerDetail(player);
}

// Shared by the list rows and the own row. A prize card opens just for a tier with exactly one
// item whose detail data is present; other tiers ignore the click.
void RankarenaContentNode::showAward(const RankarenaSeasonAwardDataPtr& tier, VKButton& icon) {
  if (!tier || tier->getItemCount() != 1 || !tier->getDetailItemData()) return;
  RankPageParts::showPrizeCard(*tier->getDetailItemData(), "上榜后奖励将发往您的“消息”", icon);
}

void RankarenaContentNode::rankTableViewClickedAward(RankTableView&, RankTableCell& cell, VKButton& button) {
  if (auto* row = dynamic_cast<RankarenaRankTableCell*>(&cell)) showAward(row->getAwardData(), button);
}

void RankarenaContentNode::rankRankSelfNodeClickedAward(RankSelfNode&, VKButton& button) { showAward(self_->getAwardData(), button); }

// Leads from the own row to the arena home scene. The click is reported to statistics first, so it
// is counted even when a later check stops the move.
void RankarenaContentNode::rankarenaRankSelfNodeClickedEnter(RankarenaRankSelfNode&, VKButton&) {
  if (season_) {
    if (auto* st = gVKSTMgr()) st->stLERankmatchClickedEnter(season_->getId(), "竞技场");
  }
  auto screen = RankPageParts::screen();
  if (!screen) return;
  // Closing the board can release this page while the method is still running, so a reference is
  // held until it returns.
  const auto keepAlive = shared_from_this();
  if (screen->getClassName() == "ArenaHomeController") {
    if (auto alerts = screen->getAlertRootLayer()) {
      if (auto board = alerts->getAlertLayerWithId(AlertId::kRank)) board->close();
    }
  } else if (screen->getClassName() == "GameOnlineController") {
    auto table = std::dynamic_pointer_cast<TableScreen>(screen);
    const auto game = table ? table->getGameManager() : nullptr;
    // A player in a running game stays at the table and gets a toast; otherwise control goes on to
    // the common checks below.
    if (game && game->getIsPlaying()) {
      auto host = RankPageParts::rootLayers();
      if (auto toasts = host ? host->getToastRootLayer() : nullptr) toasts->addToastByConfigId(ToastId::kSeatPlaying);
      return;
    }
  }
  if (!screen->checkNetword() || screen->isExistGame()) return;
  if (AppContext* application = app()) application->enterScene("ArenaHomeScene");
}

}  // namespace mj
