// A picture or sound that a hot update installed and that does not decode must not hide the
// package's good copy of the same name: the client falls back to the packaged file, with one line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "app/boot/Boot.h"
#include "app/boot/BootConfig.h"
#include "platform/audio/AudioEngine.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "platform/files/UpdateFolder.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"
#include "platform/base/LogCapture.h"
#include "platform/render/AtlasFixture.h"
#include "support/SilentWav.h"
#include "support/TempDir.h"

namespace mj {
namespace {

namespace fs = std::filesystem;

// Only the packaged files are ever drawn in this colour, so a pixel equal to it proves which copy
// was decoded.
constexpr pf::Image::Pixel kPackaged{20, 160, 60, 255};

// Lays out two roots in a temporary folder, pkg/ for the package and w/regeng/ for the installed
// update. A test puts a good file in the first and a broken one of the same relative path in the
// second, loads it, and counts the log lines that name the broken path.
class BrokenUpdatedFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The last argument 0 keeps a driver that the environment has already chosen.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Must come before the paths are set, since it resets FileUtils too.
    reset();
    pf::FileUtils::getInstance().setDefaultResourceRootPath(package_);
    pf::FileUtils::getInstance().setWritablePath(writable_);
    // The tests ask for names such as image/pic0.png while the files lie under res/, so the search
    // folders have to be set up from both roots before anything is loaded.
    Boot(Boot::Options{}).initPath();
  }
  void TearDown() override { reset(); }
  // These singletons and the two update paths outlive a test. Clearing them on both sides keeps a
  // texture or frame cached by one test from answering a lookup in the next.
  static void reset() {
    pf::AudioEngine::reset();
    pf::SpriteFrameCache::reset();
    pf::TextureCache::reset();
    pf::Director::reset();
    pf::FileUtils::reset();
    pf::UpdateFolder::set("");
    kRegengPath.clear();
  }
  static void write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // The stream is a temporary, so the file is closed and complete when the statement ends.
    // Binary mode keeps the \r\n of the PNG signature unchanged.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // A failed ASSERT here leaves only this helper; the test itself runs on.
  void packagedPicture(const std::string& rel) const {
    fs::create_directories(fs::path(package_ + rel).parent_path());
    ASSERT_TRUE(pf::Image(4, 3, kPackaged).savePng(package_ + rel));
  }
  // The lines that name the updated file, the only ones the fallback may write.
  static int linesNaming(const testsupport::LogCapture& log, const std::string& path) {
    int n = 0;
    // The comparison adds 0 or 1, so a line that holds the path twice still counts once.
    for (const auto& line : log.lines) n += line.find(path) != std::string::npos;
    return n;
  }

  // Members are built in this order: dir_ has to exist before the paths made from it, and
  // writable_ before regeng_. The closing slashes matter because file names are appended by plain
  // concatenation.
  testsupport::TempDir dir_;
  std::string package_ = dir_.str() + "pkg/";
  std::string writable_ = dir_.str() + "w/";
  std::string regeng_ = writable_ + "regeng/";
};

TEST_F(BrokenUpdatedFile, APictureThatDoesNotDecodeGivesWayToThePackagedOneWithOneLine) {
  using Load = std::function<pf::TexturePtr(const std::string& name, const std::string& updatedPath)>;
  // Each way of loading gets both the relative name and the full updated path, and uses the one it
  // needs.
  struct Case {
    const char* name;
    Load load;
  };
  const Case cases[] = {
      {"by name",
       [](const std::string& name, const std::string&) { return pf::TextureCache::getInstance().addImage(name); }},
      {"in the background",
       [](const std::string& name, const std::string&) {
         pf::TexturePtr got;
         // The callback writes to a local by reference, so the load has to be waited for and
         // delivered before the lambda returns.
         pf::TextureCache::getInstance().addImageAsync(name, [&](const pf::TexturePtr& t) { got = t; });
         pf::TextureCache::getInstance().waitForAsyncLoads();
         pf::TextureCache::getInstance().processAsyncLoads();
         return got;
       }},
      // An atlas names its picture by the full path beside its own updated list.
      {"by its full path",
       [](const std::string&, const std::string& updated) { return pf::TextureCache::getInstance().addImage(updated); }},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new name per case (pic0, pic1, pic2) keeps the texture cached by one case from serving the
    // next.
    const std::string name = "image/pic" + std::to_string(i++) + ".png";
    const std::string updated = regeng_ + "res/" + name;
    packagedPicture("res/" + name);
    // The signature is a real PNG's, so the file looks like a picture at its start and fails only
    // when decoded.
    write(updated, "\x89PNG\r\n\x1a\n but cut off");
    // Opened anew for each case and after the files are written, so the count covers the loads
    // alone.
    testsupport::LogCapture log;
    const pf::TexturePtr texture = c.load(name, updated);
    ASSERT_TRUE(texture);
    // A non-null texture is not enough: a picture that cannot be loaded at all also yields a
    // texture, the placeholder.
    EXPECT_FALSE(texture->isPlaceholder());
    EXPECT_EQ(texture->image().width(), 4);
    EXPECT_EQ(texture->image().pixel(1, 1), kPackaged);
    EXPECT_EQ(linesNaming(log, updated), 1) << "one line says which file gave way";
    // The same pointer must come back for the relative name even where the first load used the
    // full path, and the unchanged count below shows that the broken file was not reported again.
    EXPECT_EQ(pf::TextureCache::getInstance().addImage(name), texture) << "decoded once, then cached";
    EXPECT_EQ(linesNaming(log, updated), 1);
  }
}

