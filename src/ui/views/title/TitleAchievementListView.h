#pragma once
#include <memory>
#include <vector>

#include "services/models/achievement/AchievementData.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/title/TitleAchievementCell.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/ui/ScrollView.h"

namespace mj {

class TitleAchievementListView;

class TitleAchievementListTarget : public virtual ViewTarget {
 public:
  virtual void titleAchievementListDidClickedWear(TitleAchievementListView& list, VKButton& button) = 0;
  virtual void titleAchievementListDidClickedTakeOff(TitleAchievementListView& list, VKButton& button) = 0;
  virtual void titleAchievementListCellDidClickedAction(TitleAchievementListView& list, TitleAchievementCell& cell) = 0;
  virtual void titleAchievementListCellDidClickedAward(TitleAchievementListView& list, TitleAchievementCell& cell) = 0;
};

// The achievements of the selected title, reached ones first (unclaimed before claimed), under a
// header line and above the title button: "未获得" (disabled), "装备称号" or "卸下称号".
class TitleAchievementListView : public NodeBase, public TitleAchievementCellTarget {
 public:
  static constexpr float kHeaderHeight = 36;
  static constexpr float kBarHeight = 86;
  static constexpr float kFirstRowHeight = 130;
  static constexpr float kRowHeight = 125;
  static constexpr const char* kNotObtained = "未获得";
  static constexpr const char* kWear = "装备称号";
  static constexpr const char* kTakeOff = "卸下称号";
  static constexpr const char* kHeaderText = "完成以下成就可获得称号";

  explicit TitleAchievementListView(const pf::Size& size);
  static std::shared_ptr<TitleAchievementListView> create(const pf::Size& size);

  // Sorts the list: complete (reached or claimed) first, unclaimed before claimed, then by id.
  void setDataSource(std::vector<AchievementDataPtr> list);
  const std::vector<AchievementDataPtr>& getDataSource() const { return data_; }
  void reloadListView(bool keepOffset);
  void setTitleDesc(int titleId);
  // -1 not obtained, 0 obtained and not worn, 1 worn.
  void updateStateBtn(int state, int titleId);

  const std::vector<TitleAchievementCellPtr>& getCells() const { return cells_; }
  // The one title button shown, or none.
  VKButtonPtr getShownStateButton() const;
  const pf::LabelPtr& getHeaderLabel() const { return header_; }
  const pf::SpritePtr& getHeaderPicture() const { return headerPicture_; }

  void titleCellDidClickedAction(TitleAchievementCell& cell) override;
  void titleCellDidClickedAward(TitleAchievementCell& cell) override;

 private:
  void build();

  pf::Size size_;
  std::vector<AchievementDataPtr> data_;
  std::vector<TitleAchievementCellPtr> cells_;
  pf::ScrollViewPtr scroll_;
  pf::LabelPtr header_;
  pf::SpritePtr headerPicture_;
  VKButtonPtr notObtained_, wear_, takeOff_;
};

}  // namespace mj
