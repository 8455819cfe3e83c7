#pragma once
#include <cstdint>
#include <map>
#include <vector>
#include <memory>
#include <optional>
#include <string>

#include "services/models/private/PrivatePlayerData.h"
#include "table/games/gamePrivate/CardFriendManager.h"
#include "ui/uikit/AlertRootLayer.h"

namespace mj {

class PrivateAlertRootLayer;
using PrivateAlertRootLayerPtr = std::shared_ptr<PrivateAlertRootLayer>;

// The dialog stack of the private hall and the private table. Each factory builds one private-room
// dialog, pushes it (so the scene's controller becomes its target) and returns it, or none where it
// opens nothing. Other features' dialogs open by their view names.
class PrivateAlertRootLayer : public AlertRootLayer {
 public:
  using AlertRootLayer::AlertRootLayer;

  // The dialogs this layer makes for itself, registered by view name for other openers.
  static void registerViews();

  // Debt: the settle dialog when the gold covers the debt, the short-of-gold one otherwise (the
  // caller chooses); both show the gold now, the debt and what is left (negative when short).
  AlertLayerBasePtr showOweAlertLayer(std::int64_t curGold, std::int64_t owe);
  AlertLayerBasePtr showOweNotEoughAlertLayer(std::int64_t curGold, std::int64_t owe);
  // The first-visit gift of hearts; none given means the usual 30.
  AlertLayerBasePtr showPrivateGiftAlertLayer(std::optional<int> heartNum);
  AlertLayerBasePtr showGameRuleAlertLayer();
  // The standings of one room record {rid, game}.
  AlertLayerBasePtr showCurrentRecordAlertLayer(const pf::Table& record);
  AlertLayerBasePtr showSearchResultAlertLayer(const pf::Table& answer);
  AlertLayerBasePtr showApplicationAlertLayer();
  NormalAlertLayerPtr showExitNoticeAlertLayer(const std::string& playerName);
  // The warning carries no name: a leaver's name handed in is not shown.
  NormalAlertLayerPtr showPauseWarningAlertLayer(const std::string& ignoredName = {});
  NormalAlertLayerPtr showPrivateSaveGameAlertLayer();
  AlertLayerBasePtr showPlayerInfoAlertLayer(const pf::Table& values);
  // {cardFriendList, direction}
  AlertLayerBasePtr showInviteListViewAlertLayer(const pf::Table& params);
  AlertLayerBasePtr showGameSettingAlertLayer(const pf::Table& values);
  // {isHost, settingData}
  AlertLayerBasePtr showSettingAlertLayer(const pf::Table& params);
  // The round values {roomId, roundNum, playCost, ...}; the dialog learns whether gold and hearts suffice.
  AlertLayerBasePtr showGameSettingConfirmAlertLayer(pf::Table values);
  AlertLayerBasePtr showPrivatePackageAlertLayer();
  // These take the amount the action needs; the offer covers what the player lacks of it.
  AlertLayerBasePtr showHeartNoEnoughAlertLayer(std::int64_t heartsNeeded);
  AlertLayerBasePtr showGoldNoEnoughAlertLayer(std::int64_t goldNeeded, const std::string& reason);
  AlertLayerBasePtr showDiamondNoEnoughAlertLayer(std::int64_t diamondsNeeded);
  AlertLayerBasePtr showQRSpriteAlertLayer();
  // The seated players by seat number (the disabled ones show grey) and the hearts a view costs.
  AlertLayerBasePtr showApplyHandCardAlertLayer(const std::map<int, PrivatePlayerDataPtr>& players, int cost);
  // The applicant and the seated players who refused him in this game.
  AlertLayerBasePtr showDealApplyHandCardAlertLayer(const PrivatePlayerDataPtr& applyData,
                                                    const std::vector<PrivatePlayerDataPtr>& players);
  NormalAlertLayerPtr showPrivateFinishTurnAlertLayer();
  // The sorted card friends; none or an empty list shows the invite panel instead of the list.
  AlertLayerBasePtr showSearchAlertLayer(const std::optional<CardFriendManager::CardFriendList>& cardFriends);
  AlertLayerBasePtr showGuideStartLayer();

  // The debt placeholders {curGold, owe, newGold}.
  static pf::Table debtValues(std::int64_t curGold, std::int64_t owe);
  // The round values with isGoldEnough and isHeartEnough added.
  static pf::Table withEnoughFlags(pf::Table values);

 private:
  AlertLayerBasePtr push(const AlertLayerBasePtr& dialog);
  AlertLayerBasePtr openDebtDialog(const std::string& name, int rowId, std::int64_t curGold, std::int64_t owe);
  AlertLayerBasePtr openRecharge(int rowId, const std::shared_ptr<const GoodsData>& goods, const std::string& reason);
};

}  // namespace mj
