#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/controllers/components/AlertOpeners.h"
#include "services/models/item/ItemData.h"
#include "services/models/pay/OrderData.h"
#include "services/models/relief/ReliefData.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/LayerBase.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/uikit/StandInAlertLayer.h"

namespace mj {

class AlertRootLayer;
using AlertRootLayerPtr = std::shared_ptr<AlertRootLayer>;

// A screen's dialog stack (depth 100 of its controller). It adds each dialog to the screen at once,
// makes the controller the dialog's target and itself the one told of its closing, and keeps the
// open dialogs in the order of opening: the last one is the top, which gets the back key.
//
// Dialogs whose number is a top number (the two migration notices) are drawn above all others of
// the layer, even above dialogs opened after them; the stack's top still follows the order of
// opening. Bus: "didPushAlert" after every push (the dialog as the payload's object, an
// AlertLayerBasePtr), "didCloseAllAlert" when a closing dialog leaves the stack empty; both are
// sent synchronously. The stack holds a dialog from its push until it reports its closing; dialogs
// still open when the screen goes leave with it, without closing notices.
//
// It also carries the named openers of the common dialogs (AlertRootLayerOpeners.cpp): each gathers
// what its dialog shows from the managers, pushes the dialog and returns it, or returns nothing when
// a required argument or record is missing. Feature dialogs are made by view name.
class AlertRootLayer : public LayerBase, public AlertCloseListener, public AlertOpeners {
 public:
  static constexpr int kTopZOrder = 100;
  static constexpr int kAlertZOrder = 0;
  using AlertArr = std::vector<AlertLayerBasePtr>;

  // The controller is usually set right after creation, by the controller itself.
  explicit AlertRootLayer(const pf::Table& params = pf::Table::object(), const ViewTargetPtr& controller = nullptr);

  const AlertArr& getAlertArr() const { return alertArr_; }
  void setAlertArr(AlertArr alerts) { alertArr_ = std::move(alerts); }
  ViewTargetPtr getController() const { return controller_.get(); }
  void setController(const ViewTargetPtr& controller) { controller_ = TargetRef(controller); }
  const std::set<int>& getTopIdMap() const { return topIdMap_; }
  void setTopIdMap(std::set<int> ids) { topIdMap_ = std::move(ids); }

  bool isExistsAlert() const { return !alertArr_.empty(); }
  void addTopId(int id) { topIdMap_.insert(id); }
  bool isTopId(int id) const { return topIdMap_.count(id) != 0; }

  // Opens a dialog the caller has made. Ignores none and nodes that are not dialogs; adds nothing
  // while the controller has a web view open. A number already open is opened again above it.
  void pushAlertLayer(const pf::NodePtr& layer);
  // Closes, from the top down, every dialog that is not a top number (all with includeTop), and
  // with onlyBackClosable only those the back key may close. Dialogs without a number close too.
  void popAllAlertLayer(bool includeTop = false, bool onlyBackClosable = false);
  // Told by each dialog at the start of its hide; a second report of one dialog finds nothing.
  void didCloseAlertLayer(AlertLayerBase& alert) override;
  // The newest open dialog of that number, or nullptr.
  AlertLayerBasePtr getAlertLayerWithId(std::optional<int> id) const;
  // Closes the newest open dialog of that number.
  void removeAlertLayerWithId(std::optional<int> id);
  // Passes the key to the top dialog and takes it (true) whatever the dialog did; false when no
  // dialog is open.
  bool backKeyOnClicked();

  // The text dialog of the row (an AlertConfig row or a table of its columns), pushed; nullptr when
  // the row is refused.
  NormalAlertLayerPtr addAlertLayer(const pf::Table& row);
  // The text dialog of that AlertConfig number, its placeholders filled from the parameters, pushed;
  // nullptr for no number or a number without a row.
  NormalAlertLayerPtr addAlertLayerWithConfig(std::optional<int> id, const pf::Table& params = nullptr);

