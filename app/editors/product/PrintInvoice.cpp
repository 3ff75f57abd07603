#include "PrintInvoice.h"

#include "InvoiceCells.h"
#include "InvoiceTotals.h"

#include <Contragent.h>
#include <Formatting.h>
#include <Params.h>
#include <ProductDocument.h>
#include <TextMeasurer.h>

#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr qreal tableLeft = 1.5;
constexpr qreal bandHeight = 15;
constexpr qreal nameLineHeight = 15;
constexpr qreal cellInset = 2;
constexpr qreal gridWidth = 0.2;
constexpr qreal companyX = 10;
constexpr qreal headerLabelIndent = 80;
constexpr qreal titleRightInset = 20;
constexpr qreal titleTopWithoutLogo = 10;
constexpr qreal tableGap = 20;
// Where the item table goes on, below the top of a further page.
constexpr qreal continuationGap = 10;
// The name's slot: its width is where every product name wraps.
constexpr qsizetype nameSlot = 1;
} // namespace

PrintInvoice::PrintInvoice(const QSizeF &size, QObject *parent)
    : PrintView(size, parent), m_titlesFont(printFont(10, true, true)),
      m_smallFont(printFont(7, false, true)), m_smallColumnTitleFont(printFont(7, true, true)),
      m_smallBoldFont(printFont(7, true, true))
{}

ProductDocument *PrintInvoice::document() const
{
    return m_document;
}

void PrintInvoice::setDocument(ProductDocument *document)
{
    m_document = document;
}

Contragent *PrintInvoice::contragent() const
{
    return m_contragent;
}

void PrintInvoice::setContragent(Contragent *contragent)
{
    m_contragent = contragent;
}

void PrintInvoice::setDocument()
{
    setData();
    setSize(QSizeF(size().width(), preparedHeight));
}

const QList<PrintInvoice::Slot> &PrintInvoice::placesFor(qsizetype columnCount)
{
    // Ten places for a sale with a tax mode, seven without; both span 1.5 to 521.5.
    static const QList<Slot> taxed{{11.5, 20},  {91.5, 140}, {176.5, 30}, {214, 45}, {256.5, 40},
                                   {296.5, 40}, {341.5, 50}, {394, 55},   {444, 45}, {494, 55}};
    static const QList<Slot> untaxed{{11.5, 20}, {146.5, 250}, {286.5, 30}, {329, 55},
                                     {379, 45},  {429, 55},    {489, 65}};
    // Eight or nine columns (some hidden by the user) take the ten slots, so none is lost.
    return columnCount > untaxed.size() ? taxed : untaxed;
}

qreal PrintInvoice::addTextOnLine(PrintRecording &recording, const QString &text, const QFont &font,
                                  const QColor &color, qreal x, qreal bottom) const
{
    const qreal width = measurer().width(text, font);
    const qreal height = measurer().lineHeight(font);
    recording.addText(QRectF(x, bottom - height, width, height), Qt::AlignLeft | Qt::AlignTop, text, font,
                      color);
    return width;
}

qreal PrintInvoice::pageEnd(qreal depth) const
{
    const qreal pageHeight = calculatePrintHeight();
    return std::max<qreal>(1, std::ceil(depth / pageHeight)) * pageHeight;
}

void PrintInvoice::drawContent(PrintRecording &recording)
{
    printLogo(recording);
    qreal titleX = 0;
    const qreal titleBottom = drawTitle(recording, titleX);
    const qreal companyBottom = drawCompanyData(recording);
    // The table starts below both blocks, so that its band never covers a company line.
    const qreal tableTop =
        std::max(drawInvoiceTitles(recording, titleX, titleBottom), companyBottom + tableGap);
    if (m_document)
        drawTable(recording, tableTop);
}

qreal PrintInvoice::drawTitle(PrintRecording &recording, qreal &titleX) const
{
    const qreal width = measurer().width(title(), titleFont());
    const qreal height = measurer().lineHeight(titleFont());
    titleX = size().width() - width - titleRightInset;
    // Beside a logo the title stands on the logo's lower edge, but never above the page's top.
    const qreal top =
        logo().isNull() ? titleTopWithoutLogo : std::max<qreal>(0, logoSize().height() - height);
    addTextOnLine(recording, title(), titleFont(), titleColor(), titleX, top + height);
    return top + height;
}

