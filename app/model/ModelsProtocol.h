#pragma once

#include <QString>
#include <QVariant>

// What a table, outline or printed column asks of one row: the value of the column named by
// `identifier`, as a text, a number or a date. Rows answer the empty text for unknown columns.
class ModelsProtocol
{
public:
    virtual ~ModelsProtocol() = default;
    virtual QVariant valueForIdentifier(const QString &identifier) const = 0;

protected:
    // The answer for a column a row does not know.
    static QVariant emptyText() { return QVariant(QString()); }
};
