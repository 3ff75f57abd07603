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

TEST(PropertyKindRules, FlagsAndRequiredValuesFollowTheKindNumber)
{
    using namespace PropertyKindRules;
    for (const KindCase &c : kindCases) {
        SCOPED_TRACE(DocType(c.kind).name().toStdString());
        const qint64 kind = DocType(c.kind).rawValue();
        const struct
        {
            const char *rule;
            bool (*flag)(qint64);
            bool expected;
        } flags[] = {
            {"contragentEnabled", contragentEnabled, c.contragent},
            {"propertyTextEnabled", propertyTextEnabled, c.propertyText},
            {"propertyControllsEnabled", propertyControllsEnabled, c.propertyControlls},
            {"deleteBasisEnabled", deleteBasisEnabled, c.deleteBasis},
            {"deleteBasisHidden", deleteBasisHidden, c.deleteBasisHidden},
            {"sumEnabled", sumEnabled, c.sum},
            {"controlsEnabled", controlsEnabled, c.controls},
        };
        for (const auto &f : flags)
            EXPECT_EQ(f.flag(kind), f.expected) << f.rule;
        EXPECT_EQ(requiredFields(kind), c.required);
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
