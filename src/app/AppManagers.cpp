/*
 * Pairs each manager class with the module path under which the registry finds it. The work is a
 * flat run of registrations on the registry passed in; AppComposition both calls the function on
 * gMgr() and hands it to ManagerRegistry as the composition. Managers come into being later, when
 * something asks for them, so the order of the lines is not the order of creation. The list sits
 * in the application layer because it needs classes from the services and from the table alike.
 */
#include "app/AppManagers.h"

#include "services/ManagerRegistry.h"
#include "services/models/achievement/AchievementManager.h"
#include "services/models/activity/ActivityManager.h"
#include "services/models/ad/AdManager.h"
#include "services/models/alert/AlertManager.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/authorize/AuthorizeManager.h"
#include "services/models/bag/BagManager.h"
#include "services/models/customized/CustomizedManager.h"
#include "services/models/equip/EquipManager.h"
#include "services/models/friend/FriendManager.h"
#include "services/models/gameRules/RuleManager.h"
#include "services/models/goods/GoodsManager.h"
#include "services/models/guide/GuideManager.h"
#include "services/models/hall/HallManager.h"
#include "services/models/hongbao/HongBaoManager.h"
#include "services/models/item/ItemManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/marquee/MarqueeManager.h"
#include "services/models/message/MessageManager.h"
#include "services/models/notice/NoticeManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/PayManager.h"
#include "services/models/push/PushManager.h"
#include "services/models/rank/RankManager.h"
#include "services/models/rankarena/RankarenaManager.h"
#include "services/models/rankmatch/RankmatchManager.h"
#include "services/models/relief/ReliefManager.h"
#include "services/models/room/RoomManager.h"
#include "services/models/sensitive/SensitiveWordManager.h"
#include "services/models/setting/SettingManager.h"
#include "services/models/sign/SignManager.h"
#include "services/models/speech/SpeechManager.h"
#include "services/models/st/STManager.h"
#include "services/models/store/StoreManager.h"
#include "services/models/task/TaskManager.h"
#include "services/models/tip/TipManager.h"
#include "services/models/title/TitleManager.h"
#include "services/models/toast/ToastManager.h"
#include "services/models/treasure/TreasureManager.h"
#include "services/models/user/UserManager.h"
#include "services/models/vip/VipManager.h"
#include "services/utils/MessageRecordManager.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/TodayManager.h"
#include "services/utils/UserDefaultManager.h"
#include "table/games/gameArena/GameArenaManager.h"
#include "table/games/gameOnline/GameOnlineManager.h"
#include "table/games/gamePrivate/CardFriendManager.h"
#include "table/games/gamePrivate/PrivateHallManager.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "table/games/gameSingle/GameSingleManager.h"
#include "table/robot/RobotManager.h"
#include "table/seat/SeatManager.h"

