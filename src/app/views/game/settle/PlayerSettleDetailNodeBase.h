#pragma once
#include <functional>
#include <memory>
#include <string>

#include "app/models/seat/SeatLocalSettlePlayerData.h"
#include "app/uikit/NodeBase.h"
#include "app/uikit/VKButton.h"

namespace mj {

class PlayerSettleDetailNodeBase;

// What a player's settlement detail tells its target (the card group).
struct PlayerSettleDetailNodeCallback : public virtual ViewTarget {
  virtual void cellOnClicked(PlayerSettleDetailNodeBase& detail, pf::Node* sender) {
    (void)detail;
    (void)sender;
  }
  virtual void settleDetailOnClosed(pf::Node* sender) { (void)sender; }
};

// A player's settlement detail beside the card. Stand-in until the detail with the hand, the
// pattern grid and the totals is drawn: a panel of the given size with the nickname and a close
// button, sliding in from the card in `show` and back in `hide`.
class PlayerSettleDetailNodeBase : public NodeBase {
 public:
  static constexpr float kSlideTime = 0.3f;

  struct Params {
    SeatLocalSettlePlayerDataPtr playerSettleData;
    pf::Size size{750, 410};
    std::string goldFontName = "jinb";
  };

  static std::shared_ptr<PlayerSettleDetailNodeBase> create(const Params& params);
  PlayerSettleDetailNodeBase() = default;

  const VKButtonPtr& getCloseButton() const { return closeButton_; }
  const pf::NodePtr& getContentNode() const { return content_; }
  virtual void initLayout(const Params& params);
  void show(std::function<void()> done);
  void hide(std::function<void()> done);
  // The close button: the target treats it as a tap on its card.
  void cellOnClicked(pf::Node* sender);

 private:
  pf::NodePtr content_;
  VKButtonPtr closeButton_;
};

}  // namespace mj
