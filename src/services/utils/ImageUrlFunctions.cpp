/*
 * Turns an image name into a full address: both public functions pass their own base to imageUrl,
 * which picks the name or its fallback and puts the base in front unless the choice is an address
 * already.
 */
#include "services/utils/ImageUrlFunctions.h"

#include "services/network/BuildConfig.h"

namespace mj {

namespace {

std::string imageUrl(const std::optional<std::string>& name, const std::optional<std::string>& fallback,
                     const std::string& base) {
  std::string chosen = name.value_or("");
  if (chosen.empty()) {
    // With neither name the result stays empty, so a caller never gets the bare base address.
    if (!fallback || fallback->empty()) return chosen;
    chosen = *fallback;
  }
  if (chosen.starts_with("http")) return chosen;
  return base + chosen;
}

}  // namespace

std::string NetImageUrl(const std::optional<std::string>& name, const std::optional<std::string>& fallback) {
  return imageUrl(name, fallback, buildConfig().IconBaseUrl + "icon_img/");
}

std::string NetHeadImageUrl(const std::optional<std::string>& name, const std::optional<std::string>& fallback) {
  return imageUrl(name, fallback, buildConfig().HeadBaseUrl);
}

}  // namespace mj
