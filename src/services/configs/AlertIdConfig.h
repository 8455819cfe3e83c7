#pragma once
#include <array>
#include <string_view>

// Dialog numbers (AlertId). Numbers below 1000 are text-dialog rows of AlertConfig (57 to 64 and 66
// are not assigned); numbers from 1000 are dialogs with screens of their own and no row. The names
// are the program's own, misspellings included.
#define MJ_ALERT_ID_ENTRIES(X) \
  X(kExit1, 1) \
  X(kExit2, 2) \
  X(kExit3, 3) \
  X(kExit4, 4) \
  X(kExit5, 5) \
  X(kNetworkError, 6) \
  X(kSaveProfile, 7) \
  X(kBuySuccessful, 8) \
  X(kGoldNotEnough, 9) \
  X(kBeanNotEnough, 10) \
  X(kOnlineDownRoom, 11) \
  X(kSingleDownRoom, 12) \
  X(kOnlineBroke, 13) \
  X(kSingleBroke, 14) \
  X(kXueZhanBroke, 15) \
  X(kUpRoom, 16) \
  X(kGoldRelief, 17) \
  X(kBeanRelief, 18) \
  X(kSetTitle, 19) \
  X(kForceExit, 20) \
  X(kExistGame, 21) \
  X(kHasNewVersion, 22) \
  X(kSignInfo, 23) \
  X(kQuickChargeGold, 24) \
  X(kQuickChargeDiamond, 25) \
  X(kQuickChargeBean, 26) \
  X(kCallService, 27) \
  X(kSaleSuccessful, 28) \
  X(kSaleFailed, 29) \
  X(kPayFailed, 30) \
  X(kBuyFailed, 31) \
  X(kVipBuySuccessful, 32) \
  X(kBuySuccessfulWithGift, 33) \
  X(kForceUpRoom, 34) \
  X(kUpSingleRoom, 35) \
  X(kNewPlayerGift, 36) \
  X(kSingleNewPlayerGift, 37) \
  X(kSingleForceExit, 38) \
  X(kVipBuySuccessfulWithGift, 39) \
  X(kItemTimeShow, 40) \
  X(kItemTimeOver, 41) \
  X(kLoginAgain, 42) \
  X(kTablePunish, 43) \
  X(kGetVipPoint, 44) \
  X(kSingleXueZhanBroke, 45) \
  X(kShopRechargeCurrencyDetail, 46) \
  X(kReferencBillingPointPackage, 47) \
  X(kDirectBillingPointPackage, 48) \
  X(kBrokePackageCloseWarning, 49) \
  X(kDownRoomPackageCloseWarning, 50) \
  X(kFiveDaysPackageCloseWarning, 51) \
  X(kRechargeSecondaryConfirmation, 52) \
  X(kDiamondBuySuccess, 53) \
  X(kReferencBillingBuySuccess, 54) \
  X(kDirectBillingBuySuccess, 55) \
  X(kUserLevelDesc, 56) \
  X(kDiamondNotEnough, 65) \
  X(kPrivateFullCardFriend, 67) \
  X(kPrivateSaveGame, 68) \
  X(kPrivatePayHeartFail, 69) \
  X(kPrivateEndTurn, 70) \
  X(kPrivatePauseGameWarning, 71) \
  X(kPrivateExitRoomNotice, 72) \
  X(kArenaGoldNotEnough, 73) \
  X(kArenaHasNoDoneGame, 74) \
  X(kArenaRules, 75) \
  X(kArenaInviteTeam, 76) \
  X(kArenaForceLeaveSeat, 77) \
  X(kArenaLeaveTeam, 78) \
  X(kArenaLeaveSeat, 79) \
  X(kPrivateFinishTurn, 80) \
  X(kPrivatePackage, 81) \
  X(kPrivateWatchDisconnect, 82) \
  X(kPrivateDeskDisconnect, 83) \
  X(kPrivateOffineDisconnect, 84) \
  X(kPrivateHeartNoEnough, 85) \
  X(kPrivateDiamondNoEnough, 86) \
  X(kPrivateGoldNoEnough, 87) \
  X(kQuickChargeHeart, 88) \
  X(kPrivateGoldAlertLayer, 89) \
  X(kPrivateOweGoldAlertLayer, 90) \
  X(kPrivateGuide, 91) \
  X(kArenaMatchingLeaveTeam, 92) \
  X(kConfirmDeleteFriend, 93) \
  X(kArenaGameDidEnd, 94) \
  X(kRankmatchDidSignup, 95) \
  X(kExchangeHuafeiSuccessful, 96) \
  X(kExchangeHuafeiFailed, 97) \
  X(kExchangeRealSuccessful, 98) \
  X(kExchangeRealFailed, 99) \
  X(kExchangeRealConfirm, 100) \
  X(kArenaSeatExit, 101) \
  X(kQianyiTipUpdate, 102) \
  X(kQianyiForceUpdate, 103) \
  X(kQianyiGetAward, 104) \
  X(kQianyiGetAwardFailed, 105) \
  X(kTirggerPackageSecondConfirm, 106) \
  X(kUseItemLevelNotEnough, 107) \
  X(kSeatUpRoomHint, 108) \
  X(kTouristLoginHint, 109) \
  X(kHongBaoNotEnough, 110) \
  X(kCopyHongBaoCode, 111) \
  X(kSignRedInfo, 112) \
  X(kShouQiHongBaoRule, 113) \
  X(kHongBaoTiXianRule, 114) \
  X(kLoginAgainNoSingle, 115) \
  X(kGuestTiXianHongBao, 116) \
  X(kGuestLingQuHongBao, 117) \
  X(kGuestGouMaiFanLiHongBao, 118) \
  X(kGuestDuiHuanHuaFei, 119) \
  X(kGuestLingQuJiangPin, 120) \
  X(kNetworkErrorNoSingle, 121) \
  X(kNetworkErrorNoHome, 122) \
  X(kSingleBrokeNotice, 123) \
  X(kNotice, 1000) \
  X(kDeleteMessage, 1001) \
  X(kGainAward, 1002) \
  X(kLevelUp, 1003) \
  X(kCompleteAchieve, 1004) \
  X(kSwitchAccount, 1005) \
  X(kActivity, 1006) \
  X(kCompleteTitle, 1007) \
  X(kItemDetail, 1008) \
  X(kEquipPicker, 1009) \
  X(kEquipInfo, 1010) \
  X(kBrokePackage, 1011) \
  X(kDownRoomPackage, 1012) \
  X(kFiveDaysPackage, 1013) \
  X(kLuckyPackage, 1014) \
  X(kVipPrivilege, 1015) \
  X(kBeanPackage, 1016) \
  X(kLacking, 1017) \
  X(kVerifyApplication, 1018) \
  X(kPrivateInvite, 1019) \
  X(kMoveToPrivate, 1020) \
  X(kPrivateSetting, 1021) \
  X(kPrivatePlayerInfo, 1022) \
  X(kPrivateInviteList, 1023) \
  X(kPrivateGameSettingConfirm, 1024) \
  X(kPrivateApplyHandCard, 1025) \
  X(kPrivateCurrentRecordAlertLayer, 1026) \
  X(kPrivateHallSearchAlertLayer, 1027) \
  X(kTask, 1028) \
  X(kServiceProtocol, 1029) \
  X(kDetailedInfoAlertLayer, 1030) \
  X(kCameraChoiceAlertLayer, 1031) \
  X(kTitleAlertLayer, 1032) \
  X(kVipAlertLayer, 1033) \
  X(kTaskAlertLayer, 1034) \
  X(kSettingAlertLayer, 1035) \
  X(kAchievementAlertLayer, 1036) \
  X(kExchangeHuafei, 1037) \
  X(kRankmatch, 1038) \
  X(kExchangeReal, 1039) \
  X(kArenaLevelChange, 1040) \
  X(kRank, 1041) \
  X(kFriendLayer, 1042) \
  X(kPlayerInfoAlertLayer, 1043) \
  X(kMessageAlertLayer, 1044) \
  X(kKuangHuanPackageAlertLayer, 1045) \
  X(kXianLiangPackageAlertLayer, 1046) \
  X(kFuDaiPackageALertLayer, 1047) \
  X(kZhuanYunPackageAlertLayer, 1048) \
  X(kXingYunPackageAlertLayer, 1049) \
  X(kRulesAlertLayer, 1050) \
  X(kShouQiHongBaoAlertLayer, 1051) \
  X(kBinFenPackageAlertLayer, 1052)

namespace mj {

namespace AlertId {
#define MJ_ALERT_ID_CONSTANT(name, number) inline constexpr int name = number;
MJ_ALERT_ID_ENTRIES(MJ_ALERT_ID_CONSTANT)
#undef MJ_ALERT_ID_CONSTANT
}  // namespace AlertId

// Numbers from here on name dialogs with screens of their own.
inline constexpr int kFirstOwnScreenAlertId = 1000;

struct AlertIdEntry {
  std::string_view name;
  int id;
};

// Every dialog number with its name, in numeric order.
#define MJ_ALERT_ID_ENTRY(name, number) AlertIdEntry{#name, number},
inline constexpr std::array AlertIdConfig = {MJ_ALERT_ID_ENTRIES(MJ_ALERT_ID_ENTRY)};
#undef MJ_ALERT_ID_ENTRY

}  // namespace mj
