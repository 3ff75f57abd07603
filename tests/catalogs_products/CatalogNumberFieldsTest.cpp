#include <Contragent.h>
#include <ContragentEditor.h>
#include <Function.h>
#include <FunctionEditor.h>
#include <LockedAmountField.h>
#include <Manager.h>
#include <ManagerEditor.h>
#include <Product.h>
#include <ProductEditor.h>

#include <TypedNumbers.h>
#include <WithLocale.h>

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

#include <gtest/gtest.h>

namespace {

// A number field of a catalog editor and the record property it is written to.
struct NumberFieldUnderTest
{
    const char *name;
    CatalogEditor *editor;
    QLineEdit *field;
    const char *property;
    std::function<std::unique_ptr<QObject>()> newRecord;
};

template <typename Record> std::unique_ptr<QObject> make()
{
    return std::make_unique<Record>();
}

// The catalog editors with number fields, on a shown page.
struct CatalogEditors
{
    CatalogEditors()
    {
        page.resize(600, 400);
        page.show();
    }

    QWidget page;
    ProductEditor products{&page};
    ContragentEditor contragents{&page};
    ManagerEditor managers{&page};
    FunctionEditor functions{&page};
    const NumberFieldUnderTest fields[9] = {
        {"units in pack", &products, products.packAmountField(), "packAmount", make<Product>},
        {"base cost", &products, products.baseCostField()->field(), "baseCost", make<Product>},
        {"price", &products, products.priceField(), "priceCost", make<Product>},
        {"VAT", &products, products.vatField(), "vatRate", make<Product>},
        {"GST", &products, products.gstField(), "gstRate", make<Product>},
        {"discount", &contragents, contragents.discountField(), "discount", make<Contragent>},
        {"counterparty balance", &contragents, contragents.balanceField()->field(), "balance",
         make<Contragent>},
        {"employee balance", &managers, managers.balanceField()->field(), "balance", make<Manager>},
        {"salary", &functions, functions.salaryField(), "salary", make<Function>},
    };
};

} // namespace

// Every number field of the catalog editors reads the whole text in the user's locale; OK keeps
// the editor open and marks the field while the text is no number, and never takes a prefix.
TEST(CatalogNumberFields, ReadTheWholeTextAndRefuseWhatIsNoNumber)
{
    CatalogEditors editors;
    QWidget &page = editors.page;
    const auto &fields = editors.fields;
    QList<TypedNumber> cases = typedInEnglishAndGerman();
    cases += {{QLocale(QLocale::English, QLocale::UnitedStates), "-3", -3.0},
              {QLocale(QLocale::German, QLocale::Germany), "-3", -3.0}};
    for (const NumberFieldUnderTest &f : fields) {
        QSignalSpy ok(f.editor, &CatalogEditor::okPressed);
        for (const auto &c : cases) {
            const WithLocale locale(c.locale);
            const std::string where =
                std::string(f.name) + " " + c.locale.name().toStdString() + " \"" + c.typed + "\"";
            f.editor->openFor(f.newRecord(), QStringLiteral("Edit"), &page);
            f.editor->nameField()->setText(QStringLiteral("Named"));
            f.editor->checkName();
            const QPalette unmarked = f.field->palette();
            f.field->clear();
            QTest::keyClicks(f.field, QString::fromUtf8(c.typed));
            ok.clear();
            f.editor->okButton()->click();
            if (c.expected) {
                EXPECT_EQ(ok.count(), 1) << where;
                EXPECT_EQ(f.editor->record()->property(f.property).toDouble(), *c.expected) << where;
                EXPECT_TRUE(f.field->toolTip().isEmpty()) << where;
            } else {
                EXPECT_EQ(ok.count(), 0) << where;
                EXPECT_TRUE(f.editor->isOpen()) << where;
                EXPECT_EQ(f.field->text(), QString::fromUtf8(c.typed)) << where;
                EXPECT_TRUE(f.field->toolTip().contains(QString::fromUtf8(c.typed))) << where;
                EXPECT_FALSE(f.editor->errorLabel()->text().isEmpty()) << where;
                EXPECT_NE(f.field->palette().color(QPalette::Base), unmarked.color(QPalette::Base)) << where;

                // Mended, the text is taken and the mark goes.
                f.field->setText(QStringLiteral("7"));
                f.editor->okButton()->click();
                EXPECT_EQ(ok.count(), 1) << where;
                EXPECT_EQ(f.editor->record()->property(f.property).toDouble(), 7.0) << where;
                EXPECT_TRUE(f.field->toolTip().isEmpty()) << where;
                EXPECT_EQ(f.field->palette().color(QPalette::Base), unmarked.color(QPalette::Base)) << where;
            }
            f.editor->close();
        }
    }
}

// A stored value is shown with the user's decimal sign, as the money editor shows its sum, and
// OK without an edit writes back the value shown, never one read with a point taken for a group.
TEST(CatalogNumberFields, ShowAValueInTheUsersLocaleAndWriteItBackAsShown)
{
    CatalogEditors editors;
    for (const QLocale &locale : {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany)}) {
        const WithLocale inUse(locale);
        const QString point = locale.decimalPoint();
        const QString otherPoint = point == QLatin1String(".") ? QStringLiteral(",") : QStringLiteral(".");
        for (const NumberFieldUnderTest &f : editors.fields) {
            const std::string where = std::string(f.name) + " " + locale.name().toStdString();
            std::unique_ptr<QObject> record = f.newRecord();
            record->setProperty(f.property, 1234.5);
            f.editor->openFor(std::move(record), QStringLiteral("Edit"), &editors.page);
            f.editor->nameField()->setText(QStringLiteral("Named"));
            f.editor->checkName();
            EXPECT_TRUE(f.field->text().contains(point))
                << where << " shows " << f.field->text().toStdString();
            EXPECT_FALSE(f.field->text().contains(otherPoint))
                << where << " shows " << f.field->text().toStdString();
            QSignalSpy ok(f.editor, &CatalogEditor::okPressed);
            f.editor->okButton()->click();
            EXPECT_EQ(ok.count(), 1) << where;
            EXPECT_EQ(f.editor->record()->property(f.property).toDouble(), 1234.5) << where;
            f.editor->close();
        }
    }
}
