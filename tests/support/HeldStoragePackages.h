#pragma once
#include <algorithm>
#include <cstdint>

#include "platform/base/TableReader.h"
#include "services/models/package/PackageManager.h"
#include "services/utils/VKTime.h"

namespace testsupport {

// A package model whose storage box and red points are exactly what a screen test hands it, for
// tests of the screens that draw them: no goods, switch or kind check prunes the box.
struct HeldStoragePackages : mj::PackageManager {
  pf::Table box = pf::Table::array();
  pf::Table redPoints = pf::Table::object();

  void setStorageInfo(const pf::Table& offers) override { box = offers.is_array() ? offers : pf::Table::array(); }
  // Entries whose end (server seconds above 0) has passed leave the box.
  pf::Table getStorageInfo() override {
    const std::int64_t now = mj::VKTime::GetCurrentTime();
    pf::Table kept = pf::Table::array();
    for (const pf::Table& entry : box) {
      const auto end = pf::TableReader::fieldOr(entry, "endTimestamp", std::int64_t{0});
      if (end <= 0 || end > now) kept.push_back(entry);
    }
    box = kept;
    return box;
  }
  void setStorageRedPointData(pf::Table points) { redPoints = std::move(points); }
  pf::Table getStorageRedPointData(const pf::Table* = nullptr) override { return redPoints; }
  int getTotalRedPoint() override {
    int kinds = 0;
    for (const pf::Table& pair : redPoints) {
      int lit = 0;
      for (const pf::Table& point : pf::TableReader::asList(pair)) lit += pf::TableReader::valueOr(point, 0);
      kinds += std::min(lit, 1);
    }
    return kinds;
  }
};

}  // namespace testsupport
