#pragma once

#include <QByteArray>
#include <QString>

// What posting owns on a catalog record (the balance of an account, a counterparty or an
// employee, a product's base cost): a catalog write never changes it. Inside the write's
// transaction the value stored now is put back into the record (CatalogController::store), so
// an editor opened before a posting never undoes it, unless the user unlocked the field through
// "Proceed"; nor does a posting since the editor read the record make its row "changed elsewhere".
namespace PostingOwned {

// The mapped column of an `inner…` property: its double view of the same plain name
// ("innerBalance" is stored as "balance").
QString columnOf(const QByteArray &property);

} // namespace PostingOwned
