/*
 * Chooses the reminder texts and hands them to the phone with a delay in seconds. updateLocalPush
 * clears the old reminders, then walks the three register days and plans those still ahead; once
 * the eighth day's time has passed it leaves the rest to eighthDayAfterPush. Both send their text
 * through plan, which looks it up by id in the loaded table or, without one, in the built-in rows.
 * The status lines written on the way only report the outcome and do not steer it.
 */
#include "services/models/push/PushManager.h"

#include <cstdio>
#include <ctime>
#include <sstream>

#include "services/ManagerRegistry.h"
#include "services/configs/ItemIdConfig.h"
#include "services/configs/fromExcel/PushConfig.h"
#include "services/models/login/LoginManager.h"
#include "services/models/sign/SignManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/RandomFunctions.h"
#include "services/utils/UserDefaultManager.h"
#include "services/utils/VKTime.h"
#include "platform/base/BuildConfig.h"

namespace mj {

namespace {

// Used whenever the table has not been loaded.
const std::vector<PushDataPtr>& builtInTexts() {
  // The ids are the contract with the planning code: 1 to 3 belong to the register days, 4 to 6 to
  // the daily reminder, and 4 and 5 carry the "%d" that plan fills.
  static const std::vector<PushDataPtr> rows = {
      std::make_shared<PushData>(1, "说好去领新手礼包的~", "免费金币，错过就太遗憾了！"),
      std::make_shared<PushData>(2, "你好像忘了什么？", "个性纹身没见过吧，还能增加开出钻石概率！"),
      std::make_shared<PushData>(3, "您还有一个超级礼包未领", "今天登录免费获得5000金币和最酷炫的钢铁机械手哦！"),
      std::make_shared<PushData>(4, "", "您今日还有%d金币未领取，快来领取金币吧"),
      std::make_shared<PushData>(5, "", "您今日还有%d个任务未完成，快来完成任务领金币吧！"),
      std::make_shared<PushData>(6, "", "您已经一天没打牌了，快来摸两圈吧！"),
  };
  return rows;
}

// The number put into text 5. It is fixed and not a count of the tasks still open.
constexpr int kTasksNamed = 6;

// "hours,minutes,seconds" from the local data, in developer builds only.
std::int64_t offsetSetting(const char* key, std::int64_t fallback) {
  if (pf::kIsRelease) return fallback;
  const pf::Table value = getValue(key);
  if (!value.is_string()) return fallback;
  std::istringstream in(value.get<std::string>());
  std::int64_t parts[3] = {0, 0, 0};
  char comma = 0;
  if (!(in >> parts[0])) return fallback;
  // Stops at the first missing or malformed part and leaves it and the later ones at 0: "45" gives
  // 162000 seconds and "45,30" gives 163800. Only an unreadable first number brings the fallback.
  for (int i = 1; i < 3 && in >> comma && comma == ',' && in >> parts[i];) ++i;
  return parts[0] * 3600 + parts[1] * 60 + parts[2];
}

std::string localTimeText(std::int64_t time) {
  const std::time_t at = static_cast<std::time_t>(time);
  std::tm local{};
  // Uses the phone's own time zone, while the planning counts days from midnight UTC+8, so the
  // hour shown can differ from 21:00.
  localtime_r(&at, &local);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                local.tm_hour, local.tm_min);
  return text;
}

void status(const char* field, const std::string& line) { setValue(field, line); }

// One register-day reminder: the id of its text, its seconds from the start of the registration
// day, the local-data key of its status line and the label used there.
struct RegisterDay {
  int row;
  std::int64_t offset;
  const char* field;
  const char* name;
};

}  // namespace

std::int64_t PushManager::secondDayOffset() { return offsetSetting(kPushSecondDay, kSecondDayOffset); }
std::int64_t PushManager::fourthDayOffset() { return offsetSetting(kPushFourthDay, kFourthDayOffset); }
std::int64_t PushManager::eighthDayOffset() { return offsetSetting(kPushEighthDay, kEighthDayOffset); }

void PushManager::initConfig() {
  pushDataArr_.clear();
  for (const pf::Table& row : PushConfig().get().rows()) pushDataArr_.push_back(PushData::create(row));
  // An empty table counts as not loaded, so the built-in texts stay in use and the next
  // getPushDataArr tries again.
  loaded_ = !pushDataArr_.empty();
}

void PushManager::reloadConfig() {
  // Must come before initConfig, which copies the rows as they stand at that moment.
  PushConfig().reload();
  initConfig();
}

const std::vector<PushDataPtr>& PushManager::getPushDataArr() {
  if (!loaded_) initConfig();
  return loaded_ ? pushDataArr_ : builtInTexts();
}

PushDataPtr PushManager::getPushDataById(int id) {
  for (const PushDataPtr& row : getPushDataArr()) {
    if (row->getId() == id) return row;
  }
  return nullptr;
}

