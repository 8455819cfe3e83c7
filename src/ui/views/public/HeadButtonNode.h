#pragma once
#include <memory>
#include <optional>
#include <string>

#include "ui/uikit/NetImage.h"
#include "ui/uikit/VKButton.h"

namespace mj {

// An avatar button: a network picture of the hook's size, optionally clipped by a stencil with a
// decoration clipped along, and a frame above. The hooks give nothing here; subclasses shape the
// head. Build with create, which runs the hooks once the object is complete.
class HeadButtonNode : public VKButton {
 public:
  static constexpr float kPressedScale = 1.05f;

  template <class Self = HeadButtonNode>
  static std::shared_ptr<Self> create(const pf::Table& params = pf::Table::object()) {
    auto head = std::make_shared<Self>(params);
    head->build();
    return head;
  }

  explicit HeadButtonNode(const pf::Table& params = pf::Table::object()) : VKButton(params) {}

  // Default picture by sex; the shown picture changes with the next address.
  HeadButtonNode& setSex(int sex);
  // A given default becomes the default, then the address goes to the picture.
  HeadButtonNode& setIconUrl(const std::optional<std::string>& url,
                             const std::optional<std::string>& defaultImage = std::nullopt);
  const std::shared_ptr<NetImage>& getNetImage() const { return image_; }

 protected:
  virtual pf::Size getSize() const { return pf::Size(100, 100); }
  virtual pf::NodePtr getMarkSprite() { return nullptr; }
  virtual pf::NodePtr getClippingDecorateNode() { return nullptr; }
  virtual pf::NodePtr getFrameSprite() { return nullptr; }

 private:
  void build();

  std::shared_ptr<NetImage> image_;
};

}  // namespace mj
