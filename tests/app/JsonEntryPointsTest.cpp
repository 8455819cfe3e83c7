// Every way JSON text enters the client refuses text nested deeper than the reader's limit with a
// clear error, and carries on; socket records are built no deeper than that limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "services/configs/fromExcel/ActionConfig.h"
#include "table/ai/AiKParamsManager.h"
#include "rules/mahjongLogic/MjPointConfig.h"
#include "rules/mahjongLogic/RulesLogFile.h"
#include "services/network/BuildConfig.h"
#include "services/utils/GameState.h"
#include "services/utils/Md5.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/ServicesFixture.h"
#include "services/utils/StateFileConfig.h"
#include "platform/base/Json.h"
#include "platform/net/HttpService.h"
#include "platform/sproto/SprotoDecoder.h"
#include "platform/sproto/SprotoSchema.h"
#include "platform/ui/LayoutReader.h"
#include "support/hall/LoopbackHttpServer.h"
#include "support/PollUntil.h"
#include "support/ResourcePaths.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

// The text is built from the reader's own constant, so the expected line follows a change of the
// limit.
const std::string kRefusal = "nested more than " + std::to_string(pf::kJsonMaxDepth) + " levels";

// A depth of 3 gives [[[]]], so the innermost list is empty and the depth equals the number of
// opening brackets.
std::string nestedLists(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

std::string nestedMaps(int depth) {
  std::string text;
  // Each level takes six characters, five to open it and one closing brace, and the innermost 0
  // takes one more. A depth of 2 gives {"a":{"a":0}}, 13 characters.
  text.reserve(static_cast<std::size_t>(depth) * 6 + 1);
  for (int i = 0; i < depth; ++i) text += "{\"a\":";
  text += '0';
  text.append(static_cast<std::size_t>(depth), '}');
  return text;
}

// The depth of a table, walked without recursion.
int depthOf(const pf::Table& root) {
  int deepest = 0;
  // The values still to visit are kept in a vector, so deep nesting uses heap memory and not the
  // call stack. A plain value counts as depth 0 and an empty list as 1; {"a":{"a":0}} gives 2.
  std::vector<std::pair<const pf::Table*, int>> open{{&root, 0}};
  while (!open.empty()) {
    // The pair is copied out, because pop_back() destroys the element before its parts are used.
    auto [value, depth] = open.back();
    open.pop_back();
    if (!value->is_structured()) continue;
    deepest = std::max(deepest, depth + 1);
    for (const auto& child : *value) open.emplace_back(&child, depth + 1);
  }
  return deepest;
}

class JsonEntryPoints : public fixture::ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    // Files are now looked up in this test's temporary folder; the resets that follow make the AI
    // tables and the build settings load anew from there.
    pf::FileUtils::getInstance().setSearchPaths({resources.str() + "/"});
    AiKParamsManager::reset();
    resetBuildConfig();
  }
  // The program-wide tables are left holding the shipped rows.
  void TearDown() override {
    pf::HttpService::reset();
    // The path must go back before the tables are reloaded, or ActionConfig would read this test's
    // folder again and keep its rows for later tests.
    pf::FileUtils::getInstance().setSearchPaths({std::string(MJ_SOURCE_DIR) + "/res/"});
    ActionConfig().reload();
    AiKParamsManager::reset();
    resetBuildConfig();
    ServicesFixture::TearDown();
  }

  void writeResource(const std::string& name, const std::string& text) {
    const std::filesystem::path file = resources.path() / name;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // reader opens it.
    std::ofstream(file, std::ios::binary) << text;
  }
  std::string writeState(const std::string& text) {
    const std::string file = (std::filesystem::path(pf::FileUtils::getInstance().getWritablePath()) / "state").string();
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }
  void answerOnlineParams(const std::string& body) {
    // The body is captured by value, because the server keeps the handler after this call has
    // returned.
    server.setHandler([body](testsupport::LoopbackHttpServer& s, testsupport::LoopbackHttpServer::Exchange& e) {
      s.answer(e.id, 200, body, "application/json");
    });
    buildConfig().OnlineParamHost = "127.0.0.1";
    buildConfig().OnlineParamPort = server.port();
    OnlineParamManager manager;
    manager.requestOnlineConfig(0);
    // Client and server are polled in turn on this one thread, so neither may block waiting for
    // the other. The wait also keeps the local manager alive until its request has ended.
    testsupport::pollUntil([] { return pf::HttpService::getInstance().activeCount() == 0; },
                           [this] {
                             server.poll();
                             pf::HttpService::getInstance().poll();
                           });
  }

  testsupport::TempDir resources;
  testsupport::LoopbackHttpServer server;
};