TEST_F(BrokenUpdatedFile, AnAtlasListThatDoesNotReadGivesWayToThePackagedAtlas) {
  packagedPicture("res/image/atlas.png");
  // The one frame covers the whole 4 by 3 picture, so pixel (1,1) of the texture carries the
  // packaged colour.
  write(package_ + "res/image/atlas.plist",
        testsupport::atlasPlist("<key>f.png</key><dict><key>frame</key><string>{{0,0},{4,3}}</string></dict>", 2,
                                "atlas.png"));
  const std::string updated = regeng_ + "res/image/atlas.plist";
  // Cut off after the first key with no tag closed. Only the list is broken; the update brings no
  // atlas.png, so the picture can come only from the package.
  write(updated, "<?xml version=\"1.0\"?><plist><dict><key>frames</key>");
  testsupport::LogCapture log;
  ASSERT_TRUE(pf::SpriteFrameCache::getInstance().addSpriteFramesWithFile("image/atlas.plist"));
  const pf::SpriteFramePtr frame = pf::SpriteFrameCache::getInstance().getSpriteFrameByName("f.png");
  ASSERT_TRUE(frame && frame->getTexture());
  EXPECT_FALSE(frame->getTexture()->isPlaceholder());
  EXPECT_EQ(frame->getTexture()->image().pixel(1, 1), kPackaged);
  EXPECT_EQ(linesNaming(log, updated), 1);
}

// With nothing to fall back to, the caller still gets a usable non-null texture, and the log does
// not stay silent.
TEST_F(BrokenUpdatedFile, APictureWithoutAPackagedCopyStaysAPlaceholder) {
  write(regeng_ + "res/image/only_updated.png", "not a picture");
  testsupport::LogCapture log;
  const pf::TexturePtr texture = pf::TextureCache::getInstance().addImage("image/only_updated.png");
  ASSERT_TRUE(texture);
  EXPECT_TRUE(texture->isPlaceholder());
  EXPECT_FALSE(log.lines.empty());
}

// Sounds and music are found in the audio folders, the update's in front of the package's.
TEST_F(BrokenUpdatedFile, ASoundThatDoesNotDecodeGivesWayToThePackagedOneWithOneLine) {
  auto& audio = pf::AudioEngine::getInstance();
  // Without an open device a failed play would say nothing about the fallback, so the test stops
  // here.
  ASSERT_TRUE(audio.isAvailable()) << "the dummy audio driver must open";
  using Play = std::function<bool(const std::string& name)>;
  struct Case {
    const char* name;
    Play play;
  };
  // An effect reports success through its returned id; music is judged by whether it is playing
  // right after the call.
  const Case cases[] = {
      {"an effect", [&](const std::string& n) { return audio.playEffect(n) != pf::AudioEngine::kNoEffect; }},
      {"music", [&](const std::string& n) {
         audio.playMusic(n, true);
         return audio.isMusicPlaying();
       }},
  };
  int i = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string name = "sound" + std::to_string(i++) + ".wav";
    const std::string updated = regeng_ + "res/audio/ogg/" + name;
    testsupport::writeSilentWav(package_ + "res/audio/ogg/" + name, 8000);
    // The RIFF and WAVE tags stand where a sound file has them, but no sound chunks follow.
    write(updated, "RIFF....WAVEnothing after");
    testsupport::LogCapture log;
    EXPECT_TRUE(c.play(name));
    EXPECT_EQ(linesNaming(log, updated), 1);
    EXPECT_TRUE(c.play(name));
    EXPECT_EQ(linesNaming(log, updated), 1) << "loaded once, then kept";
    // Ends both kinds of sound, so that isMusicPlaying cannot be true for a later case because of
    // an earlier one.
    audio.stopAllEffects();
    audio.stopMusic(true);
  }
}

}  // namespace
}  // namespace mj
