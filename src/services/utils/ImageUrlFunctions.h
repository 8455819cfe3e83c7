#pragma once
#include <optional>
#include <string>

// Addresses of icon and head images on the resource server.
namespace mj {

// The fallback name stands in for a missing or empty name; a name beginning with "http" is an
// address already; any other name is an icon under IconBaseUrl + "icon_img/".
std::string NetImageUrl(const std::optional<std::string>& name, const std::optional<std::string>& fallback = std::nullopt);
// The same for head images, directly under HeadBaseUrl.
std::string NetHeadImageUrl(const std::optional<std::string>& name,
                            const std::optional<std::string>& fallback = std::nullopt);

}  // namespace mj
