/*
 * Finds nodes of a loaded layout and logs lookups that fail under the layout's file name.
 */
#include "platform/ui/LayoutFile.h"

#include "platform/base/PlatformLog.h"
#include "platform/ui/LayoutReader.h"

namespace pf {

NodePtr LayoutFile::child(const std::string& nameOrPath) const {
  // Without a root the search is skipped, and the miss is still logged below.
  NodePtr node = root ? LayoutReader::findChild(*root, nameOrPath) : nullptr;
  if (!node)
    platformLog(LogLevel::Error, "layout " + (file.empty() ? std::string("(not loaded)") : file) +
                                     ": no node named \"" + nameOrPath + "\"");
  return node;
}

void LayoutFile::reportWrongKind(const std::string& nameOrPath) const {
  platformLog(LogLevel::Error, "layout " + file + ": node \"" + nameOrPath + "\" is of another kind");
}

}  // namespace pf
