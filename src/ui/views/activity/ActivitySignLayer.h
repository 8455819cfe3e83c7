#pragma once
#include <memory>
#include <vector>

#include "ui/uikit/LayerBase.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"
#include "ui/views/activity/SignCellBase.h"

namespace mj {

// The normal seven-day sign-in calendar of the activity centre: the header with the count of days
// taken and the help button, the seven day cells, and the claim button. A claim is drawn at once;
// when it fails or cannot be sent the page draws the model's days again.
class ActivitySignLayer : public LayerBase {
 public:
  static constexpr const char* kClaimTitle = "领取奖励";
  static constexpr const char* kTomorrowTitle = "明天继续";

  // {size}, 821.5 × 471 when absent.
  explicit ActivitySignLayer(const pf::Table& params = pf::Table::object());
  // Builds the layout and draws the days; subclasses' texts are in place by then.
  void build();

  void reloadData();
  void signDay(std::optional<int> day);
  void cellOnClicked(SignCellBase& cell, const ItemDataPtr& item);
  virtual void confirmOnClicked(VKButton& button);
  virtual void helpOnClicked();
  virtual std::string getDetaiText() const;
  virtual std::string getSignDayLabel(int days) const;

  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  const std::vector<SignCellBasePtr>& getCells() const { return cells_; }
  const VKButtonPtr& getConfirmButton() const { return confirm_; }
  const VKButtonPtr& getHelpButton() const { return help_; }
  const RichLabelPtr& getCountLabel() const { return count_; }
  const std::string& getCountText() const { return countText_; }

 protected:
  void claim(int day);
  static int todayDay();

 private:
  void buildHeader(const pf::Size& size);
  void buildCells(const pf::Size& size);
  void setCount(const std::string& markup);

  std::vector<SignCellBasePtr> cells_;
  VKButtonPtr confirm_;
  VKButtonPtr help_;
  RichLabelPtr header_;
  RichLabelPtr count_;
  std::string countText_;
};

// The second week after the seven-day red-envelope calendar: no count, its own header and help, and
// a guest on a red-envelope day is asked to log in instead of claiming.
class ActivitySignRedLayer : public ActivitySignLayer {
 public:
  explicit ActivitySignRedLayer(const pf::Table& params = pf::Table::object()) : ActivitySignLayer(params) {}
  void confirmOnClicked(VKButton& button) override;
  void helpOnClicked() override;
  std::string getDetaiText() const override;
  std::string getSignDayLabel(int) const override { return ""; }
};

}  // namespace mj
