/*
 * Shows one ranked-match model and reacts to what happens in it. resetData stores the model, picks
 * a round, fills the round strip and passes the round to reloadRankView, which draws the standings
 * and the bottom strip and asks the manager for what is missing. The answers come back over the
 * message bus and run the same path again, as do the end of a countdown and the timers set for the
 * rounds' ends. Taps, answers and timers all work on the stored model and round, and initLayout
 * must have run before any of them, since the child views are used without a null check.
 */
#include "ui/views/rankmatch/RankmatchContentNode.h"

#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/EventActionConfig.h"
#include "services/configs/EventConfig.h"
#include "services/configs/ToastIdConfig.h"
#include "services/models/hall/HallManager.h"
#include "services/models/rankmatch/RankmatchManager.h"
#include "services/models/rankmatch/RankmatchRoundStatusConfig.h"
#include "services/models/rankmatch/RankmatchUtils.h"
#include "services/models/st/STManager.h"
#include "services/network/NetCode.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/MsgManager.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKTime.h"
#include "table/games/GameManagerBase.h"
#include "ui/uikit/AppContext.h"
#include "ui/views/game/table/TableScreen.h"
#include "ui/views/rank/RankPageParts.h"
#include "ui/views/rankmatch/RankmatchSignupTarget.h"
#include "ui/uikit/AlertRootLayer.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/ToastRootLayer.h"
#include "ui/views/rankmatch/RankmatchAlertOpeners.h"
#include "ui/views/rankmatch/RankmatchRankTableCell.h"
#include "ui/views/user/AccountAlertOpeners.h"

namespace mj {
namespace {

constexpr float kUnderStrip = RankPageParts::kUnderStrip;
constexpr float kRuleRight = 10;
// Split evenly over both sides: a node 662 wide gets a list 648 wide that starts at x = 7.
constexpr float kListNarrower = 14;
// The height the list gives up, 204 in all, so a node 582 high has a list of 378. The 80 and the
// 84 repeat kStripHeight and kBottomHeight and must change with them.
constexpr float kListLower = 80 + 10 + 84 + 30;

// The three end states. chooseRound prefers the total board over such a round, and the own row is
// told that the round is over.
bool ended(int status) {
  return status == RankmatchRoundEndNotRank || status == RankmatchRoundEndRankNotAward || status == RankmatchRoundEndRankAward;
}

// A value that is unset or not a boolean counts as not a guest.
bool isGuest() {
  const pf::Table guest = getValue(kIsGuest);
  return guest.is_boolean() && guest.get<bool>();
}

}  // namespace

RankmatchContentNode::RankmatchContentNode(const pf::Table& params) : NodeBase(params) {
  const pf::Table& size = pf::TableReader::field(params, "size");
  setContentSize(pf::Size(pf::TableReader::fieldOr(size, "width", 662.f), pf::TableReader::fieldOr(size, "height", 582.f)));
}

// Kept out of the constructor because the children take this node as their target through
// shared_from_this, which needs an owning shared_ptr.
void RankmatchContentNode::initLayout() {
  const pf::Size size = getContentSize();
  const auto self = std::dynamic_pointer_cast<ViewTarget>(shared_from_this());
  menu_ = NodeBase::create<RankmatchRoundMenuNode>(pf::Table{{"size", {{"width", size.width}, {"height", kStripHeight}}}});
  menu_->setTarget(self);
  menu_->setPosition(0, size.height - kStripHeight);
  addChild(menu_, 3);
  desc_ = RankPageParts::addDesc(*this, kStripHeight);
  rule_ = ButtonHelper::createButtonWithType(kA4YellowButton, "规  则");
  rule_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  const pf::Size ruleSize = rule_->getContentSize();
  rule_->setPosition(size.width - kRuleRight - ruleSize.width / 2, size.height - kStripHeight - kUnderStrip - ruleSize.height / 2);
  std::weak_ptr<RankmatchContentNode> weak = std::static_pointer_cast<RankmatchContentNode>(shared_from_this());
  rule_->setClickedListener([weak](VKButton& button, bool) {
    if (auto content = weak.lock()) content->ruleOnClicked(&button);
  });
  addChild(rule_, 2);  // above the list, whose top it reaches over, as on the arena page
  // The countdown and the own row share this bottom strip. Both start hidden, and for a chosen
  // round reloadRankView shows exactly one of them.
  const pf::Size bottom(size.width, kBottomHeight);
  waitStart_ = NodeBase::create<RankmatchWaitStartNode>(pf::Table{{"size", {{"width", bottom.width}, {"height", bottom.height}}}});
  waitStart_->initLayout();
  waitStart_->setTarget(self);
  waitStart_->setVisible(false);
  addChild(waitStart_, 1);
  self_ = RankmatchRankSelfNode::create(bottom);
  self_->setTarget(self);
  self_->setVisible(false);
  addChild(self_, 2);
  list_ = RankmatchRankTableView::create(pf::Size(size.width - kListNarrower, size.height - kListLower));
  list_->setTarget(self);
  list_->setPosition(kListNarrower / 2, kBottomHeight);
  list_->setVisible(false);
  addChild(list_, 1);
}

void RankmatchContentNode::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  listen();
}

