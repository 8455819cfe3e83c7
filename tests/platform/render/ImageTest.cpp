#include "platform/render/Image.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/TempDir.h"

namespace pf {
namespace {

std::string readFile(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

TEST(ImageTest, PngRoundTripKeepsEveryPixelAndAlpha) {
  testsupport::TempDir dir;
  Image img(3, 2, {10, 20, 30, 255});
  img.setPixel(2, 1, {200, 100, 0, 128});
  const auto path = (dir.path() / "a.png").string();
  ASSERT_TRUE(img.saveToFile(path));
  auto back = Image::decode(readFile(path));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), 3);
  EXPECT_EQ(back->height(), 2);
  EXPECT_EQ(back->pixel(0, 0), (Image::Pixel{10, 20, 30, 255}));
  EXPECT_EQ(back->pixel(2, 1), (Image::Pixel{200, 100, 0, 128}));
}

TEST(ImageTest, JpegIsChosenByExtensionAndDecodes) {
  testsupport::TempDir dir;
  Image img(16, 16, {255, 0, 0, 255});
  const auto path = (dir.path() / "a.JPG").string();
  ASSERT_TRUE(img.saveToFile(path));
  const std::string bytes = readFile(path);
  ASSERT_GE(bytes.size(), 2u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);  // JPEG start-of-image marker
  EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8);
  auto back = Image::decode(bytes);
  ASSERT_TRUE(back);
  EXPECT_GT(back->pixel(8, 8).r, 200);
  EXPECT_LT(back->pixel(8, 8).g, 60);
}

TEST(ImageTest, BadDataAndEmptyImagesFailCleanly) {
  EXPECT_FALSE(Image::decode(""));
  EXPECT_FALSE(Image::decode("not an image at all"));
  testsupport::TempDir dir;
  EXPECT_FALSE(Image().savePng((dir.path() / "x.png").string()));
  EXPECT_FALSE(Image(4, 4).savePng((dir.path() / "no/such/folder/x.png").string()));
}

// The encoded bytes of a one-colour picture of that size, in the format the file name says.
std::string encoded(int width, int height, const std::string& name) {
  testsupport::TempDir dir;
  const auto path = (dir.path() / name).string();
  EXPECT_TRUE(Image(width, height, {0, 80, 0, 255}).saveToFile(path)) << name;
  return readFile(path);
}

// A small JPEG whose frame header claims another size.
std::string jpegClaiming(int width, int height) {
  std::string bytes = encoded(8, 8, "small.jpg");
  for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + (static_cast<unsigned char>(bytes[at + 2]) << 8 | static_cast<unsigned char>(bytes[at + 3]))) {
    if (static_cast<unsigned char>(bytes[at + 1]) != 0xC0) continue;
    bytes[at + 5] = static_cast<char>(height >> 8);
    bytes[at + 6] = static_cast<char>(height & 0xFF);
    bytes[at + 7] = static_cast<char>(width >> 8);
    bytes[at + 8] = static_cast<char>(width & 0xFF);
    return bytes;
  }
  ADD_FAILURE() << "no frame header";
  return bytes;
}

TEST(ImageTest, APictureOfMoreThanTheBoundIsNotDecoded) {
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"a PNG one column too wide", encoded(4097, 4096, "wide.png")},
      {"a flat PNG, too wide", encoded(16385, 1024, "flat.png")},
      {"a JPEG one row too tall", encoded(4096, 4097, "tall.jpg")},
      {"a small JPEG claiming 10000 x 10000", jpegClaiming(10000, 10000)},
  };
  for (const auto& c : cases) {
    EXPECT_LT(c.bytes.size(), 1u << 20) << c.what;  // the file itself is small
    EXPECT_FALSE(Image::decode(c.bytes)) << c.what;
  }
}

// The bytes with the big-endian length of the first chunk of that type set to `length`.
std::string withChunkLength(std::string bytes, const std::string& type, std::uint32_t length) {
  const std::size_t at = bytes.find(type);
  EXPECT_NE(at, std::string::npos) << type;
  for (int i = 0; i < 4; ++i) bytes[at - 4 + i] = static_cast<char>(length >> (24 - 8 * i));
  return bytes;
}

// The image library reads on past the end of the bytes it is given: a PNG whose chunks do not end
// inside the file kept the decoder busy for minutes. Such a file is refused at once.
TEST(ImageTest, APngWhoseChunksRunPastTheEndIsNotDecoded) {
  const std::string whole = encoded(380, 4, "line.png");
  ASSERT_TRUE(Image::decode(whole));
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"image data claiming 256 MB", withChunkLength(whole, "IDAT", 0x1000002e)},
      {"image data one byte longer than the file", withChunkLength(whole, "IDAT", static_cast<std::uint32_t>(whole.size()))},
      {"a header chunk claiming 32 MB", withChunkLength(whole, "IHDR", 0x0200000d)},
      {"cut inside the image data", whole.substr(0, whole.find("IDAT") + 12)},
      {"cut before the end chunk", whole.substr(0, whole.size() - 12)},
  };
  for (const auto& c : cases) EXPECT_FALSE(Image::decode(c.bytes)) << c.what;
  // Bytes after the end chunk are left alone, as the library leaves them.
  EXPECT_TRUE(Image::decode(whole + "trailing bytes")) << "bytes after the end chunk";
}

TEST(ImageTest, APictureAtTheBoundDecodes) {
  const auto back = Image::decode(encoded(4096, 4096, "bound.png"));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), 4096);
  EXPECT_EQ(back->pixel(4095, 4095), (Image::Pixel{0, 80, 0, 255}));
}

TEST(ImageTest, BlendingAndGreying) {
  Image base(2, 1, {0, 0, 255, 255});
  Image half(1, 1, {255, 0, 0, 128});
  base.blendFrom(half, 1, 0);
  EXPECT_EQ(base.pixel(0, 0), (Image::Pixel{0, 0, 255, 255}));  // untouched
  const auto mixed = base.pixel(1, 0);
  EXPECT_NEAR(mixed.r, 128, 2);
  EXPECT_NEAR(mixed.b, 127, 2);
  EXPECT_EQ(mixed.a, 255);

  const Image grey = Image(1, 1, {255, 0, 0, 77}).greyed();
  EXPECT_EQ(grey.pixel(0, 0), (Image::Pixel{76, 76, 76, 77}));  // luma of red, alpha kept
}

}  // namespace
}  // namespace pf
