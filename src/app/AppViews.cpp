/*
 * Registers the client's dialogs, views and settlement cells by name, and separately lists the
 * names that the client opens. The two halves are kept apart on purpose of the check:
 * AppComposition::findFaults looks up each listed name in the dialog and view registries and
 * reports one that neither knows. A view added to one half therefore needs its entry in the other.
 * Names that a class already defines are taken from its constants or functions, while the rest are
 * written out as text.
 */
#include "app/AppViews.h"

#include "ui/uikit/AlertViewRegistry.h"
#include "ui/views/RootLayerViews.h"
#include "ui/views/activity/ActivityAlertLayer.h"
#include "ui/views/activity/ActivityViews.h"
#include "ui/views/arena/ArenaLevelChangeAlertLayer.h"
#include "ui/views/arena/ArenaTeamInviteAlertLayer.h"
#include "ui/views/bag/BagViews.h"
#include "ui/views/customized/CustomizedViews.h"
#include "ui/views/friend/FriendViews.h"
#include "ui/views/game/arena/ArenaSettleCell.h"
#include "ui/views/game/arena/RedEnvelopeReceiveInfoAlertLayer.h"
#include "ui/views/game/chat/ChatAlertLayer.h"
#include "ui/views/game/settle/OnlineSettleCell.h"
#include "ui/views/game/settle/SingleSettleCell.h"
#include "services/configs/IdConfig.h"
#include "ui/views/game/seat/HandAndPairNode.h"
#include "ui/views/game/seat/SeatSideViews.h"
#include "ui/uikit/GridViewLayer.h"
#include "ui/views/game/table/GameRankmatchInfoNode.h"
#include "ui/views/game/table/RealTimeSettleLayer.h"
#include "ui/views/game/table/SeatEndAnimateNode.h"
#include "ui/views/game/table/SeatPairGroupNode.h"
#include "ui/views/hongbao/HongBaoViews.h"
#include "ui/views/package/PackageViews.h"
#include "ui/views/pay/PayViews.h"
#include "ui/views/private/CurrentRecordAlertLayer.h"
#include "ui/views/private/PrivateAlertRootLayer.h"
#include "ui/views/private/table/PrivateOnlookerChatAlertLayer.h"
#include "ui/views/private/table/PrivateSettleCell.h"
#include "ui/views/rank/RankViews.h"
#include "ui/views/reward/RewardViews.h"
#include "ui/views/rules/RulesAlertLayer.h"
#include "ui/views/setting/SettingAlertLayer.h"
#include "ui/views/store/StoreViews.h"
#include "ui/views/system/FeedbackAlertLayer.h"
#include "ui/views/system/NoticeAlertLayer.h"
#include "ui/views/system/ServiceProtocolAlertLayer.h"
#include "ui/views/title/TitleViews.h"
#include "ui/views/user/ProfileViews.h"
#include "ui/views/user/UploadHeadLayer.h"
#include "ui/views/vip/VipTaskViews.h"
#include "services/models/rankarena/RankarenaTabData.h"
#include "services/models/rankmatch/RankmatchModelData.h"
#if !MJ_IS_RELEASE
#include "devtools/DevTools.h"
#endif

