#pragma once
#include "ui/views/public/ProfileNode.h"

namespace mj {

// The profile family's top bar: the profile strip without its head picture, whatever the options
// ask, since the profile's own head panel stands beside it.
class DetailedInfoProfileNode : public ProfileNode {
 public:
  explicit DetailedInfoProfileNode(const Options& options) : ProfileNode(withoutHead(options)) {}

 private:
  static Options withoutHead(Options options) {
    options.hideHeadNode = true;
    return options;
  }
};

}  // namespace mj
