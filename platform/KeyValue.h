#pragma once

#include <QString>
#include <QVariant>

class QObject;
struct QMetaObject;

// Key-value coding over Qt's meta-object system: a record's properties are read and set by
// name through QMetaProperty. An unknown key is an error (false / invalid QVariant), never a
// new dynamic property.
namespace KeyValue {

bool hasKey(const QObject &object, const QString &key);
QVariant value(const QObject &object, const QString &key);
bool setValue(QObject &object, const QString &key, const QVariant &value);

// The class name after the last "::" (and after the last "." for names given that way):
// the mapping name of a record class.
QString plainClassName(const QMetaObject &metaObject);
QString plainClassName(const QString &qualifiedName);

// A new object made with the class's Q_INVOKABLE plain constructor, or nullptr.
QObject *newInstance(const QMetaObject &metaObject);

} // namespace KeyValue
