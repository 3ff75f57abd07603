#include "PropertyEditorFixture.h"

#include "PropertySelectView.h"

#include <Contragent.h>
#include <DeleteBasis.h>
#include <Property.h>
#include <StoredRecords.h>

#include <QPushButton>

void PropertyEditorFixture::SetUp()
{
    DocumentEditorFixture::SetUp();
    tabs->tabView.resize(1000, 700);
}

qint64 PropertyEditorFixture::addContragent(const QString &name, double balance)
{
    return storedContragent(connector, name, {.balance = balance});
}

qint64 PropertyEditorFixture::addBasis(const QString &name)
{
    return storedNamed<DeleteBasis>(connector, name);
}

qint64 PropertyEditorFixture::addAsset(const QString &name, double cost, qint64 period, bool sold)
{
    return storedNamed<Property>(connector, name, [=](Property &asset) {
        asset.setInnerDate(at(2026, 1, 5));
        asset.setBaseCost(cost);
        asset.setCurrentCost(cost);
        asset.setAmortizationPeriod(period);
        if (sold)
            asset.setInnerSoldDate(at(2026, 2, 5));
    });
}

void PropertyEditorFixture::pickAsset(PropertyDocumentViewController *editor, const QString &name)
{
    EditorTestSupport::pick(editor->propertySelectView(), editor->view()->selectPropertyButton(), name);
}
