#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/base/HostSlot.h"
#include "platform/base/SourceLocation.h"
#include "platform/base/Table.h"

namespace mj {

// Where the rules engine writes its lines and reports its faults. Unbound, nothing is written and
// a fault goes to the standard error stream, so that it never passes unnoticed.
class MjRulesLog : public pf::HostSlot<MjRulesLog> {
 public:
  virtual ~MjRulesLog() = default;

  // Whether information lines are written at all.
  virtual bool isInfoOn() const { return false; }
  // One information line.
  virtual void info(const std::string& text);
  // A value written as indented lines under the description, naming the caller.
  virtual void dump(const pf::Table& value, const std::string& description,
                    const pf::SourceLocation& from);
  // A programming or data fault; the program carries on.
  virtual void reportError(const std::string& message);

  // The pieces as one information line; nothing is joined when no line is written, and nothing is
  // written in release builds.
  static void writeInfo(std::initializer_list<std::string_view> pieces);
  // The value as a dump from the caller; nothing in release builds.
  static void writeDump(const pf::Table& value, const std::string& description,
                        pf::SourceLocation from = pf::SourceLocation::current());
};

}  // namespace mj
