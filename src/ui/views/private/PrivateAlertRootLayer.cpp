/*
 * Opens the private-room dialogs on one stack. Many factories create their dialog and give it to
 * push(); plain notices go by alert id to addAlertLayerWithConfig(), the application dialog goes
 * by view name to openView(), and purchase offers go through openRecharge(). Balances, goods and
 * alert rows are read from the managers behind gMgr() at the moment of the call, so a dialog
 * opened later can show other values. Missing configuration rows or goods end in a null result,
 * with no dialog pushed.
 */
#include "ui/views/private/PrivateAlertRootLayer.h"

#include <algorithm>

#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "services/ManagerRegistry.h"
#include "services/configs/AlertIdConfig.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/room/RoomManager.h"
#include "services/models/user/UserManager.h"
#include "table/games/gamePrivate/PrivateHallManager.h"
#include "ui/uikit/RichLabel.h"
#include "services/models/alert/AlertManager.h"
#include "ui/views/private/ApplicationAlertLayer.h"
#include "ui/views/private/CurrentRecordAlertLayer.h"
#include "ui/views/private/GameSettingAlertLayer.h"
#include "ui/views/private/GameSettingConfirmAlertLayer.h"
#include "ui/views/private/MoveToPrivateAlertLayer.h"
#include "ui/views/private/PrivateGameRuleAlertLayer.h"
#include "ui/views/private/PrivateGiftAlertLayer.h"
#include "ui/views/private/PrivateGoldAlertLayer.h"
#include "ui/views/private/PrivateGuideStartLayer.h"
#include "ui/views/private/PrivateOweGoldAlertLayer.h"
#include "ui/views/private/PrivateSearchAlertLayer.h"
#include "ui/views/private/PrivateSettingAlertLayer.h"
#include "ui/views/private/PrivateWelcomeAlertLayer.h"
#include "ui/views/private/QRSpriteLayer.h"
#include "ui/views/private/SearchResultAlertLayer.h"
#include "ui/views/private/table/ApplyHandCardLayer.h"
#include "ui/views/private/table/DealApplyHandCardAlertLayer.h"
#include "ui/views/private/table/InviteListViewAlertLayer.h"
#include "ui/views/private/table/PrivatePlayerInfoAlertLayer.h"
#include "ui/views/pay/PayAlertOpeners.h"

