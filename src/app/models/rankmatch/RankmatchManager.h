#pragma once
#include <string>

#include "app/models/base/ManagerBase.h"
#include "app/network/SocketClient.h"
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
};

}  // namespace mj
