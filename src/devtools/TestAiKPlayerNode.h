#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Table.h"
#include "ui/uikit/NodeBase.h"
#include "devtools/TestLayerBase.h"

namespace mj {

class TestAiKPlayerNode;
using TestAiKPlayerNodePtr = std::shared_ptr<TestAiKPlayerNode>;

// One seat's AI parameters in the luck-line window: the draw weights before and after the seat is
// ready on the left (and, on the right-hand seat's panel, the robot thresholds), the level, K and
// the best robot's chances on the right. The boxes only show; nothing reads them back.
class TestAiKPlayerNode : public NodeBase {
 public:
  static constexpr const char* kEmpty = "--";
  static constexpr float kRowGap = 44;
  static constexpr float kTopRow = 100;

  static TestAiKPlayerNodePtr create(int index);
  explicit TestAiKPlayerNode(int index) : index_(index) {}

  static TestInputRow newInput(const std::string& title, float width, const std::string& text = kEmpty);
  // "before/after" of one key of the two K rows, "nil" for an absent value.
  static std::string beforeAfter(const pf::Table& params, const char* key);
  static std::string valueText(const pf::Table& value);

  // Fills the boxes; an absent table leaves them as they are.
  void setParamsValue(const std::optional<pf::Table>& params);

  int getIndex() const { return index_; }
  // The box of a row by its title; none when the panel has no such row.
  pf::EditBoxPtr getBox(const std::string& title) const;

 private:
  void build();
  void addRow(const std::string& title, float width, float rightEdge, int row);

  int index_;
  std::map<std::string, pf::EditBoxPtr> boxes_;
};

}  // namespace mj
