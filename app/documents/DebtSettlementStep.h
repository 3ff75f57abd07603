#pragma once

#include <Decimal.h>
#include <DocType.h>

#include <optional>

class PostingRun;

// Settles the counterparty's confirmed documents of the other side that still have something
// left to pay, oldest due date first, with the amount the posted document makes available.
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
    static std::optional<Plan> planFor(const PostingRun &run);
};
