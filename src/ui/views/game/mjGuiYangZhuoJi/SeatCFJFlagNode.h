#pragma once
#include <memory>

#include "ui/uikit/NodeBase.h"

namespace mj {

// The small charging-chicken flag beside the seat that holds the charging chicken. Once a seat's
// flag has been started it is not started again in that game, even after the chicken is taken
// from the seat: only clearing (a new deal, or leaving play) rearms it.
class SeatCFJFlagNode : public NodeBase {
 public:
  static constexpr const char* kFlagFile = "res/ccs/app/anims/node_table_jb_cfj.csb";
  static constexpr int kFlagZ = 10;

  static std::shared_ptr<SeatCFJFlagNode> create();

  bool getIsShowCFJ() const { return isShowCFJ_; }
  void setIsShowCFJ(bool show) { isShowCFJ_ = show; }
  // Plays the flag's appearance once and takes the flag's size.
  void showFlag();
  // Removes the flag; the flag stays started.
  void hideFlag();
  // Rearms the flag, removes it and hides the node.
  void clear();

  const pf::NodePtr& getFlagNode() const { return flagNode_; }

 private:
  void initLayout();

  bool isShowCFJ_ = false;
  pf::NodePtr innerNode_;
  pf::NodePtr flagNode_;
};

}  // namespace mj