void RankmatchContentNode::onExitTransitionStart() {
  // The callbacks registered in listen capture a raw this, so they may not outlive the node's time
  // on screen.
  unregAllMsg(this);
  NodeBase::onExitTransitionStart();
}

// A new round list can change which rounds exist, so it rebuilds the whole model view. The other
// answers touch the chosen round's standings or sign-up state, and redrawing that round is enough.
void RankmatchContentNode::listen() {
  regMsg(this, [this](const std::string&, const BusPayload& msg) { onAnswer(msg, true); },
         EVENT_RESPONSE_RANKMATCH_GET_ROUND_LIST_CONFIG);
  for (const char* name : {EVENT_RESPONSE_RANKMATCH_GET_RANK_CONFIG, EVENT_RESPONSE_RANKMATCH_GET_RANK_LIST,
                           EVENT_RESPONSE_RANKMATCH_SIGN_UP}) {
    regMsg(this, [this](const std::string&, const BusPayload& msg) { onAnswer(msg, false); }, name);
  }
}

void RankmatchContentNode::onAnswer(const BusPayload& msg, bool wholeModel) {
  if (pf::TableReader::fieldOr(msg.data, "code", 0) != NetCode::OK) return;
  if (wholeModel) resetData(data_);
  else reloadRankView(round_);
}

int RankmatchContentNode::infoId() const {
  const auto& info = gMgr().getRankmatchManager()->getInfoData();
  // 0 stands for no tournament info, and the requests are then sent with that id.
  return info ? info->getId() : 0;
}

// ---- showing a model and a round ----

void RankmatchContentNode::resetData(const RankDataPtr& tab) { resetData(std::dynamic_pointer_cast<RankmatchModelData>(tab)); }

// A round already chosen is looked up again by id, so a reload keeps the player's place but
// returns the object from the new list, whose status may have moved on.
RankmatchRoundDataPtr RankmatchContentNode::chooseRound(const std::vector<RankmatchRoundDataPtr>* rounds,
                                                        const RankmatchRoundDataPtr& total) const {
  if (round_ && rounds) {
    for (const auto& round : *rounds) {
      if (round && round->getId() == round_->getId()) return round;
    }
  }
  RankmatchRoundDataPtr chosen = rounds ? RankmatchUtils::findDefaultSelectedRoundData(*rounds) : nullptr;
  // The total board steps in when there is no default round or the default one has ended; a
  // default round that is running or still to come keeps its place.
  if (total && (!chosen || ended(chosen->getStatus()))) chosen = total;
  return chosen;
}

// A null model is stored before the return. The child views keep what they last showed, but
// reloads, the rules button and the sign-up and enter taps then find no model and stop early.
void RankmatchContentNode::resetData(const RankmatchModelDataPtr& model) {
  data_ = model;
  if (!model) return;
  auto& matches = *gMgr().getRankmatchManager();
  const auto* rounds = matches.getRoundDataArrWithModelId(model->getId());
  const RankmatchRoundDataPtr total = matches.getTotalDataWithModelId(model->getId());
  const RankmatchRoundDataPtr chosen = chooseRound(rounds, total);
  desc_->setString(model->getDesc());
  menu_->setModelId(model->getId());
  // The strip gets its rounds, total and selection before reloadListView, which draws from them. A
  // model without a round list gives it an empty one.
  menu_->setDataSource(rounds ? *rounds : std::vector<RankmatchRoundDataPtr>());
  menu_->setTotalData(total);
  if (chosen) menu_->setSelectedTabId(chosen->getTId());
  menu_->reloadListView();
  // The total's cell comes after the rounds: with 5 rounds they take indexes 0 to 4 and the total
  // is at 5.
  if (chosen && chosen == total && rounds && !rounds->empty()) {
    menu_->getListView()->scrollToCellWithIndex(static_cast<int>(rounds->size()), false);
  }
  reloadRankView(chosen);
  updateTimer(rounds);
}

