/*
 * Checks how an address becomes a file name and a path in the image cache, without downloading
 * anything.
 */
#include "app/network/DownloadManager.h"

#include <gtest/gtest.h>

#include "app/utils/ServicesFixture.h"

namespace mj {
namespace {

class DownloadCache : public fixture::ServicesFixture {};

TEST_F(DownloadCache, FileNameOfAnAddress) {
  // The name is what follows the last slash, with .jpg added unless it already ends in an
  // extension such as .jpg or .png. The query is not cut off, so h.jpg?v=2 gets a second .jpg.
  const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
      {"http://dl.example/res/h_b.jpg", "h_b.jpg"},
      {"http://dl.example/res/head", "head.jpg"},
      {"http://dl.example/res/h.jpg?v=2", "h.jpg?v=2.jpg"},
      {"h_s.png", "h_s.png"},
      {"http://dl.example/res/", ".jpg"},
      {"", std::nullopt},
  };
  for (const auto& [url, name] : cases) EXPECT_EQ(DownloadManager::getFileNameWithUrl(url), name) << url;
}

TEST_F(DownloadCache, ImagesAreKeptInTheImageFolderOfTheWritableDirectory) {
  auto& cache = DownloadManager::getInstance();
  EXPECT_EQ(cache.getImageDirPath(), path("image/"));
  EXPECT_EQ(cache.getImageFullPathWithUrl("http://dl.example/res/h_b.jpg"), path("image/h_b.jpg"));
  EXPECT_EQ(cache.getImageFullPathWithUrl(""), std::nullopt);
}

}  // namespace
}  // namespace mj
