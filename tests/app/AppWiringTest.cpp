#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/AppComposition.h"
#include "app/AppHosts.h"
#include "app/AppMain.h"
#include "app/AppViews.h"
#include "app/GameApp.h"
#include "app/boot/Boot.h"
#include "platform/engine/Director.h"
#include "platform/files/FileUtils.h"
#include "services/ManagerRegistry.h"
#include "services/models/user/UserData.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/MsgManager.h"
#include "table/seat/SeatWinData.h"
#include "table/seat/mjGuoBiao/GuoBiaoSeatData.h"
#include "ui/scenes/SceneRegistry.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ViewRegistry.h"
#include "support/TempDir.h"
#include "support/WholeAppReset.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

namespace fs = std::filesystem;

// The code without its comments (strings kept).
std::string withoutComments(const std::string& text) {
  std::string code;
  code.reserve(text.size());
  bool inString = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (inString) {
      code += c;
      if (c == '\\' && at + 1 < text.size()) code += text[++at];
      else if (c == '"') inString = false;
    } else if (c == '"' && (at == 0 || text[at - 1] != '\'')) {
      inString = true;
      code += c;
    } else if (c == '/' && at + 1 < text.size() && text[at + 1] == '/') {
      while (at < text.size() && text[at] != '\n') ++at;
      code += '\n';
    } else {
      code += c;
    }
  }
  return code;
}

// The code of every source file of the client, comments left out.
const std::map<std::string, std::string>& sources() {
  static const std::map<std::string, std::string> files = [] {
    std::map<std::string, std::string> texts;
    for (const auto& entry : fs::recursive_directory_iterator(MJ_SOURCE_DIR + "/src")) {
      const std::string extension = entry.path().extension().string();
      if (extension != ".h" && extension != ".cpp") continue;
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      texts[fs::relative(entry.path(), MJ_SOURCE_DIR).string()] = withoutComments(text.str());
    }
    return texts;
  }();
  return files;
}

// Every match of the pattern's first group across the sources, with the file it is in.
std::set<std::pair<std::string, std::string>> sourceMatchesByFile(const std::string& pattern) {
  const std::regex expression(pattern);
  std::set<std::pair<std::string, std::string>> found;
  for (const auto& [path, text] : sources()) {
    for (auto it = std::sregex_iterator(text.begin(), text.end(), expression); it != std::sregex_iterator(); ++it) {
      found.emplace(path, (*it)[1].str());
    }
  }
  return found;
}

std::set<std::string> sourceMatches(const std::string& pattern) {
  std::set<std::string> found;
  for (const auto& [path, match] : sourceMatchesByFile(pattern)) found.insert(match);
  return found;
}

