#include "PropertyListSections.h"

#include "PropertyJournalView.h"
#include "PropertyJournalViewController.h"

#include <SectionRegistry.h>

void registerPropertyListSections(SectionRegistry &registry)
{
    registry.registerSinglePage(DocType::Property, [](QObject *controllerParent) {
        auto *view = new PropertyJournalView;
        auto *controller = new PropertyJournalViewController(view, controllerParent);
        return SectionRegistry::SinglePage{view, controller,
                                           [controller] { controller->prepareProperties(); }};
    });
}
