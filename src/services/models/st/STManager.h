#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/models/base/ManagerBase.h"
#include "platform/base/Table.h"

namespace mj {

class RequestBase;

// Counters of single play, kept device-wide in the local data.
inline constexpr const char* kSingleWins = "s_wins";
inline constexpr const char* kSingleLoses = "s_loses";

// One queued usage event.
struct STEvent {
  pf::Table uid;  // the player id when queued, 0 when absent
  std::string ver;
  std::int64_t chn = 0;
  int id = 0;
  std::int64_t time = 0;  // server clock seconds
  std::string label;      // the player's gold, ";", the caller's label
  int seq = 0;            // 0 to 9999
};

// The statistics manager: queues usage events in memory and sends them in batches to the resource
// server; one operation per event id builds its label. Labels never carry a real name, phone
// number, address or chat text.
//
// Round, settlement and arena records arrive as plain tables; the shapes read are given at each
// operation ("round": {gameId, room: {roomId, modeType, isSingle, ...}, selfUid, seats: four
// entries by direction, each null or {uid, robot, level, dealId, gold, isXiaJiao, aiLevel},
// localSettle: {rows: four entries by direction, each null or {uid, winStatus, allPoint,
// doubleCount, taskTimes, deltaGold, beClear, points}}}).
class STManager : public ManagerBase {
 public:
  STManager();
  ~STManager() override;

  void init() override;
  void initGameState();
  void initPublishListener() override {}
  void didDisconnectedSocket() override {}
  void didDisconnectedHttp() override {}
  void didUpdateConfig(const std::string& configName) override;

  // ---- queue and sender ----
  void addEvent(std::optional<int> id, const std::optional<std::string>& label);
  void addEventTable(const std::optional<STEvent>& event);
  void startSendEventScheduler();
  void checkAndSendEvent();
  void sendEvent(std::optional<int> minimum);
  void sendEventCount();
  // Build and hand over a request; false and a message when it was not sent.
  bool requestEvent(const pf::Table& uid, const std::string& ver, std::int64_t chn, pf::Table events,
                    const std::string& udid, std::string* message = nullptr);
  bool requestEventCount(const pf::Table& uid, const std::string& ver, std::int64_t chn, pf::Table events,
                         std::string* message = nullptr);
  void responseEvent(RequestBase& request);
  void responseEventCount(RequestBase& request);
  const std::vector<STEvent>& getAllEvent() const { return events_; }
  void clearAllEvent() { events_.clear(); }
  static std::string changeString(const std::string& text);
  bool isSendSchedulerRunning() const;

  // ---- counters (local data) ----
  void stSeatSettle(const pf::Table& settleRecord, const pf::Table& round);
  void stStartGame(const pf::Table& roomData);
  void stUpRoom(const pf::Table& roomData);
  void stDownRoom(const pf::Table& roomData);
  void stBroke(const pf::Table& roomData);

  // ---- tables and rooms ----
  void stLESeatStart(const pf::Table& round);
  void stLESeatLocalSettle(const pf::Table& round);
  // settlement: {action, allPoint, points, rows: {uid: {status, deltaGold}}}
  void stLESeatRealSettle(const pf::Table& round, const pf::Table& settlement);
  void stLESeatRestore(const pf::Table& gameIdOrKind = nullptr, const pf::Table& room = nullptr);
  void stLESeatSettleShareClicked(const pf::Table& gameId = nullptr);
  void stLESeatSettlePlayerClicked(const pf::Table& uid, const pf::Table& deltaGold, const pf::Table& gameId = nullptr);
  void stLESeatAutoClicked(const pf::Table& roomId = nullptr);
  void stLESeatBeAuto(const pf::Table& roomId = nullptr);
  void stLESeatCancelAutoClicked(const pf::Table& roomId = nullptr);
  void stLESeatForceExitMenuClicked(const pf::Table& button, const pf::Table& roomId = nullptr,
                                    const pf::Table& todayGames = nullptr);
  void stLESeatRestoreMenuClicked(const pf::Table& button, const pf::Table& roomId = nullptr);
  void stLEGameRuleClicked(const pf::Table& roomId);
  void stLERoomStartClicked(const pf::Table& hallId);
  void stLERoomRoomClicked(const pf::Table& roomId);
  void stLERoomHallClicked(const pf::Table& hallId);
  void stLEHomeShowHallId(const pf::Table& hallId);
  void stLEAiMode1(const pf::Table& parameter, const pf::Table& group);
  void stSetPrivateRoundId(const pf::Table& roundId) { privateRoundId_ = roundId; }
  void stSetPrivateRoomuid(const pf::Table& uid) { privateRoomuid_ = uid; }
  void stSetPrivateGameId(const pf::Table& gameId) { privateGameId_ = gameId; }
  const pf::Table& getStartGameId() const { return startGameId_; }

