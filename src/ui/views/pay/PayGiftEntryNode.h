#pragma once
#include <functional>
#include <memory>

#include "platform/render/Label.h"
#include "ui/uikit/NodeBase.h"
#include "ui/views/pay/PaySuccessGifts.h"

namespace mj {

class PayGiftEntryNode;
using PayGiftEntryNodePtr = std::shared_ptr<PayGiftEntryNode>;

// One extra of a single-item purchase as a 200 × 50 line: the VIP badge or the flag, a plus sign,
// the item's icon at half size and the count. Its flight sends five copies of the icon into the
// bought count; once the extra has been added there it is put in its final state (dimmed).
class PayGiftEntryNode : public NodeBase {
 public:
  static constexpr float kWidth = 200;
  static constexpr float kHeight = 50;
  static constexpr float kFontSize = 22;
  static constexpr float kBadgeScale = 0.45f;
  static constexpr float kCopyScale = 0.45f;
  // The icon folder under the resource root (the search paths start at it).
  static constexpr const char* kIconFolder = "image/icon/";
  static constexpr std::uint8_t kFinalOpacity = 150;

  explicit PayGiftEntryNode(PayGiftEntry entry);
  void initLayout();

  // Sends the copies from this line to the point (in the given node's space); `arrived` comes once,
  // with the first copy.
  void fly(pf::Node& space, const pf::Vec2& target, std::function<void()> arrived);
  void setFinalState();

  const PayGiftEntry& getEntry() const { return entry_; }
  bool getIsFinal() const { return final_; }
  const pf::LabelPtr& getCountLabel() const { return countLabel_; }
  const pf::NodePtr& getIcon() const { return icon_; }
  const pf::NodePtr& getMark() const { return mark_; }

 private:
  pf::NodePtr newMark() const;
  pf::NodePtr newIcon() const;

  PayGiftEntry entry_;
  bool final_ = false;
  pf::NodePtr mark_;
  pf::NodePtr icon_;
  pf::LabelPtr countLabel_;
};

}  // namespace mj