  // ---- text dialogs ----
  NormalAlertLayerPtr showSaveInfo();
  // The exit dialog chosen by the first true condition; none when the channel shows its own.
  NormalAlertLayerPtr showExit();
  NormalAlertLayerPtr showBuyFailedAlert(const std::shared_ptr<const GoodsData>& goods);
  // The item's name in its quality's colour and the total beside the small gold icon; none without
  // either argument.
  NormalAlertLayerPtr showSaleSuccessful(std::optional<int> itemId, std::optional<long long> total);
  NormalAlertLayerPtr showSaleFailed(std::optional<int> itemId, std::optional<long long> total);
  // Exchanges of an item (none without its catalogue row).
  NormalAlertLayerPtr showExchangeHuafeiSuccessful(const ItemDataPtr& itemConfig);
  NormalAlertLayerPtr showExchangeHuafeiFailed(const ItemDataPtr& itemConfig, const std::string& errorMsg);
  NormalAlertLayerPtr showExchangeRealConfirm(const ItemDataPtr& itemConfig, const std::string& phone,
                                              const std::string& name, const std::string& address);
  NormalAlertLayerPtr showExchangeRealSuccessful(const ItemDataPtr& itemConfig);
  NormalAlertLayerPtr showExchangeRealFailed(const ItemDataPtr& itemConfig, const std::string& errorMsg);
  NormalAlertLayerPtr showCallService();
  // None when either model is unknown to the ranked match.
  NormalAlertLayerPtr showRankmatchChangeSignup(int matchId, int modelId, int roundId, int signedModelId);
  // None when the current screen hides network errors, a web view is open or the dialog is open.
  virtual NormalAlertLayerPtr showNetworkError(const std::string& errorMsg);
  NormalAlertLayerPtr showLoginAgain();
  NormalAlertLayerPtr showTouristLoginHint(const std::string& name);
  NormalAlertLayerPtr showGetPointAlert();
  NormalAlertLayerPtr showWatchDisconnectAlertLayer();
  NormalAlertLayerPtr showArenaHasNoDoneGameAlert(const pf::Table& roomData);
  NormalAlertLayerPtr showArenaRulesAlert();
  NormalAlertLayerPtr showArenaForceLeaveSeatAlert();
  NormalAlertLayerPtr showArenaLeaveSeatAlert();
  NormalAlertLayerPtr showArenaLeaveTeamAlert();
  NormalAlertLayerPtr showArenaMatchingLeaveTeamAlert();
  NormalAlertLayerPtr showArenaGameDidEndLayer();
  NormalAlertLayerPtr showArenaSeatExitAlert();
  NormalAlertLayerPtr showConfirmDeleteFriendAlert(const pf::Table& params, std::int64_t uid) override;
  NormalAlertLayerPtr showQianyiTipUpdateAlert(const std::string& message, bool forced);
  NormalAlertLayerPtr showQianyiForceUpdateAlert(const std::string& message, bool forced);
  NormalAlertLayerPtr showQianyiGetAwardAlert(const std::string& message);
  NormalAlertLayerPtr showQianyiGetAwardFailedAlert();
  NormalAlertLayerPtr showUseItemLevelNotEnough(int level);
  NormalAlertLayerPtr showHongBaoNotEnough();
  // Copies the code first; a failed copy shows a toast and the dialog still opens.
  NormalAlertLayerPtr showCopyHongBaoCode(const std::string& code);
  NormalAlertLayerPtr showShouQiHongBaoRuleAlert();
  NormalAlertLayerPtr showHongBaoTiXianRuleAlert();
  NormalAlertLayerPtr showGuestTiXianHongBaoAlert();
  NormalAlertLayerPtr showGuestLingQuHongBaoAlert();
  NormalAlertLayerPtr showGuestGouMaiFanLiHongBaoAlert();
  NormalAlertLayerPtr showGuestDuiHuanHuaFeiAlert();
  NormalAlertLayerPtr showGuestLingQuJiangPinAlert(const std::string& itemName);

  // ---- quick recharge ----
  AlertLayerBasePtr showQuickRechargeAlertWithConfigId(std::optional<int> alertId,
                                                       const std::shared_ptr<const GoodsData>& goods,
                                                       const std::string& reason) override;
  AlertLayerBasePtr showGoldNotenough(const pf::Table& roomData, long long missing);
  AlertLayerBasePtr showDiamondNotenoughAlert(long long missing);
  AlertLayerBasePtr showArenaGoldNotEnoughAlert(long long missing, const std::string& reason);
  // Room data are the table form {roomId, modeType, isSingle}.
  // The give-up offer of the room; 8 s later the player's refusal is pressed for them when the
  // dialog is still open.
  AlertLayerBasePtr showSurrenderAlert(const pf::Table& roomData);

