#pragma once

#include "ContragentStatementDocument.h"

#include <vector>

class Connector;

// The reads of the statement of one counterparty: its confirmed documents dated from `from`,
// included, to `to`, not included (whole seconds as `ReportPeriod` binds them; one statement
// per document table), and its saldo at the start.
class ContragentStatementQueries
{
public:
    using Documents = std::vector<ContragentStatementDocument>;

    // Product, then fixed-asset, then money documents, merged by date (a stable sort, so equal
    // dates keep that order and, within a table, the order of ids); assets and spending items
    // named (one read each) for the journal names.
    static Documents documents(Connector &connector, qint64 contragentId, qint64 from, qint64 to);

    // The balance stored on the first document of the period; without one, the balance stored
    // on the earliest confirmed document at or after the period's end `to` (its balance before
    // that posting);
    // without that, the counterparty's stored balance; 0 when it cannot be read.
    static Decimal openingSaldo(Connector &connector, qint64 contragentId, const Documents &documents,
                                qint64 to);
};
