/*
 * Encodes a text once, in create(), into a grid of dark and light modules that stays fixed, and
 * paints that grid from filled rectangles at each draw().
 */
#include "platform/ui/QrCodeNode.h"

#include <qrencode.h>

#include "platform/base/PlatformLog.h"
#include "platform/ui/SolidFill.h"

namespace pf {

namespace {
constexpr int kQuietZone = 2;
}

QrCodeNodePtr QrCodeNode::create(const std::string& text, float side) {
  QRcode* code = QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M);
  if (!code) {
    platformLog(LogLevel::Error, "QR code not made for a text of " + std::to_string(text.size()) + " bytes");
    return nullptr;
  }
  std::vector<bool> modules(static_cast<std::size_t>(code->width * code->width));
  // libqrencode keeps the colour in the low bit of each byte, 1 for dark, so the other bits are
  // masked off. Grid and width are copied before QRcode_free() releases them.
  for (std::size_t i = 0; i < modules.size(); ++i) modules[i] = (code->data[i] & 1) != 0;
  const int width = code->width;
  QRcode_free(code);
  return std::make_shared<QrCodeNode>(std::move(modules), width, side);
}

QrCodeNode::QrCodeNode(std::vector<bool> modules, int width, float side) : modules_(std::move(modules)), width_(width) {
  setContentSize(Size(side, side));
  setAnchorPoint(Vec2(0.5f, 0.5f));
}

void QrCodeNode::draw(Renderer& renderer, const Mat& transform) {
  const Size& s = getContentSize();
  const std::uint8_t a = getDisplayedOpacity();
  SolidFill::draw(renderer, transform, Rect(0, 0, s.width, s.height), Color4B(255, 255, 255, a));
  // A 21-module code with a side of 250 gives 250 / (21 + 4) = 10 per module. Row 0 is the top one
  // while y grows upwards, so it is drawn at 250 - 10 * 3 = 220, leaving 20 clear above.
  const float unit = s.width / static_cast<float>(width_ + 2 * kQuietZone);
  for (int y = 0; y < width_; ++y)
    for (int x = 0; x < width_; ++x)
      if (isDark(x, y))
        SolidFill::draw(renderer, transform,
                        Rect(unit * static_cast<float>(x + kQuietZone),
                             s.height - unit * static_cast<float>(y + kQuietZone + 1), unit, unit),
                        Color4B(0, 0, 0, a));
}

}  // namespace pf
