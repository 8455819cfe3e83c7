/*
 * Fills the view registry with the activity screens, so that they can be made by name. Most go
 * through registerPage, which stores a factory that creates the page and then builds it; the
 * others register themselves.
 */
#include "ui/views/activity/ActivityViews.h"

#include "ui/uikit/ViewRegistry.h"
#include "ui/views/activity/ActivityAlertLayer.h"
#include "ui/views/activity/ActivityExchangeCodeLayer.h"
#include "ui/views/activity/ActivityNewbiePackageLayer.h"
#include "ui/views/activity/ActivityPackageLayer.h"
#include "ui/views/activity/ActivityQuestionsAnswerLayer.h"
#include "ui/views/activity/ActivityRechargePackageLayer.h"
#include "ui/views/activity/ActivityXingYunPackageLayer.h"
#include "ui/views/activity/ActivitySignLayer.h"
#include "ui/views/activity/ActivitySpecialPackageLayer.h"
#include "ui/views/activity/ActivitySpecialOfferGiftLayer.h"
#include "ui/views/activity/SignCellInfoLayer.h"
#include "ui/views/activity/ZhaoShangCardDetailsLayer.h"
#include "ui/views/activity/ZhaoShangCardIntroductionLayer.h"

namespace mj {
namespace {

// A built-in page under its registry name, built once it is made.
template <class Page>
void registerPage(const char* className) {
  // The compiler does not compare the type with the string: a mismatched pair still compiles and
  // registers one page under another's name.
  ViewRegistry::registerView(ActivityAlertLayer::pageViewName(className), [](const ViewRegistry::Args& args) -> pf::NodePtr {
    // The first argument is the page's parameter table; a call without arguments gives the page an
    // empty object.
    auto page = LayerBase::create<Page>(args.empty() ? pf::Table::object() : args.front());
    // Building is a separate step because a page may call shared_from_this in it, as
    // ActivityXingYunPackageLayer does, and that fails inside a constructor.
    page->build();
    return page;
  });
}

}  // namespace

// Has to run before any of these views is asked for by name.
void ActivityViews::registerViews() {
  ActivityAlertLayer::registerView();
  SignCellInfoLayer::registerView();
  registerPage<ActivitySignLayer>("ActivitySignLayer");
  registerPage<ActivitySignRedLayer>("ActivitySignRedLayer");
  registerPage<ActivityExchangeCodeLayer>("ActivityExchangeCodeLayer");
  registerPage<ActivityQuestionsAnswerLayer>("ActivityQuestionsAnswerLayer");
  registerPage<ActivityNewbiePackageLayer>("ActivityNewbiePackageLayer");
  registerPage<ActivitySpecialOfferGiftLayer>("ActivitySpecialOfferGiftLayer");
  registerPage<ActivityPackageLayer>("ActivityPackageLayer");
  registerPage<ActivitySpecialPackageLayer>("ActivitySpecialPackageLayer");
  registerPage<ActivityRechargePackageLayer>("ActivityRechargePackageLayer");
  registerPage<ActivityXingYunPackageLayer>("ActivityXingYunPackageLayer");
  registerPage<ZhaoShangCardIntroductionLayer>("ZhaoShangCardIntroductionLayer");
  ZhaoShangCardDetailsLayer::registerView();
}

}  // namespace mj