qreal PrintInvoice::drawCompanyData(PrintRecording &recording) const
{
    const Params &company = params();
    qreal adding = delta() + measurer().lineHeight(columnTitleFont()) + 4;
    addTextOnLine(recording, company.companyName(), columnTitleFont(), Qt::black, companyX, adding);
    QStringList lines{company.companyAddress(), company.companyCity(),
                      tr("phone:") + QLatin1Char(' ') + company.companyPhone(),
                      tr("mail:") + QLatin1Char(' ') + company.companyMail(),
                      tr("web:") + QLatin1Char(' ') + company.companyDomain()};
    if (company.useVATNo())
        lines.append(tr("VAT No.") + QLatin1Char(' ') + company.vatNumber());
    for (const QString &line : lines) {
        adding += measurer().lineHeight(dataFont()) + 2;
        addTextOnLine(recording, line, dataFont(), Qt::black, companyX, adding);
    }
    return adding;
}

qreal PrintInvoice::drawInvoiceTitles(PrintRecording &recording, qreal titleX, qreal titleBottom) const
{
    const qreal labelX = titleX - headerLabelIndent;
    qreal depth = titleBottom + 20;
    auto labelled = [&](const QString &label, const QString &value, bool first = false) {
        if (!first)
            depth += measurer().lineHeight(titlesFont()) + 2;
        addTextOnLine(recording, label, titlesFont(), titlesColor(), labelX, depth);
        addTextOnLine(recording, value, invoiceDataFont(), Qt::black, titleX, depth);
    };
    const ProductDocument *document = m_document;
    const QDateTime date = document ? document->innerDate() : QDateTime();
    const QDateTime due = document && document->payToDate() != 0 ? document->innerPayToDate() : date;
    labelled(tr("INVOICE #"), QString::number(document ? document->docNumber() : 0), true);
    labelled(tr("DATE:"), Formatting::shortDateText(date));
    labelled(tr("DUE BY:"), Formatting::shortDateText(due));
    // A sale without a counterparty yet still prints the label, with an empty name.
    const Contragent *billed = m_contragent;
    labelled(tr("BILL TO:"), billed ? billed->name() : QString());
    if (billed) {
        for (const QString &value : {billed->address(), billed->city(), billed->phone()}) {
            if (value.isEmpty())
                continue;
            depth += measurer().lineHeight(invoiceDataFont()) + 2;
            addTextOnLine(recording, value, invoiceDataFont(), Qt::black, titleX, depth);
        }
        if (params().useVAT() && !billed->vatNumber().isEmpty())
            labelled(tr("VAT No."), billed->vatNumber());
    }
    return depth + tableGap;
}

// The invoice walks its own pages rather than PrintTable's: its table is a closed grid (a rule
// down every slot edge on each page's piece), its cells stand in the fixed slots the tax mode
// chooses, and a row always moves whole under a new band, where PrintTable rules rows only and
// may split a row over a break.
void PrintInvoice::drawTable(PrintRecording &recording, qreal top) const
{
    const QList<Slot> &places = placesFor(m_columns.size());
    QPainterPath grid;
    qreal segmentTop = top;
    qreal bottom = drawBand(recording, grid, places, top);
    const QList<ProductDocumentRow *> rows = m_document->rows();
    for (qsizetype index = 0; index < rows.size(); ++index) {
        const qreal height = rowHeight(places, *rows.at(index));
        // A row that does not fit goes on the next page under a new band; a page always
        // takes at least one row, however tall.
        if (bottom + height > pageEnd(segmentTop) && bottom > segmentTop + bandHeight) {
            addColumnRules(grid, places, segmentTop, bottom);
            segmentTop = pageEnd(segmentTop) + continuationGap;
            bottom = drawBand(recording, grid, places, segmentTop);
        }
        bottom += drawRow(recording, places, *rows.at(index), index + 1, bottom);
        grid.moveTo(tableLeft, bottom);
        grid.lineTo(size().width() - tableLeft, bottom);
    }
    addColumnRules(grid, places, segmentTop, bottom);
    recording.addPath(grid, tableBorderColor(), gridWidth);
    drawTotals(recording, bottom);
}

