#pragma once
#include <map>
#include <memory>
#include <optional>

#include "table/ai/AiSeatDriver.h"
#include "services/utils/BusPayload.h"
#include "services/utils/LogRateLimit.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Timer.h"

namespace mj {

// The robot scheduler: decides when the seats that this client plays act and hands their answers
// to the seat driver after a delay, exactly as a touch would. It is driven by the bus (every
// applied action, host change, void-suit choice and broke decision makes it look again) and runs
// on the engine scheduler's clock. One instance for the run, created by the seat driver's init so
// that its bus listeners exist from the start.
class AiManager {
 public:
  using TimerId = pf::Scheduler::TimerId;

  static AiManager& getInstance();
  // Whether the instance exists; asking does not create it.
  static bool hasInstance();
  // Drops the instance with its listeners and timers (tests).
  static void reset();
  ~AiManager();

  void setSeatDriver(AiSeatDriver* driver) { driver_ = driver; }
  AiSeatDriver* getSeatDriver() const { return driver_; }

  const std::map<int, bool>& getWillLackMap() const { return willLackMap_; }
  void setWillLackMap(std::map<int, bool> map) { willLackMap_ = std::move(map); }
  const std::map<int, bool>& getWillConfirmLoseMap() const { return willConfirmLoseMap_; }
  void setWillConfirmLoseMap(std::map<int, bool> map) { willConfirmLoseMap_ = std::move(map); }
  const std::map<int, TimerId>& getWillActionMap() const { return willActionMap_; }
  void setWillActionMap(std::map<int, TimerId> map) { willActionMap_ = std::move(map); }
  // Whether the watchdog of the current turn runs.
  bool hasTimeHandle() const { return timeHandle_.isActive(); }
  bool getEnableGameAi() const { return enableGameAi_; }

  bool isEnableAction();
  void startGameAi(const BusPayload& payload = {});
  void stopGameAi(const BusPayload& payload = {});
  void didAction(const BusPayload& payload = {});
  void didHost(const BusPayload& payload = {});
  void didNohost(const BusPayload& payload = {});
  void didConfirmLose(const BusPayload& payload = {});
  void didTickOver();

  void delayAction();
  void lack();
  void confirmLose();
  void action();

  void immediateAction();
  void immediateConfirmLose();
  void immediateLack();

 private:
  AiManager();
  // One slice of the running decision step; false when the step has ended.
  bool actionSlice();
  void endStep();
  void scheduleAnswers();
  void cancelWillActions();
  // A look at the table in 0.01 s, replacing a pending one.
  void scheduleLook();
  std::shared_ptr<SeatData> seatData() const;
  pf::Scheduler& scheduler() const;
  // The line of an event that a push brings, within the log's bound for such lines.
  void logEvent(const char* line);
  // The line of a decision step's tick or of a catch-up step, within their own bound.
  void logStep(const char* line);

  // The running decision step: its answers, the seats still to ask and its delay.
  struct Step {
    int number = 1;
    float delay = 0.8f;
    bool askedDrawer = false;
    std::optional<int> drawerUid;
    SeatActionDataPtr drawerAction;
    std::size_t nextSeat = 0;
    std::vector<std::pair<int, SeatActionDataPtr>> answers;
  };

  AiSeatDriver* driver_ = nullptr;
  bool enableGameAi_ = false;
  std::map<int, bool> willLackMap_;
  std::map<int, bool> willConfirmLoseMap_;
  std::map<int, TimerId> willActionMap_;
  pf::Timer timeHandle_;
  pf::Timer delayActionHandle_;
  pf::Timer handle_;
  pf::Timer resetHandle_;
  std::optional<Step> step_;
  LogRateLimit eventLog_;
  LogRateLimit stepLog_;
};

}  // namespace mj