  // ---- arena ----
  // The chat text itself is never recorded.
  void stArenaTeamMessage(const pf::Table& roomId, const pf::Table& text);
  void stArenaHomeBtnClicked(const pf::Table& arenaPoints, const pf::Table& button);
  void stArenaTeamInvite(const pf::Table& count, const pf::Table& uid);
  void stArenaTeamInviteResult(const pf::Table& roomId, const pf::Table& teamSize, const pf::Table& result);
  // players: {uid: {isHuman, gold, arenaPoint}}
  void stArenaMatchResult(const pf::Table& roomId, const pf::Table& teamSize, const pf::Table& result,
                          const pf::Table& seconds, const pf::Table& players);
  void stArenaMatchTime(const pf::Table& roomId, const pf::Table& seconds);
  // teams: {groupId: {humans, gold, arenaPoint}}; tables: {gameId: {humans, golds: [A, B, C, D]}}
  void stArenaSeatInfo(const pf::Table& teams, const pf::Table& tables);
  void stArenaSeatStart(const pf::Table& gamesToday, const pf::Table& winsToday);
  // players: the table's list [{uid, isRobot}] from the own seat on; settlement: {action, uid,
  // points, allPoint}
  void stArenaSeatRealTimeSettle(const pf::Table& players, const pf::Table& settlement,
                                 const pf::Table& deltaGold, const pf::Table& gold);
  // summary: {seatSettleNum, deltaGold, gold, myWinStatus, winUids, winerPoints, beClearUids}
  void stArenaSeatSettle(const pf::Table& players, const pf::Table& gamesToday, const pf::Table& winsToday,
                         const pf::Table& summary, const pf::Table& handState);
  // list: [{groupId or gameId, uid, redEnvelopeGold}]; groups: {key: {humans, deltaGold, gold,
  // arenaPointGain, arenaPoint}}
  void stArenaSettle(const pf::Table& list, const pf::Table& groups);
  void stArenaReceiveBonus(const pf::Table& list, const pf::Table& selfUid);
  void stArenaBeHost();
  void stArenaSeatBtnClicked(const pf::Table& button);
  void stArenaEnterOnlook();
  void stArenaExitOnlook();

  // ---- start-up, guide, home and timing ----
  void stLEAuthorizeBegan(const pf::Table& text);
  void stLEAuthorizeFinished(const pf::Table& text);
  void stLEGuideShowed(const pf::Table& guideId);
  void stLEGuideFinished(const pf::Table& guideId, const pf::Table& detail = nullptr);
  virtual void stLESceneDuration(const pf::Table& sceneName, const pf::Table& seconds);
  void stAlertDuration(const pf::Table& dialogName, const pf::Table& seconds);
  void stLEHomeMenuClicked(const pf::Table& menu, const pf::Table& redPoint, const pf::Table& detail);
  void stLEShowHongBaoAlert(const pf::Table& openedByItself = nullptr);
  void stLEExitAlertMenuClicked(const pf::Table& dialog, const pf::Table& button);

