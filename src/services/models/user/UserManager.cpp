/*
 * Holds the own player's record with its gold, diamonds, vip and levels, and carries the account's
 * requests to the server and back. A request method builds a request whose callback is the
 * matching response method; that one updates state on NetCode::OK and then broadcasts a message
 * whatever the code was. The self info answer is the login path: it installs the record, mirrors
 * it into VKData, resumes the table and starts the other managers' requests. The user info answer
 * refreshes the same state only when it describes the own uid. The system push is split up and
 * handed to the managers that own its parts.
 */
#include "services/models/user/UserManager.h"

#include <fstream>
#include <sstream>

#include "services/ManagerRegistry.h"
#include "services/TableEngineHost.h"
#include "services/configs/EventConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/models/achievement/AchievementManager.h"
#include "services/models/activity/ActivityManager.h"
#include "services/models/arena/ArenaManager.h"
#include "services/models/bag/BagManager.h"
#include "services/models/customized/CustomizedManager.h"
#include "services/models/friend/FriendManager.h"
#include "services/models/hongbao/HongBaoManager.h"
#include "services/models/marquee/MarqueeManager.h"
#include "services/models/message/MessageManager.h"
#include "services/models/notice/NoticeManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/pay/PayManager.h"
#include "services/models/rankarena/RankarenaManager.h"
#include "services/models/rankmatch/RankmatchManager.h"
#include "services/models/relief/ReliefManager.h"
#include "services/models/sign/SignManager.h"
#include "services/models/task/TaskManager.h"
#include "services/models/user/UserData.h"
#include "services/models/vip/VipManager.h"
#include "services/network/BuildConfig.h"
#include "services/network/HttpClient.h"
#include "services/network/NetCode.h"
#include "services/network/ProtoConfig.h"
#include "services/network/PublishBase.h"
#include "services/network/RequestBase.h"
#include "services/network/request/user/UserRequests.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/LocalStore.h"
#include "services/utils/Log.h"
#include "services/utils/MsgManager.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/TimeFunctions.h"
#include "services/utils/TodayManager.h"
#include "services/utils/VKData.h"
#include "services/utils/VKTime.h"
#include "platform/engine/Director.h"
#include "platform/base/Json.h"
#include "platform/base/TableReader.h"

