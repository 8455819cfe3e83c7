#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Node.h"

namespace pf {

class QrCodeNode;
using QrCodeNodePtr = std::shared_ptr<QrCodeNode>;

// A QR code of a text (libqrencode, error correction level M, with a quiet zone of two modules),
// drawn black on white in a square of the given side; anchored at its centre.
class QrCodeNode : public Node {
 public:
  // nullptr (and a log line) when the text cannot be encoded.
  static QrCodeNodePtr create(const std::string& text, float side);
  QrCodeNode(std::vector<bool> modules, int width, float side);

  int getModuleCount() const { return width_; }
  bool isDark(int x, int y) const { return modules_[static_cast<std::size_t>(y * width_ + x)]; }
  void draw(Renderer& renderer, const Mat& transform) override;

 private:
  std::vector<bool> modules_;  // row by row from the top
  int width_;
};

}  // namespace pf
