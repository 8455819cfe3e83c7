#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "rules/mahjongLogic/PairData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"

namespace mj {

// The meld choice panel: one cell per meld a tapped claim can make, running leftwards from the
// right edge, and a back button. With no melds it shows the back button alone (the way back from
// the ready choice). Opening takes effect kOpenDelay after the request.
class SeatPairGroupNode : public NodeBase {
 public:
  using PickCallback = std::function<void(const PairDataPtr& pair)>;
  using BackCallback = std::function<void()>;

  static constexpr const char* kAtlas = "res/texture/table_action.plist";
  static constexpr float kOpenDelay = 0.01f;
  static constexpr float kScaleBase = 1136;  // the panel's scale base, not the design width
  static constexpr float kBelowCentre = 130;
  static constexpr float kButtonSide = 110;
  static constexpr float kCellWidth = 255;
  static constexpr float kCellHeight = 105;
  static constexpr float kCellOverlap = 15;
  static constexpr const char* kChowFrame = "#table_action_mjgrow_chi.png";
  static constexpr const char* kKongFrame = "#table_action_mjgrow_gang.png";

  // The name the tools build it by.
  static constexpr const char* kViewName = "game.seat.SeatPairGroupNode";

  static std::shared_ptr<SeatPairGroupNode> create();
  static void registerView();
  SeatPairGroupNode();

  bool getIsShown() const { return shown_; }
  const pf::NodePtr& getRootNode() const { return rootNode_; }
  const pf::NodePtr& getListNode() const { return listNode_; }
  const VKButtonPtr& getBackButton() const { return backButton_; }

  // Opens the panel with the melds (or refills it when open); the callbacks replace earlier ones.
  void showGroup(const PairDataArr& pairs, PickCallback pick, BackCallback back);
  void showGroup(const PairDataArr& pairs) { showGroup(pairs, {}, {}); }
  void hideGroup();
  // Rebuilds the cells at once.
  void setGroup(const PairDataArr& pairs);
  // One cell of the meld; none for no meld.
  pf::NodePtr newPairNode(const PairDataPtr& pair);
  // A cell's action button or meld was tapped: the panel closes, then the pick callback runs.
  void onActionClicked(const PairDataPtr& pair);
  // Back was tapped: the panel closes, then the back callback runs.
  void onBackClicked();

 private:
  void initLayout();
  void fitRootToCells(std::size_t count);

  pf::NodePtr rootNode_;
  pf::NodePtr anchorNode_;
  pf::NodePtr listNode_;
  VKButtonPtr backButton_;
  pf::NodePtr openTimer_;
  bool shown_ = false;
  PickCallback pick_;
  BackCallback back_;
};

}  // namespace mj
