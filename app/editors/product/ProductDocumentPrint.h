#pragma once

#include "PrintInvoice.h"

#include <Decimal.h>

#include <QDateTime>

class Letterhead;
class QTableView;

// The product editor's printed invoice, a sale's printout (other kinds print their page). A draft
// first takes the values the form shows, in memory only, so that the invoice shows the screen.
class ProductDocumentPrint
{
public:
    // The form's values a draft takes before printing, as numbers.
    struct FormValues
    {
        QDateTime date;
        Decimal balanceDue;
        double shipment = 0;
        bool vatCheck = false;
        bool gstCheck = false;
        Decimal taxAmount;
        qint64 defermentDays = 0;
    };

    static bool printsInvoice(qint64 kind);
    // The table's visible columns in the order shown: header title and the identifier the model
    // answers for the column (RecordItemRole::ColumnIdentifier).
    static QList<InvoiceColumn> visibleColumns(const QTableView &table);
    // Date, sum, shipment (when above 0), the tax sum of each ticked tax box and the due date,
    // `defermentDays` calendar days after the date in its own time zone.
    static void takeFormValues(ProductDocument &document, const FormValues &form);
    // Prints the sale with the letterhead read by the editor; false when nothing was printed.
    static bool print(ProductDocument &document, const QList<InvoiceColumn> &columns, Letterhead letterhead,
                      QObject *sender);
};
