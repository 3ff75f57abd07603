#pragma once

#include <PrintView.h>

#include <QList>
#include <QPointer>

class Contragent;
class ProductDocument;
class ProductDocumentRow;

// One column of the invoice's item table: the title the rows table shows and the identifier
// that decides what its cells print.
struct InvoiceColumn
{
    QString title;
    QString identifier;

    bool operator==(const InvoiceColumn &) const = default;
};

// The printed invoice of a sale: logo and title, the company block at the left, the invoice
// header (number, dates, bill-to) under the title, the item table in the editor's visible
// columns and, below it, the totals and payment details (InvoiceTotals). A long table goes on
// over further pages, its title band repeated at the top of each, no row split by a page break;
// the totals move whole to the next page when they do not fit under the table.
class PrintInvoice : public PrintView
{
    Q_OBJECT

public:
    // The height the layout is prepared to; content below it goes on, on the same page and beyond.
    static constexpr qreal preparedHeight = 500;

    explicit PrintInvoice(const QSizeF &size = QSizeF(portraitWidth, portraitHeight),
                          QObject *parent = nullptr);

    // Not owned: the editor's document and counterparty, which must outlive the print run.
    ProductDocument *document() const;
    void setDocument(ProductDocument *document);
    // None prints "BILL TO:" with an empty name.
    Contragent *contragent() const;
    void setContragent(Contragent *contragent);
    const QList<InvoiceColumn> &columns() const { return m_columns; }
    void setColumns(const QList<InvoiceColumn> &columns) { m_columns = columns; }
    // Prepares for printing: the letterhead's logo (setData), then the prepared height.
    void setDocument();

    static QColor titlesColor() { return QColor::fromRgbF(0.4f, 0.4f, 0.4f, 1.0f); }
    const QFont &titlesFont() const { return m_titlesFont; }
    const QFont &smallFont() const { return m_smallFont; }
    const QFont &smallColumnTitleFont() const { return m_smallColumnTitleFont; }
    const QFont &smallBoldFont() const { return m_smallBoldFont; }

    void drawContent(PrintRecording &recording) override;

    // Records a text whose line box has its lower-left corner at (x, bottom); answers its width.
    qreal addTextOnLine(PrintRecording &recording, const QString &text, const QFont &font,
                        const QColor &color, qreal x, qreal bottom) const;

private:
    struct Slot
    {
        qreal centre;
        qreal width;
    };

    // Answers the lower edge of the title's line box.
    qreal drawTitle(PrintRecording &recording, qreal &titleX) const;
    // Answers the lower edge of its last line.
    qreal drawCompanyData(PrintRecording &recording) const;
    // The header block under the title; answers where the item table starts.
    qreal drawInvoiceTitles(PrintRecording &recording, qreal titleX, qreal titleBottom) const;
    void drawTable(PrintRecording &recording, qreal top) const;
    // The title band at `top`: fill, titles, its two rules; answers its lower edge.
    qreal drawBand(PrintRecording &recording, QPainterPath &grid, const QList<Slot> &places, qreal top) const;
    // One row from `top`; answers its height.
    qreal drawRow(PrintRecording &recording, const QList<Slot> &places, const ProductDocumentRow &row,
                  qsizetype place, qreal top) const;
    qreal rowHeight(const QList<Slot> &places, const ProductDocumentRow &row) const;
    void addColumnRules(QPainterPath &grid, const QList<Slot> &places, qreal top, qreal bottom) const;
    void drawTotals(PrintRecording &recording, qreal tableBottom) const;
    // The layout's places for the number of columns.
    static const QList<Slot> &placesFor(qsizetype columnCount);
    // Where the page ends that holds something reaching down to `depth`.
    qreal pageEnd(qreal depth) const;

    QPointer<ProductDocument> m_document;
    QPointer<Contragent> m_contragent;
    QList<InvoiceColumn> m_columns;
    QFont m_titlesFont;
    QFont m_smallFont;
    QFont m_smallColumnTitleFont;
    QFont m_smallBoldFont;
};
