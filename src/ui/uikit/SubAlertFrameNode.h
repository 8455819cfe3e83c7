#pragma once
#include <memory>
#include <string>

#include "ui/uikit/DialogFrameBase.h"
#include "ui/uikit/RichLabel.h"
#include "ui/uikit/VKButton.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"

namespace mj {

class SubAlertFrameNode;
using SubAlertFrameNodePtr = std::shared_ptr<SubAlertFrameNode>;

// The large tabbed window (958 × 567 unless sized): one inner node of the same size, which holds its
// touches too, with the background, a corner ornament, an optional title picture, an optional inner
// panel and, unless hidden, the close button.
class SubAlertFrameNode : public DialogFrameBase {
 public:
  // Parameters: size ({width, height}), titleUrl, showFrameBg, hideClose.
  explicit SubAlertFrameNode(const pf::Table& params = pf::Table::object());

  // A white rich label of the size and alignment, added to the parent at z 10 with the text.
  static RichLabelPtr getNormalRichLabel(const std::string& text, pf::Node& parent, float fontSize = 24,
                                         const std::string& align = "左对齐");

  const pf::NodePtr& getInnerNode() const { return inner_; }
  const pf::Scale9SpritePtr& getFrameBg() const { return frameBg_; }
  const VKButtonPtr& getCloseBtn() const { return closeBtn_; }
  // The title picture, centred on the top edge; none without a titleUrl.
  const pf::SpritePtr& getTitle() const { return title_; }
  void onEnter() override;

 private:
  pf::NodePtr inner_;
  pf::SpritePtr title_;
  pf::Scale9SpritePtr frameBg_;
  VKButtonPtr closeBtn_;
};

}  // namespace mj
