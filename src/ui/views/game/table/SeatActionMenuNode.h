#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class SeatActionMenuNode;
class HandEffect;

// What the claim menu tells its target (the seat layer).
struct SeatActionMenuCallback : public virtual ViewTarget {
  // A button was tapped; `action` is its MjAction. The menu stays shown: the target hides it.
  virtual void actionMenuNodeDidSelectedAction(SeatActionMenuNode& menu, int action) {
    (void)menu;
    (void)action;
  }
};

// The row of round claim buttons that slides in from the right edge when the own seat may act.
// The menu is anchored at its bottom right on the right edge, kHeight above the bottom; at rest its
// row lies just beyond the edge, and shown it stops kHeadGap points left of the right-hand player's
// head, which sits at the row's height. Neighbouring buttons overlap by kButtonOverlap points, in
// the order the actions are given.
class SeatActionMenuNode : public NodeBase {
 public:
  static constexpr const char* kAtlas = "res/texture/table_action.plist";
  static constexpr float kHeight = 120;
  static constexpr float kFirstX = 10;
  static constexpr float kButtonOverlap = 20;
  static constexpr float kRowEndSpace = 5;
  // The last button reaches 15 points past the row's end; the head's gold plate may stand out of
  // the head by as much again, and a gap of 10 stays beside that.
  static constexpr float kHeadGap = 40;
  static constexpr float kSlideSecondsPer100 = 0.05f;
  static constexpr float kHideFadeSeconds = 0.1f;
  static constexpr float kPressedScale = 1.06f;
  static constexpr float kTouchSide = 140;
  static constexpr int kDoubleTipId = 502;
  static constexpr int kKongTipId = 507;
  static constexpr const char* kDoubleTutorialFlag = "jiabei";

  // The icon and the round background of a button, both atlas frames ("#...").
  struct ActionPictures {
    std::string icon;
    std::string background;
  };
  // The pictures of a claim kind; none for a kind the menu does not show.
  static std::optional<ActionPictures> getActionPictures(int action);

  // The menu for a table of `gameType` (the parameter "gameType").
  static std::shared_ptr<SeatActionMenuNode> create(int gameType);
  explicit SeatActionMenuNode(const pf::Table& params);

  int getGameType() const { return gameType_; }
  void setGameType(int gameType) { gameType_ = gameType; }
  const pf::NodePtr& getRootNode() const { return rootNode_; }
  const std::vector<VKButtonPtr>& getButtons() const { return buttons_; }
  int getActionOfButton(const VKButton& button) const;
  // The pointing hand on the double button, while it is there.
  const std::shared_ptr<HandEffect>& getDoubleHand() const { return doubleHand_; }

  // The root node's x while a row of that width is shown.
  static float getShownX(float width);
  // Rebuilds the row with one button per action and slides it in.
  void show(const std::vector<int>& actions);
  // Slides the row out beyond the right edge, ready for the next show.
  void hide();
  // One button of the action; none for a kind without pictures.
  VKButtonPtr addActionItem(int action);
  // Reports the tapped button's action to the target.
  void actionOnClicked(VKButton& button);

 private:
  void initLayout();
  void clearButtons();

  int gameType_ = 0;
  pf::NodePtr rootNode_;
  std::vector<VKButtonPtr> buttons_;
  std::vector<int> actions_;
  std::shared_ptr<HandEffect> doubleHand_;
};

}  // namespace mj