namespace mj {

namespace {

// A balance the manager does not have counts as 0, here and in the two functions below, so the
// player is then treated as owning nothing.
std::int64_t ownGold() { return gMgr().getUserManager()->getGold().value_or(0); }
std::int64_t ownDiamonds() { return gMgr().getUserManager()->getDiamond().value_or(0); }
std::int64_t ownHearts() { return gMgr().getPrivateHallManager()->getHeart().value_or(0); }

// What the player lacks of an amount, never below nothing.
std::int64_t shortfall(std::int64_t needed, std::int64_t owned) { return std::max<std::int64_t>(needed - owned, 0); }

}  // namespace

// Has to run before any of these dialogs is opened by name. CurrentRecordAlertLayer and
// GameSettingConfirmAlertLayer are not in the list and open through their own factories below; a
// new dialog needs a line here only if it is opened by name.
void PrivateAlertRootLayer::registerViews() {
  PrivateGoldAlertLayer::registerView();
  PrivateOweGoldAlertLayer::registerView();
  PrivateGiftAlertLayer::registerView();
  PrivateGuideStartLayer::registerView();
  PrivateWelcomeAlertLayer::registerView();
  PrivateSearchAlertLayer::registerView();
  SearchResultAlertLayer::registerView();
  QRSpriteLayer::registerView();
  PrivatePlayerInfoAlertLayer::registerView();
  GameSettingAlertLayer::registerView();
  InviteListViewAlertLayer::registerView();
  PrivateSettingAlertLayer::registerView();
  PrivateGameRuleAlertLayer::registerView();
  ApplicationAlertLayer::registerView();
  MoveToPrivateAlertLayer::registerView();
  ApplyHandCardLayer::registerView();
  DealApplyHandCardAlertLayer::registerView();
}

AlertLayerBasePtr PrivateAlertRootLayer::push(const AlertLayerBasePtr& dialog) {
  // A failed create() passes through as null without touching the stack, so factories can nest the
  // two calls without a test of their own.
  if (!dialog) return nullptr;
  pushAlertLayer(dialog);
  return dialog;
}

// With 1000 gold and a debt of 300 newGold is 700; with 500 gold and a debt of 800 it is -300,
// which is kept negative so the dialog can show the gap.
pf::Table PrivateAlertRootLayer::debtValues(std::int64_t curGold, std::int64_t owe) {
  return {{"curGold", curGold}, {"owe", owe}, {"newGold", curGold - owe}};
}

// Name and rowId belong together: the name picks the dialog class and the id picks its texts. The
// two callers below each pass a matching pair.
AlertLayerBasePtr PrivateAlertRootLayer::openDebtDialog(const std::string& name, int rowId, std::int64_t curGold,
                                                        std::int64_t owe) {
  // The debt numbers go along with the row request as its placeholder values, and a row that is
  // not configured opens nothing.
  const std::optional<pf::Table> row = gMgr().getAlertManager()->getAlertData(rowId, debtValues(curGold, owe));
  if (!row) return nullptr;
  const pf::Table params{{"owe", owe}, {"info", *row}};
  // Any name other than the one tested builds PrivateGoldAlertLayer, so a misspelt name gives the
  // wrong dialog and no error. Both branches are converted to the base pointer because the
  // conditional operator needs one common type.
  AlertLayerBasePtr dialog = name == "PrivateOweGoldAlertLayer" ? AlertLayerBasePtr(PrivateOweGoldAlertLayer::create(params))
                                                                : AlertLayerBasePtr(PrivateGoldAlertLayer::create(params));
  pushAlertLayer(dialog);
  return dialog;
}

AlertLayerBasePtr PrivateAlertRootLayer::showOweAlertLayer(std::int64_t curGold, std::int64_t owe) {
  return openDebtDialog("PrivateGoldAlertLayer", AlertId::kPrivateGoldAlertLayer, curGold, owe);
}

AlertLayerBasePtr PrivateAlertRootLayer::showOweNotEoughAlertLayer(std::int64_t curGold, std::int64_t owe) {
  return openDebtDialog("PrivateOweGoldAlertLayer", AlertId::kPrivateOweGoldAlertLayer, curGold, owe);
}

AlertLayerBasePtr PrivateAlertRootLayer::showPrivateGiftAlertLayer(std::optional<int> heartNum) {
  pf::Table params = pf::Table::object();
  // The key is set only when a number was given, so the dialog can tell a missing number from a
  // given 0.
  if (heartNum) params["heartNum"] = *heartNum;
  return push(PrivateGiftAlertLayer::create(params));
}

AlertLayerBasePtr PrivateAlertRootLayer::showGameRuleAlertLayer() {
  return push(PrivateGameRuleAlertLayer::create());
}

AlertLayerBasePtr PrivateAlertRootLayer::showCurrentRecordAlertLayer(const pf::Table& record) {
  return push(CurrentRecordAlertLayer::create(record));
}

AlertLayerBasePtr PrivateAlertRootLayer::showSearchResultAlertLayer(const pf::Table& answer) {
  return push(SearchResultAlertLayer::create(answer));
}

AlertLayerBasePtr PrivateAlertRootLayer::showApplicationAlertLayer() {
  // This one goes through its registered name, not through create(), so it relies on
  // registerViews(). It needs no values and gets an empty table.
  return openView(ApplicationAlertLayer::kViewName, {std::nullopt, pf::Table::object(), nullptr});
}

NormalAlertLayerPtr PrivateAlertRootLayer::showExitNoticeAlertLayer(const std::string& playerName) {
  // The name is text a player chose, and the notice is rich text; without the escape, markup
  // characters in a name would be read as formatting.
  return addAlertLayerWithConfig(AlertId::kPrivateExitRoomNotice, {{"playerName", RichLabel::escape(playerName)}});
}

NormalAlertLayerPtr PrivateAlertRootLayer::showPauseWarningAlertLayer(const std::string&) {
  return addAlertLayerWithConfig(AlertId::kPrivatePauseGameWarning);
}

NormalAlertLayerPtr PrivateAlertRootLayer::showPrivateSaveGameAlertLayer() {
  return addAlertLayerWithConfig(AlertId::kPrivateSaveGame);
}

AlertLayerBasePtr PrivateAlertRootLayer::showPlayerInfoAlertLayer(const pf::Table& values) {
  AlertLayerBasePtr card = push(PrivatePlayerInfoAlertLayer::create(values));
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  // The card's centre goes there; it also opens growing from its centre.
  if (card && card->getRootNode()) {
    card->getRootNode()->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    // On a visible area of 1200 by 800 the centre lands at 400, 200. The anchor set just before
    // makes this the card's centre and not its corner.
    card->getRootNode()->setPosition(pf::Vec2(screen.width / 3, screen.height / 4));
  }
  return card;
}

AlertLayerBasePtr PrivateAlertRootLayer::showInviteListViewAlertLayer(const pf::Table& params) {
  // The raw list entries are turned into PrivatePlayerData objects first, since the dialog takes
  // typed players. A missing direction counts as 0.
  const auto list = DataBase::createDataArrWithList<PrivatePlayerData>(pf::TableReader::field(params, "cardFriendList"));
  return push(InviteListViewAlertLayer::create(list, pf::TableReader::fieldOr(params, "direction", 0)));
}

AlertLayerBasePtr PrivateAlertRootLayer::showGameSettingAlertLayer(const pf::Table& values) {
  return push(GameSettingAlertLayer::create(values));
}

AlertLayerBasePtr PrivateAlertRootLayer::showSettingAlertLayer(const pf::Table& params) {
  return push(PrivateSettingAlertLayer::create(params));
}

// Works on its own copy, so a caller that does not move its table in keeps it unchanged. The two
// flags are written last and replace any that came in the values.
pf::Table PrivateAlertRootLayer::withEnoughFlags(pf::Table values) {
  // Anything but an object is replaced by an empty one, so the keyed writes below have a table to
  // go into. Such a call ends with both flags true unless a balance is negative or the room lookup
  // finds a minimum.
  if (!values.is_object()) values = pf::Table::object();
  const RoomData* room = gMgr().getRoomManager()->getRoomWithRoomId(pf::TableReader::fieldAs<int>(values, "roomId"));
  // A room the catalogue does not know asks no gold of its own.
  values["isGoldEnough"] = !room || room->getMin() <= ownGold();
  // Both numbers are read as 64-bit, so their product is not cut to int. Either one missing makes
  // the price 0.
  const std::int64_t rounds = pf::TableReader::fieldOr<std::int64_t>(values, "roundNum", 0);
  const std::int64_t cost = pf::TableReader::fieldOr<std::int64_t>(values, "playCost", 0);
  // Eight rounds at 5 hearts need 40: owning exactly 40 is enough, 39 is not. The gold test above
  // includes equality in the same way.
  values["isHeartEnough"] = rounds * cost <= ownHearts();
  return values;
}

AlertLayerBasePtr PrivateAlertRootLayer::showGameSettingConfirmAlertLayer(pf::Table values) {
  return push(GameSettingConfirmAlertLayer::create(withEnoughFlags(std::move(values))));
}

// Shared end of the four purchase offers. The callers pass the result of their goods lookup
// untested, and the null check here turns a failed lookup into no dialog. The offer is opened on
// this layer, and the reason goes along with it.
AlertLayerBasePtr PrivateAlertRootLayer::openRecharge(int rowId, const std::shared_ptr<const GoodsData>& goods,
                                                      const std::string& reason) {
  if (!goods) return nullptr;
  return PayAlertOpeners(*this).showQuickRechargeAlertWithConfigId(rowId, goods, reason);
}

AlertLayerBasePtr PrivateAlertRootLayer::showPrivatePackageAlertLayer() {
  const pf::Table package = gMgr().getPackageManager()->getPrivatePackageConfig();
  const std::optional<int> gid = pf::TableReader::fieldAs<int>(package, "gid");
  // Without a gid there is nothing to look up, so the offer is dropped before the goods are asked
  // for.
  if (!gid) return nullptr;
  return openRecharge(AlertId::kPrivatePackage, gMgr().getGoodsManager()->getGoodsWithId(*gid), "牌友PK礼包");
}

AlertLayerBasePtr PrivateAlertRootLayer::showHeartNoEnoughAlertLayer(std::int64_t heartsNeeded) {
  // Needing 50 hearts and owning 20 asks for goods worth 30. Owning 60 asks for 0, not -10,
  // because shortfall() stops at zero.
  const auto goods = gMgr().getGoodsManager()->getGoodsWithDeltaHeart(shortfall(heartsNeeded, ownHearts()));
  return openRecharge(AlertId::kPrivateHeartNoEnough, goods, "牌友房-体力不足");
}

// The only offer whose reason comes from the caller; an empty one is replaced by the general text.
AlertLayerBasePtr PrivateAlertRootLayer::showGoldNoEnoughAlertLayer(std::int64_t goldNeeded, const std::string& reason) {
  const auto goods = gMgr().getGoodsManager()->getGoodsWithDeltaGold(shortfall(goldNeeded, ownGold()));
  return openRecharge(AlertId::kPrivateGoldNoEnough, goods, reason.empty() ? "金币不足" : reason);
}

AlertLayerBasePtr PrivateAlertRootLayer::showDiamondNoEnoughAlertLayer(std::int64_t diamondsNeeded) {
  const auto goods = gMgr().getGoodsManager()->getGoodsWithDeltaDiamond(shortfall(diamondsNeeded, ownDiamonds()));
  return openRecharge(AlertId::kPrivateDiamondNoEnough, goods, "牌友房-钻石不足");
}

AlertLayerBasePtr PrivateAlertRootLayer::showQRSpriteAlertLayer() {
  return push(QRSpriteLayer::create());
}

AlertLayerBasePtr PrivateAlertRootLayer::showApplyHandCardAlertLayer(const std::map<int, PrivatePlayerDataPtr>& players,
                                                                     int cost) {
  return push(ApplyHandCardLayer::create(players, cost));
}

AlertLayerBasePtr PrivateAlertRootLayer::showDealApplyHandCardAlertLayer(const PrivatePlayerDataPtr& applyData,
                                                                         const std::vector<PrivatePlayerDataPtr>& players) {
  return push(DealApplyHandCardAlertLayer::create(applyData, players));
}

NormalAlertLayerPtr PrivateAlertRootLayer::showPrivateFinishTurnAlertLayer() {
  return addAlertLayerWithConfig(AlertId::kPrivateFinishTurn);
}

AlertLayerBasePtr PrivateAlertRootLayer::showSearchAlertLayer(
    const std::optional<CardFriendManager::CardFriendList>& cardFriends) {
  // The optional is tested before it is read. The list itself is passed on as it came, so the
  // dialog gets both the simple answer and the original value.
  const bool haveFriend = cardFriends && !cardFriends->empty();
  return push(PrivateSearchAlertLayer::create(haveFriend, cardFriends));
}

AlertLayerBasePtr PrivateAlertRootLayer::showGuideStartLayer() {
  // The texts come from the configuration row, under the same info key the debt dialogs use;
  // without the row the guide does not open.
  const std::optional<pf::Table> row = gMgr().getAlertManager()->getAlertData(AlertId::kPrivateGuide);
  if (!row) return nullptr;
  return push(PrivateGuideStartLayer::create({{"info", *row}}));
}

}  // namespace mj
