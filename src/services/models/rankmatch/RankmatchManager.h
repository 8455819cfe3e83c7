#pragma once
#include <string>
#include <utility>

#include "services/models/base/ManagerBase.h"
#include "services/network/SocketClient.h"
#include "platform/base/Table.h"

namespace mj {

// The ranked match. Not built yet: the login's request for its settings is only logged, and no
// model or profile is known. Models are tables with `tId` and `title`, the profile one with `modelId`.
class RankmatchManager : public ManagerBase {
 public:
  virtual void requestGetInfoCnofig();
  // The model of that hall or of that id; none (null) when unknown.
  virtual pf::Table getModelDataWithHallId(int) { return nullptr; }
  virtual pf::Table getModelDataWithModelId(int) { return nullptr; }
  virtual pf::Table getProfileData() { return pf::Table::object(); }
  virtual void clearRankUIData() {}
  // The rules text of the current ranked match; none known yet.
  virtual std::string getRule() { return ""; }
  // Signs the player up for the round; nothing is sent yet, so no answer comes.
  virtual SendResult requestSignUp(int id, int modelId, int roundId) {
    (void)id, (void)modelId, (void)roundId;
    return {true, ""};
  }

  // What the online table's rank-match panel shows ({matchName, rank, value, valueFormat,
  // signupHallIds, startTimestamp, status, ...}); none (null) until the match information has
  // arrived, which it does not before the ranked match is built. Tests set it.
  virtual pf::Table getSeatUIData() { return seatUIData_; }
  void setSeatUIData(pf::Table data) { seatUIData_ = std::move(data); }
  // The last change of the player's profile: a rise in places or score, and by how much.
  bool isUp() const { return upRank_ > 0 || upValue_ > 0; }
  int getUpRank() const { return upRank_; }
  int getUpValue() const { return upValue_; }
  void setProfileChange(int upRank, int upValue) {
    upRank_ = upRank;
    upValue_ = upValue;
  }

 private:
  pf::Table seatUIData_;
  int upRank_ = 0;
  int upValue_ = 0;
};

}  // namespace mj
