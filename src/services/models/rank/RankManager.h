#pragma once
#include <string>
#include <vector>

#include "services/models/base/ManagerBase.h"
#include "services/models/rank/RankData.h"
#include "services/models/rank/RankPlayerData.h"
#include "services/network/SocketClient.h"

namespace mj {

class RequestBase;

// The leaderboard window's tabs, gathered from the arena season board and the ranked-match models
// after their configuration answers, and the questions the home screen, the arena home and the
// online table ask before they show their leaderboard entries. It is made at start-up, after the
// two feature managers, so its listeners run before those of any window.
class RankManager : public ManagerBase {
 public:
  static constexpr int kRequestRankCount = 10;

  void init() override;
  void initEventListener() override;
  void initPublishListener() override { clearPublishListener(); }

  // The tab list, sorted by seq and then id; the window's tab menu holds on to this very list.
  std::vector<RankDataPtr>& getRankTabDataArr() { return tabs_; }
  void setRankTabDataArr(std::vector<RankDataPtr> tabs) { tabs_ = std::move(tabs); }
  // A tab whose id is listed takes that tab's place; any other is added in order.
  void addRankTabData(const RankDataPtr& tab);
  void delRankTabData(const RankDataPtr& tab);
  // Swaps the arena board's tab, and the ranked-match model tabs, for the current ones.
  void addRankArenaTab();
  void addRankMatchTab();

  int getRequestRankCount() const { return kRequestRankCount; }
  std::string getTitleUrl() const;

  virtual bool isNeedShowHomeArenaRedPoint();
  virtual bool isNeedShowHomeRankmatchButton();
  virtual bool isNeedShowArenaHomeRankButton();
  virtual bool isNeedShowOnlineSeatRankmatchButton();

  SendResult requestGetPlayerDetail(const RankPlayerDataPtr& row);

 private:
  void responseGetPlayerDetail(RequestBase& answer, const RankPlayerDataPtr& row);
  bool hasArenaTab() const;

  std::vector<RankDataPtr> tabs_;
  RankDataPtr arenaTab_;
  std::vector<RankDataPtr> modelTabs_;
};

}  // namespace mj
