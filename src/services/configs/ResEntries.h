#pragma once
#include <string_view>
#include <utility>
#include <vector>

// Shared form of the resource path tables: the constants and the list of (key, value) pairs
// are both made from one entry list, so the two can never disagree.
namespace mj {

using ResEntries = std::vector<std::pair<std::string_view, std::string_view>>;

}  // namespace mj

#define MJ_RES_CONSTANT(key, path) inline constexpr const char* key = path;
#define MJ_RES_ENTRY(key, path) {#key, path},
