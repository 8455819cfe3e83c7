#pragma once
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Table.h"
#include "platform/ui/ScrollView.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/RichLabel.h"

namespace mj {

// The ticker's list of gains, oldest at the top. A redraw keeps the lines that are still shown and
// builds only the new ones (the oldest line's label is reused once the list is full), so a redraw
// costs one line however long the list. A reader who scrolled back keeps his lines in view while
// the list grows; otherwise the newest line shows at the bottom.
class HongBaoRecordListNode : public NodeBase {
 public:
  static constexpr float kWidth = 668;
  static constexpr float kLineHeight = 30;
  static constexpr const char* kLineText =
      "恭喜玩家<div fontcolor=#fff000> %s </div>获得<div fontcolor=#05ff00> %s元红包</div>";

  explicit HongBaoRecordListNode(const pf::Size& viewSize);

  // The line of a record; the nickname cannot form markup.
  static std::string lineOf(const pf::Table& record);
  void reload(const std::deque<pf::Table>& records);

  const pf::ScrollViewPtr& getScrollView() const { return scroll_; }
  const std::deque<RichLabelPtr>& getLines() const { return lines_; }
  const std::vector<std::string>& getTexts() const { return texts_; }

 private:
  RichLabelPtr takeLine(std::deque<RichLabelPtr>& spare);
  void placeLines();

  pf::ScrollViewPtr scroll_;
  std::deque<RichLabelPtr> lines_;
  std::vector<std::string> texts_;
};

}  // namespace mj
