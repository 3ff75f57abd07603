#pragma once

#include "ContragentStatementDocument.h"

#include <Decimal.h>
#include <ReportColumn.h>

#include <QList>

#include <memory>
#include <vector>

class ReportTable;

// The statement of one counterparty as a report table: the "START PERIOD:" line with the
// opening saldo, one line per document in the order given (numbered from 1, its sum under "-"
// or "+" by its kind, no saldo), and the "END PERIOD:" line with the opening saldo, the
// period's sums on either side and the closing saldo. Document lines are keyed by the family
// whose editor opens them ("Product", "Property", "Money") and the document's id.
class ContragentStatementTable
{
public:
    static QList<ReportColumn> columns();
    static std::unique_ptr<ReportTable> build(const std::vector<ContragentStatementDocument> &documents,
                                              const Decimal &openingSaldo);
    // The family of a document kind, or "" for a kind no editor opens.
    static QString familyOf(qint64 docTypeID);
};
