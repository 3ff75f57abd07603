#include "PropertyKindRules.h"
#include "PropertyDocumentViewController.h"
#include "PropertyEditorSections.h"

#include <PropertyDocument.h>
#include <SectionRegistry.h>

#include <gtest/gtest.h>

using PropertyKindRules::Field;

namespace {

struct KindCase
{
    DocType::Kind kind;
    bool contragent, propertyText, propertyControlls, deleteBasis, deleteBasisHidden, sum, controls;
    QList<Field> required;
};

const KindCase kindCases[] = {
    {DocType::BuyProperty,
     true,
     true,
     false,
     false,
     true,
     true,
     true,
     {Field::Contragent, Field::Sum, Field::Property}},
    {DocType::SellProperty,
     true,
     false,
     true,
     false,
     false,
     true,
     false,
     {Field::Contragent, Field::Sum, Field::Property}},
    {DocType::AddProperty, false, true, false, false, true, true, true, {Field::Sum, Field::Property}},
    {DocType::DeleteProperty,
     false,
     false,
     true,
     true,
     false,
     false,
     false,
     {Field::DeleteBasis, Field::Property}},
    // Any other kind: nothing required, so Confirm is left alone.
    {DocType::BuyProduct, false, false, false, false, true, true, false, {}},
};

} // namespace

TEST(PropertyKindRules, FlagsAndRequiredValuesFollowTheKindNumberAtEveryRead)
{
    // One controller whose document changes kind: each read reflects the current number.
    auto document = std::make_unique<PropertyDocument>();
    PropertyDocument *held = document.get();
    PropertyDocumentViewController controller(std::move(document));
    for (const KindCase &c : kindCases) {
        SCOPED_TRACE(DocType(c.kind).name().toStdString());
        held->setDocTypeID(DocType(c.kind).rawValue());
        const std::pair<const char *, bool> flags[] = {
            {"contragentEnabled", c.contragent},
            {"propertyTextEnabled", c.propertyText},
            {"propertyControllsEnabled", c.propertyControlls},
            {"deleteBasisEnabled", c.deleteBasis},
            {"deleteBasisHidden", c.deleteBasisHidden},
            {"sumEnabled", c.sum},
            {"controlsEnabled", c.controls},
        };
        for (const auto &[key, expected] : flags)
            EXPECT_EQ(controller.property(key).toBool(), expected) << key;
        EXPECT_EQ(PropertyKindRules::requiredFields(held->docTypeID()), c.required);
    }
}

TEST(PropertyEditorSections, TheFourFixedAssetKindsOpenTheFixedAssetEditor)
{
    SectionRegistry registry;
    registerPropertyEditorSections(registry);
    for (const DocType::Kind kind :
         {DocType::BuyProperty, DocType::SellProperty, DocType::AddProperty, DocType::DeleteProperty}) {
        const SectionRegistry::EditorFactory *factory = registry.editor(kind);
        ASSERT_NE(factory, nullptr);
        auto document = std::make_unique<PropertyDocument>();
        document->setDocTypeAndTypeID(kind);
        std::unique_ptr<ModelViewController> made = (*factory)(std::move(document));
        auto *editor = qobject_cast<PropertyDocumentViewController *>(made.get());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->family(), DocType::Family::Property);
        EXPECT_EQ(editor->document()->docTypeID(), DocType(kind).rawValue());
    }
    EXPECT_EQ(registry.editor(DocType::Property), nullptr);
    EXPECT_EQ(registry.editor(DocType::BuyProduct), nullptr);
}
