#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"

namespace mj {

class PrivateBottomNode;
using PrivateBottomNodePtr = std::shared_ptr<PrivateBottomNode>;

// What the hall's bottom bar reports to its target, the bar first.
class PrivateBottomTarget : public virtual ViewTarget {
 public:
  virtual void onShopSpriteClicked(PrivateBottomNode&) {}
  virtual void onGameRuleSpriteClicked(PrivateBottomNode&) {}
  virtual void onRecordSpriteClicked(PrivateBottomNode&) {}
};

// The private hall's bottom bar: the gift pack, rules and history records icons, left to right,
// each a scale button.
class PrivateBottomNode : public NodeBase {
 public:
  static constexpr float kPressScale = 1.06f;
  static constexpr float kSpacing = 24;

  PrivateBottomNode();

  // Gift pack, rules, records.
  const std::vector<VKButtonPtr>& getButtons() const { return buttons_; }

 private:
  using Report = std::function<void(PrivateBottomTarget&, PrivateBottomNode&)>;
  void addIcon(const char* image, const char* caption, const Report& report);

  std::vector<VKButtonPtr> buttons_;
};

}  // namespace mj
