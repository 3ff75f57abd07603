#pragma once

#include <Decimal.h>
#include <DocType.h>

#include <optional>
#include <vector>

class PostingRun;

// Settles the counterparty's confirmed documents of the other side that still have something
// left to pay, oldest due date first, with the amount the posted document makes available. It
// reads only what settling needs of them and writes only the amount left to pay of those it
// settles.
class DebtSettlementStep
{
public:
    static bool checkProductDocs(PostingRun &run);

private:
    struct Plan
    {
        Decimal amount;
        DocType productKinds[2];
        DocType propertyKind;
    };
    struct OpenDocument
    {
        bool property = false;
        qint64 id = 0;
        Decimal left;
    };
    static std::optional<Plan> planFor(const PostingRun &run);
    static std::optional<std::vector<OpenDocument>> openDocuments(const PostingRun &run, const Plan &plan);
    static bool settle(PostingRun &run, const std::vector<OpenDocument> &open, Decimal remaining);
};
