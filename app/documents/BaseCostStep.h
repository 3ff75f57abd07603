#pragma once

#include <Decimal.h>

#include <optional>

class PostingRun;
class ProductDocument;

// Purchases and returns make each product's base cost the moving weighted average of the stock
// held (reserve included) at the old cost and the incoming rows at their cost, the shipment
// spread over the shipment-bearing rows in proportion to their sums.
class BaseCostStep
{
public:
    static bool changeBaseCosts(PostingRun &run);

    // The part of each shipment-bearing row's sum the shipment adds: 0 without a shipment or
    // such rows.
    static Decimal shareOf(const Decimal &shipment, const Decimal &bearingSum);
    // A row's sum with its share of the shipment added.
    static Decimal withShipment(const Decimal &sum, const Decimal &factor);
    // The cost after `amount` came in for `paid` onto `held` worth `heldValue` (each level
    // valued at the cost before and rounded); nothing when nothing is held or comes in.
    static std::optional<Decimal> average(const Decimal &heldValue, const Decimal &held, const Decimal &paid,
                                          const Decimal &amount);

private:
    static Decimal shipmentFactor(const PostingRun &run, const ProductDocument &document);
};
