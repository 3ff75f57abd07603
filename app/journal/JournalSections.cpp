#include "JournalSections.h"

#include "DocumentJournalViewController.h"

#include <SectionRegistry.h>

void registerJournalSections(SectionRegistry &registry)
{
    const auto journal = [](const QString &kindText) -> std::unique_ptr<ModelViewController> {
        auto made = std::make_unique<DocumentJournalViewController>();
        made->setDocumentTypes(kindText);
        return made;
    };
    registry.registerPage(DocType::MoneyJournal, journal, QStringLiteral("Money"));
    registry.registerPage(DocType::ProductJournal, journal, QStringLiteral("Product"));
    registry.registerPage(DocType::MainJournal, journal, QStringLiteral("All"));
}
