#include "KeyValue.h"

#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>

namespace {

QMetaProperty propertyFor(const QObject &object, const QString &key)
{
    const QMetaObject *meta = object.metaObject();
    const int index = meta->indexOfProperty(key.toUtf8().constData());
    return index < 0 ? QMetaProperty() : meta->property(index);
}

// A QObject* handed to a typed pointer property (Stock *, say) must carry the property's own
// meta type: QMetaProperty::write does not cast a plain QObject* down by itself.
QVariant objectForProperty(const QMetaProperty &property, const QVariant &value, bool *ok)
{
    QObject *object = value.value<QObject *>();
    const QMetaObject *target = property.metaType().metaObject();
    *ok = !object || !target || object->metaObject()->inherits(target);
    return *ok ? QVariant(property.metaType(), &object) : QVariant();
}

bool holdsObjectPointer(const QVariant &value)
{
    return value.metaType().flags().testFlag(QMetaType::PointerToQObject);
}

} // namespace

namespace KeyValue {

bool hasKey(const QObject &object, const QString &key)
{
    return propertyFor(object, key).isValid();
}

QVariant value(const QObject &object, const QString &key)
{
    const QMetaProperty property = propertyFor(object, key);
    return property.isValid() ? property.read(&object) : QVariant();
}

bool setValue(QObject &object, const QString &key, const QVariant &value)
{
    const QMetaProperty property = propertyFor(object, key);
    if (!property.isValid() || !property.isWritable())
        return false;
    const bool targetIsObject = property.metaType().flags().testFlag(QMetaType::PointerToQObject);
    if (targetIsObject && holdsObjectPointer(value)) {
        bool ok = false;
        const QVariant typed = objectForProperty(property, value, &ok);
        return ok && property.write(&object, typed);
    }
    return property.write(&object, value);
}

QString plainClassName(const QMetaObject &metaObject)
{
    return plainClassName(QString::fromLatin1(metaObject.className()));
}

QString plainClassName(const QString &qualifiedName)
{
    const qsizetype colons = qualifiedName.lastIndexOf(QLatin1String("::"));
    QString name = colons < 0 ? qualifiedName : qualifiedName.mid(colons + 2);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.mid(dot + 1);
}

QObject *newInstance(const QMetaObject &metaObject)
{
    return metaObject.newInstance();
}

} // namespace KeyValue
