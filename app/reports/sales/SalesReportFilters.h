#pragma once

#include <ContragentSelectProtocol.h>
#include <ContragentSelectView.h>
#include <ManagerIDsReceiver.h>
#include <ManagerSelectView.h>
#include <ProductPickerOpener.h>
#include <ProductSelectView.h>
#include <Subscription.h>

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class Connector;
class ProductCatalog;
class QLabel;
struct SalesReportRequest;

// The counterparty, employee and product filters of the sales-by-period report: the three
// multiple-pick pickers, their captions and the chosen id lists that the next build reads.
// Handing a choice over, clearing a filter or a catalog change never rebuilds the report; a
// catalog change only reloads the picker concerned.
class SalesReportFilters : public QObject,
                           public ContragentIDsReceiver,
                           public ManagerIDsReceiver,
                           public ProductPickerOpener
{
    Q_OBJECT

public:
    struct Captions
    {
        QLabel *contragents;
        QLabel *managers;
        QLabel *products;
    };

    SalesReportFilters(Connector &connector, QWidget *popoverParent, Captions captions);
    ~SalesReportFilters() override;

    void prepareContragents();
    void prepareManagers();
    void prepareProducts();
    // Opens a picker under the control that was clicked, for a multiple pick.
    void selectContragent(QWidget *anchor);
    void selectManager(QWidget *anchor);
    void selectProduct(QWidget *anchor);
    // Empties the filter here and in its picker, ticks everything, caption "all".
    void clearContragentIDs();
    void clearManagerIDs();
    void clearProductIDs();

    void setContragentTypeIDs(const QList<qint64> &ids) override { m_contragentTypeIDs = ids; }
    void setContragentIDs(const QList<qint64> &ids) override { m_contragentIDs = ids; }
    void contragentIDsSent() override { setStringPredicates(); }
    void setSelectedManagers(const QList<qint64> &ids) override { m_selectedManagers = ids; }
    void setProductTypeIDs(const QList<qint64> &ids) override { m_productTypeIDs = ids; }
    void setProductIDs(const QList<qint64> &ids) override { m_productIDs = ids; }
    // The captions: "all", or the count of chosen counterparties, employees, groups and products.
    void setStringPredicates() override;

    // The chosen lists into the request of a build.
    void applyTo(SalesReportRequest &request) const;

    ContragentSelectView *contragentSelectView() const { return m_contragentSelectView; }
    ManagerSelectView *managerSelectView() const { return m_managerSelectView; }
    ProductSelectView *productsSelectView() const { return m_productsSelectView; }

private:
    void observeCatalogs();

    Connector &m_connector;
    QPointer<ContragentSelectView> m_contragentSelectView;
    QPointer<ManagerSelectView> m_managerSelectView;
    QPointer<ProductSelectView> m_productsSelectView;
    Captions m_captions;
    QList<qint64> m_productTypeIDs;
    QList<qint64> m_productIDs;
    QList<qint64> m_contragentIDs;
    QList<qint64> m_contragentTypeIDs;
    QList<qint64> m_selectedManagers;
    Subscription m_contragentsChanged;
    Subscription m_productsChanged;
    Subscription m_managersChanged;
};