namespace mj {

// Works on the parameter and not on gMgr(), so that the same list can fill whichever registry it
// is given.
void registerManagerFactories(ManagerRegistry& registry) {
  // AppInit asks for this manager in its own step and later starts the event sender on it, so the
  // factory has to be registered before those steps run.
  registry.registerFactory<STManager>(kSTManagerPath);
  // AppInit asks for the local data first, then the per-day values, then the online parameters.
  // That order is kept there and does not follow from these three lines.
  registry.registerFactory<TodayManager>(kTodayManagerPath);
  registry.registerFactory<UserDefaultManager>(kUserDefaultManagerPath);
  registry.registerFactory<OnlineParamManager>(kOnlineParamManagerPath);
  registry.registerFactory<SensitiveWordManager>(kSensitiveWordManagerPath);
  // The first of the managers that come from the table layer; the robots, the game modes and the
  // private tables further down are others.
  registry.registerFactory<SeatManager>(kSeatManagerPath);
  registry.registerFactory<AuthorizeManager>(kAuthorizeManagerPath);
  // AppInit creates this one just before the push listeners are registered, because its
  // socket-loss hooks have to run before the reconnects of the controllers. Registering the
  // factory early does not change that.
  registry.registerFactory<LoginManager>(kLoginManagerPath);
  registry.registerFactory<UserManager>(kUserManagerPath);
  registry.registerFactory<CustomizedManager>(kCustomizedManagerPath);
  registry.registerFactory<AlertManager>(kAlertManagerPath);
  registry.registerFactory<ToastManager>(kToastManagerPath);
  registry.registerFactory<HallManager>(kHallManagerPath);
  registry.registerFactory<RoomManager>(kRoomManagerPath);
  registry.registerFactory<RobotManager>(kRobotManagerPath);
  registry.registerFactory<RuleManager>(kRuleManagerPath);
  registry.registerFactory<GameSingleManager>(kGameSingleManagerPath);
  registry.registerFactory<GameOnlineManager>(kGameOnlineManagerPath);
  registry.registerFactory<PrivateManager>(kPrivateManagerPath);
  registry.registerFactory<PrivateHallManager>(kPrivateHallManagerPath);
  registry.registerFactory<CardFriendManager>(kCardFriendManagerPath);
  // The arena style reader bound in AppHosts looks up its levels here. The arena game's manager on
  // the next line is a separate class with a path of its own.
  registry.registerFactory<ArenaManager>(kArenaManagerPath);
  registry.registerFactory<GameArenaManager>(kGameArenaManagerPath);
  registry.registerFactory<GuideManager>(kGuideManagerPath);
  registry.registerFactory<SettingManager>(kSettingManagerPath);
  registry.registerFactory<TipManager>(kTipManagerPath);
  registry.registerFactory<BagManager>(kBagManagerPath);
  registry.registerFactory<EquipManager>(kEquipManagerPath);
  registry.registerFactory<ItemManager>(kItemManagerPath);
  registry.registerFactory<AdManager>(kAdManagerPath);
  registry.registerFactory<GoodsManager>(kGoodsManagerPath);
  registry.registerFactory<PayManager>(kPayManagerPath);
  registry.registerFactory<StoreManager>(kStoreManagerPath);
  registry.registerFactory<PackageManager>(kPackageManagerPath);
  registry.registerFactory<ActivityManager>(kActivityManagerPath);
  registry.registerFactory<SignManager>(kSignManagerPath);
  registry.registerFactory<TreasureManager>(kTreasureManagerPath);
  registry.registerFactory<ReliefManager>(kReliefManagerPath);
  registry.registerFactory<HongBaoManager>(kHongBaoManagerPath);
  registry.registerFactory<AchievementManager>(kAchievementManagerPath);
  registry.registerFactory<TaskManager>(kTaskManagerPath);
  // This manager and the next one answer the title name and VIP style readers that AppHosts binds,
  // and those reach them through gMgr() at the time of the call.
  registry.registerFactory<TitleManager>(kTitleManagerPath);
  registry.registerFactory<VipManager>(kVipManagerPath);
  registry.registerFactory<MarqueeManager>(kMarqueeManagerPath);
  registry.registerFactory<MessageManager>(kMessageManagerPath);
  registry.registerFactory<NoticeManager>(kNoticeManagerPath);
  registry.registerFactory<PushManager>(kPushManagerPath);
  registry.registerFactory<SpeechManager>(kSpeechManagerPath);
  registry.registerFactory<FriendManager>(kFriendManagerPath);
  registry.registerFactory<MessageRecordManager>(kMessageRecordManagerPath);
  // Three similar names follow one another. Class and path are given separately, so a swapped pair
  // would put a manager under the wrong path; keep each class beside the constant that carries its
  // name.
  registry.registerFactory<RankmatchManager>(kRankmatchManagerPath);
  registry.registerFactory<RankarenaManager>(kRankarenaManagerPath);
  // A further manager needs its include, its path constant and a line in this list. The start-up
  // check compares only the push-listening paths with the factories, so a forgotten manager that
  // listens to no push is not reported there.
  registry.registerFactory<RankManager>(kRankManagerPath);
}

}  // namespace mj