void RankmatchContentNode::reloadRankView(const RankmatchRoundDataPtr& round) {
  if (!data_) return;
  // Must be worked out before round_ is overwritten. It compares pointers, not ids, so the same
  // round in a newly loaded list counts as a different one.
  const bool same = round && round == round_;
  round_ = round;
  auto& matches = *gMgr().getRankmatchManager();
  const bool next = matches.isNextRoundData(data_->getId(), round);
  // With no round there is nothing to draw, and all three views are hidden. The description keeps
  // the model's text set by resetData.
  if (!round) {
    waitStart_->setVisible(false);
    self_->setVisible(false);
    list_->setVisible(false);
    return;
  }
  const int status = round->getStatus();
  const RankmatchRankUIDataPtr state = matches.getRankUIDataWithRoundId(round->getId());
  const RankmatchRankDataPtr own = state ? state->getSelfRankData() : nullptr;
  // Null without an own row, and also when the manager finds no tier for that rank.
  const RankmatchRankConfigDataPtr ownTier =
      own ? matches.getRankConfigDataWithConfigAndRank(round->getConfig(), own->getRank()) : nullptr;
  const bool signedUp = matches.isDidSignupForRoundId(round->getId());
  // The total board never counts as not started, whatever its status, so it shows the own row and
  // not a countdown.
  const bool notStarted = !round->getIsTotal() && status == RankmatchRoundNotStart;
  waitStart_->setVisible(notStarted);
  self_->setVisible(!notStarted);
  if (notStarted) waitStart_->resetData(round, next);
  else self_->resetData(own, ownTier, signedUp, ended(status) || round->getIsTotal());
  // A round with no stored standings gives an empty list, which also clears the rows of the round
  // shown before.
  list_->setRows(state ? state->getRankDataArr() : std::vector<RankmatchRankDataPtr>());
  list_->setHasMore(state && state->getHasMore() && !notStarted);
  list_->setModelId(data_->getId());
  list_->setRoundId(round->getId());
  list_->setRankConfig(round->getConfig());
  list_->setRankCount(matches.getRankCountWithConfig(round->getConfig()));
  // Comes after the setters, so that the rows are drawn with this round's ids, tiers and count.
  list_->reloadListView(same);
  list_->setVisible(true);
  // The answer arrives in onAnswer, which runs this method again and so fills in the tier.
  if (!ownTier) matches.requestGetRankConfig(infoId(), data_->getId(), round->getId(), round->getConfig());
  // A rank of -1 on a round past its not-started status has the round list fetched again; that
  // answer goes through resetData.
  if (round->getRank() == -1 && status != RankmatchRoundNotStart) {
    matches.requestGetRoundListConfig(infoId(), data_->getId(), data_->getConfig());
  }
  sendOpenStatistics(round, status == RankmatchRoundMatching, next && status == RankmatchRoundNotStart, signedUp);
  // A round's own description wins over the model's, which is used when the round's is empty.
  desc_->setString(!round->getDesc().empty() ? round->getDesc() : data_->getDesc());
}

// Sent once in the node's life, for the first round drawn; later rounds and reloads stop at the
// flag. The second value is true when the player could still join: a running round without a
// sign-up gives true, the same round with one gives false.
void RankmatchContentNode::sendOpenStatistics(const RankmatchRoundDataPtr& round, bool running, bool next, bool signedUp) {
  if (openSent_) return;
  openSent_ = true;
  if (auto* st = gVKSTMgr()) st->stLERankmatchAlertOpen(round->getTId(), (running || next) && !signedUp);
}