TEST_F(JsonEntryPoints, TextNestedBeyondTheLimitIsRefusedWithAClearError) {
  // The state file's reader hands the bytes over as they are.
  auto asRead = [](const GameState::Event& e) { return e.values; };
  struct EntryPoint {
    const char* name;
    std::function<void(const std::string& text)> read;
    std::string named;  // what the refusal line names besides the reason
  };
  const std::vector<EntryPoint> entryPoints = {
      {"HTTP answer", [&](const std::string& t) { answerOnlineParams(t); }, "online parameters answer"},
      {"state file",
       [&](const std::string& t) { GameState(asRead, writeState(t), std::nullopt).load(); }, "GameState"},
      {"signed state file",
       [&](const std::string& t) {
         // The text travels as a string inside the signed record, so its quotes are escaped and
         // the outer record is only one level deep. The hash covers the unescaped text plus the
         // secret; it has to match for the load to get as far as the nested text.
         std::string quoted;
         for (char c : t) {
           if (c == '"') quoted += '\\';
           quoted += c;
         }
         const std::string signedText = "SIGN{\"h\":\"" + md5(t + "secret") + "\",\"s\":\"" + quoted + "\"}";
         GameState(asRead, writeState(signedText), "secret", "SIGN").load();
       },
       "GameState"},
      {"state-file settings",
       [&](const std::string& t) {
         writeResource("config/state_files.json", t);
         StateFileConfig::loadSettings(resources.str() + "/config/state_files.json");
       },
       "state_files.json"},
      {"server settings",
       [&](const std::string& t) {
         writeResource(BuildConfig::kSettingsFile, t);
         // The settings are kept once read, so they are dropped to make the next buildConfig()
         // read the file just written.
         resetBuildConfig();
         buildConfig();
       },
       BuildConfig::kSettingsFile},
      {"data table",
       [&](const std::string& t) {
         writeResource("config/ActionConfig.json", t);
         ActionConfig().reload();
       },
       "config/ActionConfig.json"},
      {"AI table",
       [&](const std::string& t) {
         writeResource("ai/CardLevelConfig20.json", t);
         AiKParamsManager::reset();
         // Four zeros are expected for every text, even the one at the limit: that one is read,
         // but holds no weights. The scoring table and the layout file likewise come out empty or
         // false in both cases.
         EXPECT_EQ(AiKParamsManager::getInstance().getCardLevelWeights("CardLevelConfig20"),
                   (std::vector<int>{0, 0, 0, 0}));
       },
       "ai/CardLevelConfig20.json"},
      {"scoring table",
       [&](const std::string& t) {
         writeResource(MjPointConfig::kFileName, t);
         EXPECT_TRUE(MjPointConfig::load().empty());
       },
       MjPointConfig::kFileName},
      {"layout file",
       [&](const std::string& t) {
         // The layout is asked for by its .csb name, and the reader takes the .json file of the
         // same name.
         writeResource("ccs/deep.json", t);
         EXPECT_FALSE(pf::LayoutReader::load("ccs/deep.csb"));
       },
       "ccs/deep.json"},
  };
  struct Text {
    const char* what;
    std::string text;
    bool refused;
  };
  // The very deep texts would exhaust the call stack of an unbounded recursive reader; the pair at
  // the limit and one above it fixes the exact boundary.
  const std::vector<Text> texts = {
      {"lists 100,000 deep", nestedLists(100000), true},
      {"maps 100,000 deep", nestedMaps(100000), true},
      {"one level beyond the limit", nestedLists(pf::kJsonMaxDepth + 1), true},
      {"at the limit", nestedLists(pf::kJsonMaxDepth), false},
  };
  for (const EntryPoint& entry : entryPoints) {
    for (const Text& text : texts) {
      SCOPED_TRACE(std::string(entry.name) + ", " + text.what);
      // Each text gets its own log, so a refusal from an earlier one cannot be counted again.
      testing::RulesLogFile log;
      entry.read(text.text);
      // The first flag needs a line that gives both the reason and the entry point, the second
      // only the reason. At the limit both must stay false, so a refusal that names something else
      // is noticed too.
      bool refusedLine = false;
      bool depthLine = false;
      for (const std::string& line : log.lines()) {
        if (line.find(kRefusal) == std::string::npos) continue;
        depthLine = true;
        refusedLine = refusedLine || line.find(entry.named) != std::string::npos;
      }
      EXPECT_EQ(refusedLine, text.refused);
      EXPECT_EQ(depthLine, text.refused);
    }
  }
}

