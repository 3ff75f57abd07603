#pragma once

#include <QMetaObject>
#include <QMetaProperty>

class QObject;

// A property's getter and setter reached through its declaring class's static meta-call, without
// a QVariant or the walk up the class chain that QMetaObject::metacall makes: argument 0 points at
// a value of exactly the property's type (a setter only copies from it, so a text goes in
// uncopied). Invalid when the property is missing or its class has no static meta-call.
struct PropertyCall
{
    const QMetaObject *declaring = nullptr;
    int relative = -1;

    static PropertyCall of(const QMetaProperty &property)
    {
        PropertyCall call{property.enclosingMetaObject(), property.relativePropertyIndex()};
        if (!property.isValid() || !call.declaring || !call.declaring->d.static_metacall)
            return {};
        return call;
    }

    bool isValid() const { return declaring != nullptr; }

    // True: a writable property's setter takes whatever it is given.
    template <class T> bool write(QObject &record, const T &value) const
    {
        int status = -1;
        int flags = 0;
        void *arguments[] = {const_cast<T *>(&value), nullptr, &status, &flags};
        declaring->d.static_metacall(&record, QMetaObject::WriteProperty, relative, arguments);
        return true;
    }

    template <class T> T read(const QObject &record) const
    {
        T value{};
        int status = -1;
        void *arguments[] = {&value, nullptr, &status};
        declaring->d.static_metacall(const_cast<QObject *>(&record), QMetaObject::ReadProperty, relative,
                                     arguments);
        return value;
    }
};
