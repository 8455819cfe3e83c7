#pragma once
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "services/models/base/ManagerBase.h"
#include "platform/base/Table.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Timer.h"

namespace mj {

class SeatData;
class SeatManager;

// The robots' table chat: while chat mode is on, each robot of a table that is not single play
// gets a small chance on every tick to say a canned phrase or show a face whose moment has come (a
// slow discard, a run of pungs, a kong, many or few tiles left, wins piling up, a win streak, a
// robot that keeps paying). It follows every applied action to keep those counters. One instance
// for the run, created by the seat driver's init; its clear resets the counters only.
class AiChatManager : public ManagerBase {
 public:
  // One chat item of a robot: the trigger row's id and that row's entries {id, rand, typeid}.
  struct ChatItem {
    int chatId = 0;
    pf::Table chatTypeArr;
  };
  struct RobotChat {
    int uid = 0;
    std::vector<ChatItem> chatItemArr;
  };

  static AiChatManager& getInstance();
  static bool hasInstance();
  // Drops the instance with its listeners and timer (tests).
  static void reset();
  ~AiChatManager() override;

  // The seat driver whose round the robots talk about; none stops the talk at the next tick.
  void setSeatManager(SeatManager* seat) { seat_ = seat; }
  SeatManager* getSeatManager() const { return seat_; }

  void clear() override;

  const pf::Table& getPhraseDataArr();
  void setPhraseDataArr(pf::Table rows) { phraseDataArr_ = std::move(rows); }
  const pf::Table& getFaceDataArr();
  void setFaceDataArr(pf::Table rows) { faceDataArr_ = std::move(rows); }
  const std::vector<RobotChat>& getRobotChatData() const { return robotChatData_; }
  bool getIsChatMode() const { return tickHandle_.isActive(); }
  std::optional<int> getTickTime() const { return tickTime_; }
  std::optional<int> getRandPro() const { return randPro_; }

  std::optional<int> getActionUid() const { return actionUid_; }
  void setActionUid(std::optional<int> uid) { actionUid_ = uid; }
  void setPlayerTsDonDiscard(bool slow) { isPlayerTsDonDiscard_ = slow; }
  void setPlayerKong(bool kong) { playerKong_ = kong; }
  std::optional<int> getSeriesPengNum() const { return pengNum_; }
  void setSeriesPengNum(int count) { pengNum_ = count; }
  std::optional<int> getRemainCardCount() const { return remainCardCount_; }
  void setRemainCardCount(int count) { remainCardCount_ = count; }
  int getRobotFpOrBwCount(int uid) const;
  int getRobotSeriesWinCount(int uid) const;

  void handleDidStartChatMode();
  void handleDidStopChatMode();
  void handleOnLastAction(const BusPayload& payload);

  // Gives each robot of the current round its chat items.
  void initAiChat();
  void tickChat();
  // The developer tool's tick period and chance (5 each when none).
  void changeChatFactor(std::optional<int> seconds, std::optional<int> percent);

  // The trigger tests (2 and 8 answer none without a round).
  bool isPlayerTsDonDiscard(int uid) const;
  std::optional<bool> isOtherPlayerWinFCount(int uid) const;
  bool isSeriesPengFCount() const;
  bool isRobotFpOrBwTCount(int uid) const;
  bool isRemainGtFortyCard() const;
  bool isRobotSeriesWinTCount(int uid) const;
  bool isPlayerKong(int uid) const;
  std::optional<bool> isRobotLtTenCardAndDonWin(int uid) const;

  // With own, the robot uid gets the amount; without, every other robot does.
  void setRobotFpOrBwCount(std::optional<int> uid, int amount, bool own);
  // The winner's streak grows by the amount; every other robot's streak is broken.
  void setRobotSeriesWinCount(int uid, int amount);

 private:
  AiChatManager();
  std::shared_ptr<SeatData> seatData() const;
  std::vector<int> robotUids() const;
  bool holds(int chatId, int uid) const;
  std::vector<ChatItem> drawChatItems() const;
  void talk(int uid, const std::vector<ChatItem>& items);
  void startTick();
  void stopTick();

  SeatManager* seat_ = nullptr;
  pf::Table phraseDataArr_;
  pf::Table faceDataArr_;
  std::vector<RobotChat> robotChatData_;
  pf::Timer tickHandle_;
  std::optional<int> tickTime_;
  std::optional<int> randPro_;
  std::optional<int> actionUid_;
  bool isPlayerTsDonDiscard_ = false;
  std::optional<int> pengNum_;
  std::map<int, int> robotFpOrBwCount_;
  std::optional<int> remainCardCount_;
  std::map<int, int> robotSeriesWinCount_;
  bool playerKong_ = false;
};

}  // namespace mj
