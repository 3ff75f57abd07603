#include "MoneyEditorSections.h"

#include "MoneyDocumentViewController.h"

#include <SectionRegistry.h>

void registerMoneyEditorSections(SectionRegistry &registry)
{
    const DocType::Kind kinds[] = {DocType::MoneyFromContragent,
                                   DocType::MoneyToContragent,
                                   DocType::MoneyToExpend,
                                   DocType::MoneyFromEmployee,
                                   DocType::MoneyToEmployee,
                                   DocType::InnerTransaction,
                                   DocType::MoneyAdd};
    for (const DocType::Kind kind : kinds) {
        registry.registerEditor(
            kind, [](std::unique_ptr<DocumentModel> document) -> std::unique_ptr<ModelViewController> {
                return std::make_unique<MoneyDocumentViewController>(std::move(document));
            });
    }
}
