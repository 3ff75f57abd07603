#pragma once

#include <Decimal.h>

class PostingRun;
class ProductDocument;

// Purchases and returns make each product's base cost the moving weighted average of the stock
// held (reserve included) at the old cost and the incoming rows at their cost, the shipment
// spread over the shipment-bearing rows in proportion to their sums.
class BaseCostStep
{
public:
    static bool changeBaseCosts(PostingRun &run);

private:
    static Decimal shipmentFactor(const PostingRun &run, const ProductDocument &document);
};
