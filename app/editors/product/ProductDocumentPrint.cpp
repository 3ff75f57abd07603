#include "ProductDocumentPrint.h"

#include "ProductKindRules.h"

#include <ClockZone.h>
#include <DueDate.h>
#include <Letterhead.h>
#include <ProductDocument.h>
#include <RecordItemRole.h>

#include <QHeaderView>
#include <QTableView>

bool ProductDocumentPrint::printsInvoice(qint64 kind)
{
    return ProductKindRules::isSale(kind);
}

QList<InvoiceColumn> ProductDocumentPrint::visibleColumns(const QTableView &table)
{
    QList<InvoiceColumn> columns;
    const QHeaderView *header = table.horizontalHeader();
    const QAbstractItemModel *model = table.model();
    if (!model)
        return columns;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int section = header->logicalIndex(visual);
        if (header->isSectionHidden(section))
            continue;
        columns.append(
            {model->headerData(section, Qt::Horizontal).toString(),
             model->headerData(section, Qt::Horizontal, roleNumber(RecordItemRole::ColumnIdentifier))
                 .toString()});
    }
    return columns;
}

void ProductDocumentPrint::takeFormValues(ProductDocument &document, const FormValues &form)
{
    document.setInnerDate(form.date);
    document.setInnerDocSum(form.balanceDue);
    if (form.shipment > 0)
        document.setShipment(form.shipment);
    if (form.vatCheck)
        document.setInnerVATSum(form.taxAmount);
    if (form.gstCheck)
        document.setInnerGSTSum(form.taxAmount);
    // The date comes in the clock's zone, so its own zone counts the days.
    document.setInnerPayToDate(DueDate::after(form.date, form.defermentDays, ClockZone::of(form.date)));
}

bool ProductDocumentPrint::print(ProductDocument &document, const QList<InvoiceColumn> &columns,
                                 Letterhead letterhead, QObject *sender)
{
    PrintInvoice invoice;
    invoice.setTitle(PrintInvoice::tr("INVOICE"));
    invoice.setDocument(&document);
    invoice.setContragent(document.contragentID() != 0 ? document.contragent() : nullptr);
    invoice.setLetterhead(std::move(letterhead));
    invoice.setColumns(columns);
    invoice.setDocument();
    return invoice.print(sender);
}
