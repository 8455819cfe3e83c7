#pragma once
#include <memory>
#include <string>

#include "ui/uikit/VKButton.h"
#include "ui/views/public/RedPointNode.h"
#include "platform/render/Label.h"

namespace mj {

// A tab of the friends window's left column: the label one character a line, brown on the normal
// face; the selected tab is the disabled one (bright face, light text), so it cannot be pressed
// again. It lets touches through to what lies under it.
class FriendTabCell : public VKButton {
 public:
  static constexpr float kWidth = 60;
  static constexpr float kHeight = 125;

  // Parameters: name (the label; empty when missing).
  static std::shared_ptr<FriendTabCell> create(const pf::Table& params = pf::Table::object());
  explicit FriendTabCell(const pf::Table& params = pf::Table::object());

  // Enables or disables the tab and gives its label the matching colour.
  void setTabEnabled(bool enabled);
  // A count above 0 shows the red point at the upper left corner with that count.
  void setRedPointContent(int count);

  const pf::LabelPtr& getNameLabel() const { return name_; }
  const pf::NodePtr& getSelectedFace() const { return selected_; }
  const std::shared_ptr<RedPointNode>& getRedPoint() const { return redPoint_; }

 private:
  void build(const std::string& name);

  pf::NodePtr normal_, selected_;
  pf::LabelPtr name_;
  std::shared_ptr<RedPointNode> redPoint_;
};

using FriendTabCellPtr = std::shared_ptr<FriendTabCell>;

}  // namespace mj
