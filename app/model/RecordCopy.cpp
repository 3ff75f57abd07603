#include "RecordCopy.h"

#include "KeyValue.h"

#include <QMetaProperty>

namespace {

bool isRelated(const QMetaProperty &property)
{
    return property.metaType().flags().testFlag(QMetaType::PointerToQObject);
}

void copyValues(const QObject &from, QObject &to, int depth)
{
    const QMetaObject *meta = from.metaObject();
    QList<QMetaProperty> inner;
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!property.isWritable())
            continue;
        if (isRelated(property)) {
            QObject *related = property.read(&from).value<QObject *>();
            if (!related || depth <= 0)
                continue;
            std::unique_ptr<QObject> relatedCopy = RecordCopy::copy(*related, depth - 1);
            // The owner's setter adopts the copy.
            if (relatedCopy &&
                KeyValue::setValue(to, property.name(), QVariant::fromValue(relatedCopy.get())))
                relatedCopy.release();
        } else if (QByteArray(property.name()).startsWith("inner")) {
            inner.append(property);
        } else {
            property.write(&to, property.read(&from));
        }
    }
    // The decimals last, so that their exact values win over the rounded double views.
    for (const QMetaProperty &property : inner)
        property.write(&to, property.read(&from));
}

} // namespace

std::unique_ptr<QObject> RecordCopy::copy(const QObject &record, int depth)
{
    std::unique_ptr<QObject> made(KeyValue::newInstance(*record.metaObject()));
    if (made)
        copyValues(record, *made, depth);
    return made;
}