// The string constants of every source file: file to (name to text), read once.
const std::map<std::string, std::map<std::string, std::string>>& constantsByFile() {
  static const std::map<std::string, std::map<std::string, std::string>> byFile = [] {
    const std::regex definition(
        R"re((?:const char\*|const char|std::string_view|const char\* const)\s+(\w+)(?:\[\])?\s*=\s*"([^"]*)")re");
    const std::regex message(R"re(MJ_MESSAGE\((\w+),\s*"([^"]*)")re");
    std::map<std::string, std::map<std::string, std::string>> files;
    for (const auto& [path, text] : sources()) {
      auto& constants = files[path];
      for (const std::regex* pattern : {&definition, &message}) {
        for (auto it = std::sregex_iterator(text.begin(), text.end(), *pattern); it != std::sregex_iterator(); ++it) {
          constants[(*it)[1].str()] = (*it)[2].str();
        }
      }
    }
    return files;
  }();
  return byFile;
}

// Every text a constant's name has anywhere.
const std::map<std::string, std::set<std::string>>& constantsByName() {
  static const std::map<std::string, std::set<std::string>> byName = [] {
    std::map<std::string, std::set<std::string>> names;
    for (const auto& [path, constants] : constantsByFile()) {
      for (const auto& [name, text] : constants) names[name].insert(text);
    }
    return names;
  }();
  return byName;
}

// Header files by their file name.
const std::multimap<std::string, std::string>& headersByName() {
  static const std::multimap<std::string, std::string> headers = [] {
    std::multimap<std::string, std::string> byName;
    for (const auto& [path, text] : sources()) {
      if (fs::path(path).extension() == ".h") byName.emplace(fs::path(path).filename().string(), path);
    }
    return byName;
  }();
  return headers;
}

// The texts a constant's name may stand for: those of its class's header for "Class::kName",
// else the file's own, else the header beside it, else every definition of the name.
std::set<std::string> constantTexts(const std::string& file, const std::string& argument) {
  const auto scope = argument.rfind("::");
  const std::string name = scope == std::string::npos ? argument : argument.substr(scope + 2);
  std::vector<std::string> places;
  if (scope != std::string::npos) {
    const std::string owner = argument.substr(0, scope);
    const std::string ownerName = owner.substr(owner.rfind(':') == std::string::npos ? 0 : owner.rfind(':') + 1);
    const auto [first, last] = headersByName().equal_range(ownerName + ".h");
    for (auto it = first; it != last; ++it) places.push_back(it->second);
  } else {
    places.push_back(file);
    places.push_back(fs::path(file).replace_extension(".h").string());
  }
  for (const std::string& place : places) {
    const auto constants = constantsByFile().find(place);
    if (constants == constantsByFile().end()) continue;
    const auto found = constants->second.find(name);
    if (found != constants->second.end()) return {found->second};
  }
  const auto found = constantsByName().find(name);
  return found == constantsByName().end() ? std::set<std::string>{} : found->second;
}

// The names that literal and constant ("k..." by the house rule) arguments stand for.
std::set<std::string> resolved(const std::set<std::pair<std::string, std::string>>& arguments) {
  std::set<std::string> names;
  for (const auto& [file, argument] : arguments) {
    if (argument.front() == '"') {
      names.insert(argument.substr(1, argument.size() - 2));
      continue;
    }
    const auto scope = argument.rfind("::");
    const std::string name = scope == std::string::npos ? argument : argument.substr(scope + 2);
    const bool constant = (name.size() > 1 && name[0] == 'k' && std::isupper(static_cast<unsigned char>(name[1]))) ||
                          std::all_of(name.begin(), name.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)) || c == '_' || std::isdigit(static_cast<unsigned char>(c)); });
    if (!constant) continue;
    for (const std::string& text : constantTexts(file, argument)) names.insert(text);
  }
  return names;
}

std::string upper(std::string name) { return MsgManager::upperName(name); }

// The client started as the executable starts it: the boot, the launcher's hand-over (the app's
// main module), the first scene. Resources are the source tree's; the writable folder is fresh.
class AppWiringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testsupport::resetWholeApp();
    pf::FileUtils::getInstance().setDefaultResourceRootPath(MJ_SOURCE_DIR + "/");
    pf::FileUtils::getInstance().setWritablePath(dir_.str() + "w/");
    pf::Director::getInstance().setFrameSize(pf::Size(1138, 640));
    ASSERT_TRUE(Boot(Boot::Options{}).start([] { AppMain::start(); }));
    pf::Director::getInstance().mainLoopStep(0.016f);
  }
  void TearDown() override { testsupport::resetWholeApp(); }

  testsupport::TempDir dir_;
};

TEST_F(AppWiringTest, TheClientStartsWithNoGapInItsWiring) {
  EXPECT_FALSE(AppMain::wasRefused());
  ASSERT_NE(gameApp(), nullptr);
  EXPECT_EQ(AppComposition::findFaults(), std::vector<std::string>{});
}

