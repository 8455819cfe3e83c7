#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "services/models/base/ManagerBase.h"
#include "services/models/rankmatch/RankmatchInfoData.h"
#include "services/models/rankmatch/RankmatchModelData.h"
#include "services/models/rankmatch/RankmatchProfileData.h"
#include "services/models/rankmatch/RankmatchRankConfigData.h"
#include "services/models/rankmatch/RankmatchRankUIData.h"
#include "services/models/rankmatch/RankmatchRoundData.h"
#include "services/network/SocketClient.h"
#include "platform/base/Table.h"
#include "platform/engine/Timer.h"

namespace mj {

class RequestBase;

// The ranked match: the current tournament (info), the player's registration (profile), the
// tournament's models with their rounds, total boards, award tiers and loaded rank lists. After the
// login the info answer brings the profile and the model list, and the model list one round list
// per model; the profile is asked again 5 s after the signed-up round ends. Everything is dropped
// when the connection is lost and fetched again by the next login.
class RankmatchManager : public ManagerBase {
 public:
  // The profile is asked again this long after the signed-up round has ended.
  static constexpr int kRoundEndDelay = 5;

  ~RankmatchManager() override;
  void initEventListener() override;
  void initPublishListener() override;
  void didChangeDay() override { requestGetInfoCnofig(); }
  void didDisconnectedSocket() override;

  // ---- caches ----
  const RankmatchInfoDataPtr& getInfoData() const { return info_; }
  // Never none: the empty record while no profile is held.
  virtual RankmatchProfileDataPtr getProfileData();
  const std::optional<std::vector<RankmatchModelDataPtr>>& getModelDataArr() const { return models_; }
  virtual RankmatchModelDataPtr getModelDataWithModelId(int modelId) const;
  virtual RankmatchModelDataPtr getModelDataWithHallId(int hallId) const;
  const std::vector<RankmatchRoundDataPtr>* getRoundDataArrWithModelId(int modelId) const;
  RankmatchRoundDataPtr getTotalDataWithModelId(int modelId) const;
  RankmatchRoundDataPtr getRoundDataWithRoundId(int roundId) const;
  const std::vector<RankmatchRankConfigDataPtr>* getRankConfigDataArrWithConfig(const pf::Table& config) const;
  RankmatchRankConfigDataPtr getRankConfigDataWithConfigAndRank(const pf::Table& config, std::optional<int> rank) const;
  // The last prize place of the configuration's tiers; 0 when none is known.
  int getRankCountWithConfig(const pf::Table& config) const;
  RankmatchRankUIDataPtr getRankUIDataWithRoundId(int roundId) const;

  // ---- registration ----
  bool isDidSignup();
  bool isDidSignupForRoundId(int roundId);
  bool isDidSignupForModelId(int modelId);
  bool isDidSignupForHallId(int hallId);
  // Whether the round is the model's next one: no round of it runs and none starts earlier.
  bool isNextRoundData(int modelId, const RankmatchRoundDataPtr& round) const;
  std::optional<int> getMarkSignupRoundId() const { return markSignupRoundId_; }
  bool isUp() const;
  std::optional<int> getUpRank() const { return upRank_; }
  std::optional<long long> getUpValue() const { return upValue_; }

  // ---- what the screens show ----
  bool isNeedShow() const;
  // The feature switch: "yhfOpen" on and the store-review mode "shenHeOpen" off.
  virtual bool isYhfOpen() const;
  std::optional<std::string> getHomeButtonUrl() const;
  std::optional<std::string> getTitleUrl() const;
  virtual std::string getRule() const;
  // The online table's panel: {matchName, tableBehindTop, tableBehindBottom, rank, value,
  // previousRank, previousValue, valueFormat, signupHallIds, startTimestamp, endTimestamp, status};
  // null while the switch is off or no info is held.
  virtual pf::Table getSeatUIData() const;
  // Empties the rank lists whose round has changed status since their first page, or is running.
  virtual void clearRankUIData();

  // ---- requests ----
  virtual SendResult requestGetInfoCnofig();
  SendResult requestGetProfile(int id);
  SendResult requestGetModelListConfig(int id);
  SendResult requestGetRoundListConfig(int id, int modelId, const pf::Table& config);
  SendResult requestGetRankConfig(int id, int modelId, int roundId, const pf::Table& config);
  SendResult requestGetRankList(int id, int modelId, int roundId);
  virtual SendResult requestSignUp(int id, int modelId, int roundId);
  SendResult requestGetPlayerDetail(const RankmatchRankDataPtr& place);

  // What a good model-list or round-list answer does to the model (the answer handlers call them;
  // the benchmark feeds them without a server).
  void applyModelList(int id, const pf::Table& list);
  void applyRoundList(int modelId, const pf::Table& answer);

 private:
  void onInfo(RequestBase& answer, const pf::Table& sent);
  void onProfile(RequestBase& answer, const pf::Table& sent);
  void onModelList(RequestBase& answer, const pf::Table& sent);
  void onRoundList(RequestBase& answer, const pf::Table& sent);
  void onRankConfig(RequestBase& answer, const pf::Table& sent);
  void onRankList(RequestBase& answer, const pf::Table& sent);
  void onSignUp(RequestBase& answer, const pf::Table& sent);
  void onPublishProfileUpdate(const pf::Table& pushed);
  void storeRound(const RankmatchRoundDataPtr& round);
  void updateProfileData(RankmatchProfileDataPtr profile);
  void requestAllRoundLists();
  void armRoundEndTimer();
  void onOwnProfileChanged();
  RankmatchRankDataPtr makeSelfRow(const RankmatchRoundDataPtr& round) const;
  static std::string keyOf(const pf::Table& config) { return config.dump(); }

  RankmatchInfoDataPtr info_;
  RankmatchProfileDataPtr profile_;
  std::optional<std::vector<RankmatchModelDataPtr>> models_;
  std::map<int, std::vector<RankmatchRoundDataPtr>> roundsByModel_;
  std::map<int, RankmatchRoundDataPtr> totalsByModel_;
  std::map<int, RankmatchRoundDataPtr> roundsById_;
  std::map<std::string, std::vector<RankmatchRankConfigDataPtr>> tiersByConfig_;
  std::map<int, RankmatchRankUIDataPtr> rankUIByRound_;
  std::optional<int> markSignupRoundId_;
  std::optional<int> upRank_;
  std::optional<long long> upValue_;
  pf::Timer roundEndTimer_;
  std::set<int> roundListsInFlight_;
  std::set<std::string> tierListsInFlight_;
};

}  // namespace mj
