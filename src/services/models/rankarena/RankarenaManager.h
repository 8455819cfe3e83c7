#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/models/base/ManagerBase.h"
#include "services/models/rankarena/RankarenaSeasonAwardData.h"
#include "services/models/rankarena/RankarenaSeasonData.h"
#include "services/models/rankarena/RankarenaSeasonPlayerData.h"
#include "services/models/rankarena/RankarenaTabData.h"
#include "services/network/SocketClient.h"
#include "platform/engine/Timer.h"

namespace mj {

class RequestBase;

// The arena season board: its tab, the previous, current and next seasons with the player's own
// row in each, their award tiers and the rows loaded page by page, and the board's timed red point.
// Nothing is asked while the arena is closed.
class RankarenaManager : public ManagerBase {
 public:
  static constexpr const char* kTickRedPointTimeDone = "rankarena_tick_redpoint_time_done";
  static constexpr const char* kNextShowRedPointTime = "nextShowRedPointTime";

  ~RankarenaManager() override;
  void initPublishListener() override;

  const RankarenaTabDataPtr& getRankTabData() const { return tab_; }
  // Tests and tools: a tab as an info answer would have brought it.
  void setRankTabData(RankarenaTabDataPtr tab) { tab_ = std::move(tab); }
  const std::optional<std::vector<RankarenaSeasonDataPtr>>& getRankSeasonDataArr() const { return seasons_; }
  RankarenaSeasonDataPtr getSeasonDataById(int seasonId) const;
  const RankarenaSeasonDataPtr& getCurrentSeasonData() const { return current_; }
  const std::vector<RankarenaSeasonAwardDataPtr>* getSeasonAwardConfigDataList(const pf::Table& awardConfig) const;
  void addSeasonAwardConfigDataList(const pf::Table& awardConfig, std::vector<RankarenaSeasonAwardDataPtr> tiers);
  // The first tier with min <= rank <= max (plain bounds here).
  RankarenaSeasonAwardDataPtr getSeasonAwardConfigData(const pf::Table& awardConfig, int rank) const;
  RankarenaSeasonAwardDataPtr getSeasonAwardConfigDataBySeasonId(int seasonId, int rank) const;
  RankarenaSeasonPlayerDataPtr createSelfRankData(int seasonId, int rank, long long value) const;

  bool hasUnreadRedPoint() const { return hasUnreadRedPoint_; }
  void checkUnreadRedPoint(bool markSeen = false);
  void tickRankRedPointTime(std::int64_t seconds);

  SendResult requestRankArenaInfoConfig();
  SendResult requestRankArenaSeasonInfo();
  SendResult requestRankArenaAwardList(std::optional<int> seasonId);
  SendResult requestRankArenaPlayerList(std::optional<int> seasonId);

 private:
  void onInfoConfig(RequestBase& answer, const pf::Table& sent);
  void onSeasonInfo(RequestBase& answer, const pf::Table& sent);
  void onAwardList(RequestBase& answer, const pf::Table& sent);
  void onPlayerList(RequestBase& answer, const pf::Table& sent);
  void onPublishRankArenaSeasonSelfRankChange(const pf::Table& pushed);
  static std::string keyOf(const pf::Table& awardConfig) { return awardConfig.dump(); }

  RankarenaTabDataPtr tab_;
  std::optional<std::vector<RankarenaSeasonDataPtr>> seasons_;
  RankarenaSeasonDataPtr current_;
  std::map<std::string, std::vector<RankarenaSeasonAwardDataPtr>> tiers_;
  bool hasUnreadRedPoint_ = false;
  pf::Timer redPointTimer_;
};

}  // namespace mj
