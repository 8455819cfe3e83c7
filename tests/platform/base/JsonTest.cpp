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
  const char* bad[] = {"", "{", "{\"a\":}", "[1,2", "nul", "{\"a\":1} trailing"};
  for (const char* text : bad) {
    LogCapture log;
    std::string error;
    EXPECT_FALSE(pf::parseJson(text, &error, "test.json")) << text;
    EXPECT_FALSE(error.empty()) << text;
    ASSERT_EQ(log.lines.size(), 1u) << text;
    EXPECT_NE(log.lines[0].find("test.json"), std::string::npos);
  }
}

TEST(Json, DumpReplacesInvalidUtf8InsteadOfThrowing) {
  pf::Table table = {{"name", std::string("bad\xff")}};
  EXPECT_NO_THROW((void)pf::dumpJson(table));
}
