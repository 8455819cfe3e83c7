#include "platform/base/Json.h"

#include <gtest/gtest.h>

#include "platform/base/LogCapture.h"

using testsupport::LogCapture;

TEST(Json, ParsesAndDumpsBack) {
  const auto table = pf::parseJson(R"({"h":"abc","s":{"n":1,"list":[1,2]},"t":"东南西北"})");
  ASSERT_TRUE(table);
  EXPECT_EQ((*table)["s"]["n"], 1);
  EXPECT_EQ((*table)["t"], "东南西北");
  EXPECT_EQ(pf::parseJson(pf::dumpJson(*table)), table);
}

TEST(Json, MalformedTextFailsWithAReasonAndOneLogLine) {
  const std::string tooDeep = std::string(100000, '[') + std::string(100000, ']');
  const std::string bad[] = {"", "{", "{\"a\":}", "[1,2", "nul", "{\"a\":1} trailing", tooDeep};
  for (const std::string& text : bad) {
    LogCapture log;
    std::string error;
    EXPECT_FALSE(pf::parseJson(text, &error, "test.json")) << text.substr(0, 20);
    EXPECT_FALSE(error.empty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("test.json"), std::string::npos);
  }
}

TEST(Json, DumpReplacesInvalidUtf8InsteadOfThrowing) {
  pf::Table table = {{"name", std::string("bad\xff")}};
  EXPECT_NO_THROW((void)pf::dumpJson(table));
}

TEST(Json, NestingUpToTheLimitIsAcceptedAndBracketsInTextsDoNotCount) {
  const std::string deep = std::string(512, '[') + std::string(512, ']');
  EXPECT_TRUE(pf::parseJson(deep));
  const std::string inText = "{\"s\":\"" + std::string(600, '[') + "\\\"\"}";
  const auto table = pf::parseJson(inText);
  ASSERT_TRUE(table);
  EXPECT_EQ((*table)["s"].get<std::string>().size(), 601u);
}
