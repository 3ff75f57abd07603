#include "PropertyEditorFixture.h"

#include "PropertyDocumentView.h"
#include "PropertySelectView.h"

#include <Contragent.h>
#include <ContragentSelectView.h>
#include <DeleteBasis.h>
#include <Property.h>
#include <PropertyDocument.h>

#include <QCoreApplication>
#include <QPushButton>

void PropertyEditorFixture::SetUp()
{
    ASSERT_TRUE(EditorTestSupport::openProject(connector));
    tabs = std::make_unique<EditorTabs>();
    tabs->tabView.resize(1000, 700);
}

void PropertyEditorFixture::TearDown()
{
    tabs.reset();
    // Pages of closed editors are deleted once their click is over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

qint64 PropertyEditorFixture::addContragent(const QString &name, double balance)
{
    Contragent contragent;
    contragent.setName(name);
    contragent.setBalance(balance);
    return stored(connector, contragent);
}

qint64 PropertyEditorFixture::addBasis(const QString &name)
{
    DeleteBasis basis;
    basis.setName(name);
    return stored(connector, basis);
}

qint64 PropertyEditorFixture::addAsset(const QString &name, double cost, qint64 period, bool sold)
{
    Property asset;
    asset.setName(name);
    asset.setInnerDate(at(2026, 1, 5));
    asset.setBaseCost(cost);
    asset.setCurrentCost(cost);
    asset.setAmortizationPeriod(period);
    if (sold)
        asset.setInnerSoldDate(at(2026, 2, 5));
    return stored(connector, asset);
}

double PropertyEditorFixture::contragentBalance(qint64 id)
{
    std::unique_ptr<Contragent> contragent = connector.get<Contragent>(id);
    return contragent ? contragent->balance() : -1;
}

PropertyDocumentViewController *PropertyEditorFixture::openNew(DocType kind, const QDateTime &date)
{
    auto document = std::make_unique<PropertyDocument>();
    document->setDocTypeAndTypeID(kind);
    document->setInnerDate(date);
    return open(std::move(document));
}

PropertyDocumentViewController *PropertyEditorFixture::openStored(qint64 id)
{
    return tabs->openStoredEditor<PropertyDocumentViewController, PropertyDocument>(id, connector, clock);
}

PropertyDocumentViewController *PropertyEditorFixture::open(std::unique_ptr<PropertyDocument> document)
{
    return tabs->openEditor<PropertyDocumentViewController>(std::move(document), connector, clock);
}

void PropertyEditorFixture::pickContragent(PropertyDocumentViewController *editor, const QString &name)
{
    EditorTestSupport::pick(editor->contragentSelectView(), editor->view()->selectContragentButton(), name);
}

void PropertyEditorFixture::pickAsset(PropertyDocumentViewController *editor, const QString &name)
{
    EditorTestSupport::pick(editor->propertySelectView(), editor->view()->selectPropertyButton(), name);
}