// The screens entered, with their parameters.
const std::map<std::string, pf::Table> kSceneArgs = {
    {"HomeScene", pf::Table::object()},     {"StoreScene", pf::Table::object()},
    {"BagScene", pf::Table::object()},      {"RoomScene", pf::Table::object()},
    {"SearchScene", pf::Table::object()},   {"ChooseMjModeScene", pf::Table::object()},
    {"ArenaHomeScene", pf::Table::object()}, {"PrivateHallScene", pf::Table::object()},
    {"LoginScene", pf::Table::object()},
};

// Pushes that only a screen hears while it is up; the models hear every other push from the start.
const std::map<std::string, std::string> kScreenPushes = {};

TEST_F(AppWiringTest, EveryPushIsHeardFromTheStart) {
  for (const ProtoMessage& message : protoCatalogue()) {
    if (message.channel != ProtoChannel::Push || kScreenPushes.count(message.wireName)) continue;
    EXPECT_GT(getMsgManager()->getListenerCount(message.wireName), 0u) << message.wireName << " is heard by nothing";
  }
}

// Each manager drops its push listeners before it makes new ones, so starting them again (as the
// registry does for a manager listed twice) leaves every push heard as often as before.
TEST_F(AppWiringTest, StartingThePushListenersAgainLeavesEachPushHeardOnce) {
  std::map<std::string, std::size_t> before;
  for (const ProtoMessage& message : protoCatalogue()) {
    if (message.channel == ProtoChannel::Push) before[message.wireName] = getMsgManager()->getListenerCount(message.wireName);
  }
  gMgr().initPublishListener();
  for (const auto& [name, count] : before) {
    EXPECT_EQ(getMsgManager()->getListenerCount(name), count) << name;
  }
}

// Interfaces the lower layers own whose binding is not the application's.
const std::map<std::string, std::string> kBoundElsewhere = {
    {"SeatEquipList::setBagReader", "reads the bag itself unless a test gives another reader"},
    {"UrlOpener", "the desktop program's entry binds the system's opener, so that no test starts a browser"},
};

TEST_F(AppWiringTest, EveryHostSlotAndReaderOfTheSourcesIsBoundAtStart) {
  std::set<std::string> bound;
  for (const AppHosts::Binding& binding : AppHosts::getBindings()) {
    EXPECT_TRUE(binding.isBound()) << binding.name;
    bound.insert(binding.name);
  }
  std::set<std::string> declared = sourceMatches(R"re(\nclass\s+(\w+)\s*:[^{;]*HostSlot<)re");
  for (const auto& [path, text] : sources()) {
    // Every static setter of a reader, recorder, creator or factory: a slot start-up must fill.
    const std::regex setter(R"re(static void (set\w+(?:Reader|Recorder|Creator|Factory))\()re");
    const std::string owner = fs::path(path).stem().string();
    if (fs::path(path).extension() != ".h") continue;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), setter); it != std::sregex_iterator(); ++it) {
      declared.insert(owner + "::" + (*it)[1].str());
    }
  }
  ASSERT_GT(declared.size(), 10u) << "the scan found the interfaces";
  for (const std::string& name : declared) {
    if (kBoundElsewhere.count(name)) continue;
    EXPECT_TRUE(bound.count(name)) << name << " is never bound by the composition";
  }
}

TEST_F(AppWiringTest, EveryViewNameTheCodeOpensIsRegistered) {
  // The literal and constant names handed to the openers and registries, and to the helpers that
  // hand their first argument on to them.
  const std::string openers =
      "openView|openRowView|createView|hasView|openPackage|openPackageFrom|openGeneralPackage|"
      "openPurchaseResult|openDialog|openExchangeForm";
  const std::set<std::string> opened = resolved(
      sourceMatchesByFile(R"re(\b(?:)re" + openers + R"re()\(\s*("[^"]+"|[A-Za-z_][\w:]*)\s*[,)])re"));
  ASSERT_GT(opened.size(), 60u) << "the scan found the openers";
  const auto& catalogue = AppViews::getOpenedNames();
  for (const std::string& name : opened) {
    EXPECT_TRUE(AlertViewRegistry::hasView(name) || ViewRegistry::hasView(name)) << name << " is opened, never registered";
    EXPECT_NE(std::find(catalogue.begin(), catalogue.end(), name), catalogue.end())
        << name << " is missing from the names start-up checks";
  }
}

