#pragma once

#include "PostingFixture.h"
#include "TestPrinting.h"
#include "WriteBetweenReads.h"

#include <QList>
#include <QStringList>

#include <memory>

class BalanceRow;
class PaymentCalendarRow;

// A posting project with the currency table (EUR the default currency at rate 1, USD at 2),
// the records the balance and the payment calendar read, and their rows as plain lines.
class ReportFixture : public PostingFixture
{
protected:
    void SetUp() override;

    qint64 addAccountIn(const QString &name, double balance, qint64 currency);
    void setRate(qint64 currency, double rate);
    void hide(const QString &table, qint64 id);
    // A confirmed document numbered `day` with `left` to pay, dated and due on those days of
    // March 2026 (a fixed-asset document of the asset given).
    qint64 openDocument(DocType kind, qint64 contragent, double sum, double left, int day, int dueDay,
                        qint64 asset = 0);

    // "name|debet|credit", the two flags as a leading "#" (group) and "=" (total); amounts as
    // plain decimals.
    static QStringList lines(const QList<const BalanceRow *> &rows);
    // "name|date|due|sum|in|out" as the rows answer them, dates as yyyy-MM-dd.
    static QStringList lines(const QList<const PaymentCalendarRow *> &rows);
    QStringList balanceLines();
    QStringList calendarLines();
    // Plays another process that holds the file as this connection starts its first read (which
    // gives up at once) and lets go before the second, so the reads after it give rows again.
    std::unique_ptr<WriteBetweenReads> holdFileAtFirstRead();

    static constexpr qint64 euro = 3;
    static constexpr qint64 dollar = 2;
    static constexpr qint64 pound = 4;

private:
    Connector m_otherProcess;
};
