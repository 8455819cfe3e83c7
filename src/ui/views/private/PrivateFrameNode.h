#pragma once
#include <memory>
#include <string>

#include "ui/uikit/FrameNode.h"

namespace mj {

class PrivateFrameNode;
using PrivateFrameNodePtr = std::shared_ptr<PrivateFrameNode>;

// The private rooms' titled frame: the plain frame with its title set right of the strip's centre,
// leaving room at the left of the strip for the dialogs' own pictures.
class PrivateFrameNode : public FrameNode {
 public:
  static constexpr float kTitleOffset = 40;

  // Parameters as FrameNode's: title, bgImage, showCloseNode, containerSize.
  explicit PrivateFrameNode(const pf::Table& params = pf::Table::object());

  // A non-empty text makes the title strip once and lays the frame out again; an empty one
  // removes the strip.
  void setTitle(const std::string& title);

 private:
  void placeTitle();
};

}  // namespace mj
