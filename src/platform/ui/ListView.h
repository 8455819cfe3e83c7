#pragma once
#include <vector>

#include "platform/ui/ScrollView.h"

namespace pf {

class ListView;
using ListViewPtr = std::shared_ptr<ListView>;

// A scroll view that lines its items up along the scroll direction (top down, or left to right)
// with a margin between them; the inner container grows to hold them all.
class ListView : public ScrollView {
 public:
  static ListViewPtr create();
  ListView();

  void pushBackCustomItem(const NodePtr& item);
  void insertCustomItem(const NodePtr& item, std::size_t index);
  void removeItem(std::size_t index);
  void removeLastItem();
  void removeAllItems();
  const std::vector<NodePtr>& getItems() const { return items_; }
  NodePtr getItem(std::size_t index) const;
  // The index of an item, or -1.
  int getIndex(const Node* item) const;
  void setItemsMargin(float margin);
  float getItemsMargin() const { return margin_; }
  // Places the items again (after an item changed its size).
  virtual void doLayout();
  void setContentSize(const Size& size) override;

 private:
  std::vector<NodePtr> items_;
  float margin_ = 0;
};

}  // namespace pf