  // ---- activities and gift packages ----
  void stLEActivityAlertShowed(const pf::Table& automatic, const pf::Table& hasUnread, const pf::Table& tabId);
  void stLEActivityTabClicked(const pf::Table& tabName, const pf::Table& redPoint);
  void stLEActivityInvolvedResult(const pf::Table& activityId, const pf::Table& code);
  void stLEActivityUpdateSucc(const pf::Table& tplId, const pf::Table& activityId, const pf::Table& version,
                              const pf::Table& oldVersion, const pf::Table& result);
  void stLEActivityUpdateFail(const pf::Table& tplId, const pf::Table& activityId, const pf::Table& version,
                              const pf::Table& oldVersion, const pf::Table& result);
  void stLEPackageShowed(const pf::Table& leftGoodsId, const pf::Table& rightGoodsId);
  void stLEPackageMenuClicked(const pf::Table& leftGoodsId, const pf::Table& rightGoodsId, const pf::Table& button);
  void stLESpecialOfferGiftClicked(const pf::Table& goodsId);
  void stLENewbiePackageGetButtonClicked(const pf::Table& dayId);
  void stLENewbieSignShow(const pf::Table& signedToday, const pf::Table& signDay);
  void stLEHuiGuiPackageTrigger(const pf::Table& awardedToday, const pf::Table& today);
  void stLEJuBaoPenPackageTrigger(const pf::Table& awardedDays);
  // goodsIds: already joined by ","
  void stLEBeanPackageAlertShow(const pf::Table& roomId, const pf::Table& beans, const pf::Table& goodsIds);
  void stLEBeanPackageAlertClickBuyButton(const pf::Table& roomId, const pf::Table& beans, const pf::Table& goodsId);
  void stLEBrokePackageAlertButtonClicked(const pf::Table& roomId, const pf::Table& button);
  void stLEDownPackageConfirmCloseAlertButtonClicked(const pf::Table& roomId, const pf::Table& button);
  void stLEFiveDaysPackageConfirmCloseAlertButtonClicked(const pf::Table& button);

  // ---- store and payment ----
  void stLEStoreBuyClicked(const pf::Table& diamonds, const pf::Table& goodsId, const pf::Table& payType,
                           const pf::Table& firstGift);
  void stLEPayAlertShowed(const pf::Table& reason, const pf::Table& goodsId, const pf::Table& payType,
                          const pf::Table& payTypes, const pf::Table& firstGift, const pf::Table& automatic);
  void stLEPayAlertButtonClicked(const pf::Table& reason, const pf::Table& goodsId, const pf::Table& payType,
                                 const pf::Table& button, const pf::Table& payTypes, const pf::Table& firstGift,
                                 const pf::Table& automatic);
  void stLESecondaryConfirmClosed(const pf::Table& diamonds, const pf::Table& reason, const pf::Table& goodsId,
                                  const pf::Table& button, const pf::Table& payType);
  void stLEEnterPay(const pf::Table& reason, const pf::Table& goodsId, const pf::Table& payType,
                    const pf::Table& orderId, const pf::Table& error);
  void stLEPayOrderStatus(const pf::Table& reason, const pf::Table& goodsId, const pf::Table& price,
                          const pf::Table& orderId, const pf::Table& status, const pf::Table& payType,
                          const pf::Table& error, const pf::Table& payName, const pf::Table& errorCode,
                          const pf::Table& firstGift);
  void stLEPayResult(const pf::Table& reason, const pf::Table& goodsId, const pf::Table& price,
                     const pf::Table& orderId, const pf::Table& status, const pf::Table& payType,
                     const pf::Table& error, const pf::Table& payName, const pf::Table& errorCode,
                     const pf::Table& firstGift);
  void stLEBuyAlertClosed(const pf::Table& reason, const pf::Table& goodsId, const pf::Table& button);
  // The item id and the result code are recorded; the exchange's name, phone and address are
  // personal data and are left out.
  void stLEExchangeRealResult(const pf::Table& itemId, const pf::Table& phone, const pf::Table& name,
                              const pf::Table& address, const pf::Table& code);

