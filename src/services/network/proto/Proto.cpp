/*
 * Builds the four message schemas from text files and keeps one loaded instance for the program.
 * For each set, load lists the files, joins their texts and parses the result as one schema,
 * turning line numbers in parse errors back into a file and its own line. getProto loads on first
 * use and keeps the result until resetProto drops it.
 */
#include "services/network/proto/Proto.h"

#include <cstdio>
#include <stdexcept>

#include "platform/base/BuildConfig.h"
#include "platform/files/FileUtils.h"

namespace mj {
namespace {

constexpr const char* kTypesText = "proto/types.sproto";

std::shared_ptr<const Proto>& instance() {
  static std::shared_ptr<const Proto> proto;
  return proto;
}

std::optional<std::string> readResource(const std::string& name) {
  return pf::FileUtils::getInstance().readFile(name);
}

// Joins the texts of one set and parses it; an error names the file and its own line.
pf::SprotoResult<std::shared_ptr<const pf::SprotoSchema>> parseSet(const std::vector<std::string>& files,
                                                                   const Proto::Reader& read) {
  using Result = pf::SprotoResult<std::shared_ptr<const pf::SprotoSchema>>;
  std::string joined;
  // Entries go in with rising line numbers, which the backward search after a parse error relies
  // on.
  std::vector<std::pair<int, std::string>> starts;  // first line of each file in the joined text
  int line = 1;
  for (const auto& file : files) {
    auto text = read(file);
    if (!text) return Result::failure("cannot read " + file);
    starts.emplace_back(line, file);
    joined += *text;
    // A text without a final newline gets one, so its last line cannot run into the next file's
    // first; the line count below follows suit.
    if (joined.empty() || joined.back() != '\n') joined += '\n';
    for (char c : *text) line += c == '\n';
    if (!text->empty() && text->back() != '\n') ++line;
  }
  auto schema = pf::SprotoSchema::parse(joined);
  if (schema) return schema;
  const std::string& error = schema.error();  // "line N: ..."
  int at = 0;
  if (std::sscanf(error.c_str(), "line %d:", &at) == 1) {
    for (auto it = starts.rbegin(); it != starts.rend(); ++it) {
      if (at >= it->first) {
        return Result::failure(it->second + ":" + std::to_string(at - it->first + 1) + error.substr(error.find(':')));
      }
    }
  }
  return Result::failure(error);
}

// The shared types come first in each set, since the sets are parsed separately and none sees
// another's definitions.
std::vector<std::string> setFiles(const std::vector<std::string>& modules, const char* direction) {
  std::vector<std::string> files{kTypesText};
  for (const auto& m : modules) files.push_back("proto/" + m + "." + direction + ".sproto");
  return files;
}

}  // namespace

const std::vector<std::string>& Proto::httpModules() {
  static const std::vector<std::string> modules = {"http_proto", "res_server_proto"};
  return modules;
}

const std::vector<std::string>& Proto::socketModules() {
  // The developer test messages exist only in developer builds.
  static const std::vector<std::string> modules = [] {
    std::vector<std::string> list = {
        "socket_proto",    "private_proto",    "friend_proto",  "arena_proto",    "rankmatch_proto",
        "rankarena_proto", "customized_proto", "package_proto", "activity_proto", "bag_proto",
        "shop_proto",      "user_proto",       "msg_proto"};
    if (!pf::kIsRelease) list.push_back("test_proto");
    return list;
  }();
  return modules;
}

pf::SprotoResult<std::shared_ptr<const Proto>> Proto::load(const Reader& reader) {
  using Result = pf::SprotoResult<std::shared_ptr<const Proto>>;
  const Reader read = reader ? reader : Reader(readResource);
  auto proto = std::make_shared<Proto>();
  struct Target {
    std::shared_ptr<const pf::SprotoSchema>* set;
    const std::vector<std::string>* modules;
    const char* direction;
  } targets[] = {{&proto->http_c2s, &httpModules(), "c2s"},
                 {&proto->http_s2c, &httpModules(), "s2c"},
                 {&proto->socket_c2s, &socketModules(), "c2s"},
                 {&proto->socket_s2c, &socketModules(), "s2c"}};
  for (const auto& t : targets) {
    auto schema = parseSet(setFiles(*t.modules, t.direction), read);
    // The first failing set ends the load, so a caller gets all four schemas or an error, never a
    // partly filled object.
    if (!schema) return Result::failure(schema.error());
    *t.set = schema.value();
  }
  return Result::success(std::move(proto));
}

const Proto& getProto() {
  auto& proto = instance();
  if (!proto) {
    auto loaded = Proto::load();
    // The instance is still empty here, so the next call tries the load again.
    if (!loaded) throw std::runtime_error("message schemas: " + loaded.error());
    proto = loaded.value();
  }
  return *proto;
}

// Drops the owner held here, so a reference from getProto must not be used afterwards; a copied
// schema pointer keeps its schema alive.
void resetProto() { instance().reset(); }

}  // namespace mj
