#pragma once
#include <memory>

#include "ui/views/setting/SettingPanelLayer.h"
#include "platform/ui/ScrollView.h"

namespace mj {

// The common questions: every question with its answer, in table order, in one scrolling column
// whose height is fixed by the number of rows.
class ProblemsLayer : public SettingPanelLayer {
 public:
  static constexpr float kFontSize = 20;
  static constexpr float kColumnBase = 90;
  static constexpr float kRowHeight = 120;

  static std::shared_ptr<ProblemsLayer> create(const pf::Table& params = pf::Table::object());
  explicit ProblemsLayer(const pf::Table& params = pf::Table::object());

  const pf::ScrollViewPtr& getScrollView() const { return scrollView_; }
  const pf::NodePtr& getColumn() const { return column_; }

 private:
  void initLayout();

  pf::ScrollViewPtr scrollView_;
  pf::NodePtr column_;
};

}  // namespace mj
