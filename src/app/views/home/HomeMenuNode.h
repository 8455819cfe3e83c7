#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/uikit/NodeBase.h"
#include "app/uikit/VKButton.h"
#include "app/views/home/HomeMjHallNode.h"
#include "app/views/home/HomeQuickStartNode.h"

namespace mj {

class HomeMenuNode;

// What the home menu reports to its target, the menu first; a target offers what it handles.
class HomeMenuTarget : public virtual ViewTarget {
 public:
  virtual void homeMenuDidClickedKefu(HomeMenuNode&) {}
  virtual void homeMenuDidClickedHongBao(HomeMenuNode&, bool /*isAuto*/) {}
  virtual void homeMenuDidClickedVip(HomeMenuNode&) {}
  virtual void homeMenuDidClickedTask(HomeMenuNode&) {}
  virtual void homeMenuDidClickedNews(HomeMenuNode&, VKButton&) {}
  virtual void homeMenuDidClickedActivity(HomeMenuNode&) {}
  virtual void homeMenuDidClickedBag(HomeMenuNode&) {}
  virtual void homeMenuDidClickedFriend(HomeMenuNode&) {}
  virtual void homeMenuDidClickedStore(HomeMenuNode&) {}
  virtual void homeMenuDidClickedRankmatch(HomeMenuNode&) {}
  virtual void homeMenuDidClickedTitle(HomeMenuNode&, VKButton&) {}
  virtual void homeMenuDidClickedArena(HomeMenuNode&) {}
  virtual void homeMenuDidClickedErRenHall(HomeMenuNode&) {}
  virtual void homeMenuDidClickedSiRenHall(HomeMenuNode&) {}
  virtual void homeMenuDidClickedXLCHHall(HomeMenuNode&) {}
  virtual void homeMenuDidClickedFKXZHall(HomeMenuNode&) {}
  virtual void homeMenuDidClickedGYZJHall(HomeMenuNode&) {}
  virtual void homeMenuDidClickedXZDDHall(HomeMenuNode&) {}
  virtual void homeMenuDidClickedAloneMode(HomeMenuNode&) {}
  virtual void homeMenuDidClickedQuickStart(HomeMenuNode&, VKButton&) {}
  virtual void handleMenuDidClickedMoreMode(HomeMenuNode&, VKButton&) {}
  virtual void homeMenuDidClickedGift(HomeMenuNode&, VKButton&) {}
  virtual void homeMenuDidClickedPrivate(HomeMenuNode&) {}
  // The storage box, opened as if its button had been tapped.
  virtual void homeMenuPackageOnClicked(pf::Node&, VKButton&) {}
  // The start-up dialog chain of the screen, asked 2 s after the menu entered: true when it opened
  // a dialog, false when it waits, no value when nothing was due.
  virtual std::optional<bool> showStartAlert() { return std::nullopt; }
};

// The home screen's menu: up to four hall buttons (one large one when the home shows a single
// hall), the quick start, single play, more modes and the feature buttons of the bottom bar. On
// entering, its buttons come in and are enabled within 0.65 s; 2 s after it entered the fly-in
// counts as done and the current controller runs its start-up dialogs.
class HomeMenuNode : public NodeBase {
 public:
  static constexpr float kEnableDelay = 0.65f;
  static constexpr float kFlyInTime = 0.3f;
  static constexpr float kFlyInStagger = 0.04f;
  static constexpr float kStartAlertDelay = 2;

  HomeMenuNode();

  // Ids of the hall buttons in order, at most four.
  const std::vector<int>& getShowMjModeTypeArr() const { return hallIds_; }
  // The hall buttons by place 0 to 3; nullptr past the last.
  VKButtonPtr getMjButton(std::size_t place) const;
  VKButtonPtr getFirstMjButton() const { return getMjButton(0); }
  VKButtonPtr getSecondMjButton() const { return getMjButton(1); }
  VKButtonPtr getThirdMjButton() const { return getMjButton(2); }
  VKButtonPtr getFourthMjButton() const { return getMjButton(3); }
  HomeMjHallNodePtr getMjHallNode(std::size_t place) const;
  // The single large hall button; set only when the home shows exactly one hall.
  const VKButtonPtr& getBigBtn() const { return bigBtn_; }
  const VKButtonPtr& getQuickStartButton() const { return quickStartButton_; }
  const HomeQuickStartNodePtr& getQuickStartNode() const { return quickStartNode_; }
  const VKButtonPtr& getAloneModeButton() const { return aloneButton_; }
  const VKButtonPtr& getMoreModeButton() const { return moreModeButton_; }
  // The feature buttons of the bottom bar, left to right.
  const std::vector<VKButtonPtr>& getBottomButtons() const { return bottomButtons_; }
  bool isPlayHallFlayOutDone() const { return flyOutDone_; }
  // The red-envelope button of the bottom bar; none while red envelopes are not built.
  VKButtonPtr getHongBaoButton() const { return nullptr; }
  // The empty node at the centre of the hall buttons, which the tutorial points at.
  const pf::NodePtr& getHallGroupNode() const { return hallGroupNode_; }

  // True when the home step of the tutorial is due now; its dialogs (but the top ones) then close.
  bool checkHomeGuide();
  // Starts the tutorial's home step: on the quick-start button when the menu shows its single
  // large hall button, else on the group of hall buttons.
  void executeGuide(int step);

  void onEnter() override;

 private:
  void playFlyIn();
  std::vector<pf::Vec2> flyInRests_;
  std::shared_ptr<HomeMenuTarget> menuTarget() const;
  VKButtonPtr addButton(const pf::NodePtr& background, float x, float y,
                        std::function<void(HomeMenuTarget&, VKButton&)> report);
  void addHallButtons();
  void addModeButtons();
  void addBottomButtons();
  void setButtonsEnabled(bool enabled);

  std::vector<int> hallIds_;
  std::vector<VKButtonPtr> hallButtons_;
  std::vector<HomeMjHallNodePtr> hallNodes_;
  VKButtonPtr bigBtn_;
  VKButtonPtr quickStartButton_;
  HomeQuickStartNodePtr quickStartNode_;
  VKButtonPtr aloneButton_;
  VKButtonPtr moreModeButton_;
  std::vector<VKButtonPtr> bottomButtons_;
  bool flyOutDone_ = false;
  pf::NodePtr hallGroupNode_;
};
using HomeMenuNodePtr = std::shared_ptr<HomeMenuNode>;

}  // namespace mj
