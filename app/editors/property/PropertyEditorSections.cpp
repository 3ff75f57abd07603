#include "PropertyEditorSections.h"

#include "PropertyDocumentViewController.h"

#include <SectionRegistry.h>

void registerPropertyEditorSections(SectionRegistry &registry)
{
    const DocType::Kind kinds[] = {DocType::BuyProperty, DocType::SellProperty, DocType::AddProperty,
                                   DocType::DeleteProperty};
    for (const DocType::Kind kind : kinds) {
        registry.registerEditor(
            kind, [](std::unique_ptr<DocumentModel> document) -> std::unique_ptr<ModelViewController> {
                return std::make_unique<PropertyDocumentViewController>(std::move(document));
            });
    }
}