void RankmatchContentNode::updateTimer(const std::vector<RankmatchRoundDataPtr>* rounds) {
  // Each resetData comes through here, so the old timers go first; otherwise a round's end would
  // be handled once for each reload.
  for (auto& [id, timer] : timers_) timer->removeFromParent();
  timers_.clear();
  if (!rounds) return;
  const std::int64_t now = VKTime::GetCurrentTime();
  std::weak_ptr<RankmatchContentNode> weak = std::static_pointer_cast<RankmatchContentNode>(shared_from_this());
  for (const auto& round : *rounds) {
    // A round that is already over gets no timer. One that ends at 1000 when the server clock
    // reads 940 waits 60 seconds.
    if (!round || round->getEndTimestamp() <= now) continue;
    auto timer = pf::Node::create();
    addChild(timer);
    // The timer is a child of this node and holds the callback, so the callback takes the node
    // weakly to avoid a circle of owners.
    timer->runAction(pf::Sequence::create({pf::DelayTime::create(static_cast<float>(round->getEndTimestamp() - now)),
                                           pf::CallFunc::create([weak, round] {
                                             if (auto self = weak.lock()) self->roundTimeup(round);
                                           })}));
    timers_[round->getId()] = timer;
  }
}

void RankmatchContentNode::roundTimeup(const RankmatchRoundDataPtr& round) {
  // resetData below removes the timers, among them the one whose action is making this call; the
  // local pointer keeps the node alive until the method returns.
  const auto keepAlive = shared_from_this();
  if (round && round_ && round->getId() == round_->getId()) {
    // If the ended round is the one on show, its stored rows are from before the end. They are
    // dropped, and the list is told again that there is more to load.
    if (auto state = gMgr().getRankmatchManager()->getRankUIDataWithRoundId(round->getId())) {
      state->clearRankDataArr();
      state->setHasMore(true);
    }
  }
  resetData(data_);
}

// ---- taps ----

void RankmatchContentNode::report(const std::string& label) {
  if (auto* st = gVKSTMgr()) st->stLERankmatchAlertClicked(label);
}

void RankmatchContentNode::toast(const std::string& text) {
  if (auto screen = RankPageParts::screen()) screen->addToast(text, ToastRootLayer::kDefaultDuration);
}

void RankmatchContentNode::roundMenuDidSelectedTab(RankmatchRoundMenuNode&, const RankmatchRoundDataPtr& round) {
  if (!round) return;
  // Goes straight to the round and not through resetData, so the strip and the timers stay as they
  // are.
  reloadRankView(round);
  report("场次" + std::to_string(round->getTId()));
}

void RankmatchContentNode::rankmatchWaitStartNodeClickedSignup(RankmatchWaitStartNode&) { rankmatchContentNodeClickedSignup(); }
void RankmatchContentNode::rankmatchRankSelfNodeClickedSignup(RankmatchRankSelfNode&, VKButton&) {
  rankmatchContentNodeClickedSignup();
}
void RankmatchContentNode::rankmatchWaitStartNodeClickedEnter(RankmatchWaitStartNode&) { rankmatchContentNodeClickedEnter(); }
void RankmatchContentNode::rankmatchRankSelfNodeClickedEnter(RankmatchRankSelfNode&, VKButton&) {
  rankmatchContentNodeClickedEnter();
}
// When the countdown runs out the model is read again; chooseRound finds the same round by id, and
// its status decides whether the countdown gives way to the own row.
void RankmatchContentNode::rankmatchWaitStartNodeFinishedShowRemainTime(RankmatchWaitStartNode&) { resetData(data_); }

