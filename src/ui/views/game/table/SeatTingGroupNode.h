#pragma once
#include <memory>
#include <string>
#include <vector>

#include "table/seat/SeatWaitWinData.h"
#include "ui/uikit/NodeBase.h"
#include "platform/engine/EventListener.h"
#include "platform/render/Scale9Sprite.h"

namespace mj {

// The small panel of the tiles that would win: each tile with the copies still unseen and, for
// players whose equipment shows it, the points the win would score. It stands below the table's
// centre; while shown, a touch that begins outside its content closes it and goes on to whatever
// lies below (so a tap on another hand tile both closes the panel and selects that tile), and a
// touch inside is kept. The seat layer creates it hidden and shows or hides it; variants change
// only the unit of the points.
class SeatTingGroupNode : public NodeBase {
 public:
  static constexpr int kColumns = 13;
  static constexpr float kCardScale = 0.65f;
  static constexpr const char* kAtlas = "table_hu_fonts.plist";
  static constexpr const char* kBgFrame = "alert_public_f_05.png";
  static constexpr const char* kHeaderFrame = "table_hu_fonts_1.png";
  static constexpr const char* kPointIcon = "icon_table_qsmj_01.png";
  static constexpr const char* kPlainIcon = "icon_table_qsmj_02.png";

  template <class Self = SeatTingGroupNode>
  static std::shared_ptr<Self> create() {
    auto panel = std::make_shared<Self>();
    panel->initLayout();
    return panel;
  }
  SeatTingGroupNode() = default;

  // Lays out the waits and shows the panel; an open panel is refilled.
  void showGroup(const std::vector<SeatWaitWinDataPtr>& waits, bool isShowPoint, bool isSingle);
  void hideGroup();
  // Whether the panel is shown (its own flag, not the node's visibility up the tree).
  bool isVisible() const { return shown_; }
  // The text after each points value.
  virtual std::string getPointUnit() const { return "番"; }

  const pf::NodePtr& getFrameNode() const { return frameNode_; }
  const pf::NodePtr& getContentNode() const { return contentNode_; }

  void onEnterTransitionFinish() override;

 protected:
  virtual void initLayout();
  // A node of the size with the background "bg" sized to it and centred.
  pf::NodePtr newFrameNode(float width, float height);
  void resetFrameSize(float width, float height);
  // One entry: the tile, its points (when shown) and its unseen copies.
  pf::NodePtr addGroupItem(const SeatWaitWinDataPtr& wait, bool isShowPoint);
  void setGroup(const std::vector<SeatWaitWinDataPtr>& waits, bool isShowPoint, bool isSingle);

 private:
  bool onTouchBegan(const pf::Touch& touch);

  bool shown_ = false;
  pf::NodePtr frameNode_;
  pf::NodePtr contentNode_;
  std::shared_ptr<pf::EventListenerTouchOneByOne> touchListener_;
};

}  // namespace mj
