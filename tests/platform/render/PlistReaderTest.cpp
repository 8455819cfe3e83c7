/*
 * Feeds small property lists to the parser as strings and checks either the table that comes back
 * or the reason given for refusing them. Good input is read through nested lookups by key and
 * index. Bad input must yield a result that tests false and carries an error text. The nesting
 * tests build their input with nested() and pin the limit from both sides: 256 containers read,
 * 257 do not.
 */
#include "platform/render/PlistReader.h"

#include <gtest/gtest.h>

#include <string>

namespace pf {
namespace {

TEST(PlistReaderTest, ReadsEveryValueKind) {
  const std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
  <!-- a comment -->
  <dict>
    <key>frames</key>
    <dict>
      <key>a&amp;b.png</key>
      <dict>
        <key>frame</key><string>{{1,2},{3,4}}</string>
        <key>rotated</key><true/>
        <key>trimmed</key><false/>
      </dict>
    </dict>
    <key>list</key><array><integer>-7</integer><real>0.5</real><string/><array/></array>
    <key>text</key><string>&#20013;&#x53D1; &lt;x&gt;</string>
  </dict>
</plist>)";
  const auto read = PlistReader::parse(xml);
  ASSERT_TRUE(read) << read.error();
  // Points into the result, so read has to outlive every lookup made through t.
  const Table* t = &read.value();
  // The key is written a&amp;b.png in the text and is looked up here in its decoded form.
  EXPECT_EQ((*t)["frames"]["a&b.png"]["frame"], "{{1,2},{3,4}}");
  EXPECT_EQ((*t)["frames"]["a&b.png"]["rotated"], true);
  EXPECT_EQ((*t)["frames"]["a&b.png"]["trimmed"], false);
  EXPECT_EQ((*t)["list"][0], -7);
  EXPECT_DOUBLE_EQ((*t)["list"][1].get<double>(), 0.5);
  EXPECT_EQ((*t)["list"][2], "");
  EXPECT_TRUE((*t)["list"][3].is_array());
  // Covers both kinds of numeric reference: decimal 20013 is U+4E2D, the first character, and
  // hexadecimal 53D1 is the second.
  EXPECT_EQ((*t)["text"], "中发 <x>");
}

TEST(PlistReaderTest, MalformedTextGivesAReasonNotACrash) {
  const char* cases[] = {
      "",
      "<plist><dict><key>a</key></dict></plist>",          // key without value
      "<plist><dict><string>x</string></dict></plist>",    // value without key
      "<plist><dict><key>a</key><string>x</dict></plist>", // unterminated string
      "<plist><unknown/></plist>",
      "<plist><dict>",
  };
  for (const char* xml : cases) {
    const auto read = PlistReader::parse(xml);
    EXPECT_FALSE(read) << xml;
    EXPECT_FALSE(read.error().empty()) << xml;
  }
}

// `levels` containers, each of `open` ... `close`, around a string.
std::string nested(int levels, const std::string& open, const std::string& close) {
  // Two levels of <array> give <plist><array><array><string>x</string></array></array></plist>, so
  // the string sits inside exactly that many containers.
  std::string xml = "<plist>";
  for (int i = 0; i < levels; ++i) xml += open;
  xml += "<string>x</string>";
  for (int i = 0; i < levels; ++i) xml += close;
  return xml + "</plist>";
}

TEST(PlistReaderTest, DeepNestingIsRefusedNotACrash) {
  const std::string dictOpen = "<dict><key>k</key>";
  // Opens two containers per repetition, so 50000 repetitions also nest 100000 deep. The matching
  // close text ends the inner dict first.
  const std::string mixedOpen = "<array>" + dictOpen;
  const struct {
    const char* what;
    std::string xml;
  } cases[] = {
      {"arrays a hundred thousand deep", nested(100000, "<array>", "</array>")},
      {"dicts a hundred thousand deep", nested(100000, dictOpen, "</dict>")},
      {"arrays and dicts in turn", nested(50000, mixedOpen, "</dict></array>")},
      {"one level past the limit", nested(257, "<array>", "</array>")},
  };
  for (const auto& c : cases) {
    const auto read = PlistReader::parse(c.xml);
    ASSERT_FALSE(read) << c.what;
    EXPECT_NE(read.error().find("nested more than 256 levels"), std::string::npos) << c.what << ": " << read.error();
  }
}

TEST(PlistReaderTest, NestingUpToTheLimitReads) {
  const auto read = PlistReader::parse(nested(256, "<array>", "</array>"));
  ASSERT_TRUE(read) << read.error();
  const Table* t = &read.value();
  // Each step enters the first element of one array, so after 256 steps t has passed every
  // container and stands on the string.
  for (int i = 0; i < 256; ++i) t = &(*t)[0];
  EXPECT_EQ(*t, "x");
}

}  // namespace
}  // namespace pf
