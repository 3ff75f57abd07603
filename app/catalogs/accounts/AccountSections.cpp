#include "AccountSections.h"

#include "AccountTypeView.h"
#include "AccountTypeViewController.h"
#include "AccountView.h"
#include "AccountViewController.h"
#include "CurrencyView.h"
#include "CurrencyViewController.h"

#include <SectionRegistry.h>

namespace {

// One account type catalog serves its own page and the account editor's nested type editor.
AccountTypeViewController *accountTypeController(QObject *controllerParent)
{
    if (auto *found =
            controllerParent->findChild<AccountTypeViewController *>(QString(), Qt::FindDirectChildrenOnly))
        return found;
    return new AccountTypeViewController(new AccountTypeView, controllerParent);
}

} // namespace

void registerAccountSections(SectionRegistry &registry)
{
    registry.registerSinglePage(DocType::AccountType, [](QObject *controllerParent) {
        AccountTypeViewController *controller = accountTypeController(controllerParent);
        return SectionRegistry::SinglePage{controller->view(), controller,
                                           [controller] { controller->prepareAccountTypes(); }};
    });
    registry.registerSinglePage(DocType::Account, [](QObject *controllerParent) {
        auto *view = new AccountView;
        auto *controller =
            new AccountViewController(view, accountTypeController(controllerParent), controllerParent);
        return SectionRegistry::SinglePage{view, controller, [controller] { controller->prepareAccounts(); }};
    });
    registry.registerSinglePage(DocType::Currency, [](QObject *controllerParent) {
        auto *view = new CurrencyView;
        auto *controller = new CurrencyViewController(view, controllerParent);
        return SectionRegistry::SinglePage{view, controller,
                                           [controller] { controller->prepareCurrencies(); }};
    });
}
