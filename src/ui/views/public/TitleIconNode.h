#pragma once
#include <memory>

#include "ui/uikit/NetImage.h"
#include "ui/uikit/NodeBase.h"

namespace mj {

// The icon of a title, fetched from the icon server by title id; the default icon shows while it
// loads or when it cannot be had.
class TitleIconNode : public NodeBase {
 public:
  static constexpr int kDefaultTitleId = 101;
  static constexpr float kIconScale = 0.34f;
  static constexpr const char* kDefaultIcon = "icon_cj_default.png";

  // Params: `id` (101 when absent).
  explicit TitleIconNode(const pf::Table& params = pf::Table::object());

  void setTitle(int titleId);
  int getTitleId() const { return titleId_; }
  const std::shared_ptr<NetImage>& getImage() const { return image_; }

  // The address of a title's icon.
  static std::string titleIconUrl(int titleId);

 private:
  int titleId_ = kDefaultTitleId;
  std::shared_ptr<NetImage> image_;
};

}  // namespace mj
