#pragma once

#include <DocumentEditorView.h>

class NumberField;
class ProductRowsModel;
class QCheckBox;
class QLabel;
class QPushButton;
class QSplitter;
class QTableView;
class TaggedPopUpButton;

// The product document form: warehouses, counterparty, tax mode, shipment, deferment and
// discount over the rows table and the totals, with the product list beside it in a split view.
class ProductDocumentView : public DocumentEditorView
{
    Q_OBJECT

public:
    explicit ProductDocumentView(QWidget *parent = nullptr);

    TaggedPopUpButton *stockFrom() const { return m_stockFrom; }
    TaggedPopUpButton *stockTo() const { return m_stockTo; }
    QLabel *contragentName() const { return m_contragentName; }
    QLabel *contragentBalance() const { return m_contragentBalance; }
    QPushButton *selectContragentButton() const { return m_selectContragent; }
    QCheckBox *vatCheck() const { return m_vatCheck; }
    QCheckBox *gstCheck() const { return m_gstCheck; }
    NumberField *shipment() const { return m_shipment; }
    NumberField *deferment() const { return m_deferment; }
    NumberField *discount() const { return m_discount; }
    QTableView *table() const { return m_table; }
    ProductRowsModel *rowsModel() const { return m_rowsModel; }
    QPushButton *deleteRowButton() const { return m_deleteRow; }
    QLabel *totalAmount() const { return m_totalAmount; }
    QLabel *totalPacks() const { return m_totalPacks; }
    QLabel *totalSum() const { return m_totalSum; }
    QLabel *vatAmount() const { return m_vatAmount; }
    QLabel *balanceDue() const { return m_balanceDue; }
    QSplitter *splitter() const { return m_splitter; }

    // Shows and hides the parts the kind uses.
    void applyKindRules(qint64 kind);
    void setReadOnly(bool readOnly) override;
    // The shell's Print reaches the page; the controller prints (a sale as its invoice).
    void print(QObject *sender) override { emit printRequested(sender); }

signals:
    void printRequested(QObject *sender);

private:
    QWidget *buildHeader();
    QWidget *buildTotals();

    TaggedPopUpButton *m_stockFrom = nullptr;
    TaggedPopUpButton *m_stockTo = nullptr;
    QLabel *m_stockFromCaption = nullptr;
    QLabel *m_stockToCaption = nullptr;
    QLabel *m_contragentCaption = nullptr;
    QLabel *m_contragentName = nullptr;
    QLabel *m_contragentBalance = nullptr;
    QPushButton *m_selectContragent = nullptr;
    QCheckBox *m_vatCheck = nullptr;
    QCheckBox *m_gstCheck = nullptr;
    QLabel *m_shipmentCaption = nullptr;
    NumberField *m_shipment = nullptr;
    NumberField *m_deferment = nullptr;
    QLabel *m_discountCaption = nullptr;
    NumberField *m_discount = nullptr;
    QTableView *m_table = nullptr;
    ProductRowsModel *m_rowsModel = nullptr;
    QPushButton *m_deleteRow = nullptr;
    QLabel *m_totalAmount = nullptr;
    QLabel *m_totalPacks = nullptr;
    QLabel *m_totalSum = nullptr;
    QLabel *m_vatAmount = nullptr;
    QLabel *m_balanceDue = nullptr;
    QSplitter *m_splitter = nullptr;
};
