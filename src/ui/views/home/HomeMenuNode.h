#pragma once
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/home/HomeMjHallNode.h"
#include "ui/views/home/HomePackageNode.h"
#include "ui/views/home/HomeQuickStartNode.h"
#include "ui/uikit/BubbleNode.h"
#include "ui/views/public/RedPointNode.h"
#include "ui/views/public/SceneMenuNode.h"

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
  // The gift-pack button.
  virtual void homeMenuPackageOnClicked(pf::Node&, VKButton&) {}
  // The start-up dialog chain of the screen, run when the fly-in is done: true when it opened a
  // dialog, false when it waits, no value when nothing was due.
  virtual std::optional<bool> showStartAlert() { return std::nullopt; }
};

// Every control of the home screen but the profile bar and the marquee: the left column (customer
// service, friends, activities), a right column of up to four hall buttons with quick start and
// the more-modes or single-play button under them, the single-play side button, the rank-match
// button, the arena and private hall entries in the row above the bottom bar, and the bottom bar of
// features, each with its red point. When the screen has entered, the hall buttons fly in and are
// enabled within 0.6 s; 2 s after the start the fly-in is done and the running screen runs its
// start-up dialogs (a HomeMenuTarget). Taps only reach the target.
class HomeMenuNode : public SceneMenuNode {
 public:
  // Heights of the hall buttons about the column's centre, by the number of halls shown.
  static constexpr std::array<float, 4> HallFourButtonYMap{180, 90, 0, -90};
  static constexpr std::array<float, 3> HallThreeButtonYMap{150, 40, -70};
  static constexpr std::array<float, 2> HallTwoButtonYMap{110, -20};
  static constexpr std::array<float, 1> HallOneButtonYMap{55};
  static constexpr int kHallButtonCount = 4;
  static constexpr float kPressScale = 1.06f;
  static constexpr float kBottomBarHeight = 90;
  static constexpr float kColumnFromRight = 250;
  // Where the gift-pack entry stands on a menu of that size; the storage guide lifts its copy there.
  static pf::Vec2 packageEntryPosition(const pf::Size& menuSize);
  // The fly-in: each hall button starts 0.1 s after the one above it and all are active at 0.6 s.
  static constexpr float kHallStagger = 0.1f;
  static constexpr float kHallApproach = 0.15f;
  static constexpr float kHallSettle = 0.05f;
  static constexpr float kHallsActive = 0.6f;
  static constexpr float kHallOvershoot = 120;
  static constexpr float kModeFadeAt = 0.55f;
  static constexpr float kQuickStartFadeAt = 0.65f;
  static constexpr float kModeFadeTime = 0.5f;
  static constexpr float kStartAlertDelay = 2;
  static constexpr float kCompetitionTopY = 540;
  static constexpr float kCompetitionAboveArena = 240;

  HomeMenuNode();

  // Ids of the hall buttons in order, at most four.
  const std::vector<int>& getShowMjModeTypeArr() const { return hallIds_; }
  // The home hall list of the hall manager.
  static const std::vector<HallData>& getShowOnlineHallData();
  // The hall buttons by place 0 to 3; nullptr past the last.
  VKButtonPtr getMjButton(std::size_t place) const;
  VKButtonPtr getFirstMjButton() const { return getMjButton(0); }
  VKButtonPtr getSecondMjButton() const { return getMjButton(1); }
  VKButtonPtr getThirdMjButton() const { return getMjButton(2); }
  VKButtonPtr getFourthMjButton() const { return getMjButton(3); }
  HomeMjHallNodePtr getMjHallNode(std::size_t place) const;
  // The single hall button of the single-hall layout; none in the normal layout.
  const VKButtonPtr& getBigBtn() const { return bigBtn_; }
  // None with an empty home hall list.
  const VKButtonPtr& getQuickStartButton() const { return quickStartButton_; }
  HomeQuickStartNodePtr getQuickStartNode() const;
  const VKButtonPtr& getMoreModeButton() const { return moreModeButton_; }
  // The single-play button beside quick start, where no more-modes button is.
  const VKButtonPtr& getAloneModeButton() const { return aloneButton_; }
  // The single-play button at the right edge.
  const VKButtonPtr& getSingleGameBtn() const { return singleGameBtn_; }
  // Shown only while the arena is offered.
  const VKButtonPtr& getArenaButton() const { return arenaButton_; }
  // The entry to the private hall, where friends' rooms are.
  const VKButtonPtr& getPrivateButton() const { return privateButton_; }
  const std::vector<VKButtonPtr>& getLeftButtons() const { return leftButtons_; }
  // The bottom bar, left to right.
  const std::vector<VKButtonPtr>& getBottomButtons() const { return bottomButtons_; }
  // None while red envelopes are off.
  const VKButtonPtr& getHongBaoButton() const { return hongBaoButton_; }
  // Hidden while no pack is stored.
  const HomePackageNodePtr& getPackageButton() const { return packageButton_; }
  const VKButtonPtr& getRankmatchButton() const { return rankmatchButton_; }
  // The top of the competition area: above the arena button while the arena is offered.
  float getCompetitionBtnTopY() const;
  bool isPlayHallFlayOutDone() const { return flyOutDone_; }
  // The empty node at the centre of the right column, which the tutorial points at.
  const pf::NodePtr& getHallGroupNode() const { return hallGroupNode_; }
  pf::Vec2 getColumnCentre() const { return columnCentre_; }

