#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/RichLabel.h"
#include "platform/base/Table.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Timer.h"

namespace mj {

class GameRoomData;
class SeatCenterNode;
class SeatData;

// What the compass tells its target (the seat layer).
struct SeatCenterNodeCallback : public virtual ViewTarget {
  // The turn's time has run out; once per start of the timer.
  virtual void centerNodeDidActionTimeout(SeatCenterNode& centerNode) { (void)centerNode; }
  // 0.2 s after the deal spinner stopped on the banker.
  virtual void centerNodeDidFinishedDeal() {}
};

// The compass in the middle of the table: the banker's seat, whose turn it is (a pulsing glow
// towards that seat), the tiles left in the wall and the seconds left of the turn. At the start of
// a hand a glow races round the seats and stops on the banker, after which the seat layer deals.
//
// Timing: the turn tick (every 0.1 s) and the end-of-spin step (0.2 s) are actions on the compass
// itself, so stopTick stops both; the spinner (every 1/12 s) is a timer of its own, and the dealt
// tiles count down on a small child node. The server clock has whole seconds, so a tick only works
// when the shown second changes. Leaving the screen stops the spinner and the tick.
class SeatCenterNode : public NodeBase {
 public:
  static constexpr float kTickInterval = 0.1f;
  static constexpr float kSpinInterval = 1.0f / 12;
  static constexpr float kFinishDealDelay = 0.2f;
  static constexpr int kRedSeconds = 5;

  // `playerCount` 2 or 4; none takes the first round model's.
  static std::shared_ptr<SeatCenterNode> create(std::optional<int> playerCount, bool isSingle);
  SeatCenterNode(std::optional<int> playerCount, bool isSingle);

  std::optional<int> getPlayerCount() const { return playerCount_; }
  void setPlayerCount(std::optional<int> count) { playerCount_ = count; }
  bool getIsSingle() const { return isSingle_; }
  void setIsSingle(bool single) { isSingle_ = single; }

  // Bottom and top with two players; otherwise bottom, right, top, left.
  std::vector<int> getDirectionList() const;
  // The list's entry at a 1-based index; none outside the list.
  std::optional<int> getDirectionWithIndex(int index) const;

  // Binds each player's uid to the turn mark of that player's direction; ignored while spinning.
  void resetGameRoomData(const std::shared_ptr<GameRoomData>& gameRoomData, bool isDealing);
  // Keeps the model; starts the spinner (deal flag) or restarts the timer from the last action, and
  // updates the marks and the counter. While spinning only the model is kept.
  void resetSeatData(const std::shared_ptr<SeatData>& seatData, bool isDealing);

  // (Re)starts the turn timer; without a time of the last action the turn starts now.
  void startTick(int tickTime, std::optional<std::int64_t> lastTime);
  // Stops the tick and any end-of-spin step still pending; the shown value stays.
  void stopTick();
  void setRemainCardCount(int count, bool force = false);
  void startDeal(std::optional<int> bankerDirection);
  void stopDeal();
  void finishDeal();
  // Counts the dealt tiles down from the whole wall with the stored round model.
  void showDealRemainCardCount();
  // Pulses the turn mark bound to the uid and hides the others; none hides all.
  void showTurnActionAnimate(std::optional<int> uid);
  // Hides everything variable.
  void clear();

  // A sprite of {frameName}, or none without one.
  virtual pf::NodePtr newBankerNode(const pf::Table& params);
  virtual pf::NodePtr newTurnNode(const pf::Table& params);

  // What the compass shows and keeps, for its owner and its tests.
  bool getIsSpinning() const { return spinning_; }
  int getSpinStep() const { return spinStep_; }
  int getLeastSteps() const { return leastSteps_; }
  std::optional<double> getTimeLeft() const { return timeLeft_; }
  // The seconds on show; none while emptied.
  std::optional<int> getShownSeconds() const { return shownSeconds_; }
  // The tile count on show; -1 while the counter is hidden.
  int getRemainCardCount() const { return remainCount_; }
  const std::shared_ptr<SeatData>& getSeatData() const { return seatData_; }
  const RichLabelPtr& getSecondsLabel() const { return secondsLabel_; }
  const RichLabelPtr& getRemainLabel() const { return remainLabel_; }
  const pf::NodePtr& getRemainNode() const { return remainNode_; }
  pf::NodePtr getBankerNode(int direction) const;
  pf::NodePtr getTurnNode(int direction) const;
  std::optional<int> getTurnUid() const { return turnUid_; }

  void onExitTransitionStart() override;

 protected:
  virtual void initLayout();

 private:
  struct Mark {
    pf::NodePtr plate;
    pf::NodePtr lit;
    pf::NodePtr turn;
  };

  static int shownSecondsFor(double timeLeft);
  void tick();
  void showSeconds(int seconds);
  void spinStep();
  void lightAlone(std::optional<int> direction);
  void hideTurnNodes();
  void hideBankerNodes();
  void stopSpinTimer();

  std::optional<int> playerCount_;
  bool isSingle_ = false;
  std::shared_ptr<SeatData> seatData_;
  bool spinning_ = false;
  int spinStep_ = 0;
  int leastSteps_ = 0;
  std::optional<int> endDirection_;
  pf::Timer spinTimer_;
  int tickTime_ = 0;
  std::int64_t lastTime_ = 0;
  std::optional<double> timeLeft_;
  std::optional<int> shownSeconds_;
  std::optional<int> turnUid_;
  int remainCount_ = -1;
  std::map<int, Mark> marks_;
  std::map<int, int> turnDirectionByUid_;
  RichLabelPtr secondsLabel_;
  pf::NodePtr remainNode_;
  RichLabelPtr remainLabel_;
  pf::NodePtr dealCounter_;
};

}  // namespace mj
