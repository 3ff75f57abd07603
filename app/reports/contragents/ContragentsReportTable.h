#pragma once

#include "ContragentPeriodQueries.h"

#include <ReportColumn.h>

#include <QHash>
#include <QList>

#include <memory>

class Contragent;
class ContragentGroup;
class ReportTable;

// The report over counterparties as a report table: the "START PERIOD:" line, the groups and
// the counterparties as a tree (a group under its parent group, a counterparty under its group,
// else under its parent counterparty; a parent not in the report, or a link that would close a
// cycle, leaves the row at the top level), each counterparty with its saldo at the start, its
// debit and credit over the period and its saldo at the end, groups and parent counterparties
// with the totals of their subtree, and the "END PERIOD:" line with the totals of all.
class ContragentsReportTable
{
public:
    struct Input
    {
        // In the order shown (by name); the records stay the caller's.
        QList<const ContragentGroup *> groups;
        QList<const Contragent *> contragents;
        QHash<qint64, ContragentPeriodQueries::Turnover> turnover;
        // Balance before the first confirmed document at or after the period's start, by counterparty;
        // a counterparty without one starts from its stored balance.
        QHash<qint64, Decimal> balancesBefore;
    };

    static QList<ReportColumn> columns();
    static std::unique_ptr<ReportTable> build(const Input &input);
    // The table named by a row of a counterparty or of a group.
    static QString contragentTable() { return QStringLiteral("Contragent"); }
    static QString groupTable() { return QStringLiteral("ContragentGroup"); }
};
