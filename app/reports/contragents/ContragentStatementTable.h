#pragma once

#include "ContragentStatementDocument.h"

#include <Decimal.h>
#include <DocType.h>
#include <ReportColumn.h>

#include <QList>

#include <memory>
#include <vector>

class ReportRow;

class ReportTable;

// The statement of one counterparty as a report table: the "START PERIOD:" line with the
// opening saldo, one line per document in the order given (numbered from 1, its sum under "-"
// or "+" by its kind, no saldo), and the "END PERIOD:" line with the opening saldo, the
// period's sums on either side and the closing saldo. Document lines are keyed by their family's
// name and the document's id, and hold the document's kind number ("docTypeID", not shown).
class ContragentStatementTable
{
public:
    static QList<ReportColumn> columns();
    static std::unique_ptr<ReportTable> build(const std::vector<ContragentStatementDocument> &documents,
                                              const Decimal &openingSaldo);
    // The family of a line's document; Family::None for a title line.
    static DocType::Family familyOf(const ReportRow &row);
};
