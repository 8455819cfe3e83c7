#pragma once

namespace mj {

// The table layer's part of the composition: the feature models reach the table engine and the
// robots through their host, a single-play seat reads its money from the robots' record, and the
// rule variants install the pattern makers that win records read with.
class TableHosts {
 public:
  static void bind();
};

}  // namespace mj
