#pragma once
#include <string>
#include <unordered_set>
#include <vector>

#include "services/utils/Log.h"
#include "services/utils/LogValue.h"
#include "platform/base/SourceLocation.h"

namespace mj {

// Writes a value as indented lines: tables open with "{" and list their entries sorted by key,
// aligned on the longest key; a table met again is "*REF*", one deeper than the nesting
// "*MAX NESTING*"; values under secret keys read "***".
class LogDump {
 public:
  LogDump(int nesting) : nesting_(nesting) {}
  std::vector<std::string> build(const LogValue& value, const std::string& description);

 private:
  void add(const LogValue& value, const LogKey& key, const std::string& indent, int level,
           std::size_t width);
  int nesting_;
  std::unordered_set<const LogTable*> written_;
  std::vector<std::string> lines_;
};

// The lines of a dump: "dump from: <caller>", then the value's lines.
std::vector<std::string> dumpLines(const LogValue& value, const std::string& description, int nesting,
                                   const pf::SourceLocation& from);

// Writes the dump's lines as "APP" lines when the family writes.
void writeDump(LogFamily family, const LogValue& value, const std::string& description, int nesting,
               const pf::SourceLocation& from);

#define MJ_DUMP_FUNCTION(name, family)                                                   \
  inline void name(const LogValue& value, const std::string& description = "<var>",      \
                   int nesting = 3,                                                      \
                   pf::SourceLocation from = pf::SourceLocation::current()) {        \
    if constexpr (!kIsRelease) writeDump(family, value, description, nesting, from);     \
  }
MJ_DUMP_FUNCTION(dump, LogFamily::Dump)
MJ_DUMP_FUNCTION(dump_app, LogFamily::App)
MJ_DUMP_FUNCTION(dump_http, LogFamily::Http)
MJ_DUMP_FUNCTION(dump_socket, LogFamily::Socket)
MJ_DUMP_FUNCTION(dump_manager, LogFamily::Manager)
MJ_DUMP_FUNCTION(dump_st, LogFamily::St)
MJ_DUMP_FUNCTION(dump_ai, LogFamily::Ai)
#undef MJ_DUMP_FUNCTION

}  // namespace mj
