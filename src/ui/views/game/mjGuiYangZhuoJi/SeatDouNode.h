#pragma once
#include <array>
#include <memory>
#include <string>

#include "rules/mahjongLogic/PairData.h"
#include "ui/uikit/NodeBase.h"

namespace mj {

// A seat's kong beans at the Guiyang table: one row per kind of kong (1 concealed, 2 added,
// 3 claimed from a discard) with its count, on a dark background whose height follows the number
// of kinds. It redraws only when the seat's kongs outnumber the kinds already shown, so a kong lost
// to a robbing win leaves the rows as they were.
class SeatDouNode : public NodeBase {
 public:
  static constexpr std::array<float, 4> kBgHeight = {0, 30, 58, 86};  // by number of kinds
  static constexpr float kBgWidth = 40;
  static constexpr std::uint8_t kBgOpacity = 102;
  static constexpr float kRowMargin = 15;
  static constexpr float kIconScale = 0.19f;
  static constexpr float kCountFontSize = 17;
  static constexpr const char* kAtlas = "res/anims/anims_mendou.plist";

  SeatDouNode();
  static std::shared_ptr<SeatDouNode> create() { return NodeBase::create<SeatDouNode>(); }

  void setDou(const PairDataArr& gangPairArr);
  static std::string getFrameName(int kind);
  // Removes the drawing; the counters stay.
  void hideNode();
  // Zeroes the counters, removes the drawing and hides the node.
  void clear();

  // Counter of a kind, 1-3.
  int getShowDouArr(int kind) const { return showDouArr_.at(kind); }
  int getShowDouNum() const { return showDouNum_; }
  const pf::NodePtr& getInnerNode() const { return innerNode_; }

 private:
  pf::NodePtr newDou(int kind, int count);

  std::array<int, 4> showDouArr_{};  // index 0 unused
  int showDouNum_ = 0;
  pf::NodePtr innerNode_;
};

}  // namespace mj