std::pair<std::string, std::string> PushManager::getTitleContentById(int id) {
  const PushDataPtr row = getPushDataById(id);
  return row ? std::make_pair(row->getTitle(), row->getContent()) : std::make_pair(std::string(), std::string());
}

bool PushManager::plan(int id, std::int64_t delay, std::optional<int> number) {
  // Both strings are copies, so filling in the number leaves the stored row's placeholder intact
  // for the next planning.
  auto [title, content] = getTitleContentById(id);
  // The texts come with the downloadable tables: only their "%d" is filled, never read as a format.
  const std::size_t slot = number ? content.find("%d") : std::string::npos;
  if (slot != std::string::npos) content.replace(slot, 2, std::to_string(*number));
  return gAppMiddleMgr().device_notification(title, content, static_cast<int>(delay));
}

void PushManager::updateLocalPush() {
  didPlan_ = true;
  gAppMiddleMgr().device_clearAllNotification();
  const std::int64_t now = VKTime::GetCurrentTime();
  // Without a known registration time the player is treated as registered just now, which puts the
  // register days ahead of him.
  const std::int64_t registered = gMgr().getLoginManager()->getRegisterTime().value_or(now);
  const std::int64_t t24 = now + kDayAhead;
  const std::int64_t dayStart = VKTime::getTimeWithDayTimeAndDeltaTime(registered);
  const RegisterDay days[] = {{1, secondDayOffset(), "notification45", "第二天"},
                              {2, fourthDayOffset(), "notification83", "第四天"},
                              {3, eighthDayOffset(), "notification189", "第八天"}};
  bool moved = false;
  bool eighthPast = false;
  for (const RegisterDay& day : days) {
    const std::int64_t at = dayStart + day.offset;
    const std::string name = std::string("注册") + day.name + "21点 ";
    if (at <= now) {
      status(day.field, "X " + name + "过时    " + localTimeText(at));
      if (day.row == 3) eighthPast = true;
    } else if (VKTime::isSameDay(at, t24) && at > t24) {
      // Developer offsets can put two reminders on that day; only the first is planned and the
      // others just get a status line.
      if (!moved) {
        plan(day.row, kDayAhead);
        status("notification24", "Push 24小时后 用" + name + localTimeText(t24));
        moved = true;
      }
      status(day.field, "X " + name + "被24小时后替代    " + localTimeText(at));
    } else {
      plan(day.row, at - now);
      status(day.field, "Push " + name + localTimeText(at));
    }
  }
  if (eighthPast) {
    eighthDayAfterPush();
  } else {
    status("notification190", "X 超过注册第八天21点 没超过");
  }
  if (!moved) status("notification24", "X 24小时后 不在第2、4、8天    " + localTimeText(t24));
}

int PushManager::dailyGold() {
  auto sign = gMgr().getSignManager();
  // The gold named is that of the next sign-in, counted only when today's is done; otherwise 0
  // keeps the gold text out of the draw.
  if (!sign->getTodayIsSigned()) return 0;
  int day = sign->getTodaySignDay() + 1;
  // The sign-in days run from 1 to 7 and start over: after day 7 comes day 1.
  if (day > 7) day = 1;
  const auto row = sign->getSignDataWithDay(day);
  if (!row) return 0;
  long long gold = 0;
  const ItemDataArr items = row->getItemDataArr();
  if (!items.empty() && items.front() && items.front()->getId() == ItemId::kGold) gold += items.front()->getCount();
  const ItemDataArr vipItems = row->getVipItemDataArr();
  // From VIP level 3 the VIP gold is added: 500 and 300 give 800. In both lists only the first
  // item is looked at.
  if (gMgr().getUserManager()->getVip().value_or(0) >= 3 && !vipItems.empty() && vipItems.front() &&
      vipItems.front()->getId() == ItemId::kGold) {
    gold += vipItems.front()->getCount();
  }
  return static_cast<int>(gold);
}

// Clears nothing itself; updateLocalPush has done so before calling it.
void PushManager::eighthDayAfterPush() {
  const std::int64_t now = VKTime::GetCurrentTime();
  const std::int64_t t24 = now + kDayAhead;
  const std::int64_t tomorrowNine = VKTime::getTimeWithDayTimeAndDeltaTime(now) + secondDayOffset();
  const int gold = dailyGold();
  const bool byTomorrow = tomorrowNine <= t24;
  // Takes the earlier of tomorrow 21:00 and 24 hours from now. At 20:00 that is 20:00 tomorrow, at
  // 22:00 it is 21:00.
  const std::int64_t at = byTomorrow ? tomorrowNine : t24;
  if (gold > 0 && RandomWithPro(50)) {
    plan(4, at - now, gold);
  } else if (RandomWithPro(40)) {
    plan(5, at - now, kTasksNamed);
  } else {
    plan(6, at - now);
  }
  status("notification190", std::string("Push 超过注册第八天后 ") + (byTomorrow ? "明天21点 " : "24小时后 ") +
                                localTimeText(at));
}

}  // namespace mj