namespace mj {
namespace {

// A share reward time is "yyyy-mm-dd hh:mm"; any other value counts as none.
constexpr std::size_t kShareTimeLength = 16;

// The fallback is 0, so callers get a number even when no uid is stored.
std::int64_t storedUid() { return pf::TableReader::fieldOr(VKData(), kUid, std::int64_t{0}); }

// Stores the value under the key when it differs; true when it did.
bool storeChanged(const char* key, const pf::Table& value) {
  // An equal value is left alone and reported as false, which lets callers skip the save when
  // nothing moved.
  if (LocalStore::isUnchanged(VKData(), key, value)) return false;
  VKData()[key] = value;
  return true;
}

// None means the file could not be opened. An empty file gives an empty string instead, so callers
// that must refuse empty files have to test for that themselves. Binary mode keeps image bytes
// from being translated as line endings.
std::optional<std::string> readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Copies the profile fields the server accepted into the own record, through the record's setters
// so that its cached texts follow.
void applyChanges(UserData& record, const pf::Table& changes) {
  // The value's type is tested before its name, so get never meets a value of the wrong kind: a
  // nickname sent as a number is skipped. Names without a setter here, such as the uid that
  // requestSetUserInfo adds, are passed over.
  for (const auto& [name, value] : changes.items()) {
    if (value.is_string()) {
      if (name == "nickname") record.setNickname(value.get<std::string>());
      if (name == "icon") record.setIcon(value.get<std::string>());
      if (name == "city") record.setArea(value.get<std::string>());
    } else if (value.is_number()) {
      if (name == "sex") record.setSex(value.get<int>());
      if (name == "title") record.setTitleId(value.get<int>());
      if (name == "newtitle") record.setNewtitle(value.get<int>());
    }
  }
}

// The fields of a push entry, renamed for the manager that owns them.
pf::Table renamed(const pf::Table& data, std::initializer_list<std::pair<const char*, const char*>> names) {
  // Each pair reads {name to write, name to read}: {"show", "showRelief"} puts data's showRelief
  // under show. A name missing from data still gets an entry, holding null, so the receiver must
  // cope with null fields.
  pf::Table out = pf::Table::object();
  for (const auto& [to, from] : names) out[to] = data.value(from, pf::Table());
  return out;
}

}  // namespace

// Cancels the timers registered with this object as their target, such as the delayed package
// request from requestLoginData.
UserManager::~UserManager() { scheduler().unscheduleAllForTarget(this); }

pf::Scheduler& UserManager::scheduler() { return pf::Director::getInstance().getScheduler(); }

void UserManager::initPublishListener() {
  // Clearing first keeps a repeated call from leaving two listeners that would each handle the
  // same push.
  clearPublishListener();
  publisherArr_.push_back(std::make_shared<PublishBase>(
      [this](PublishBase& push) { onPublishUserSystemInfo(push.getResponseTable()); }, ON_USER_SYSTEM_INFO));
}

void UserManager::didChangeDay() { TableEngineHost::get().initGame(); }

// Installs the record as the own one and merges kept state into it, so the caller's object is
// changed too. A null record only clears the pointer: gold, vip and levels stay as they were.
void UserManager::setUserData(std::shared_ptr<UserData> record) {
  userData_ = std::move(record);
  if (!userData_) return;
  UserData& own = *userData_;
  // Must follow the assignment of userData_, because setGold writes through it.
  setGold(own.getGold());
  // A positive kept vip wins over the record: with 2 kept and 0 in the record, the record is set
  // to 2. With none or 0 kept, the record's value is taken.
  if (!vip_ || *vip_ <= 0) {
    vip_ = own.getVip();
  } else {
    own.setVip(*vip_);
  }
  // Without a look for this level the record keeps the icon and nickname colour it came with.
  if (const VipDataPtr look = gMgr().getVipManager()->changeVipInfo(own.getVipLevel(), own.getVipPoint())) {
    own.setVipIcon(look->getIcon());
    own.setVipNicknameColor(look->getNicknameColor());
  }
  const int level = own.getLevel();
  // A rise is announced only against a known earlier level, so the first record after start is
  // silent. With oldLevel_ 4 and a record at 5, newLevel_ becomes 5 and oldLevel_ stays 4, keeping
  // both ends of the rise. An equal or lower level sets both to the record's.
  if (oldLevel_ && *oldLevel_ < level) {
    newLevel_ = level;
    sendMsg(EVENT_DID_LEVEL_UP, pf::Table{{"oldLevel", *oldLevel_}, {"newLevel", level}});
  } else {
    oldLevel_ = newLevel_ = level;
  }
  gMgr().getAchievementManager()->updateUserTitleId(own.getTitleId());
}

// None until a balance has been set, which tells unknown from zero. The table's own settle gold is
// added on each read and never stored: 1000 kept and -200 settled reads as 800, so the result must
// not be fed back into setGold.
std::optional<std::int64_t> UserManager::getGold() const {
  if (!gold_) return std::nullopt;
  return *gold_ + TableEngineHost::get().getSelfSettleGold();
}

// Keeps the record, gold_ and the table host's profile gold in step. It works without a record
// too: the balance is then held in gold_ alone on this side.
void UserManager::setGold(std::int64_t gold) {
  if (userData_) userData_->setGold(gold);
  gold_ = gold;
  TableEngineHost::get().updateProfileGold(gold);
}

// Diamonds are bounded as the item pushes' counts are: a count no balance can hold is refused and
// the last good one stays.
void UserManager::setDiamond(std::optional<std::int64_t> diamond) {
  // An absent count leaves the kept one, so an answer without diamonds does not clear the balance.
  if (!diamond) return;
  if (!BagManager::isBalance(*diamond)) {
    print_app("ERROR UserManager: the diamonds %lld are refused: no balance holds them; the last good count stays",
              static_cast<long long>(*diamond));
    return;
  }
  diamond_ = diamond;
}

// Beans live in the table host. These methods pass straight through, so no second copy here can
// drift from it.
long long UserManager::getBean() { return TableEngineHost::get().getBean(); }

void UserManager::setBean(long long bean) { TableEngineHost::get().setBean(bean); }

void UserManager::addBean(long long amount, int uid) { TableEngineHost::get().addBean(amount, uid); }

void UserManager::setBeanWithDict(const pf::Table& dict) { TableEngineHost::get().setBeanWithDict(dict); }

std::optional<pf::Table> UserManager::getSingleGamePlayerTable(int uid) {
  return TableEngineHost::get().getSingleGamePlayerTable(uid);
}

SendResult UserManager::requestSelfInfo(std::optional<int> gameId, std::optional<long long> minGold) {
  TableEngineHost& table = TableEngineHost::get();
  // The table's weak game id fills in when the caller names no game. The system message time goes
  // out one past the kept one, so 100 is sent as 101.
  pf::Table fields = {
      {"uid", storedUid()},
      {"gameId", gameId ? *gameId : table.getWeakGameId()},
      {"versionCode", gAppMiddleMgr().device_getVersionCode()},
      {"sysLastTime", gMgr().getMessageManager()->getSysLastTime() + 1},
      {"usrLastTime", 0},
  };
  // A kept weak game outside the Sichuan family has no lost gold to report: the field stays out.
  if (const auto lost = minGold ? minGold : table.getMinGold()) fields["minGold"] = *lost;
  auto request = std::make_shared<RequestBase>(std::move(fields), [this](RequestBase& done) { responseSelfInfo(done); },
                                               REQUEST_USER_SELF_INFO);
  return gSocketClient().sendGameServer(request);
}

void UserManager::responseSelfInfo(RequestBase& request) {
  const pf::Table answer = pf::validTexts(request.getResponseTable());
  const int code = request.getCode();
  // Built before the code is checked, because the broadcast at the end carries the record on
  // failure as well.
  auto record = std::make_shared<UserData>(answer);
  if (code == NetCode::OK) {
    // The object installed here is the one broadcast below, so listeners see the vip and nickname
    // colour that setUserData wrote into it.
    setUserData(record);
    if (mirrorProfile(*record, true)) saveVKDataLater();
    moveRoomCounters(storedUid());
    resumeTable(*record);
    requestLoginData(storedUid());
    markShareOfToday(answer);
    const BuildConfig& config = buildConfig();
    print_manager("servers: login %s:%d, game %s:%d, resource %s:%d", config.LoginHttpIp, config.LoginHttpPort,
                  config.GameHttpIp, config.GameHttpPort, config.ResourceHttpIp, config.ResourceHttpPort);
    VKTime::InitCheckIsSameDay();
  }
  gAppMiddleMgr().update_player_info(std::to_string(record->getLevel()), record->getNickname());
  sendMsg("didResponseSelfInfo", BusPayload(pf::Table{{"data", record->toTable()}, {"code", code}}, record));
}

bool UserManager::mirrorProfile(const UserData& record, bool ownProfile) {
  bool changed = storeChanged(kNickname, record.getNickname());
  // The store call stands left of the || on purpose: with changed first, an earlier change would
  // short-circuit it and the remaining fields would never be stored.
  changed = storeChanged(kSex, record.getSex()) || changed;
  changed = storeChanged(kIcon, record.getIcon()) || changed;
  // The two answers feed different keys: the self info stores the number of the new title, the
  // user info stores the title as text.
  if (ownProfile) {
    changed = storeChanged(kTitleId, record.getNewtitle()) || changed;
  } else {
    changed = storeChanged(kTitle, record.getTitle()) || changed;
  }
  return changed;
}

// Moves the room counters from their plain keys to keys ending in the uid, so accounts on one
// device keep separate counts. For uid 1001 the value under kWins goes to kWins followed by
// "1001", replacing what was there.
void UserManager::moveRoomCounters(std::int64_t uid) {
  pf::Table& data = VKData();
  // This key decides for the whole group. The pass erases it, so later logins return here and
  // leave the suffixed counters alone.
  if (!data.contains(kUproomCurrentRoom)) return;
  const std::string suffix = std::to_string(uid);
  for (const char* key : {kUproomCurrentRoom, kDownroomCurrentRoom, kDownroom, kBrokeCurrentRoom, kBroke, kWins,
                          kLoses}) {
    // Skipping an absent counter avoids creating an empty entry under the suffixed name.
    if (!data.contains(key)) continue;
    data[std::string(key) + suffix] = data[key];
    data.erase(key);
  }
}

// Chooses how to get back to a running game, testing the most specific case first: a team with a
// room, then a game id, then a room alone, then nothing. A record with a team and a game id but
// room 0 therefore takes the game branch.
void UserManager::resumeTable(const UserData& record) {
  auto arena = gMgr().getArenaManager();
  const std::string teamId = record.getTeamId();
  // Set on every path, so an empty id also clears a team kept from before.
  arena->setArenaTeamId(teamId.empty() ? std::nullopt : std::optional<std::string>(teamId));
  TableEngineHost& table = TableEngineHost::get();
  if (!teamId.empty() && record.getRoomId() > 0) {
    arena->setSelectedRoomId(static_cast<int>(record.getRoomId()));
    sendMsg("isAtGameArenaing");
  } else if (record.getGameId() > 0) {
    table.restoreSeatData();
  } else {
    table.clearWeakGame();
    if (record.getRoomId() > 0) {
      table.requestRestore(static_cast<int>(storedUid()));
    } else {
      table.clearTable();
      // No request goes out on this branch, so the restore message is sent directly with OK and
      // its listeners still get an answer.
      sendMsg(EVENT_RESPONSE_RESTORE, pf::Table{{"code", NetCode::OK}});
    }
  }
}

// Each manager decides itself whether its switch allows the request.
void UserManager::requestLoginData(std::int64_t uid) {
  ManagerRegistry& managers = gMgr();
  const int id = static_cast<int>(uid);
  auto customized = managers.getCustomizedManager();
  if (customized->isQianyiOpen()) {
    customized->requestQianyiInfo(id);
  } else {
    // With this switch closed no request is made and no answer will come, so the info is marked as
    // fetched at once.
    customized->setDidGetQianyi(true);
  }
  if (customized->isTeQuanOpen()) customized->requestCustomizedSignInfo(id);

  managers.getPayManager()->requestGetPayRecord();
  auto packages = managers.getPackageManager();
  packages->requestHuiGuiInfo();
  packages->requestKuangHuanPackageInfo();
  packages->requestXianLiangPackageInfo();
  packages->requestXingYunPackageInfo();
  packages->requestGetPackageConditions();
  // Passing this as the target is what lets the destructor cancel the timer. The callback captures
  // nothing and looks the manager up again when it fires.
  commonInfoHandle_ = pf::Timer::scheduleOnce(
      scheduler(), [] { gMgr().getPackageManager()->requestCommonGetInfo(); }, kCommonPackageDelay, this);
  auto bag = managers.getBagManager();
  bag->requestItemConfig(id);
  bag->requestBagInfo(id);
  bag->requestEquipInfo(id);
  auto activity = managers.getActivityManager();
  activity->requestNewbieGiftInfo(id);
  activity->requestZhaoShangCardStatus();
  managers.getArenaManager()->requestArenaLevelInfo();
  auto friends = managers.getFriendManager();
  friends->requestFriendList();
  friends->requestFriendApplyList();
  managers.getRankmatchManager()->requestGetInfoCnofig();
  managers.getRankarenaManager()->requestRankArenaInfoConfig();
}

// Only ever sets the two marks of today; a missing, malformed or older time leaves them as they
// are.
void UserManager::markShareOfToday(const pf::Table& answer) {
  const pf::Table shared = answer.value("shareAwardTime", pf::Table());
  // The length test comes before parsing: "yyyy-mm-dd hh:mm" is 10 + 1 + 5 = 16 characters, while
  // a form with seconds has 19 and is dropped.
  if (!shared.is_string() || shared.get<std::string>().size() != kShareTimeLength) return;
  const std::optional<std::int64_t> time = dateStringToTimestamp(shared.get<std::string>());
  if (!time || *time <= 0 || !VKTime::IsToday(*time)) return;
  setTodayValue(kIsTodayDidShared, true);
  setTodayValue(kIsTodayDidGetedShareReward, true);
}

SendResult UserManager::requestUserInfo(std::int64_t uid) {
  auto request = std::make_shared<RequestBase>(
      pf::Table{{"uid", uid}}, [this](RequestBase& done) { responseUserInfo(done); }, REQUEST_USER_INFO);
  return gSocketClient().sendGameServer(request);
}

void UserManager::responseUserInfo(RequestBase& request) {
  const int code = request.getCode();
  auto record = std::make_shared<UserData>(pf::validTexts(request.getResponseTable()));
  // The code counts as well as the uid, so a failed answer cannot replace the own record.
  const bool isSelfInfo = code == NetCode::OK && record->getUid() == storedUid();
  if (isSelfInfo) {
    // Unlike the self info answer, this one neither resumes the table nor repeats the login
    // requests, so a profile can be refreshed in the middle of a game.
    setUserData(record);
    if (mirrorProfile(*record, false)) saveVKDataLater();
  }
  const pf::Table payload = {{"data", record->toTable()}, {"code", code}, {"isSelfInfo", isSelfInfo}};
  sendMsg("didResponseUserInfo", BusPayload(payload, record));
}

SendResult UserManager::requestSetPassword(std::int64_t uid, const std::optional<std::string>& newPassword,
                                           const std::string& oldPassword) {
  pf::Table fields = {{"uid", uid}, {"oldPassword", oldPassword}};
  // Left out when absent, which responseSetPassword later reads as no new password to store.
  if (newPassword) fields["newPassword"] = *newPassword;
  auto request = std::make_shared<RequestBase>(std::move(fields),
                                               [this](RequestBase& done) { responseSetPassword(done); },
                                               REQUEST_USER_SETTING_PASSWORD);
  return gSocketClient().sendGameServer(request);
}

void UserManager::responseSetPassword(RequestBase& request) {
  const int code = request.getCode();
  // The new password is taken from the fields that were sent, not from the answer.
  const pf::Table& sent = request.getRequestModel();
  if (code == NetCode::OK && sent.contains("newPassword")) {
    VKData()[kOriginalPwd] = true;
    VKData()[kPassword] = sent["newPassword"];
    saveVKDataLater();
  }
  sendMsg("responseSetPassword", pf::Table{{"data", request.getResponseTable()}, {"code", code}});
}

SendResult UserManager::requestSetUserInfo(std::int64_t uid, const pf::Table& changes) {
  if (!changes.is_object()) return {false, kNoChangesText};
  pf::Table fields = changes;
  // Written after the copy, so a uid inside the changes is overridden by the argument.
  fields["uid"] = uid;
  auto request = std::make_shared<RequestBase>(std::move(fields),
                                               [this](RequestBase& done) { responseSetUserInfo(done); },
                                               REQUEST_USER_SETTING_INFO);
  return gSocketClient().sendGameServer(request);
}

void UserManager::responseSetUserInfo(RequestBase& request) {
  const int code = request.getCode();
  // The sent fields serve as the accepted values, so success needs no second request. They are
  // broadcast on failure too, which means listeners must check the code before using them.
  const pf::Table& changes = request.getRequestModel();
  if (code == NetCode::OK && userData_) {
    if (changes.contains("newtitle")) {
      VKData()[kTitleId] = changes["newtitle"];
      saveVKDataLater();
    }
    applyChanges(*userData_, changes);
  }
  sendMsg("responseSetUserInfo", pf::Table{{"data", changes}, {"code", code}});
}

SendResult UserManager::requestUploadImage(std::int64_t uid, const std::optional<std::string>& bigPath,
                                           const std::string& smallPath) {
  if (!bigPath) return {false, kBadParameterText};
  // The upload needs both files; one that cannot be read counts as a missing parameter.
  const std::optional<std::string> big = readWhole(*bigPath);
  const std::optional<std::string> small = readWhole(smallPath);
  if (!big || !small) return {false, kBadParameterText};
  auto request = std::make_shared<RequestUploadImage>(pf::Table{{"uid", uid}, {"big", *big}, {"small", *small}},
                                                      [this](RequestBase& done) { responseUploadImage(done); });
  // The context keeps the path beside the request for responseUploadImage, which records it as the
  // local head image.
  request->context()["path"] = *bigPath;
  return gHttpClient().sendResourceServer(request);
}

void UserManager::responseUploadImage(RequestBase& request) {
  const int code = request.getCode();
  if (code == NetCode::OK) {
    UserData::setLocalIconPath(request.context()["path"].get<std::string>());
    UserData::setLastUploadTime(VKTime::GetCurrentTime());
    // Asks for the own profile again; its answer passes the own uid test in responseUserInfo and
    // replaces the record.
    requestUserInfo(storedUid());
  }
  sendMsg("responseUploadImage", pf::Table{{"data", request.getResponseTable()}, {"code", code}});
}

void UserManager::onPublishUserSystemInfo(const pf::Table& pushed) {
  // A push that is not an object is treated as an empty one, so the lookups below hold and the
  // managers that are always called still run.
  const pf::Table data = pushed.is_object() ? pushed : pf::Table::object();
  ManagerRegistry& managers = gMgr();
  if (data.contains("achievements")) managers.getAchievementManager()->updateAchievementInfo(data["achievements"]);
  if (data.contains("tasks")) managers.getTaskManager()->updateTaskInfo(data["tasks"]);
  // Relief, sign and message counts are updated on every push, with null for missing names.
  // Achievements, tasks and marquee are skipped when absent.
  managers.getReliefManager()->updateReliefInfo(renamed(data, {{"relief", "relief"},
                                                               {"show", "showRelief"},
                                                               {"maxAwardTimes", "maxReliefAwardTimes"},
                                                               {"didAwardTimes", "didReliefAwardTimes"},
                                                               {"goldPer", "goldPerRelief"},
                                                               {"index", "indexRelief"}}));
  if (data.contains("contentsMarquee")) managers.getMarqueeManager()->updateMarqueeInfo(data["contentsMarquee"]);
  auto notice = managers.getNoticeManager();
  // A push without a notice settles the question by marking it as got. One with a notice is used
  // only while none has been got.
  if (!data.contains("notice")) {
    notice->setDidGetNotice(true);
  } else if (!notice->getDidGetNotice()) {
    notice->updateNoticeInfo(data["notice"]);
  }
  const bool storeReview = gMgr().getOnlineParamManager()->getBoolValueWithVersionCode(kConfigShenHeOpen);
  const pf::Table red = data.value("redEnable", pf::Table());
  // Needs the store review switch off and a real boolean true: a missing redEnable or a number 1
  // turns it off.
  managers.getHongBaoManager()->setEnable(!storeReview && red.is_boolean() && red.get<bool>());
  managers.getSignManager()->updateSignInfo(renamed(data, {{"signType", "signType"},
                                                           {"todayIsSigned", "todayIsSigned"},
                                                           {"todaySignDay", "todaySignDay"},
                                                           {"redSignOpen", "redSignOpen"},
                                                           {"redSignStatus", "redSignStatus"},
                                                           {"redSignNowDay", "redSignNowDay"}}));
  managers.getMessageManager()->updateMessageNumInfo(renamed(data, {{"sysNum", "sysMessageNum"},
                                                                    {"usrNum", "usrMessageNum"},
                                                                    {"hasHuafei", "hasHuafei"},
                                                                    {"hasReal", "hasReal"}}));
  // Sent last, so listeners find the managers already updated.
  sendMsg(EVENT_ON_USER_SYSTEM_INFO, pf::Table{{"data", data}});
}

}  // namespace mj
