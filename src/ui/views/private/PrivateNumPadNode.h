#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Label.h"

namespace mj {

class PrivateNumPadNode;
using PrivateNumPadNodePtr = std::shared_ptr<PrivateNumPadNode>;

// What the keypad's target (the search dialog) may offer.
class PrivateNumPadTarget : public virtual ViewTarget {
 public:
  // The typed digits as text (leading zeros kept), or none when nothing is typed.
  virtual void searchOnClicked(const std::optional<std::string>& number) = 0;
  // A digit was pressed with the number already at its longest; the digit was dropped.
  virtual void numberOnClicked() = 0;
};

// The room-number keypad: the input box showing the typed digits (the dimmed prompt while empty),
// the digit keys 1 to 9 in three rows, then delete, 0 and search. A room number has at most ten
// digits; the keypad keeps its number until it goes.
class PrivateNumPadNode : public NodeBase {
 public:
  static constexpr int kMaxNum = 10;
  static constexpr float kWidth = 330;
  static constexpr float kHeight = 400;

  enum class Edit { kClear, kDelete, kAppend };

  static PrivateNumPadNodePtr create();
  static std::string getDefaultText() { return "输入房间号搜索"; }

  explicit PrivateNumPadNode(const pf::Table& params = pf::Table::object()) : NodeBase(params) {}

  const pf::LabelPtr& getTipLabel() const { return tipLabel_; }
  void setTipLabel(const pf::LabelPtr& label) { tipLabel_ = label; }
  int getNumCount() const { return numCount_; }
  // The typed digits, none when nothing is typed.
  std::optional<std::string> getNumber() const;
  // The key of that digit (0 to 9), the delete key (-1) or the search key (10).
  static constexpr int kDeleteKey = -1;
  static constexpr int kSearchKey = 10;
  VKButtonPtr getKey(int key) const;

  void numberKeyOnClicked(int digit);
  void deleteOnClicked();
  void searchKeyOnClicked();
  // Changes the label's text: empties it, removes its last digit, or appends the digit.
  void updateNumberLabel(Edit edit, int digit = 0);

 private:
  void initLayout();
  void addKey(int key, int buttonType, const std::string& title, const pf::Vec2& at);
  void showPrompt();

  pf::LabelPtr tipLabel_;
  int numCount_ = 0;
  std::vector<std::pair<int, VKButtonPtr>> keys_;
};

}  // namespace mj
