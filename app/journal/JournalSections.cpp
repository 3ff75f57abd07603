#include "JournalSections.h"

#include "DocumentJournalViewController.h"

#include <SectionRegistry.h>

void registerJournalSections(SectionRegistry &registry)
{
    for (const DocType::Kind kind : {DocType::MoneyJournal, DocType::ProductJournal, DocType::MainJournal}) {
        registry.registerPage(kind, [](const QString &kindText) -> std::unique_ptr<ModelViewController> {
            auto journal = std::make_unique<DocumentJournalViewController>();
            journal->setDocumentTypes(kindText);
            return journal;
        });
    }
}
