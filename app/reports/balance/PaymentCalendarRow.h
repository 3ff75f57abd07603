#pragma once

#include <Decimal.h>
#include <DecimalHandler.h>
#include <DocType.h>
#include <ReportRow.h>

#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

// What a calendar line shows of its document, read as one row with its names joined.
struct CalendarDocument
{
    qint64 id = 0;
    DocType kind = DocType::NilType;
    qint64 number = 0;
    qint64 date = 0;      // seconds since 1970
    qint64 payToDate = 0; // seconds since 1970
    Decimal sum;          // as stored, to the cent
    Decimal leftToPay;    // as stored
    QString contragentName;
    QString assetName; // a fixed-asset document's asset

    // Its name in the journals, made when shown: most lines never are.
    QString journalName() const;
};

// One line of the payment calendar: a document line (one unpaid confirmed document) or one of
// the closing lines "TOTAL:" and "SALDO:". On a document line the amount setters replace the
// amount; on a closing line (total set first) they add to it. Both round half to even at two
// places.
class PaymentCalendarRow : public ReportRow
{
    Q_OBJECT

public:
    // A document line (an item row) or, with `total`, a closing line (a total row).
    explicit PaymentCalendarRow(bool total = false);

    DecimalHandler handler() const { return m_handler; }
    void setHandler(const DecimalHandler &handler) { m_handler = handler; }
    bool total() const { return m_total; }
    void setTotal(bool total) { m_total = total; }
    const std::optional<CalendarDocument> &document() const { return m_document; }
    void setDocument(CalendarDocument document) { m_document = std::move(document); }
    void setName(const QString &name) { m_name = name; }

    void setLeftToPayIn(const Decimal &value) { write(m_innerLeftToPayIn, value); }
    void setLeftToPayOut(const Decimal &value) { write(m_innerLeftToPayOut, value); }
    const Decimal &innerLeftToPayIn() const { return m_innerLeftToPayIn; }
    const Decimal &innerLeftToPayOut() const { return m_innerLeftToPayOut; }
    // Stored as given, unrounded.
    void setInnerLeftToPayIn(const Decimal &value) { m_innerLeftToPayIn = value; }
    void setInnerLeftToPayOut(const Decimal &value) { m_innerLeftToPayOut = value; }

    // "leftToPayIn" or "leftToPayOut"; zero for anything else.
    Decimal leftToPay(const QString &identifier) const;

    // Overdue: the document's due second has passed at `nowSeconds`.
    bool isOverdue(qint64 nowSeconds) const { return m_document && m_document->payToDate < nowSeconds; }

    // "name", "date", "payToDate" (dates), "sum" from the document ("" without one, the name
    // from the line); "leftToPayIn"/"leftToPayOut" a `Decimal`, "" when zero; "" otherwise.
    QVariant valueForIdentifier(const QString &identifier) const override;

private:
    void write(Decimal &amount, const Decimal &value) const;

    DecimalHandler m_handler = DecimalHandler::money();
    bool m_total = false;
    std::optional<CalendarDocument> m_document;
    QString m_name;
    Decimal m_innerLeftToPayIn;
    Decimal m_innerLeftToPayOut;
};
