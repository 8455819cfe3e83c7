/*
 * The static write functions pass lines on to the bound log; the defaults here drop information
 * and dumps but print faults.
 */
#include "rules/mahjongLogic/MjRulesLog.h"

#include <cstdio>

#include "platform/base/BuildConfig.h"

namespace mj {

void MjRulesLog::info(const std::string&) {}

void MjRulesLog::dump(const pf::Table&, const std::string&, const pf::SourceLocation&) {}

void MjRulesLog::reportError(const std::string& message) {
  std::fprintf(stderr, "rules engine: %s\n", message.c_str());
}

void MjRulesLog::writeInfo(std::initializer_list<std::string_view> pieces) {
  if constexpr (pf::kIsRelease) return;
  MjRulesLog& log = get();
  // The pieces are joined before this call returns, so callers may pass views of temporaries.
  if (!log.isInfoOn()) return;
  std::string text;
  for (std::string_view piece : pieces) text += piece;
  log.info(text);
}

void MjRulesLog::writeDump(const pf::Table& value, const std::string& description,
                           pf::SourceLocation from) {
  // Unlike writeInfo, this does not ask isInfoOn first.
  if constexpr (pf::kIsRelease) return;
  get().dump(value, description, from);
}

}  // namespace mj
