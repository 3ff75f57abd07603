#pragma once

#include <QDateTime>

class QObject;

// What the statement of one counterparty offers the shell, so that the report over all
// counterparties can open a statement for a given counterparty and period through
// ShellActions::addContragentReportWithContragent. The controller registered for
// DocType::ContragentReport implements it.
class ContragentStatement
{
public:
    virtual ~ContragentStatement() = default;

    // Before the tab is added: the period pickers and the counterparty.
    virtual void setPeriodAndContragent(QObject *contragent, const QDateTime &start,
                                        const QDateTime &finish) = 0;
    // After it: the counterparty's name in its field, then the statement recomputed and retitled.
    virtual void showContragentAndUpdate(QObject *contragent, QObject *sender) = 0;
};
