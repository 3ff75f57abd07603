#pragma once

#include <DeleteBasis.h>
#include <Property.h>

#include <memory>
#include <vector>

class Connector;

// The lists a fixed-asset document chooses from, read afresh on every call and ordered by
// name. A read that fails gives an empty list.
namespace PropertyChoiceLists {

// Every write-off basis.
std::vector<std::unique_ptr<DeleteBasis>> deleteBasises(Connector &connector);
// The assets not sold (stored sold date 0), fully depreciated ones included.
std::vector<std::unique_ptr<Property>> unsoldProperties(Connector &connector);

} // namespace PropertyChoiceLists
