#pragma once
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "services/models/base/ManagerBase.h"
#include "services/models/room/RoomData.h"
#include "platform/base/Table.h"

namespace mj {

class GameState;

// The tutorial's progress and tables. Three strands run apart: the mainline (its steps' done flags
// and its finished flag in the local data; its steps grouped in guide lines by the guide table),
// the private-room hall guide (one done flag there too) and the first-time table guide of each
// game type, whose flags ({guideData = {[type] = 0 owed, 1 finished}}) live in a state file of
// their own.
class GuideManager : public ManagerBase {
 public:
  static constexpr const char* kSkipMainlineGuideEvent = "onSkipMainlineGuide";

  // What the guide table says of one guide line.
  struct GuideLine {
    int count = 0;
    int startId = 0;  // the id of its first row in table order
    bool isExcuteAllToDone = false;  // of its last row
  };

  void init() override;
  void initEventListener() override;
  void initConfig() override;
  void reloadConfig() override;

  // Opens the table-guide file; a missing, damaged or empty one starts empty, saved 0.1 s later.
  void initGameState();
  // The table-guide flags by game type (as text); made empty, and saved at once, when missing.
  pf::Table& getGameTypeGuideData();

  const std::vector<pf::Table>& getGuideConfig();
  const std::vector<pf::Table>& getPrivateGuideConfig();
  const std::vector<pf::Table>& getGuideFontConfig();
  // The row of that id, null when the table has none.
  pf::Table getConfigGuideStepById(int stepId);
  pf::Table getPrivateGuideStepById(int stepId);
  // The line's rows, none for a line without rows.
  std::optional<GuideLine> getGuideLine(int line);
  int getMainlineGuideLastStep();

  // The online switch of the tutorial for this version.
  virtual bool isOpen();
  bool isMainlineGuideFinish() const;
  // Marks every step of line 1 done and the mainline finished, for good.
  virtual void setMainlineGuideFinish();
  pf::Table getGuideProgress() const;
  // The step's done flag; none when it was never set.
  std::optional<bool> isDoneGuideStep(int stepId) const;
  // A done step of line 1 that is its last finishes the mainline.
  void saveGuideStepState(int line, int stepId, bool state);

  bool isPrivateGuideDone() const;
  void setPrivateGuideDone();
  bool isPrivateFinalStep(int stepId);

  // False for no step or a line without rows; true when the step is not past the line's last.
  // The lower end is not checked.
  bool isValidCurGuideStep(int line, std::optional<int> stepId);

  // Whether the table guide of the room's game type is due in its mode; meeting a type for the
  // first time marks its guide owed.
  virtual bool didNeedGuide(const RoomData& room);
  // The table guide row of that game type, none without one.
  virtual std::optional<pf::Table> getGameTypeGuideConfigById(int gameType);
  void setGameTypeGuideDone(int gameType);

 private:
  void deriveLines();
  void deriveLastPrivateStep();
  void saveGameState();

  std::optional<std::vector<pf::Table>> guideConfig_;
  std::optional<std::vector<pf::Table>> privateGuideConfig_;
  std::optional<std::vector<pf::Table>> gameTypeGuideConfig_;
  std::optional<std::vector<pf::Table>> guideFontConfig_;
  std::map<int, GuideLine> lines_;
  int privateLastStep_ = 0;
  std::shared_ptr<pf::Table> gameData_;
  std::shared_ptr<GameState> gameState_;
};

}  // namespace mj
