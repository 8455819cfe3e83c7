#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "support/hall/LoopbackGameServer.h"

namespace testsupport {

// The game server's side of a player's own profile on a loopback server: achievement progress per
// uid ("user_get_achievement_info"), claims that pay the achievement's reward once
// ("user_get_achievement_award"), the set-info request that stores nickname, sex and worn title
// ("user_setting_info"), and the password request that checks the old password
// ("user_setting_password"). It pushes a reached achievement and newly earned titles.
class LoopbackProfile {
 public:
  static constexpr int kPasswordError = 2010;
  static constexpr int kNotReached = 2101;

  struct Progress {
    int progress = 0;
    bool done = false;
  };

  explicit LoopbackProfile(LoopbackGameServer& server);

  void setProgress(std::int64_t uid, int id, Progress progress) { progress_[uid][id] = progress; }
  const Progress& progressOf(std::int64_t uid, int id) { return progress_[uid][id]; }
  // The reward lines of an achievement's claim ({id, count} each); a claim of an achievement
  // without them pays nothing.
  void setReward(int id, pf::Table items) { rewards_[id] = std::move(items); }
  void setPassword(std::int64_t uid, std::string password) { passwords_[uid] = std::move(password); }
  // Where the login server keeps the passwords, when it does: the password request checks the old
  // one there and changes it there, so that the next login takes the new one.
  struct PasswordBook {
    std::function<bool(std::int64_t uid, const std::string& password)> isRight;
    std::function<void(std::int64_t uid, const std::string& password)> change;
  };
  void keepPasswordsIn(PasswordBook book) { book_ = std::move(book); }
  // The set-info fields a uid has been given, by field name.
  const pf::Table& profileOf(std::int64_t uid) { return profiles_[uid]; }
  // Refuses the next set-info requests with this code (0: accept).
  void setInfoCode(int code) { infoCode_ = code; }

  // Marks the achievement reached at its goal and pushes it to the player's connection.
  void reach(std::int64_t uid, int id, int goal);
  void pushTitles(std::int64_t uid, const std::vector<int>& titles);

 private:
  pf::Table infoFor(const LoopbackGameServer::Received& request);
  pf::Table awardFor(const LoopbackGameServer::Received& request);
  pf::Table settingFor(const LoopbackGameServer::Received& request);
  pf::Table passwordFor(const LoopbackGameServer::Received& request);

  LoopbackGameServer& server_;
  std::map<std::int64_t, std::map<int, Progress>> progress_;
  std::map<int, pf::Table> rewards_;
  std::map<std::int64_t, std::string> passwords_;
  std::optional<PasswordBook> book_;
  std::map<std::int64_t, pf::Table> profiles_;
  int infoCode_ = 0;
};

}  // namespace testsupport
