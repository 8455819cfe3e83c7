#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Label.h"
#include "platform/ui/ScrollView.h"
#include "services/models/activity/ActivityData.h"
#include "services/models/item/ItemData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"

namespace mj {

// The bank-card promotion's tab page: the title band, the description in a scrolling area, the
// reward items in a sideways row and the join button, which opens the bank's page on the activity
// details screen. The centre turns the join button off for a player who has already joined; it is
// never turned on again while the page lives.
class ZhaoShangCardIntroductionLayer : public NodeBase {
 public:
  static constexpr float kWidth = 676;
  static constexpr float kHeight = 460;
  static constexpr float kIntroHeight = 210;
  static constexpr float kItemScale = 0.5f;
  static constexpr float kPressedScale = 1.02f;
  static constexpr float kJoinWidth = 200;
  static constexpr const char* kDetailsScene = "ActivityDetailsScene";
  static constexpr const char* kAtlas = "texture/zhaoshang_card.plist";
  static constexpr const char* kTitleBand = "#zhaoshang_title_band.png";
  static constexpr const char* kRewardHeading = "#zhaoshang_reward_heading.png";
  static constexpr const char* kCardPicture = "#zhaoshang_card.png";

  // {data = {data: the tab record, info: the text record, reward: the item rows}}; the size is fixed.
  explicit ZhaoShangCardIntroductionLayer(const pf::Table& params = pf::Table::object());
  // Builds nothing without a text record.
  void build();

  void setJoinBtnEnabled(bool enabled);
  void joinOnClicked();

  const ActivityDataPtr& getData() const { return data_; }
  void setData(const ActivityDataPtr& data) { data_ = data; }
  const pf::Table& getInfo() const { return info_; }
  const ItemDataArr& getRewards() const { return rewards_; }
  // None on an empty page.
  const VKButtonPtr& getJoinButton() const { return joinButton_; }
  const pf::LabelPtr& getTitleLabel() const { return title_; }
  const RichLabelPtr& getIntroLabel() const { return intro_; }
  const pf::ScrollViewPtr& getIntroArea() const { return introArea_; }
  const pf::ScrollViewPtr& getRewardRow() const { return rewardRow_; }
  const std::vector<VKButtonPtr>& getItemButtons() const { return itemButtons_; }

 private:
  void addTitle(float top);
  void addIntro(float top);
  void addRewards(float top);
  void addJoinButton(float top);

  ActivityDataPtr data_;
  pf::Table info_;
  ItemDataArr rewards_;
  pf::LabelPtr title_;
  RichLabelPtr intro_;
  pf::ScrollViewPtr introArea_;
  pf::ScrollViewPtr rewardRow_;
  std::vector<VKButtonPtr> itemButtons_;
  VKButtonPtr joinButton_;
};

}  // namespace mj
