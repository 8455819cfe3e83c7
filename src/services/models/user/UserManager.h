#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "services/configs/IdConfig.h"
#include "services/models/base/ManagerBase.h"
#include "services/network/SocketClient.h"
#include "platform/base/Table.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Timer.h"

namespace mj {

class RequestBase;
class UserData;

// The player's own record and the balances the screens show (gold, diamonds, single-play beans,
// VIP value), with the level-ups it detects. Once the socket is authenticated it asks for the own
// profile; that answer restores an unfinished table or arena and starts the other managers'
// requests of each login. It also sends profile and password changes and head uploads, fetches
// user records, and spreads the system-information push over the managers that own its parts.
class UserManager : public ManagerBase {
 public:
  static constexpr float kCommonPackageDelay = 0.1f;
  static constexpr const char* kNoChangesText = "没有修改信息";
  static constexpr const char* kBadParameterText = "参数错误";

  UserManager() = default;
  ~UserManager() override;

  void initPublishListener() override;
  void didChangeDay() override;

  const std::shared_ptr<UserData>& getUserData() const { return userData_; }
  // Stores the record and applies it: gold, VIP value and look, level-up, title in use.
  void setUserData(std::shared_ptr<UserData> record);

  // Own gold plus what the current online table settled locally and has not reported; none while
  // no gold is set.
  std::optional<std::int64_t> getGold() const;
  void setGold(std::int64_t gold);
  std::optional<std::int64_t> getDiamond() const { return diamond_; }
  void setDiamond(std::optional<std::int64_t> diamond);

  // Single-play beans live in the robot store.
  long long getBean();
  void setBean(long long bean);
  void addBean(long long amount, int uid = kSelfRobotId);
  // Hands the map (uid as decimal text -> {gold, wins, curWins}) to the single-play store.
  void setBeanWithDict(const pf::Table& dict);
  std::optional<pf::Table> getSingleGamePlayerTable(int uid);

  // A positive VIP value, once seen, stays.
  std::optional<int> getVip() const { return vip_; }
  void setVip(std::optional<int> vip) { vip_ = vip; }

  std::optional<int> getOldLevel() const { return oldLevel_; }
  void setOldLevel(std::optional<int> level) { oldLevel_ = level; }
  std::optional<int> getNewLevel() const { return newLevel_; }
  void setNewLevel(std::optional<int> level) { newLevel_ = level; }
  void didShowLevelUp() { oldLevel_ = newLevel_; }

  // gameId and minGold default to the stored weak game's.
  SendResult requestSelfInfo(std::optional<int> gameId = std::nullopt, std::optional<long long> minGold = std::nullopt);
  SendResult requestUserInfo(std::int64_t uid);
  virtual SendResult requestSetPassword(std::int64_t uid, const std::optional<std::string>& newPassword,
                                const std::string& oldPassword);
  SendResult requestSetUserInfo(std::int64_t uid, const pf::Table& changes);
  SendResult requestUploadImage(std::int64_t uid, const std::optional<std::string>& bigPath,
                                const std::string& smallPath);

  void onPublishUserSystemInfo(const pf::Table& data);

 private:
  void responseSelfInfo(RequestBase& request);
  void responseUserInfo(RequestBase& request);
  void responseSetPassword(RequestBase& request);
  void responseSetUserInfo(RequestBase& request);
  void responseUploadImage(RequestBase& request);
  // Mirrors nickname, sex and icon (and the title text for a user-info answer, the worn title for
  // an own-profile answer) into the local data; true when any stored value changed.
  bool mirrorProfile(const UserData& record, bool ownProfile);
  // Moves the room counters kept before accounts had their own onto the uid's keys.
  void moveRoomCounters(std::int64_t uid);
  void resumeTable(const UserData& record);
  void requestLoginData(std::int64_t uid);
  void markShareOfToday(const pf::Table& answer);
  static pf::Scheduler& scheduler();

  std::shared_ptr<UserData> userData_;
  std::optional<std::int64_t> gold_;
  std::optional<std::int64_t> diamond_;
  std::optional<int> vip_;
  std::optional<int> oldLevel_;
  std::optional<int> newLevel_;
  pf::Timer commonInfoHandle_;
};

}  // namespace mj
