#pragma once
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <type_traits>
#include <vector>

#include "services/models/base/ManagerBase.h"

namespace mj {

class STManager;
class TodayManager;
class UserDefaultManager;
class OnlineParamManager;
class SensitiveWordManager;
class SeatManager;
class AuthorizeManager;
class LoginManager;
class UserManager;
class CustomizedManager;
class AlertManager;
class ToastManager;
class HallManager;
class RoomManager;
class RobotManager;
class RuleManager;
class GameSingleManager;
class GameOnlineManager;
class PrivateManager;
class PrivateHallManager;
class CardFriendManager;
class ArenaManager;
class GameArenaManager;
class GuideManager;
class SettingManager;
class TipManager;
class BagManager;
class EquipManager;
class ItemManager;
class AdManager;
class GoodsManager;
class PayManager;
class StoreManager;
class PackageManager;
class ActivityManager;
class SignManager;
class TreasureManager;
class ReliefManager;
class HongBaoManager;
class AchievementManager;
class TaskManager;
class TitleManager;
class VipManager;
class MarqueeManager;
class MessageManager;
class NoticeManager;
class PushManager;
class SpeechManager;
class FriendManager;
class MessageRecordManager;
class RankmatchManager;
class RankarenaManager;
class RankManager;
// Module paths of the managers: the feature folder under app.models, or app.utils for the plain stores.
inline constexpr const char* kSTManagerPath = "app.models.st.STManager";
inline constexpr const char* kTodayManagerPath = "app.utils.TodayManager";
inline constexpr const char* kUserDefaultManagerPath = "app.utils.UserDefaultManager";
inline constexpr const char* kOnlineParamManagerPath = "app.utils.OnlineParamManager";
inline constexpr const char* kSensitiveWordManagerPath = "app.models.sensitive.SensitiveWordManager";
inline constexpr const char* kSeatManagerPath = "app.models.seat.SeatManager";
inline constexpr const char* kAuthorizeManagerPath = "app.models.authorize.AuthorizeManager";
inline constexpr const char* kLoginManagerPath = "app.models.login.LoginManager";
inline constexpr const char* kUserManagerPath = "app.models.user.UserManager";
inline constexpr const char* kCustomizedManagerPath = "app.models.customized.CustomizedManager";
inline constexpr const char* kAlertManagerPath = "app.models.alert.AlertManager";
inline constexpr const char* kToastManagerPath = "app.models.toast.ToastManager";
inline constexpr const char* kHallManagerPath = "app.models.hall.HallManager";
inline constexpr const char* kRoomManagerPath = "app.models.room.RoomManager";
inline constexpr const char* kRobotManagerPath = "app.models.robot.RobotManager";
inline constexpr const char* kRuleManagerPath = "app.models.gameRules.RuleManager";
inline constexpr const char* kGameSingleManagerPath = "app.models.gameSingle.GameSingleManager";
inline constexpr const char* kGameOnlineManagerPath = "app.models.gameOnline.GameOnlineManager";
inline constexpr const char* kPrivateManagerPath = "app.models.gamePrivate.PrivateManager";
inline constexpr const char* kPrivateHallManagerPath = "app.models.gamePrivate.PrivateHallManager";
inline constexpr const char* kCardFriendManagerPath = "app.models.gamePrivate.CardFriendManager";
inline constexpr const char* kArenaManagerPath = "app.models.arena.ArenaManager";
inline constexpr const char* kGameArenaManagerPath = "app.models.gameArena.GameArenaManager";
inline constexpr const char* kGuideManagerPath = "app.models.guide.GuideManager";
inline constexpr const char* kSettingManagerPath = "app.models.setting.SettingManager";
inline constexpr const char* kTipManagerPath = "app.models.tip.TipManager";
inline constexpr const char* kBagManagerPath = "app.models.bag.BagManager";
inline constexpr const char* kEquipManagerPath = "app.models.equip.EquipManager";
inline constexpr const char* kItemManagerPath = "app.models.item.ItemManager";
inline constexpr const char* kAdManagerPath = "app.models.ad.AdManager";
inline constexpr const char* kGoodsManagerPath = "app.models.goods.GoodsManager";
inline constexpr const char* kPayManagerPath = "app.models.pay.PayManager";
inline constexpr const char* kStoreManagerPath = "app.models.store.StoreManager";
inline constexpr const char* kPackageManagerPath = "app.models.package.PackageManager";
inline constexpr const char* kActivityManagerPath = "app.models.activity.ActivityManager";
inline constexpr const char* kSignManagerPath = "app.models.sign.SignManager";
inline constexpr const char* kTreasureManagerPath = "app.models.treasure.TreasureManager";
inline constexpr const char* kReliefManagerPath = "app.models.relief.ReliefManager";
inline constexpr const char* kHongBaoManagerPath = "app.models.hongbao.HongBaoManager";
inline constexpr const char* kAchievementManagerPath = "app.models.achievement.AchievementManager";
inline constexpr const char* kTaskManagerPath = "app.models.task.TaskManager";
inline constexpr const char* kTitleManagerPath = "app.models.title.TitleManager";
inline constexpr const char* kVipManagerPath = "app.models.vip.VipManager";
inline constexpr const char* kMarqueeManagerPath = "app.models.marquee.MarqueeManager";
inline constexpr const char* kMessageManagerPath = "app.models.message.MessageManager";
inline constexpr const char* kNoticeManagerPath = "app.models.notice.NoticeManager";
inline constexpr const char* kPushManagerPath = "app.models.push.PushManager";
inline constexpr const char* kSpeechManagerPath = "app.models.speech.SpeechManager";
inline constexpr const char* kFriendManagerPath = "app.models.friend.FriendManager";
inline constexpr const char* kMessageRecordManagerPath = "app.utils.MessageRecordManager";
inline constexpr const char* kRankmatchManagerPath = "app.models.rankmatch.RankmatchManager";
inline constexpr const char* kRankarenaManagerPath = "app.models.rankarena.RankarenaManager";
inline constexpr const char* kRankManagerPath = "app.models.rank.RankManager";
// The manager registry gMgr: every feature model is reached through a getter, which creates the
// manager on first use, runs its init once and keeps it until clearManager. Managers are known by
// module path; a manager class is any class with init() (ManagerBase managers also get clear and
// reloadConfig from the registry). The typed getters register their class's factory themselves;
// managers reached only by path (the push-listener list) are registered at start-up.
class ManagerRegistry {
 public:
  // `As` is the class the getters ask for; a test registers its subclass of a manager as that
  // manager's class (registerFactory<FakeMarqueeManager, MarqueeManager>).
  template <class T, class As = T>
  void registerFactory(const std::string& path);
  // What every new registry registers first (the client's managers): a reset registry comes back
  // with them.
  using Composition = std::function<void(ManagerRegistry&)>;
  static void setComposition(Composition composition);
  bool hasFactory(const std::string& path) const { return factories_.count(path) != 0; }

