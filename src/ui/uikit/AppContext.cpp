/*
 * Holds the single application pointer that bind sets and app() reads, without owning it.
 */
#include "ui/uikit/AppContext.h"

namespace mj {
namespace {

AppContext*& bound() {
  static AppContext* context = nullptr;
  return context;
}

}  // namespace

void AppContext::bind(AppContext* context) { bound() = context; }

AppContext* app() { return bound(); }

}  // namespace mj
