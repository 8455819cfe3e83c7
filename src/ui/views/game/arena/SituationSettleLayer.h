#pragma once
#include <array>
#include <memory>

#include "platform/base/Table.h"
#include "platform/render/Sprite.h"
#include "ui/uikit/AlertLayerBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/game/arena/SituationGroupListView.h"
#include "ui/views/game/arena/SituationSettleTarget.h"
#include "ui/views/game/arena/SituationTotalGoldNode.h"

namespace mj {

// The arena's team standings: one row per table of the match, one column per team (the player's
// first), each team's gold total under its column with the leaders in red. Live standings close by
// the close button or an outside tap; the final result is titled differently, offers "再打一局" and
// closes only by its button. Its target (the alert target) hears the buttons; row taps go to the
// current controller when it offers them. It shows itself when created.
class SituationSettleLayer : public AlertLayerBase, public SituationGroupListTarget {
 public:
  static constexpr float kWidth = 1000;
  static constexpr float kHeight = 600;
  static constexpr float kListBottom = 150;
  static constexpr float kTotalsY = 92;
  static constexpr float kMyTotalScale = 1.51f;
  static constexpr float kClosePressedScale = 1.06f;
  static constexpr const char* kLiveTitle = "alert_title_f_jk.png";
  static constexpr const char* kFinalTitle = "alert_title_f_js.png";
  static constexpr const char* kFadeImage = "res/image/alert/alert_public_a_03.png";

  static std::shared_ptr<SituationSettleLayer> create();
  SituationSettleLayer();

  // The standings record {settleTotlaGoldArr, groupInfoArr, isAllDone}; a missing or empty one
  // changes nothing.
  void reloadView(const pf::Table& standings);
  bool getIsAllDone() const { return isAllDone_; }

  void closeOnClicked();
  void backTeamOnClicked();
  // An outside tap: the target hears of it, then the panel hides.
  void close(pf::Node* sender = nullptr) override;

  // Which totals are red: those equal to the highest when it is above 0.
  static std::array<bool, 4> redTotals(const std::array<long long, 4>& totals);

  void clickedSituationGroupMemberHeadNode(SituationGroupCell& cell, SituationGroupMemberNode& member) override;
  void clickedSituationGroupOnlookers(SituationGroupCell& cell, VKButton& button) override;
  void clickedSituationGroupRedEnvelope(SituationGroupCell& cell, VKButton& button) override;
  void situationGroupListViewStretch(SituationGroupListView& list, bool stretched) override;

  const SituationGroupListViewPtr& getListView() const { return listView_; }
  const std::array<SituationTotalGoldNodePtr, 4>& getTotals() const { return totals_; }
  const VKButtonPtr& getCloseButton() const { return closeButton_; }
  const VKButtonPtr& getAgainButton() const { return againButton_; }
  const pf::SpritePtr& getTitleImage() const { return titleImage_; }
  const pf::NodePtr& getFadeStrip() const { return fadeStrip_; }

 private:
  void initLayout();
  void initButtons();
  void reloadTotals(const pf::Table& standings);

  bool isAllDone_ = false;
  pf::NodePtr root_;
  SituationGroupListViewPtr listView_;
  std::array<SituationTotalGoldNodePtr, 4> totals_;
  VKButtonPtr closeButton_;
  VKButtonPtr againButton_;
  pf::SpritePtr titleImage_;
  pf::NodePtr fadeStrip_;
};

using SituationSettleLayerPtr = std::shared_ptr<SituationSettleLayer>;

}  // namespace mj
