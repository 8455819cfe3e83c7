#pragma once
#include <memory>

#include "platform/base/Table.h"
#include "services/models/arena/ArenaMemberData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class SituationSettleLayer;

// Interim: the standings panel's callbacks until its view lands.
class SituationGroupCell : public NodeBase {
 public:
  const pf::Table& getData() const { return data_; }
  pf::Table data_;
};
class SituationGroupMemberNode : public NodeBase {
 public:
  ArenaMemberDataPtr getData() const { return data_; }
  ArenaMemberDataPtr data_;
};

class SituationSettleTarget : public virtual ViewTarget {
 public:
  virtual void situationBackSeatOnClicked(SituationSettleLayer& panel, bool allDone) = 0;
  virtual void situationBackTeamOnClicked(SituationSettleLayer& panel) = 0;
  virtual void situationSettleLayerClose(SituationSettleLayer& panel) = 0;
};

class SituationSettleControllerTarget : public virtual ViewTarget {
 public:
  virtual void clickedSituationSettleLayerGroupMemberHeadNode(SituationGroupCell& cell, SituationGroupMemberNode& member) = 0;
  virtual void clickedSituationSettleLayerGroupOnlookers(SituationGroupCell& cell, VKButton& button) = 0;
  virtual void clickedSituationSettleLayerGroupRedEnvelope(SituationGroupCell& cell, VKButton& button) = 0;
};

}  // namespace mj