  // The manager of the path, created on first request; an unknown path is an error.
  std::shared_ptr<void> getManager(const std::string& path);
  template <class T>
  std::shared_ptr<T> get(const std::string& path);
  bool hasManager(const std::string& path) const { return tmpManagers_.count(path) != 0; }
  ManagerBase* getManagerBase(const std::string& path);

  void clearManager(const std::string& path);
  void initPublishListener();
  void clearPublishListener();
  void reloadConfig();

  // The managers that listen to server pushes, in order (one of them twice).
  static const std::vector<std::string>& getPublishManagerPaths();

  // subsystem 1
  template <class T = STManager> std::shared_ptr<T> getSTManager() { return get<T>(kSTManagerPath); }
  template <class T = TodayManager> std::shared_ptr<T> getTodayManager() { return get<T>(kTodayManagerPath); }
  template <class T = UserDefaultManager> std::shared_ptr<T> getUserDefaultManager() { return get<T>(kUserDefaultManagerPath); }
  template <class T = OnlineParamManager> std::shared_ptr<T> getOnlineParamManager() { return get<T>(kOnlineParamManagerPath); }
  template <class T = SensitiveWordManager> std::shared_ptr<T> getSensitiveWordManager() { return get<T>(kSensitiveWordManagerPath); }
  // subsystem 3
  template <class T = SeatManager> std::shared_ptr<T> getSeatManager() { return get<T>(kSeatManagerPath); }
  // subsystem 6
  template <class T = AuthorizeManager> std::shared_ptr<T> getAuthorizeManager() { return get<T>(kAuthorizeManagerPath); }
  template <class T = LoginManager> std::shared_ptr<T> getLoginManager() { return get<T>(kLoginManagerPath); }
  template <class T = UserManager> std::shared_ptr<T> getUserManager() { return get<T>(kUserManagerPath); }
  template <class T = CustomizedManager> std::shared_ptr<T> getCustomizedManager() { return get<T>(kCustomizedManagerPath); }
  // subsystem 7
  template <class T = AlertManager> std::shared_ptr<T> getAlertManager() { return get<T>(kAlertManagerPath); }
  template <class T = ToastManager> std::shared_ptr<T> getToastManager() { return get<T>(kToastManagerPath); }
  // subsystem 12
  template <class T = HallManager> std::shared_ptr<T> getHallManager() { return get<T>(kHallManagerPath); }
  template <class T = RoomManager> std::shared_ptr<T> getRoomManager() { return get<T>(kRoomManagerPath); }
  template <class T = RobotManager> std::shared_ptr<T> getRobotManager() { return get<T>(kRobotManagerPath); }
  template <class T = RuleManager> std::shared_ptr<T> getRuleManager() { return get<T>(kRuleManagerPath); }
  template <class T = GameSingleManager> std::shared_ptr<T> getGameSingleManager() { return get<T>(kGameSingleManagerPath); }
  template <class T = GameOnlineManager> std::shared_ptr<T> getGameOnlineManager() { return get<T>(kGameOnlineManagerPath); }
  // subsystem 13
  template <class T = PrivateManager> std::shared_ptr<T> getPrivateManager() { return get<T>(kPrivateManagerPath); }
  template <class T = PrivateHallManager> std::shared_ptr<T> getPrivateHallManager() { return get<T>(kPrivateHallManagerPath); }
  template <class T = CardFriendManager> std::shared_ptr<T> getCardFriendManager() { return get<T>(kCardFriendManagerPath); }
  // subsystem 15
  template <class T = ArenaManager> std::shared_ptr<T> getArenaManager() { return get<T>(kArenaManagerPath); }
  template <class T = GameArenaManager> std::shared_ptr<T> getGameArenaManager() { return get<T>(kGameArenaManagerPath); }
  // subsystem 16
  template <class T = GuideManager> std::shared_ptr<T> getGuideManager() { return get<T>(kGuideManagerPath); }
  template <class T = SettingManager> std::shared_ptr<T> getSettingManager() { return get<T>(kSettingManagerPath); }
  template <class T = TipManager> std::shared_ptr<T> getTipManager() { return get<T>(kTipManagerPath); }
  // subsystem 17
  template <class T = BagManager> std::shared_ptr<T> getBagManager() { return get<T>(kBagManagerPath); }
  template <class T = EquipManager> std::shared_ptr<T> getEquipManager() { return get<T>(kEquipManagerPath); }
  template <class T = ItemManager> std::shared_ptr<T> getItemManager() { return get<T>(kItemManagerPath); }
  // subsystem 18
  template <class T = AdManager> std::shared_ptr<T> getAdManager() { return get<T>(kAdManagerPath); }
  template <class T = GoodsManager> std::shared_ptr<T> getGoodsManager() { return get<T>(kGoodsManagerPath); }
  template <class T = PayManager> std::shared_ptr<T> getPayManager() { return get<T>(kPayManagerPath); }
  template <class T = StoreManager> std::shared_ptr<T> getStoreManager() { return get<T>(kStoreManagerPath); }
  // subsystem 19
  template <class T = PackageManager> std::shared_ptr<T> getPackageManager() { return get<T>(kPackageManagerPath); }
  // subsystem 20
  template <class T = ActivityManager> std::shared_ptr<T> getActivityManager() { return get<T>(kActivityManagerPath); }
  template <class T = SignManager> std::shared_ptr<T> getSignManager() { return get<T>(kSignManagerPath); }
  template <class T = TreasureManager> std::shared_ptr<T> getTreasureManager() { return get<T>(kTreasureManagerPath); }
  // subsystem 21
  template <class T = ReliefManager> std::shared_ptr<T> getReliefManager() { return get<T>(kReliefManagerPath); }
  template <class T = HongBaoManager> std::shared_ptr<T> getHongBaoManager() { return get<T>(kHongBaoManagerPath); }
  // subsystem 22
  template <class T = AchievementManager> std::shared_ptr<T> getAchievementManager() { return get<T>(kAchievementManagerPath); }
  template <class T = TaskManager> std::shared_ptr<T> getTaskManager() { return get<T>(kTaskManagerPath); }
  template <class T = TitleManager> std::shared_ptr<T> getTitleManager() { return get<T>(kTitleManagerPath); }
  template <class T = VipManager> std::shared_ptr<T> getVipManager() { return get<T>(kVipManagerPath); }
  // subsystem 23
  template <class T = MarqueeManager> std::shared_ptr<T> getMarqueeManager() { return get<T>(kMarqueeManagerPath); }
  template <class T = MessageManager> std::shared_ptr<T> getMessageManager() { return get<T>(kMessageManagerPath); }
  template <class T = NoticeManager> std::shared_ptr<T> getNoticeManager() { return get<T>(kNoticeManagerPath); }
  template <class T = PushManager> std::shared_ptr<T> getPushManager() { return get<T>(kPushManagerPath); }
  template <class T = SpeechManager> std::shared_ptr<T> getSpeechManager() { return get<T>(kSpeechManagerPath); }
  template <class T = FriendManager> std::shared_ptr<T> getFriendManager() { return get<T>(kFriendManagerPath); }
  template <class T = MessageRecordManager> std::shared_ptr<T> getMessageRecordManager() { return get<T>(kMessageRecordManagerPath); }
  // subsystem 24
  template <class T = RankmatchManager> std::shared_ptr<T> getRankmatchManager() { return get<T>(kRankmatchManagerPath); }
  template <class T = RankarenaManager> std::shared_ptr<T> getRankarenaManager() { return get<T>(kRankarenaManagerPath); }
  template <class T = RankManager> std::shared_ptr<T> getRankManager() { return get<T>(kRankManagerPath); }
 private:
  struct Entry {
    std::shared_ptr<void> object;
    ManagerBase* base = nullptr;
  };
  struct Factory {
    std::type_index type;
    std::function<Entry()> create;
    std::function<void(void*)> init;
  };
  Entry& entryFor(const std::string& path);