  // ---- private rooms and voice chat ----
  void stLEPrivateHallMenuClicked(const pf::Table& menu);
  void stLEPrivatePlayerInfoClicked(const pf::Table& action);
  void stLEPrivateMenuClicked(const pf::Table& menu);
  void stLEPrivateInvitFriend(const pf::Table& uid);
  void stLEApplyCardFriend(const pf::Table& uid);
  void stSinglePrivateGuideBegin(const pf::Table& step);
  void stSinglePrivateGuideEnd(const pf::Table& step);
  void stLESpeechSettingClicked(const pf::Table& voiceOn);
  void stLESpeechStart(const pf::Table& roomId);
  void stLESpeechFinish(const pf::Table& roomId, const pf::Table& seconds, const pf::Table& records,
                        const pf::Table& result);
  void stLESpeechUpload(const pf::Table& roomId, const pf::Table& result);

  // ---- friends, ranked matches, notices and errors ----
  void stFriendApply(const pf::Table& targetIsRobot);
  void stFriendApplyResult(const pf::Table& result);
  void stFriendDeleteResult(const pf::Table& intimacy, const pf::Table& code);
  void stFriendInvite(const pf::Table& channel);
  void stLERankmatchAlertOpen(const pf::Table& id, const pf::Table& flag);
  void stLERankmatchSignupResult(const pf::Table& roundId, const pf::Table& code);
  void stLERankmatchClickedEnter(const pf::Table& roundId, const pf::Table& hall);
  void stLERankmatchAlertClicked(const pf::Table& text);
  void stLEShowNoticeAlert();
  void stLEClickedNoticeButton(const pf::Table& text);
  void stLENetworkError(const pf::Table& message);
  void stLEClientError(const std::string& message);

  // ---- operations with no caller in the program ----
  void stLEActivityInfoMenuClicked(const pf::Table& a, const pf::Table& b);
  void stLEActivityDetailShowed(const pf::Table& a, const pf::Table& b);
  void stLEActivityInvolved(const pf::Table& a, const pf::Table& b);
  void stLEActivityBuyGoldMenuClicked(const pf::Table& a, const pf::Table& b);
  void stLEActivityTimesLessShowed(const pf::Table& a);
  void stLETaskAwardAllClicked(const pf::Table& list);
  void stLELuckyPackageAlertShow(const pf::Table& a, const pf::Table& b, const pf::Table& c);
  void stLELuckyPackageAlertButtonClicked(const pf::Table& a, const pf::Table& b, const pf::Table& c,
                                          const pf::Table& d, const pf::Table& e);

 private:
  // Sends a request of class R to the resource server; its answer goes to `response` while this
  // manager lives.
  template <class R>
  bool sendResourceServer(pf::Table data, void (STManager::*response)(RequestBase&), std::string* message);
  std::string privateInfo(const pf::Table& round) const;
  std::string counterKey(const char* key, bool single) const;
  void changeCounters(const pf::Table& roomData, std::initializer_list<int> counters, bool raise);
  std::string arenaInfo(bool withGameId) const;
  void payStatus(int id, const pf::Table& reason, const pf::Table& goodsId, const pf::Table& price,
                 const pf::Table& orderId, const pf::Table& status, const pf::Table& payType,
                 const pf::Table& error, const pf::Table& payName, const pf::Table& errorCode,
                 const pf::Table& firstGift);

  std::vector<STEvent> events_;
  std::optional<std::uint64_t> sendHandle_;
  std::int64_t oldSendTime_ = 0;
  pf::Table startGameId_;
  pf::Table privateRoomuid_;
  pf::Table privateGameId_;
  pf::Table privateRoundId_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // answers after destruction are dropped
};

// The statistics manager bound during initialisation, none until then.
STManager* gVKSTMgr();
void bindSTManager(STManager* manager);

}  // namespace mj