// Events heard as the client's design has them, though no code of the client raises them.
const std::map<std::string, std::string> kUnraisedEvents = {
    {"updateConfig", "every manager reloads its tables on it; nothing sends it yet"},
    {"onSkipMainlineGuide", "finishes the tutorial; nothing sends it yet"},
    {"onPublishFlow", "a drawn round ends through the round's own end; the seat driver announces no flow"},
    {"kToDeductActivityCount", "for the activity pages the server may send; no page of the client sends it"},
    {"onResponseAddActivityCount", "for the activity pages the server may send; no page of the client sends it"},
};

// Files that raise the events named in a table of theirs: every text in them counts as raised.
const std::map<std::string, std::string> kRaisedFromTables = {
    {"src/services/models/authorize/AuthorizeManager.cpp", "each native result row names the event it raises"},
};

bool isConstantName(const std::string& name) {
  const auto upperOrDigit = [](char c) { return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_'; };
  return (name.size() > 1 && name[0] == 'k' && std::isupper(static_cast<unsigned char>(name[1]))) ||
         (!name.empty() && std::all_of(name.begin(), name.end(), upperOrDigit));
}

// The argument list of the call whose opening parenthesis is at `open`.
std::string argumentsAt(const std::string& text, std::size_t open) {
  int depth = 0;
  for (std::size_t at = open; at < text.size(); ++at) {
    if (text[at] == '(') ++depth;
    if (text[at] == ')' && --depth == 0) return text.substr(open + 1, at - open - 1);
  }
  return text.substr(open + 1);
}

// The literals and constants of a piece of code, as names.
std::set<std::string> namesIn(const std::string& file, const std::string& code, std::set<std::string>* variables) {
  static const std::regex token(R"re("([^"\\]*)"|([A-Za-z_][\w:]*))re");
  std::set<std::string> names;
  for (auto it = std::sregex_iterator(code.begin(), code.end(), token); it != std::sregex_iterator(); ++it) {
    if ((*it)[1].matched) {
      names.insert((*it)[1].str());
      continue;
    }
    const std::string word = (*it)[2].str();
    const std::string bare = word.substr(word.rfind(':') == std::string::npos ? 0 : word.rfind(':') + 1);
    if (isConstantName(bare)) {
      for (const std::string& text : constantTexts(file, word)) names.insert(text);
    } else if (variables) {
      variables->insert(bare);
    }
  }
  return names;
}

// The top-level arguments of an argument list.
std::vector<std::string> splitArguments(const std::string& arguments) {
  std::vector<std::string> parts;
  int depth = 0;
  bool inString = false;
  std::string part;
  for (std::size_t at = 0; at < arguments.size(); ++at) {
    const char c = arguments[at];
    if (inString) {
      part += c;
      if (c == '\\' && at + 1 < arguments.size()) part += arguments[++at];
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    if (c == '(' || c == '{' || c == '[') ++depth;
    if (c == ')' || c == '}' || c == ']') --depth;
    if (c == ',' && depth == 0) {
      parts.push_back(part);
      part.clear();
      continue;
    }
    part += c;
  }
  if (!part.empty() || !parts.empty()) parts.push_back(part);
  return parts;
}

// The argument of each call of the named functions that holds the event name: a call's argument
// `index`, counted from the end when negative. With the file it is in.
struct NameArgument {
  std::string function;
  int index;
};

std::vector<std::pair<std::string, std::string>> nameArguments(const std::vector<NameArgument>& calls) {
  std::vector<std::pair<std::string, std::string>> found;
  for (const NameArgument& call : calls) {
    const std::regex expression("\\b" + call.function + "\\(");
    for (const auto& [path, text] : sources()) {
      for (auto it = std::sregex_iterator(text.begin(), text.end(), expression); it != std::sregex_iterator(); ++it) {
        const std::size_t open = static_cast<std::size_t>(it->position() + it->length() - 1);
        const std::vector<std::string> arguments = splitArguments(argumentsAt(text, open));
        const int count = static_cast<int>(arguments.size());
        const int at = call.index < 0 ? count + call.index : call.index;
        if (at >= 0 && at < count) found.emplace_back(path, arguments[static_cast<std::size_t>(at)]);
      }
    }
  }
  return found;
}

// Where the events of the bus come from: the name argument of every call of the bus and of the
// helpers that hand an event name on, as a literal, a constant, or what a variable handed on is
// set to in its file; and every push, which the socket announces under its wire name. A name
// handed on from a parameter is found where the helper taking it is called.
std::set<std::string> raisedEvents() {
  const std::vector<NameArgument> raisers = {
      {"sendMsg", 0},           {"publishLocally", 0},       {"announce", 0},        {"announceEnd", 0},
      {"sendAnswerEvent", 0},   {"handleNativeResult", 0},   {"appEvent", 0},        {"answerWithTeamStatus", 1},
      {"answerWithEvent", 1},   {"sendSeatRequest", 1},       {"sendSideEvent", 1},   {"sendLaunchMsg", 0},
  };
  std::set<std::string> names;
  for (const auto& [path, argument] : nameArguments(raisers)) {
    std::set<std::string> variables;
    for (const std::string& name : namesIn(path, argument, &variables)) names.insert(name);
    const std::string& text = sources().at(path);
    for (const std::string& variable : variables) {
      const std::regex assignment("\\b" + variable + R"re(\s*=\s*([^;]+);)re");
      for (auto a = std::sregex_iterator(text.begin(), text.end(), assignment); a != std::sregex_iterator(); ++a) {
        for (const std::string& name : namesIn(path, (*a)[1].str(), nullptr)) names.insert(name);
      }
    }
  }
  for (const auto& [path, why] : kRaisedFromTables) {
    for (const std::string& name : namesIn(path, sources().at(path), nullptr)) names.insert(name);
  }
  for (const ProtoMessage& message : protoCatalogue()) names.insert(message.wireName);
  std::set<std::string> upperNames;
  for (const std::string& name : names) upperNames.insert(upper(name));
  return upperNames;
}

// What the sources listen for, wherever they are: the name argument of every bus registration and
// of the helpers that register one; in a file that registers a name from a variable, the names of
// its tables of events and handlers ({name, &Class::handler}) and of its loops over listed names.
// With the file each name is in.
std::set<std::pair<std::string, std::string>> listenedInSources() {
  const std::vector<NameArgument> listeners = {
      {"regMsg", -1}, {"regHandler", 0}, {"listenWithCodeToast", 0}, {"on", 0},
  };
  std::set<std::pair<std::string, std::string>> found;
  std::set<std::string> fromVariables;
  for (const auto& [path, argument] : nameArguments(listeners)) {
    std::set<std::string> variables;
    for (const std::string& name : namesIn(path, argument, &variables)) found.emplace(path, name);
    if (!variables.empty()) fromVariables.insert(path);
  }
  static const std::regex row(R"re(\{\s*("[^"]+"|[A-Za-z_][\w:]*)\s*,\s*&[\w:]+\s*\})re");
  // A loop over names whose statement registers the name.
  static const std::regex loop(
      R"re(for\s*\(\s*const char\*\s*\w+\s*:\s*\{([^}]*)\}\)\s*\{?[^;]*\b(?:regMsg|regHandler|on)\()re");
  for (const std::string& path : fromVariables) {
    const std::string& text = sources().at(path);
    for (const std::regex* pattern : {&row, &loop}) {
      for (auto it = std::sregex_iterator(text.begin(), text.end(), *pattern); it != std::sregex_iterator(); ++it) {
        for (const std::string& name : namesIn(path, (*it)[1].str(), nullptr)) found.emplace(path, name);
      }
    }
  }
  return found;
}

// What the bus hears from the start and on each screen entered, into `listened`. A start refused
// for a gap in the wiring has no application to enter the screens with: that fails here.
void walkTheScreens(std::set<std::string>& listened) {
  auto record = [&listened] {
    for (const std::string& name : getMsgManager()->getListenedNames()) listened.insert(name);
  };
  record();
  ASSERT_NE(gameApp(), nullptr) << "the client did not start: " << ::testing::PrintToString(AppComposition::findFaults());
  for (const std::string& scene : SceneRegistry::getInstance().getNames()) {
    if (kSceneArgs.count(scene) == 0) continue;
    // A screen may move on by itself; the next switch waits for the last one to be over.
    bool entered = false;
    for (int frame = 0; frame < 120 && !entered; ++frame) {
      entered = gameApp()->enterScene(scene, GameApp::Args{kSceneArgs.at(scene)}, "", 0);
      pf::Director::getInstance().mainLoopStep(1.0f / 60);
    }
    ASSERT_TRUE(entered) << scene;
    for (int frame = 0; frame < 40; ++frame) pf::Director::getInstance().mainLoopStep(1.0f / 60);
    record();
  }
}

TEST_F(AppWiringTest, EveryEventAScreenListensForIsRaisedBySomeCode) {
  std::set<std::string> listened;
  ASSERT_NO_FATAL_FAILURE(walkTheScreens(listened));
  const std::set<std::string> raised = raisedEvents();
  std::set<std::string> unraised;
  for (const auto& [name, why] : kUnraisedEvents) unraised.insert(upper(name));
  for (const std::string& name : listened) {
    // An image's download is announced under its address, a picture's load off the main thread
    // under its file's path; one still waiting when the screens are read is heard under it.
    if (name.find('/') != std::string::npos) continue;
    EXPECT_TRUE(raised.count(name) || unraised.count(name)) << name << " is heard, but nothing raises it";
  }
  // What no screen entered here listens for: the tables, the dialogs, the views, the components.
  const auto inSources = listenedInSources();
  ASSERT_GT(inSources.size(), 200u) << "the scan found the listeners";
  for (const auto& [path, name] : inSources) {
    if (name.find("://") != std::string::npos) continue;
    EXPECT_TRUE(raised.count(upper(name)) || unraised.count(upper(name)))
        << name << " is heard in " << path << ", but nothing raises it";
  }
}

// A slot that an earlier case of the process left unbound makes the start refuse itself; the cases
// that need the running client then fail and the run goes on.
class AppWiringGapTest : public ::testing::Test {
 protected:
  void TearDown() override {
    SeatWinData::setGuoBiaoPointCreator(GuoBiaoSeatData::createPointData);
    testsupport::resetWholeApp();
  }
  static void walkWithoutCount() {
    std::set<std::string> listened;
    walkTheScreens(listened);
  }
  testsupport::TempDir dir_;
};

TEST_F(AppWiringGapTest, AStartRefusedForAnUnboundSlotFailsTheScreenWalkInsteadOfCrashing) {
  testsupport::resetWholeApp();
  SeatWinData::setGuoBiaoPointCreator(nullptr);
  pf::FileUtils::getInstance().setDefaultResourceRootPath(MJ_SOURCE_DIR + "/");
  pf::FileUtils::getInstance().setWritablePath(dir_.str() + "w/");
  pf::Director::getInstance().setFrameSize(pf::Size(1138, 640));
  Boot(Boot::Options{}).start([] { AppMain::start(); });
  ASSERT_TRUE(AppMain::wasRefused());
  ASSERT_EQ(gameApp(), nullptr);
  EXPECT_FATAL_FAILURE(walkWithoutCount(), "SeatWinData::setGuoBiaoPointCreator");
}

}  // namespace
}  // namespace mj
