#pragma once
#include <memory>
#include <string>

#include "ui/uikit/NodeBase.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Sprite.h"

namespace mj {

class PackageNormalFrame;
using PackageNormalFramePtr = std::shared_ptr<PackageNormalFrame>;

// The shared window of the single-goods package dialogs: the frame of its layout file, the title
// picture centred on the top edge, an ornament drawn over the title's lower part and, when asked
// for, a close button at the top-right corner that reports to the target (a FrameCloseTarget).
class PackageNormalFrame : public NodeBase {
 public:
  static constexpr const char* kLayoutFile = "res/ccs/app/package/node_package_normal_frame.csb";
  static constexpr const char* kPlist = "res/texture/package_public.plist";
  static constexpr float kClosePressScale = 1.06f;
  static constexpr float kAdornBelow = 30;

  // Parameters: titleFile and titleAdorn (atlas frame names, optional), showCloseNode (false).
  static PackageNormalFramePtr create(const pf::Table& params = pf::Table::object());
  explicit PackageNormalFrame(const pf::Table& params = pf::Table::object());

  const pf::NodePtr& getResourceNode() const { return resourceNode_; }
  const pf::SpritePtr& getTitle() const { return title_; }
  const pf::SpritePtr& getAdorn() const { return adorn_; }
  const VKButtonPtr& getCloseButton() const { return closeButton_; }

  void closeOnClicked(VKButton& button);

 private:
  void initLayout(const pf::Table& params);

  pf::NodePtr resourceNode_;
  pf::SpritePtr title_;
  pf::SpritePtr adorn_;
  VKButtonPtr closeButton_;
};

}  // namespace mj
