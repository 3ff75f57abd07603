#pragma once

#include <ReportPage.h>

#include <QPair>
#include <QPointer>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class PeriodSellReportViewController;

// The page of the sales-by-period report: the period bar with the counterparty, employee and
// product filters, the layout selector (by products, customers, managers) with its three
// check boxes, and the report's tree. The rows, the sort, the export and the printout are the
// controller's build; the page holds the controls and styles the cells.
class PeriodSellReportView : public ReportPage
{
    Q_OBJECT

public:
    explicit PeriodSellReportView(QWidget *parent = nullptr);

    QButtonGroup *reportTypeSelect() const { return m_reportTypeSelect; }
    // The selected layout's tag: 0 by products, 1 by customers, 2 by managers.
    int reportType() const;
    QCheckBox *productsGroupCheck() const { return m_productsGroupCheck; }
    QCheckBox *contragentsGroupCheck() const { return m_contragentsGroupCheck; }
    QCheckBox *managersGroupCheck() const { return m_managersGroupCheck; }

    QPushButton *selectContragentButton() const { return m_selectContragent; }
    QPushButton *clearContragentButton() const { return m_clearContragent; }
    QLabel *selectedContragentsDisplay() const { return m_selectedContragents; }
    QPushButton *selectManagerButton() const { return m_selectManager; }
    QPushButton *clearManagerButton() const { return m_clearManager; }
    QLabel *selectedManagersDisplay() const { return m_selectedManagers; }
    QPushButton *selectProductButton() const { return m_selectProduct; }
    QPushButton *clearProductButton() const { return m_clearProduct; }
    QLabel *selectedProductsDisplay() const { return m_selectedProducts; }

    // The printout's captions: the layout ("Products", "Customers", "Managers") and the check
    // boxes that are on, joined by ";"; "None" for neither.
    QPair<QString, QString> reportCaptions() const;

    // A new layout: every check box off, the ones that apply to it enabled. The rows shown stay
    // those of the last build.
    void reportTypeChanged();

protected:
    // The export writes packs of 0 as 0.00, where the table leaves the cell empty.
    QStringList exportCells(const QObject &record) const override;

private:
    QWidget *makeFilter(const QString &title, QPushButton *&select, QLabel *&caption, QPushButton *&clear);
    QWidget *makeLayoutBar();

    QButtonGroup *m_reportTypeSelect = nullptr;
    QCheckBox *m_productsGroupCheck = nullptr;
    QCheckBox *m_contragentsGroupCheck = nullptr;
    QCheckBox *m_managersGroupCheck = nullptr;
    QPushButton *m_selectContragent = nullptr;
    QPushButton *m_clearContragent = nullptr;
    QLabel *m_selectedContragents = nullptr;
    QPushButton *m_selectManager = nullptr;
    QPushButton *m_clearManager = nullptr;
    QLabel *m_selectedManagers = nullptr;
    QPushButton *m_selectProduct = nullptr;
    QPushButton *m_clearProduct = nullptr;
    QLabel *m_selectedProducts = nullptr;
};