namespace mj {
namespace {

// The lobby's system dialogs: notice, feedback, terms, settings and the avatar editor.
void registerSystemDialogs() {
  // This dialog is registered from here with a small factory that hands on only the params of the
  // arguments. The other dialogs of this group register themselves through their own static
  // method.
  AlertViewRegistry::registerView("UploadHeadLayer", [](const AlertViewArgs& args) -> AlertLayerBasePtr {
    return LayerBase::create<UploadHeadLayer>(args.params);
  });
  NoticeAlertLayer::registerView();
  FeedbackAlertLayer::registerView();
  ServiceProtocolAlertLayer::registerView();
  SettingAlertLayer::registerView();
}

// The tables' dialogs and settlement row cards.
void registerTableViews() {
  // The four settlement cells are registered as classes, and their names do not appear in
  // getOpenedNames(). The wiring check therefore does not report one that is left out here.
  SingleSettleCell::registerClass();
  OnlineSettleCell::registerClass();
  ArenaSettleCell::registerClass();
  PrivateSettleCell::registerClass();
  // The dialogs from here to the current record are written out as text in getOpenedNames(), so a
  // renamed one has to be changed there too.
  RulesAlertLayer::registerView();
  ArenaLevelChangeAlertLayer::registerView();
  RedEnvelopeReceiveInfoAlertLayer::registerView();
  ChatAlertLayer::registerView();
  PrivateOnlookerChatAlertLayer::registerView();
  RealTimeSettleLayer::registerView();
  CurrentRecordAlertLayer::registerView();
  // The nodes below are listed through their kViewName constants, so the list follows a change of
  // name by itself.
  SeatEndAnimateNode::registerView();
  SeatPairGroupNode::registerView();
  GameRankmatchInfoNode::registerView();
  HandAndPairNode::registerView();
  // Its views are listed one by one for each side of the table in getOpenedNames().
  SeatSideViews::registerViews();
  GridViewLayer::registerView();
}

}  // namespace

// Has to run before AppComposition::findFaults, which would otherwise report the names as not
// registered. AppMain keeps that order.
void AppViews::registerAll() {
  RootLayerViews::load();
  registerTableViews();
  RewardViews::registerViews();
  ActivityViews::registerViews();
  RankViews::registerViews();
  HongBaoViews::registerViews();
  CustomizedViews::registerViews();
  ArenaTeamInviteAlertLayer::registerView();
  PrivateAlertRootLayer::registerViews();
  BagViews::registerViews();
  PayViews::registerViews();
  StoreViews::registerViews();
  PackageViews::registerViews();
  VipTaskViews::registerViews();
  FriendViews::registerViews();
  registerSystemDialogs();
  ProfileViews::registerViews();
  TitleViews::registerViews();
#if !MJ_IS_RELEASE
  // The developer views are registered under the same condition that adds their names to the
  // opened list. If the two conditions differed, one kind of build would list names that were not
  // registered.
  DevTools::registerViews();
#endif
}

const std::vector<std::string>& AppViews::getOpenedNames() {
  // The lambda is called at once and fills the list on the first call; later calls return the same
  // vector, so the reference stays valid while the program runs.
  static const std::vector<std::string> names = [] {
    // The dialogs opened by name.
    std::vector<std::string> opened = {
      "ActivityAlertLayer", "AdAlertLayer", "ApplicationAlertLayer", "ApplyHandCardLayer",
      "ArenaLevelChangeAlertLayer", "ArenaTeamInviteAlertLayer", "BeanPackageAlertLayer",
      "BinFenPackageAlertLayer", "BuySuccessfulAlertLayer", "CameraChoiceAlertLayer", "ChangePasswordLayer",
      "ChatAlertLayer", "CurrentRecordAlertLayer", "CustomizedSignAlertLayer", "CustomizedSignHelpLayer",
      "DealApplyHandCardAlertLayer", "DetailedInfoAlertLayer", "EquipInfoAlertLayer", "EquipPickerLayer",
      "ExchangeHuafeiLayer", "ExchangeRealLayer", "FeedbackAlertLayer", "FiveDaysPackageAlertLayer",
      "FriendLayer", "FuDaiPackageAlertLayer", "GainAwardAlertLayer", "GameSettingAlertLayer",
      "GeneralPackageAlertLayer", "GoodsBuyAlertLayer", "HongFuBaoXiangPackageAlertLayer",
      "InviteListViewAlertLayer", "ItemDetailLayer", "ItemTimeOverAlertLayer", "KuangHuanPackageAlertLayer",
      "MergeFragmentLayer", "MoveToPrivateAlertLayer", "NewPlayerGiftAlertLayer",
      "NewbieSignAlertLayer", "NoticeAlertLayer", "OriginalPasswordLayer", "PackageAlertLayer",
      "PackageReturnAlertLayer", "PackageTreasureAlertLayer", "PayFailAlertLayer", "PaySuccessAlertLayer",
      "PayTypePickerLayer", "PlayerInfoAlertLayer", "PlayerInfoAlertLayerBase", "PrivateGameRuleAlertLayer",
      "PrivateGiftAlertLayer", "PrivateGoldAlertLayer", "PrivateGuideStartLayer",
      "PrivateOnlookerChatAlertLayer", "PrivateOweGoldAlertLayer", "PrivatePlayerInfoAlertLayer",
      "PrivateSearchAlertLayer", "PrivateSettingAlertLayer", "PrivateWelcomeAlertLayer", "QRSpriteLayer",
      "QuickRechargeAlertLayer", "RankAlertLayer", "RankmatchAlertLayer", "RealTimeSettleLayer",
      "RedEnvelopeReceiveInfoAlertLayer", "ReliefAlertLayer", "RulesAlertLayer", "SaleItemLayer",
      "SaleTimeItemLayer", "SearchResultAlertLayer", "ServiceProtocolAlertLayer", "SettingAlertLayer",
      "ShouQiHongBaoAnimAlertLayer", "SignCellInfoLayer", "SpecialPackageAlertLayer", "SwitchAccountLayer",
      "TaskAlertLayer", "TiXianJiLuAlertLayer", "TiXianLiuChengAlertLayer", "TitleAlertLayer",
      "TitleCompleteAlertLayer", "UpdateLevel", "UploadHeadLayer", "VipAlertLayer",
      "XianLiangPackageAlertLayer", "XinShouHongBaoAlertLayer", "XingYunPackageAlertLayer",
      "ZhuanYunPackageAlertLayer",
    };
    // The views the activity centre and the leaderboards build by name.
    for (const char* page : {"ActivitySignLayer", "ActivitySignRedLayer", "ActivityExchangeCodeLayer",
                             "ActivityQuestionsAnswerLayer", "ActivityNewbiePackageLayer",
                             "ActivitySpecialOfferGiftLayer", "ActivityPackageLayer", "ActivityRechargePackageLayer",
                             "ActivityXingYunPackageLayer", "ZhaoShangCardIntroductionLayer"}) {
      // The list holds the short page names, and pageViewName() turns each into the name used for
      // the lookup. The naming rule stays with the activity dialog and is not repeated here.
      opened.push_back(ActivityAlertLayer::pageViewName(page));
    }
    // Tab cell and content node of both leaderboards come from the constants of their data
    // classes, so a change there reaches the check as well.
    for (const char* view : {RankmatchModelData::kTabCellName, RankmatchModelData::kContentNodeName,
                             RankarenaTabData::kTabCellName, RankarenaTabData::kContentNodeName}) {
      opened.emplace_back(view);
    }
    // The root layers are plain text here, with no constant behind them, so a new name has to be
    // entered by hand.
    for (const char* root : {"SceneRootLayer", "LoadingRootLayer", "ToastRootLayer"}) {
      opened.emplace_back(root);
    }
    // The table views the developer tools build by name.
    for (const char* view : {SeatEndAnimateNode::kViewName, SeatPairGroupNode::kViewName,
                             GameRankmatchInfoNode::kViewName, HandAndPairNode::kViewName, GridViewLayer::kViewName}) {
      opened.emplace_back(view);
    }
    // Four sides with a hand, a pair and an out view each add twelve names.
    for (int side : {kBottomIndex, kRightIndex, kTopIndex, kLeftIndex}) {
      for (const std::string& view :
           {SeatSideViews::handViewName(side), SeatSideViews::pairViewName(side), SeatSideViews::outViewName(side)}) {
        // Copies the string, since the temporary list it comes from ends with the inner loop.
        opened.push_back(view);
      }
    }
#if !MJ_IS_RELEASE
    // The developer layer and the tools, which release builds leave out.
    for (const std::string& tool : DevTools::getOpenedNames()) opened.push_back(tool);
#endif
    // Duplicates are not removed: a name entered twice is looked up twice and, if it is missing,
    // reported twice.
    return opened;
  }();
  return names;
}

}  // namespace mj
