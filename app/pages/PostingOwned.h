#pragma once

class Connector;
class QObject;

// What posting owns on a catalog record (the balance of an account, a counterparty or an
// employee, a product's base cost): a catalog write never changes it. Inside the write's
// transaction the value stored now is read and put back into the record, so an editor opened
// before a posting never undoes it, unless the user unlocked the field through "Proceed".
namespace PostingOwned {

// Puts `property` (an `inner…` value) of the stored record with the record's id into the
// record. A new record (id 0) keeps its own. False when the stored record cannot be read.
bool keepStored(Connector &connector, QObject &record, const char *property);

} // namespace PostingOwned
