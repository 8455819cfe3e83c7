#pragma once
#include <memory>

#include "platform/render/Label.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/rank/RankTabViews.h"

namespace mj {

class RankTabCell;
using RankTabCellPtr = std::shared_ptr<RankTabCell>;

// The plain leaderboard tab button: a title and, under it, a sub-title. Touches also reach the menu
// below, so a drag that starts on a tab scrolls it.
class RankTabCell : public VKButton, public RankTabButtonView {
 public:
  static constexpr float kWidth = 224;
  static constexpr float kHeight = 100;
  static constexpr float kTextSize = 25;

  // {size}.
  static RankTabCellPtr create(const pf::Table& params = pf::Table::object());
  explicit RankTabCell(const pf::Table& params);

  virtual void initLayout();
  void resetData(const RankDataPtr& tab) override;
  RankDataPtr getTabData() const override { return data_; }
  const RankDataPtr& getData() const { return data_; }
  const pf::LabelPtr& getTitleLabel() const { return title_; }
  const pf::LabelPtr& getSubTitleLabel() const { return subTitle_; }

 protected:
  virtual pf::LabelPtr newTitleLabel();

 private:
  RankDataPtr data_;
  pf::LabelPtr title_;
  pf::LabelPtr subTitle_;
};

// Adds the three tab faces of the cell's size, each left-aligned and centred in height.
void addTabFaces(VKButton& button, const char* normal, const char* on);

}  // namespace mj
