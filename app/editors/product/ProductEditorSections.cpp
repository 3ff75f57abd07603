#include "ProductEditorSections.h"

#include "ProductDocumentViewController.h"

#include <SectionRegistry.h>

void registerProductEditorSections(SectionRegistry &registry)
{
    const DocType::Kind kinds[] = {DocType::BuyProduct,  DocType::SellProduct, DocType::SellIntangibles,
                                   DocType::MoveProduct, DocType::AddProduct,  DocType::DeleteProduct,
                                   DocType::Return};
    for (const DocType::Kind kind : kinds) {
        registry.registerEditor(
            kind, [](std::unique_ptr<DocumentModel> document) -> std::unique_ptr<ModelViewController> {
                return std::make_unique<ProductDocumentViewController>(std::move(document));
            });
    }
}
