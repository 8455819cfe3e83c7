#pragma once
#include <cstddef>
#include <string>

namespace pf {

class Node;

// The memory one layout's labels may take in pictures. Each label's picture is bounded by itself
// (TextLayout::kMaxPictureSide each way, 64 MiB); a file with many large labels would still take
// hundreds of megabytes. The labels of a tree count in the order they stand in it (depth first,
// children in order); the label that would pass the budget is cut to the lines that still fit, or
// left empty when not one does, and so is every one after it; one error line names the file, how
// many labels were refused and the first of them. The screen opens with what fits.
class LabelPictureBudget {
 public:
  static constexpr std::size_t kBytes = 32 << 20;

  // Applies the budget to the labels of the tree; `file` names it in the lines. Returns the bytes
  // its labels' pictures take.
  static std::size_t apply(Node& root, const std::string& file);
};

}  // namespace pf
