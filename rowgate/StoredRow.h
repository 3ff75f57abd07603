#pragma once

#include <QMetaType>

// The argument of the constructor the connector makes the records of a read with, when a class
// has one (`Q_INVOKABLE explicit Contragent(StoredRow)`): such a record is filled from its row at
// once, so it may leave its blank related records to be made when first asked for. A class
// without one is made through its plain constructor.
struct StoredRow
{
};
