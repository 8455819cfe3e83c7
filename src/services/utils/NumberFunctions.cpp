#include "services/utils/NumberFunctions.h"

#include <cstdlib>
#include <limits>

#include "services/utils/TextFunctions.h"

namespace mj {

namespace {

constexpr std::int64_t kYi = 100000000;           // 亿
constexpr std::int64_t kQianWan = 10000000;       // 千万
constexpr std::int64_t kWan = 10000;              // 万
constexpr std::int64_t kYiOnlyFrom = 100000000000;  // from here the 千万 digit is dropped

// Image name of one code character; empty for characters that have no image.
std::string imageName(char c) {
  if (c >= '0' && c <= '9') return std::string(1, c) + ".png";
  switch (c) {
    case 'q': return "qian.png";
    case 'w': return "wan.png";
    case 'y': return "yi.png";
    case '+': return "jiahao.png";
    case '-': return "jianhao.png";
    case 'x': return "X.png";
    default: return "";
  }
}

// The code texts of a short amount: the leading part and the optional 千万 part.
struct ShortCode {
  std::int64_t lead = 0;  // the value written in the leading part
  std::string leadCode;
  std::string qianWanCode;
};

ShortCode shortCode(std::int64_t n, std::int64_t wanFrom) {
  ShortCode code;
  if (n >= kYi) {
    code.lead = n / kYi;
    code.leadCode = std::to_string(code.lead) + "y";
    std::int64_t qianWan = (n % kYi) / kQianWan;
    if (n < kYiOnlyFrom && qianWan > 0) code.qianWanCode = std::to_string(qianWan) + "qw";
  } else if (n >= wanFrom) {
    code.lead = n / kWan;
    code.leadCode = std::to_string(code.lead) + "w";
  } else {
    code.lead = n;
    code.leadCode = std::to_string(n);
  }
  return code;
}

std::string markup(const ShortCode& code, const std::string& sign, const std::string& prefix,
                   double scale) {
  std::string out = formatNumberStr(sign + code.leadCode, prefix, scale);
  if (!code.qianWanCode.empty()) out += formatNumberStr(code.qianWanCode, prefix, scale);
  return out;
}

}  // namespace

std::string formatNumberStr(const std::string& code, const std::string& prefix, double scale) {
  std::string out;
  const std::string scaleText = numberText(scale);
  for (char c : code) {
    const std::string name = imageName(c);
    if (name.empty()) continue;
    out += "<img src='" + prefix + name + "' scale=" + scaleText + " />";
  }
  return out;
}

std::string richWithNumer(std::optional<std::int64_t> amount, const std::string& prefix,
                          bool withSign, double scale) {
  if (!amount) return "";
  ShortCode code = shortCode(*amount, 100000);
  std::string sign = withSign && code.lead > 0 ? "+" : "";
  return markup(code, sign, prefix, scale);
}

std::string settleWithNumer(std::optional<std::int64_t> amount, const std::string& prefix,
                            bool withSign, double scale) {
  if (!amount) return "";
  // The least 64-bit value has no positive twin: it is shown one less in size.
  const std::int64_t size = *amount == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max()
                                                                               : std::llabs(*amount);
  ShortCode code = shortCode(size, 1000000);
  std::string sign = withSign ? (*amount < 0 ? "-" : "+") : "";
  return markup(code, sign, prefix, scale);
}

std::string stringWithNumer(std::optional<std::int64_t> amount) {
  if (!amount) return "";
  std::int64_t n = *amount;
  if (n < kYi) return std::to_string(n);
  std::string out = std::to_string(n / kYi) + "亿";
  std::int64_t qianWan = (n % kYi) / kQianWan;
  if (n < kYiOnlyFrom && qianWan > 0) out += std::to_string(qianWan) + "千万";
  return out;
}

}  // namespace mj