// The checks run in order: guest, already in this model, signed up elsewhere, free to join. For
// model 3, a profile holding 3 gets a toast, one holding 2 gets the dialog for changing the
// sign-up, and one holding 0 signs up through the screen. The tap is reported before the checks,
// so refused taps are counted too.
void RankmatchContentNode::rankmatchContentNodeClickedSignup() {
  if (!data_ || !round_) {
    report("报名0");
    return;
  }
  report("报名" + std::to_string(round_->getId()));
  auto screen = RankPageParts::screen();
  auto alerts = screen ? screen->getAlertRootLayer() : nullptr;
  if (isGuest()) {
    if (alerts) AccountAlertOpeners(*alerts).showTouristLoginHint("赢话费活动");
    return;
  }
  const int signedModel = gMgr().getRankmatchManager()->getProfileData()->getModelId();
  if (signedModel == data_->getId()) {
    toast("已报名");
    return;
  }
  if (signedModel > 0) {
    if (alerts) RankmatchAlertOpeners(*alerts).showRankmatchChangeSignup(infoId(), data_->getId(), round_->getId(), signedModel);
    return;
  }
  if (auto signup = std::dynamic_pointer_cast<RankmatchSignupTarget>(screen)) {
    signup->signupRankmatch(infoId(), data_->getId(), round_->getId());
  }
}

void RankmatchContentNode::rankmatchContentNodeClickedEnter() {
  auto* st = gVKSTMgr();
  if (!data_ || !round_) {
    if (st) st->stLERankmatchClickedEnter(0, 0);
    report("进入0");
    return;
  }
  const int hallId = data_->getEnterHallId();
  if (st) st->stLERankmatchClickedEnter(round_->getId(), hallId);
  report("进入" + std::to_string(round_->getId()));
  auto screen = RankPageParts::screen();
  if (!screen) return;
  // At a table two cases end the tap early. If the rank dialog is open and the table's hall
  // belongs to this model, the dialog closes, as the player is already there. Otherwise a hand in
  // progress keeps the player at the table.
  if (auto table = std::dynamic_pointer_cast<TableScreen>(screen)) {
    const auto game = table->getGameManager();
    const RoomData* room = table->getRoomData();
    auto alerts = screen->getAlertRootLayer();
    auto board = alerts ? alerts->getAlertLayerWithId(AlertId::kRank) : nullptr;
    if (room && data_->containHallId(room->getHallId()) && board) {
      board->close();
      toast("已经在本玩法");
      return;
    }
    if (game && game->getIsPlaying()) {
      toast("当前正在打牌，请牌局结束后再进入");
      return;
    }
  }
  // A hall the manager knows is entered directly; for an unknown one the screen opens the online
  // room list at the model's first hall.
  if (const HallData* hall = gMgr().getHallManager()->getHallWithId(hallId)) {
    screen->quickEnterRoom(hall);
    return;
  }
  screen->doEventAction(EventActionId::kShowHomeOnlineRoomListScene, {{"hallId", data_->getFirstHallId()}});
}

void RankmatchContentNode::showAwardPopup(const RankmatchRankConfigDataPtr& tier, VKButton& icon, const char* note) {
  // A tier without item details has no card to show, so the tap does nothing.
  if (!tier || !tier->getDetailItemData()) return;
  RankPageParts::showPrizeCard(*tier->getDetailItemData(), note, icon);
}

void RankmatchContentNode::rankmatchRankSelfNodeClickedAward(RankmatchRankSelfNode& row, VKButton& button) {
  showAwardPopup(row.getRankConfigData(), button, "上榜后话费卡将发往您的“消息”");
}

void RankmatchContentNode::rankTableViewClickedAward(RankTableView&, RankTableCell& cell, VKButton& button) {
  auto* row = dynamic_cast<RankmatchRankTableCell*>(&cell);
  if (row) showAwardPopup(row->getRankConfigData(), button, "上榜后请前往“消息”领奖");
}

void RankmatchContentNode::rankTableViewClickedCell(RankTableView&, RankTableCell& cell) {
  auto* row = dynamic_cast<RankmatchRankTableCell*>(&cell);
  // A row with no player behind it is a vacant place and answers with a toast.
  const RankmatchRankDataPtr place = row ? row->getData() : nullptr;
  if (!place) {
    toast(kVacantToast);
    return;
  }
  // Until the detail answer arrives on the bus the card draws from the row's short table.
  if (RankPageParts::showPlayerCard(*place) && !place->getUserData()) gMgr().getRankmatchManager()->requestGetPlayerDetail(place);
}

void RankmatchContentNode::ruleOnClicked(VKButton*) {
  if (!data_) return;
  // The text is the model's own, so it is the same for each of its rounds.
  RankPageParts::showRules("排名比赛-规则弹框", data_->getRule());
  report("规则");
}

}  // namespace mj
