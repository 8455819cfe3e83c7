/*
 * Checks what the updater accepts before it downloads anything: asset paths, manifest contents and
 * the presence of a local manifest. No server is involved; manifests are built as tables in
 * memory.
 */
#include "platform/net/AssetUpdater.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pf {
namespace {

TEST(AssetUpdater, OnlyRelativePathsInsideTheFolderAreSafe) {
  struct Case {
    const char* path;
    bool safe;
  };
  // Two dots are refused as a whole path part, so a..b.png passes while res/.. does not.
  // Backslashes are covered as separators too.
  const std::vector<Case> cases = {
      {"a.png", true},         {"res/ui/a.png", true},   {"a..b.png", true},
      {"", false},             {"/etc/passwd", false},   {"../a.png", false},
      {"res/../../a", false},  {"res/..", false},        {"res\\..\\a", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AssetUpdater::isSafeAssetPath(c.path), c.safe) << c.path;
  }
}

TEST(AssetUpdater, AManifestNeedsWebAddressesAndSafePaths) {
  const Table good = {{"version", "2"},
                      {"packageUrl", "https://host/files/"},
                      {"remoteManifestUrl", "http://host/project.manifest"},
                      {"assets", {{"a/b.png", {{"md5", "ABCDEF0123456789ABCDEF0123456789"}}}}}};
  const auto manifest = AssetUpdater::parseManifest(good);
  ASSERT_TRUE(manifest.has_value());
  EXPECT_EQ(manifest->version, "2");
  EXPECT_EQ(manifest->assets.at("a/b.png"), "abcdef0123456789abcdef0123456789") << "digests compare in lower case";

  // Copies the good manifest and replaces one entry, so a rejection can be blamed on that entry
  // alone.
  const auto with = [&](const char* key, Table value) {
    Table changed = good;
    changed[key] = std::move(value);
    return changed;
  };
  // The last two have the wrong shape: a list where the assets, or the whole manifest, should be
  // an object.
  for (const Table& bad : {with("packageUrl", "file:///files/"), with("remoteManifestUrl", "ftp://host/m"),
                           with("assets", {{"../b.png", {{"md5", "x"}}}}), with("assets", Table::array()),
                           Table::array()}) {
    EXPECT_FALSE(AssetUpdater::parseManifest(bad).has_value()) << bad.dump();
  }
}

TEST(AssetUpdater, WithoutALocalManifestTheUpdateEndsAtOnce) {
  AssetUpdater updater("manifest/none.manifest", "/nonexistent-folder/");
  EXPECT_FALSE(updater.loadLocalManifest());
  std::vector<AssetUpdater::Event> events;
  // Nothing drives a scheduler here, so the event must be reported before update returns.
  updater.update([&](const AssetUpdater::Report& report) { events.push_back(report.event); });
  EXPECT_EQ(events, (std::vector<AssetUpdater::Event>{AssetUpdater::Event::ErrorNoLocalManifest}));
  EXPECT_FALSE(updater.isUpdating());
}

}  // namespace
}  // namespace pf