  std::map<std::string, Entry> tmpManagers_;
  std::map<std::string, Factory> factories_;
  std::set<std::string> creating_;
};

template <class T, class As>
void ManagerRegistry::registerFactory(const std::string& path) {
  static_assert(std::is_base_of_v<As, T>, "a manager registers as its own class or a base of it");
  Factory factory{typeid(As),
                  [] {
                    auto object = std::make_shared<T>();
                    // Stored as As, so that get<As> casts back from the same address.
                    Entry entry{std::static_pointer_cast<As>(object), nullptr};
                    if constexpr (std::is_base_of_v<ManagerBase, T>) entry.base = object.get();
                    return entry;
                  },
                  [](void* object) { static_cast<As*>(object)->init(); }};
  factories_.insert_or_assign(path, std::move(factory));
}

template <class T>
std::shared_ptr<T> ManagerRegistry::get(const std::string& path) {
  auto factory = factories_.find(path);
  if (factory == factories_.end()) {
    registerFactory<T>(path);
  } else if (factory->second.type != std::type_index(typeid(T))) {
    throw std::logic_error("manager " + path + " is registered with another class");
  }
  return std::static_pointer_cast<T>(entryFor(path).object);
}

// The one registry of the process; tests reset it.
ManagerRegistry& gMgr();
void resetManagerRegistry();

}  // namespace mj
