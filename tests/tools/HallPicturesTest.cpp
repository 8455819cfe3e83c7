// The pictures the local hall draws for the home adverts: the goods' name along the bottom stands
// apart from the emblem above it, so that a player reads "45000金币" clear of its coin stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/files/FileUtils.h"
#include "platform/render/Image.h"
#include "services/configs/fromExcel/DataTable.h"
#include "services/configs/fromExcel/StoreTables.h"
#include "support/ResourcePaths.h"
#include "support/TempDir.h"
#include "support/hall/HallPictures.h"

namespace {

// The runs of rows that carry dark ink in the middle third of the picture, inside its 3-pixel rim,
// from the top: [first, last] of each.
std::vector<std::pair<int, int>> inkBands(const pf::Image& picture) {
  std::vector<std::pair<int, int>> bands;
  const int w = picture.width(), h = picture.height();
  for (int y = 4; y < h - 4; ++y) {
    bool ink = false;
    for (int x = w / 3; x < w * 2 / 3 && !ink; ++x) {
      const auto p = picture.pixel(x, y);
      ink = p.a > 0 && p.r + p.g + p.b < 3 * 128;
    }
    if (!ink) continue;
    if (!bands.empty() && bands.back().second == y - 1) bands.back().second = y;
    else bands.emplace_back(y, y);
  }
  return bands;
}

TEST(HallPicturesTest, AnAdvertsNameStandsClearBelowItsEmblem) {
  testsupport::useSourceResources();
  testsupport::TempDir folder;
  const HallPictures pictures;
  ASSERT_EQ(pictures.write(folder.path()), std::vector<std::string>{});
  int adverts = 0;
  for (const pf::Table& row : mj::AdConfig().get().rows()) {
    const std::string file = row.value("image", std::string());
    if (file.empty()) continue;
    ++adverts;
    SCOPED_TRACE(file + " (" + row.value("name", std::string()) + ")");
    const auto bytes = pf::FileUtils::getInstance().readFile((folder.path() / file).string());
    ASSERT_TRUE(bytes);
    const auto picture = pf::Image::decode(*bytes);
    ASSERT_TRUE(picture);
    const auto bands = inkBands(*picture);
    // The name is the lowest band, the emblem's outline the one above; a tenth of the name's
    // height at least between them.
    ASSERT_GE(bands.size(), 2u) << "the name touches its emblem";
    const auto& name = bands.back();
    const auto& emblem = bands[bands.size() - 2];
    EXPECT_GE(name.first - emblem.second, (name.second - name.first) / 10 + 4)
        << "emblem rows " << emblem.first << "-" << emblem.second << ", name rows " << name.first << "-" << name.second;
  }
  EXPECT_GT(adverts, 0);
  pf::FileUtils::reset();
  mj::DataTableHolder::forgetAll();
}

}  // namespace