qreal PrintInvoice::drawBand(PrintRecording &recording, QPainterPath &grid, const QList<Slot> &places,
                             qreal top) const
{
    const qreal width = size().width();
    recording.addFill(QRectF(tableLeft, top, width - 2 * tableLeft, bandHeight), titleColor());
    for (qreal rule : {top, top + bandHeight}) {
        grid.moveTo(tableLeft, rule);
        grid.lineTo(width - tableLeft, rule);
    }
    const QFont &font = places.size() > 7 ? smallColumnTitleFont() : colTitleFont();
    const qsizetype count = std::min(places.size(), m_columns.size());
    for (qsizetype k = 0; k < count; ++k) {
        const QString &text = m_columns.at(k).title;
        addTextOnLine(recording, text, font, Qt::white,
                      places.at(k).centre - measurer().width(text, font) / 2,
                      top + cellInset + measurer().lineHeight(font));
    }
    return top + bandHeight;
}

qreal PrintInvoice::rowHeight(const QList<Slot> &places, const ProductDocumentRow &row) const
{
    const qsizetype count = std::min(places.size(), m_columns.size());
    for (qsizetype k = 0; k < count; ++k) {
        if (m_columns.at(k).identifier == QLatin1String("name")) {
            const InvoiceCell cell = InvoiceCells::cell(QStringLiteral("name"), row, 0, false, false);
            return nameLineHeight * splitRow(cell.text, places.at(nameSlot).width).size();
        }
    }
    return nameLineHeight;
}

qreal PrintInvoice::drawRow(PrintRecording &recording, const QList<Slot> &places,
                            const ProductDocumentRow &row, qsizetype place, qreal top) const
{
    const qsizetype count = std::min(places.size(), m_columns.size());
    const qreal lineHeight = measurer().lineHeight(colDataFont());
    for (qsizetype k = 0; k < count; ++k) {
        const QString &identifier = m_columns.at(k).identifier;
        const InvoiceCell cell =
            InvoiceCells::cell(identifier, row, place, m_document->withVAT(), m_document->withGST());
        const Slot &slot = places.at(k);
        const bool name = identifier == QLatin1String("name");
        QStringList lines = name ? splitRow(cell.text, places.at(nameSlot).width) : QStringList{cell.text};
        qreal bottom = top + cellInset + lineHeight;
        for (QString &line : lines) {
            if (name && line.endsWith(QLatin1Char(' ')))
                line.chop(1);
            const qreal width = measurer().width(line, colDataFont());
            qreal x = slot.centre + slot.width / 2 - cellInset - width;
            if (cell.alignment == Qt::AlignLeft)
                x = slot.centre - slot.width / 2 + cellInset;
            else if (cell.alignment == Qt::AlignHCenter)
                x = slot.centre - width / 2;
            addTextOnLine(recording, line, colDataFont(), Qt::black, x, bottom);
            bottom += nameLineHeight;
        }
    }
    return rowHeight(places, row);
}

void PrintInvoice::addColumnRules(QPainterPath &grid, const QList<Slot> &places, qreal top,
                                  qreal bottom) const
{
    qreal x = tableLeft;
    grid.moveTo(x, top);
    grid.lineTo(x, bottom);
    for (const Slot &slot : places) {
        x += slot.width;
        grid.moveTo(x, top);
        grid.lineTo(x, bottom);
    }
}

void PrintInvoice::drawTotals(PrintRecording &recording, qreal tableBottom) const
{
    const InvoiceTotals totals(*this);
    // The block's own extent, to move it whole to the next page when it does not fit.
    PrintRecording probe;
    totals.draw(probe, 0);
    qreal highest = std::numeric_limits<qreal>::max();
    for (const PrintItem &item : probe.items())
        highest = std::min(highest, item.box.top());
    qreal y = tableBottom - 10;
    if (y + probe.extent() > pageEnd(tableBottom))
        y = pageEnd(tableBottom) + continuationGap - highest;
    totals.draw(recording, y);
}
