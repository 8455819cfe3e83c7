#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/ui/Text.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// The weighted-choice test: five typed weights drawn 1, 100 or 1000 times, with the count of each
// category shown beside its weight.
class TestQuanzhong : public TestLayerBase {
 public:
  static constexpr int kCount = 5;

  static std::shared_ptr<TestQuanzhong> create();

  // Draws n times over the typed weights and shows the counts.
  void test(int times);
  // How often each category came up in n draws over the weights.
  static std::vector<int> countDraws(const std::vector<long long>& weights, int times);

  const pf::EditBoxPtr& getBox(int index) const { return boxes_[static_cast<std::size_t>(index)]; }
  const pf::TextPtr& getCountLabel(int index) const { return counts_[static_cast<std::size_t>(index)]; }
  const std::vector<VKButtonPtr>& getButtons() const { return buttons_; }

 protected:
  void buildContent() override;

 private:
  std::array<pf::EditBoxPtr, kCount> boxes_;
  std::array<pf::TextPtr, kCount> counts_;
  std::vector<VKButtonPtr> buttons_;
};

}  // namespace mj
