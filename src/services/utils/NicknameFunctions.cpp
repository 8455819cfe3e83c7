#include "services/utils/NicknameFunctions.h"

#include <cstdio>
#include <map>
#include <vector>

#include "services/utils/TextFunctions.h"
#include "platform/render/TextLayout.h"

namespace mj {

namespace {

// kNicknameSizeMap: "<width>_<size>" → nickname → fitted text.
std::map<std::string, std::map<std::string, std::string>>& nicknameSizeMap() {
  static std::map<std::string, std::map<std::string, std::string>> cache;
  return cache;
}

std::string prefix(const std::vector<std::string>& chars, std::size_t count, bool ellipsis) {
  std::string out;
  for (std::size_t i = 0; i < count && i < chars.size(); ++i) out += chars[i];
  return ellipsis ? out + "..." : out;
}

std::string fit(int maxWidth, const std::string& text, int fontSize, bool ellipsis) {
  const int width = getNicknameWidth(text, fontSize);
  if (width <= maxWidth) return text;
  const std::vector<std::string> chars = workListWithString(text);
  std::size_t k = static_cast<std::size_t>(static_cast<double>(maxWidth) / width * chars.size());
  std::string estimate = prefix(chars, k, ellipsis);
  const int estimateWidth = getNicknameWidth(estimate, fontSize);
  if (estimateWidth < maxWidth) {
    if (k + 1 == chars.size()) return estimate;
    std::string candidate = prefix(chars, k + 1, ellipsis);
    return getNicknameWidth(candidate, fontSize) > maxWidth ? estimate : candidate;
  }
  // Too wide: drop characters until the text fits (at the least only the ellipsis is left).
  if (estimateWidth > maxWidth) {
    while (k > 0) {
      estimate = prefix(chars, --k, ellipsis);
      if (getNicknameWidth(estimate, fontSize) <= maxWidth) break;
    }
  }
  return estimate;
}

}  // namespace

int getNicknameWidth(const std::string& text, int fontSize) {
  pf::TextStyle style;
  style.fontSize = fontSize;
  return pf::TextLayout::measure(text, style).width;
}

std::string getNicknameLabelString(int maxWidth, const std::string& text, int fontSize, bool ellipsis) {
  char key[32];
  std::snprintf(key, sizeof key, "%d_%d", maxWidth, fontSize);
  auto& bySize = nicknameSizeMap()[key];
  if (auto cached = bySize.find(text); cached != bySize.end()) return cached->second;
  const std::string fitted = fit(maxWidth, text, fontSize, ellipsis);
  bySize.emplace(text, fitted);
  return fitted;
}

}  // namespace mj