  // ---- purchase and feature dialogs ----
  AlertLayerBasePtr showGoodsBuyAlert(const std::shared_ptr<const GoodsData>& goods, const std::string& reason);
  AlertLayerBasePtr showBuySuccessfulAlert(const std::shared_ptr<const GoodsData>& goods);
  // A failure names the goods ("商品" without) and its reason ("网络问题" without).
  AlertLayerBasePtr showPayFailedAlert(const OrderDataPtr& order);
  // Abstract goods take the direct-billing row, others the referenced-billing one.
  AlertLayerBasePtr showPaySuccessAlert(const OrderDataPtr& order);
  AlertLayerBasePtr showAdAlert(const pf::Table& adData);
  AlertLayerBasePtr showGainAwardAlert(const pf::Table& awards);
  AlertLayerBasePtr showTitleCompleteAlert(const pf::Table& titles);
  AlertLayerBasePtr showLevelUp(int oldLevel, int newLevel);
  AlertLayerBasePtr showFeedbackAlert();
  AlertLayerBasePtr showSwitchAccount();
  AlertLayerBasePtr showRealTimeSettle(int mode);
  AlertLayerBasePtr showRankAlert(int tabId);
  // On the tab of that hall's model, or without a hall of the player's own ranked-match model.
  AlertLayerBasePtr showRankmatchAlert(std::optional<int> hallId);
  AlertLayerBasePtr showNotice();
  // The head upload fills the screen: the view sits one screen to the right, the controller moves
  // one screen to the left.
  AlertLayerBasePtr showUploadHead(const std::string& filePath, int uploadWay);
  // An invitation from a sender whose invitation is open restarts that one's count-down instead.
  AlertLayerBasePtr showPrivateInviteAlertLayer(const pf::Table& invitation);
  AlertLayerBasePtr showNewbieSignAlert();
  // The activity centre on the parameters' tab (else the first activity's, else -1 for the event).
  AlertLayerBasePtr showActivityAlert(bool animate, bool automatic, const pf::Table& params);
  AlertLayerBasePtr showVerifyApplicationLayer(const pf::Table& params);
  AlertLayerBasePtr showMoveToPrivateAlertLayer(const pf::Table& params);
  // Dialogs of their own built on a text-dialog row (given as `info`; they take the row's number).
  AlertLayerBasePtr showNewPlayerGift(const pf::Table& award);
  AlertLayerBasePtr showSingleNewPlayerGift(const pf::Table& award);
  AlertLayerBasePtr showSingleRelief();
  AlertLayerBasePtr showNetRelief();
  AlertLayerBasePtr showItemTimeShow(const pf::Table& items);
  AlertLayerBasePtr showItemTimeOver(const pf::Table& items);
  AlertLayerBasePtr showArenaTeamInviteAlert(const pf::Table& params, const pf::Table& data, std::int64_t inviteEndTime);
  // Gift packages: the parameters (`alertInfo`, `endTimestamp`) and the goods offered; each records
  // the package event of its label.
  // A package offer entering from the given position.
  AlertLayerBasePtr showPackageAlert(const pf::Table& packageData, const pf::Vec2& startPos);
  // The dialog of a storage-box pack ({pid, gids, endTimestamp}) by its kind: carnival and limited
  // with the row of its first goods, five days and bankruptcy with their rows; the other kinds'
  // dialogs are not built and open nothing, nor does a pack whose row or goods are unknown.
  AlertLayerBasePtr showPackageAlertById(const pf::Table& entry, bool automatic);
  AlertLayerBasePtr showSpecialPackageAlert(const pf::Table& specialPackageData, const pf::Vec2& startPos);
  // The returning-player package ({chargeInfo, today, awardList}); its trigger event tells whether
  // today's award (the `today`-th entry, counted from 1) was taken.
  AlertLayerBasePtr showPackageReturnAlertLayer(const pf::Table& huiGuiInfo);
  // The treasure bowl ({gid, awardList}); its trigger event lists the taken days, counted from 1.
  AlertLayerBasePtr showPackageTreasureAlertLayer(const pf::Table& treasureInfo);
  AlertLayerBasePtr showKuangHuanPackageAlertLayer(const pf::Table& params, const std::shared_ptr<const GoodsData>& goods,
                                                   bool flag);
  AlertLayerBasePtr showFuDaiPackageAlertLayer(const pf::Table& params, const std::shared_ptr<const GoodsData>& goods);
  AlertLayerBasePtr showZhuanYunPackageAlertLayer(const pf::Table& params, const std::shared_ptr<const GoodsData>& goods);
  AlertLayerBasePtr showXianLiangPackageAlertLayer(const pf::Table& params, const std::shared_ptr<const GoodsData>& goods,
                                                   bool flag);
  AlertLayerBasePtr showXingYunPackageAlertLayer(const pf::Table& params, const std::shared_ptr<const GoodsData>& goods);
  AlertLayerBasePtr showHongFuBaoXiangPackageAlertLayer(const pf::Table& params,
                                                        const std::shared_ptr<const GoodsData>& goods);
  // The bankruptcy and five-days packages on their rows; none without the row or its goods, and the
  // five-days one none once its goods were bought.
  AlertLayerBasePtr showBrokePackageAlert(std::int64_t endTimestamp, bool automatic);
  // The down-room package whose row names the goods as its plain counterpart; none without such a row.
  AlertLayerBasePtr showDownRoomPackageAlertWithGoodsData(const GoodsData& goods, bool automatic);
  AlertLayerBasePtr showFiveDaysPackageAlert(std::int64_t endTimestamp, bool automatic);
  // The bean packages on offer; none without any.
  AlertLayerBasePtr showBeanPackageAlert();
  AlertLayerBasePtr showXinShouHongBaoAlertLayer(const pf::Table& params);
  AlertLayerBasePtr showBinFenPackageAlertLayer(const pf::Table& params);
  AlertLayerBasePtr showShouQiHongBaoAnimAlertLayer(const pf::Table& params);