  const std::shared_ptr<RedPointNode>& getFriendRedPoint() const { return friendPoint_; }
  const std::shared_ptr<RedPointNode>& getActivityRedPoint() const { return activityPoint_; }
  const std::shared_ptr<BubbleNode>& getActivityBubble() const { return activityBubble_; }
  const std::shared_ptr<RedPointNode>& getVipRedPoint() const { return bottomPoint(kVipEntry); }
  const std::shared_ptr<RedPointNode>& getMessageRedPoint() const { return bottomPoint(kNewsEntry); }
  const std::shared_ptr<RedPointNode>& getTitleRedPoint() const { return bottomPoint(kTitleEntry); }
  const std::shared_ptr<RedPointNode>& getTaskRedPoint() const { return bottomPoint(kTaskEntry); }
  const std::shared_ptr<RedPointNode>& getBagRedPoint() const { return bottomPoint(kBagEntry); }
  const std::shared_ptr<RedPointNode>& getStoreRedPoint() const { return bottomPoint(kStoreEntry); }
  const std::shared_ptr<RedPointNode>& getArenaRedPoint() const { return arenaPoint_; }

  // Rebuilds the bottom bar (red envelopes come and go) and refreshes every red point.
  void updateBottomNode();
  // The rank-match button, made once; the icon's address may be none (the default image shows).
  void showRankmatchButton(const std::optional<std::string>& url);
  // Keeps the rank-match button's top below this height (the marquee's lower edge), shown or not.
  void keepRankmatchBelow(float y);
  // The gift-pack button shows, with the data, while at least one pack is stored.
  void reloadPackageBtn(const pf::Table& data);

  // True when the tutorial's home step is due now; the open dialogs then close.
  bool checkHomeGuide();
  // Runs the home step: on the quick-start button in the single-hall layout, else on the column.
  void executeGuide(int step);

  void reloadAllUnread();
  void reloadActivityUnread();
  void reloadTaskUnread();
  void reloadMessageUnread();
  void reloadBagUnread();
  void reloadStoreUnread();
  void reloadVipUnread();
  void reloadTitleUnread();
  void reloadFriendUnread();
  // The arena's point shows only beside the arena button, which the closed arena does not have.
  void reloadArenaUnread();

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

 private:
  static pf::SpritePtr sprite(const std::string& name, const pf::Vec2& at);
  static std::shared_ptr<RedPointNode> addPoint(pf::Node& parent, const pf::Vec2& at, const pf::Table& content);
  enum Entry { kHongBaoEntry = 1, kVipEntry, kNewsEntry, kTitleEntry, kTaskEntry, kBagEntry, kStoreEntry };
  using Report = std::function<void(HomeMenuTarget&, VKButton&)>;

  std::shared_ptr<HomeMenuTarget> menuTarget() const;
  VKButtonPtr wrap(const pf::NodePtr& face, const Report& report, bool scaled = true);
  const std::shared_ptr<RedPointNode>& bottomPoint(Entry entry) const;
  void addLeftColumn();
  VKButtonPtr addLeftButton(const pf::NodePtr& face, float y, const Report& report);
  void addRightColumn();
  void addHallButton(std::size_t place, const HallData& hall, bool big, float y);
  void addNormalModeButtons(bool moreHalls, bool single);
  void addBigModeButtons(bool moreHalls, bool single);
  VKButtonPtr addModeButton(const pf::NodePtr& face, const pf::Vec2& at, const Report& report);
  void addSingleGameBtn();
  void addArenaButton();
  void addPrivateButton();
  void addPackageButton();
  void placeRankmatchButton();
  VKButtonPtr addBottomButton(Entry entry, float x, float width, bool last);
  pf::NodePtr bottomFace(Entry entry, float width, bool pressed);
  void registerListeners();
  void playHallFlyOutAnim();
  void fadeInModeButton(const VKButtonPtr& button, float at);

  std::vector<int> hallIds_;
  std::vector<VKButtonPtr> hallButtons_;
  std::vector<HomeMjHallNodePtr> hallNodes_;
  std::vector<float> hallHeights_;
  VKButtonPtr bigBtn_;
  VKButtonPtr quickStartButton_;
  VKButtonPtr moreModeButton_;
  VKButtonPtr aloneButton_;
  VKButtonPtr singleGameBtn_;
  VKButtonPtr arenaButton_;
  VKButtonPtr privateButton_;
  VKButtonPtr hongBaoButton_;
  VKButtonPtr rankmatchButton_;
  std::optional<float> rankmatchCeiling_;
  HomePackageNodePtr packageButton_;
  std::vector<VKButtonPtr> leftButtons_;
  std::vector<VKButtonPtr> bottomButtons_;
  std::vector<pf::NodePtr> bottomSeparators_;
  std::array<std::shared_ptr<RedPointNode>, kStoreEntry + 1> bottomPoints_{};
  std::shared_ptr<RedPointNode> friendPoint_;
  std::shared_ptr<RedPointNode> activityPoint_;
  std::shared_ptr<BubbleNode> activityBubble_;
  std::shared_ptr<RedPointNode> arenaPoint_;
  pf::NodePtr hallGroupNode_;
  pf::Vec2 columnCentre_;
  bool flyOutDone_ = false;
};
using HomeMenuNodePtr = std::shared_ptr<HomeMenuNode>;

}  // namespace mj