// Records from the socket are decoded from sproto, not from JSON text; the decoder's own bound on
// nesting keeps every record it builds within the reader's limit.
TEST(SocketRecords, TheDeepestRecordTheDecoderBuildsStaysWithinTheJsonLimit) {
  // The type contains a list of itself, so the schema puts no end to the nesting; only the decoder
  // can.
  const auto schema = pf::SprotoSchema::parse(".Person { children 0 : *Person  name 1 : string }").value();
  const pf::SprotoType& person = *schema->findType("Person");
  // Person{children={Person{children=...{}}}}, `levels` records deep, written outside in.
  auto nested = [](int levels) {
    // Writes the number as four bytes, lowest first.
    auto u32 = [](std::size_t n) {
      return std::string{static_cast<char>(n), static_cast<char>(n >> 8), static_cast<char>(n >> 16),
                         static_cast<char>(n >> 24)};
    };
    // The length is given because the literal consists of zero bytes, at which a plain C string
    // would end.
    const std::string leaf("\0\0", 2);
    constexpr std::size_t kLevel = 12;  // slot count, one slot, the list's size, the element's size
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(levels) * kLevel + leaf.size());
    for (int i = levels - 1; i >= 1; --i) {
      // The size of everything inside is computed beforehand, so the bytes are written once from
      // the outside in. For 3 levels the outer step has inner = 2 + 12 = 14 and writes the sizes
      // 18 and 14, the next has 2 and writes 6 and 2; the list's size is 4 larger because it
      // includes the element's own size. The total is 12 + 12 + 2 = 26 bytes.
      const std::size_t inner = leaf.size() + kLevel * static_cast<std::size_t>(i - 1);
      bytes += std::string("\x01\x00\x00\x00", 4) + u32(inner + 4) + u32(inner);
    }
    return bytes + leaf;
  };
  int deepest = 0;
  for (int levels = 1; levels <= 200; ++levels) {
    auto decoded = pf::SprotoDecoder::decode(person, nested(levels));
    // The first refusal ends the search, so deepest holds the last number of levels that was still
    // decoded.
    if (!decoded) break;
    deepest = levels;
    EXPECT_LE(depthOf(decoded.value().value), pf::kJsonMaxDepth) << levels;
  }
  EXPECT_GE(deepest, 2);
  // Staying below 200 shows that the decoder stopped the search and not the end of the loop, so
  // the depths checked above reach up to its real bound.
  EXPECT_LT(deepest, 200);
  // The first depth past the bound and a huge one must both be refused with the same error, not by
  // running out of stack.
  for (int levels : {deepest + 1, 100000}) {
    auto decoded = pf::SprotoDecoder::decode(person, nested(levels));
    ASSERT_FALSE(decoded) << levels;
    EXPECT_EQ(decoded.error(), "records nested too deeply");
  }
}

}  // namespace
}  // namespace mj
