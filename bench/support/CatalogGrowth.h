#pragma once

class Connector;

// Grows the catalogs of an open project (the ten-year copy, say) to the sizes of a large
// business, so that catalog pages and start-up are measured on them. Names are spread so that
// name order differs from id order.
namespace CatalogGrowth {

// Counterparties up to `total`, in `groups` new groups on two levels: every tenth with a
// responsible employee of the project, every fiftieth under the counterparty before it.
bool growCounterparties(Connector &connector, int total = 20000, int groups = 500);

// Products up to `total`, in `groups` new groups on two levels (the first 30 at the top), half of
// them with a unit and a pack, each new one with a stock row on every warehouse (a third empty).
bool growProducts(Connector &connector, int total = 10000, int groups = 300);

} // namespace CatalogGrowth
