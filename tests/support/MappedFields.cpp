#include "MappedFields.h"

#include "Connector.h"
#include "KeyValue.h"

#include <QObject>

#include <gtest/gtest.h>

namespace MappedFields {

Fields of(Connector &connector, const QMetaObject &recordClass)
{
    Fields fields;
    const auto mapping = connector.getMapping(KeyValue::plainClassName(recordClass));
    if (!mapping)
        return fields;
    for (const QVariant &entry : mapping->value(QStringLiteral("fields")).toList()) {
        const QVariantMap field = entry.toMap();
        fields.append({field.value(QStringLiteral("name")).toString(),
                       field.value(QStringLiteral("fieldName")).toString(),
                       field.value(QStringLiteral("type")).toString()});
    }
    return fields;
}

QString tableOf(Connector &connector, const QMetaObject &recordClass)
{
    const auto mapping = connector.getMapping(KeyValue::plainClassName(recordClass));
    return mapping ? mapping->value(QStringLiteral("table")).toString() : QString();
}

QVariant valueFor(const QString &type, int index, int round)
{
    if (type == QLatin1String("TEXT"))
        return QStringLiteral("Text %1/%2 \u00e9").arg(index).arg(round);
    if (type == QLatin1String("INTEGER"))
        return QVariant::fromValue((qint64(1) << 33) + 10 * index + round);
    if (type == QLatin1String("BOOL"))
        return QVariant(round == 1);
    return QVariant(1234.5 + index + 0.25 * round);
}

bool sameValue(const QVariant &stored, const QVariant &expected)
{
    switch (expected.typeId()) {
    case QMetaType::QString:
        return stored.toString() == expected.toString();
    case QMetaType::Bool:
        return stored.toBool() == expected.toBool();
    case QMetaType::Double:
        return stored.toDouble() == expected.toDouble();
    default:
        return stored.toLongLong() == expected.toLongLong();
    }
}

bool fill(QObject &record, const Fields &fields, int round)
{
    for (int i = 0; i < fields.size(); ++i) {
        if (!KeyValue::setValue(record, fields[i].property, valueFor(fields[i].type, i, round))) {
            ADD_FAILURE() << record.metaObject()->className() << "." << fields[i].property.toStdString();
            return false;
        }
    }
    return true;
}

void expectStored(const QObject *record, const Fields &fields, int round)
{
    ASSERT_NE(record, nullptr);
    for (int i = 0; i < fields.size(); ++i) {
        const QVariant expected = valueFor(fields[i].type, i, round);
        EXPECT_TRUE(sameValue(KeyValue::value(*record, fields[i].property), expected))
            << record->metaObject()->className() << "." << fields[i].property.toStdString() << " round "
            << round;
    }
}

} // namespace MappedFields
