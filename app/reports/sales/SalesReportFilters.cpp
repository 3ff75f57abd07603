#include "SalesReportFilters.h"

#include "SalesReportRequest.h"

#include <CatalogPicker.h>
#include <Constants.h>
#include <ContragentSelectView.h>
#include <ManagerSelectView.h>
#include <NotificationCenter.h>
#include <ProductCatalog.h>
#include <ProductSelectView.h>

#include <QLabel>

SalesReportFilters::SalesReportFilters(Connector &connector, QWidget *popoverParent, Captions captions)
    : m_connector(connector), m_contragentSelectView(new ContragentSelectView(popoverParent)),
      m_managerSelectView(new ManagerSelectView(popoverParent)),
      m_productsSelectView(new ProductSelectView(popoverParent)), m_captions(captions)
{
    observeCatalogs();
}

SalesReportFilters::~SalesReportFilters() = default;

void SalesReportFilters::observeCatalogs()
{
    NotificationCenter &center = NotificationCenter::defaultCenter();
    m_contragentsChanged =
        center.observe(ContragentChangedNotification, [this](const Notification &) { prepareContragents(); });
    m_productsChanged =
        center.observe(ProductChangedNotification, [this](const Notification &) { prepareProducts(); });
    m_managersChanged =
        center.observe(ManagerChangedNotification, [this](const Notification &) { prepareManagers(); });
}

void SalesReportFilters::prepareContragents()
{
    if (m_contragentSelectView)
        m_contragentSelectView->prepareContragents(m_connector);
}

void SalesReportFilters::prepareManagers()
{
    if (m_managerSelectView)
        m_managerSelectView->prepareManagers(m_connector);
}

void SalesReportFilters::prepareProducts()
{
    if (m_productsSelectView)
        m_productsSelectView->prepareProducts(m_connector);
}

void SalesReportFilters::selectContragent(QWidget *anchor)
{
    m_contragentSelectView->showUnder(anchor, true);
    m_contragentSelectView->setSender(this);
}

void SalesReportFilters::selectManager(QWidget *anchor)
{
    m_managerSelectView->showUnder(anchor, true);
    m_managerSelectView->setSender(this);
}

void SalesReportFilters::selectProduct(QWidget *anchor)
{
    m_productsSelectView->showUnder(anchor, true);
    m_productsSelectView->setSender(this);
}

void SalesReportFilters::clearContragentIDs()
{
    m_contragentIDs.clear();
    m_contragentTypeIDs.clear();
    m_contragentSelectView->clearContragentIDs();
    m_captions.contragents->setText(CatalogPicker::countCaption(0));
}

void SalesReportFilters::clearManagerIDs()
{
    m_selectedManagers.clear();
    m_managerSelectView->clearManagerIDs();
    m_captions.managers->setText(CatalogPicker::countCaption(0));
}

void SalesReportFilters::clearProductIDs()
{
    m_productIDs.clear();
    m_productTypeIDs.clear();
    m_productsSelectView->clearIDs();
    m_captions.products->setText(CatalogPicker::countCaption(0));
}

void SalesReportFilters::setStringPredicates()
{
    m_captions.contragents->setText(CatalogPicker::countCaption(m_contragentIDs.size()));
    m_captions.managers->setText(CatalogPicker::countCaption(m_selectedManagers.size()));
    m_captions.products->setText(CatalogPicker::countCaption(m_productTypeIDs.size() + m_productIDs.size()));
}

void SalesReportFilters::applyTo(SalesReportRequest &request) const
{
    request.productTypeIDs = m_productTypeIDs;
    request.productIDs = m_productIDs;
    request.contragentTypeIDs = m_contragentTypeIDs;
    request.contragentIDs = m_contragentIDs;
    request.selectedManagers = m_selectedManagers;
}
