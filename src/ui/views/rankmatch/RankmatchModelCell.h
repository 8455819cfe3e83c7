#pragma once
#include <memory>

#include "platform/render/Label.h"
#include "services/models/rankmatch/RankmatchModelData.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/rank/RankTabViews.h"

namespace mj {

class RankmatchModelCell;
using RankmatchModelCellPtr = std::shared_ptr<RankmatchModelCell>;

// The tab button of one ranked-match model: its title above the middle, the sub-title under it and
// the "signed up" badge while the player is signed up for the model. Touches reach the list below.
class RankmatchModelCell : public VKButton, public RankTabButtonView {
 public:
  static constexpr float kTextSize = 25;
  static constexpr float kGap = 2;

  // {size}.
  static RankmatchModelCellPtr create(const pf::Table& params = pf::Table::object());
  explicit RankmatchModelCell(const pf::Table& params);

  void initLayout();
  void resetData(const RankDataPtr& tab) override;
  RankDataPtr getTabData() const override { return data_; }
  const RankmatchModelDataPtr& getData() const { return data_; }
  const pf::LabelPtr& getTitleLabel() const { return title_; }
  const pf::LabelPtr& getSubTitleLabel() const { return subTitle_; }
  const pf::NodePtr& getBadge() const { return badge_; }

 private:
  RankmatchModelDataPtr data_;
  pf::LabelPtr title_;
  pf::LabelPtr subTitle_;
  pf::NodePtr badge_;
};

}  // namespace mj