  // ---- panels (they return nothing) ----
  void showTaskAlertLayer(const pf::Table& params);
  void showSettingAlertLayer(const pf::Table& params);
  void showVipAlertLayer(const pf::Table& params);
  void showTitleAlertLayer(const pf::Table& params);
  void showDetailedInfoAlertLayer(const pf::Table& params);
  void showDetailedInfoAlertLayer() override;
  // The given object, when there is one, becomes the dialog's target in place of the controller.
  void showCameraChoiceAlertLayer(const ViewTargetPtr& target);
  void showServiceProtocolAlertLayer();
  void showRulesAlertLayer(const pf::Table& params);

  // The feature dialog of that view name, made but not pushed.
  static AlertLayerBasePtr createView(const std::string& name, const AlertViewArgs& args);
  // The give-up offer is refused for the player after this long.
  static constexpr float kSurrenderAutoRefuseDelay = 8;

 private:
  // Creates the feature dialog, pushes it and, with a show flag, pops it in.
  AlertLayerBasePtr openView(const std::string& name, const AlertViewArgs& args, std::optional<bool> show = std::nullopt);
  // Closes every dialog but the top numbers before a connection dialog of that number; false, and
  // nothing closed, while one of that number is open.
  bool clearForConnectionAlert(int id);
  // After a connection dialog: the controller's loading view goes and the connection is closed.
  void dropConnection();
  NormalAlertLayerPtr openMigrationAlert(int id, const std::string& message, bool forced);
  // A purchase-result dialog on the row of that number filled from the goods.
  AlertLayerBasePtr openPurchaseResult(const std::string& name, int rowId, const std::shared_ptr<const GoodsData>& goods,
                                       pf::Table params);
  // A gift-package dialog popped in, then the package event of the dialog's goods.
  AlertLayerBasePtr openPackageFrom(const std::string& name, pf::Table params, const pf::Vec2& startPos);
  AlertLayerBasePtr openPackage(const std::string& name, int id, const pf::Table& params,
                                const std::shared_ptr<const GoodsData>& goods, const std::string& label, bool flag);
  // A package dialog on its row: the goods of the row's gid become an offer of that package kind.
  AlertLayerBasePtr openGeneralPackage(const std::string& name, int rowId, pf::Table row, int kind, const std::string& reason,
                                       std::int64_t endTimestamp, bool automatic, bool onlyUnbought);
  AlertLayerBasePtr openRelief(int rowId, const std::shared_ptr<ReliefData>& relief);
  NormalAlertLayerPtr openSaleResult(int id, std::optional<int> itemId, std::optional<long long> total);
  // The exchange dialog of that number naming the item; with keepItem its field `itemConfig_` holds it.
  NormalAlertLayerPtr openExchange(int id, const ItemDataPtr& itemConfig, pf::Table params, bool keepItem);
  NormalAlertLayerPtr openGuestAlert(int id, pf::Table params = pf::Table::object());
  // The feature dialog of that name on the filled row of that number; none without the row.
  AlertLayerBasePtr openRowView(const std::string& name, int rowId, pf::Table params,
                                const pf::Table& placeholders = nullptr, const pf::Table& rowChanges = nullptr);
  // The quick-recharge dialog stays open long enough for the player to answer.
  void scheduleSurrenderRefusal(const AlertLayerBasePtr& alert);

  bool isTopAlert(const AlertLayerBase& alert) const;
  bool isWebViewShown() const;

  AlertArr alertArr_;
  std::set<int> topIdMap_;
  TargetRef controller_;
};

}  // namespace mj
