#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Node.h"

namespace pf {

class FrameLabel;
using FrameLabelPtr = std::shared_ptr<FrameLabel>;

// Digits and signs drawn from atlas frames, one frame per character, side by side on a common
// baseline: the frame of a character is the prefix followed by its image name (by default the
// character and ".png"; an empty name skips the character). Missing frames show as placeholders.
class FrameLabel : public Node {
 public:
  using ImageName = std::function<std::string(char)>;

  static FrameLabelPtr create(const std::string& framePrefix, const std::string& text, ImageName imageName = {});

  void setString(const std::string& text);
  const std::string& getString() const { return text_; }

 private:
  std::string prefix_;
  std::string text_;
  ImageName imageName_;
};

}  // namespace pf
