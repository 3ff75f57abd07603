#pragma once

#include <QList>
#include <QString>
#include <QVariant>

class Connector;
class QObject;
struct QMetaObject;

// A record class's stored fields as its mapping list gives them, and values for them that tell
// every field and every round apart, for tests that store a record and read it back.
namespace MappedFields {

struct Field
{
    QString property;
    QString column;
    QString type; // TEXT, INTEGER, BOOL or REAL
};
using Fields = QList<Field>;

// Empty when the class has no mapping list.
Fields of(Connector &connector, const QMetaObject &recordClass);
// The mapping list's table.
QString tableOf(Connector &connector, const QMetaObject &recordClass);

// A value for field `index` of `type` that differs between rounds and from every default.
QVariant valueFor(const QString &type, int index, int round);
// Values compared as the field's type holds them.
bool sameValue(const QVariant &stored, const QVariant &expected);
// Sets every field to its value of the round; false (and says which) when one cannot be set.
bool fill(QObject &record, const Fields &fields, int round);
// Every field holds its value of the round (a test failure for each one that does not).
void expectStored(const QObject *record, const Fields &fields, int round);

} // namespace MappedFields
