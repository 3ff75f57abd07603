#pragma once

#include <QList>

// What a report that restricts itself with the product picker offers it: the chosen groups
// and products (copies kept; an empty list restricts nothing) and its caption rebuild.
class ProductPickerOpener
{
public:
    virtual ~ProductPickerOpener() = default;

    virtual void setProductTypeIDs(const QList<qint64> &ids) = 0;
    virtual void setProductIDs(const QList<qint64> &ids) = 0;
    virtual void setStringPredicates() = 0;
};
