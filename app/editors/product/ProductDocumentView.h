#pragma once

#include <DocumentEditorView.h>

#include <QList>
#include <QPair>

class FittedColumns;
class NumberField;
class ProductDocument;
class ProductRowsModel;
class QCheckBox;
class DateField;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QSplitter;
class QTableView;
class TaggedPopUpButton;

// The product document form: date, warehouses, counterparty, tax mode, shipment, deferment
// and discount over the rows table and the totals, with the product list beside it in a split
// view. It marks missing required values by their captions, keeps the tax columns and the
// currency in the headings, and locks every input of a confirmed document.
class ProductDocumentView : public DocumentEditorView
{
    Q_OBJECT

public:
    explicit ProductDocumentView(QWidget *parent = nullptr);

    DateField *date() const { return m_date; }
    TaggedPopUpButton *stockFrom() const { return m_stockFrom; }
    TaggedPopUpButton *stockTo() const { return m_stockTo; }
    QLabel *stockFromLabel() const { return m_stockFromLabel; }
    QLabel *stockToLabel() const { return m_stockToLabel; }
    QLabel *contragentLabel() const { return m_contragentLabel; }
    QLineEdit *contragentField() const { return m_contragentField; }
    QLabel *contragentBalance() const { return m_contragentBalance; }
    QPushButton *selectContragentButton() const { return m_selectContragent; }
    QPushButton *clearContragentButton() const { return m_clearContragent; }
    QCheckBox *vatCheck() const { return m_vatCheck; }
    QCheckBox *gstCheck() const { return m_gstCheck; }
    NumberField *shipment() const { return m_shipment; }
    QSpinBox *deferment() const { return m_deferment; }
    NumberField *discount() const { return m_discount; }
    QSlider *discountSlider() const { return m_discountSlider; }
    QTableView *table() const { return m_table; }
    ProductRowsModel *rowsModel() const { return m_rowsModel; }
    QPushButton *deleteRowButton() const { return m_deleteRow; }
    QLabel *totalAmount() const { return m_totalAmount; }
    QLabel *totalPacks() const { return m_totalPacks; }
    QLabel *totalSum() const { return m_totalSum; }
    QLabel *vatAmount() const { return m_vatAmount; }
    QLabel *balanceDue() const { return m_balanceDue; }
    QLabel *saldoLabel() const { return m_saldoLabel; }
    QLabel *shipmentLabel() const { return m_shipmentLabel; }
    QLabel *totalLabel() const { return m_totalLabel; }
    QLabel *vatAmountLabel() const { return m_vatAmountLabel; }
    QLabel *balanceDueLabel() const { return m_balanceDueLabel; }
    // Beside the totals while a cell of the rows holds a refused number: where and why.
    QLabel *rowsRefusal() const { return m_rowsRefusal; }
    QSplitter *splitter() const { return m_splitter; }
    // The right-hand pane that holds the product list.
    QWidget *catalogPane() const { return m_catalogPane; }

    // Shows and enables the parts the kind uses.
    void applyKindRules(qint64 kind);
    // Lays the split view out: a draft's form pane 740 wide with the list beside it, a
    // confirmed document's form alone; and the deferment's longest value.
    void prepareSelf(bool confirmed, int maxDeferment);
    // The pane widths for a split view of `width` with a divider of `divider`: never negative.
    static QPair<int, int> splitWidths(int width, int divider, bool confirmed);

    // The currency sign into the money headings and captions (", " and the sign).
    void addCurrency(const QString &sign);
    // The tax columns, their titles and the tax amount for the boxes' mode; the shipment
    // column for the kind.
    void showHideColumns(const QString &sign, qint64 kind);

    // Marks the required values of the kind and enables the buttons; `quantity` is the
    // computed total quantity. Nothing changes once the document is confirmed.
    void checkControlls(const ProductDocument &document, double quantity);
    // The row's quantity cell current, its row selected and the focus in the table, so the
    // quantity is typed next.
    void focusQuantity(int row);
    // On exactly while a row of a draft is selected.
    void updateDeleteRowButton(bool confirmed);

    void setReadOnly(bool readOnly) override;
    // The shell's Print reaches the page; the controller prints (a sale as its invoice).
    void print(QObject *sender) override { emit printRequested(sender); }

signals:
    void printRequested(QObject *sender);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildHeader();
    QWidget *buildTable();
    QWidget *buildTotals();
    bool checkQuantity(double quantity);
    void showRowsRefusal();
    void layoutSplit();

    DateField *m_date = nullptr;
    TaggedPopUpButton *m_stockFrom = nullptr;
    TaggedPopUpButton *m_stockTo = nullptr;
    QLabel *m_stockFromLabel = nullptr;
    QLabel *m_stockToLabel = nullptr;
    QLabel *m_contragentLabel = nullptr;
    QLineEdit *m_contragentField = nullptr;
    QLabel *m_contragentBalance = nullptr;
    QLabel *m_saldoLabel = nullptr;
    QPushButton *m_selectContragent = nullptr;
    QPushButton *m_clearContragent = nullptr;
    QCheckBox *m_vatCheck = nullptr;
    QCheckBox *m_gstCheck = nullptr;
    QLabel *m_shipmentLabel = nullptr;
    NumberField *m_shipment = nullptr;
    QLabel *m_defermentLabel = nullptr;
    QSpinBox *m_deferment = nullptr;
    QLabel *m_discountLabel = nullptr;
    NumberField *m_discount = nullptr;
    QSlider *m_discountSlider = nullptr;
    QTableView *m_table = nullptr;
    ProductRowsModel *m_rowsModel = nullptr;
    FittedColumns *m_fittedColumns = nullptr;
    QPushButton *m_deleteRow = nullptr;
    QLabel *m_totalAmount = nullptr;
    QLabel *m_totalPacks = nullptr;
    QLabel *m_totalSum = nullptr;
    QLabel *m_vatAmount = nullptr;
    QLabel *m_balanceDue = nullptr;
    QLabel *m_totalLabel = nullptr;
    QLabel *m_vatAmountLabel = nullptr;
    QLabel *m_balanceDueLabel = nullptr;
    QLabel *m_rowsRefusal = nullptr;
    QSplitter *m_splitter = nullptr;
    QWidget *m_formPane = nullptr;
    QWidget *m_catalogPane = nullptr;
    bool m_confirmedLayout = false;
    bool m_userMovedSplit = false;
};
