#include "RecordSnapshot.h"

#include <QMetaProperty>
#include <QObject>

namespace {

bool isRelated(const QMetaProperty &property)
{
    return property.metaType().flags().testFlag(QMetaType::PointerToQObject);
}

bool isList(const QMetaProperty &property)
{
    return property.metaType() == QMetaType::fromType<QObjectList>();
}

} // namespace

RecordSnapshot::RecordSnapshot(QObject &root, int depth)
{
    capture(root, depth);
}

void RecordSnapshot::capture(QObject &object, int depth)
{
    for (const Saved &saved : m_saved) {
        if (saved.object == &object)
            return;
    }
    Saved saved{&object, {}, {}};
    const QMetaObject *meta = object.metaObject();
    std::vector<QObject *> held;
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant value = property.read(&object);
        if (isRelated(property)) {
            if (QObject *related = value.value<QObject *>())
                held.push_back(related);
        } else if (isList(property)) {
            for (QObject *element : value.value<QObjectList>())
                held.push_back(element);
        } else if (property.isWritable()) {
            // The decimals go back last, so that their exact values win over the rounded views.
            auto &target =
                QByteArray(property.name()).startsWith("inner") ? saved.innerValues : saved.plainValues;
            target.append({property.name(), value});
        }
    }
    m_saved.push_back(saved);
    if (depth <= 0)
        return;
    for (QObject *related : held)
        capture(*related, depth - 1);
}

void RecordSnapshot::restore() const
{
    for (const Saved &saved : m_saved) {
        if (!saved.object)
            continue;
        for (const auto &[name, value] : saved.plainValues)
            saved.object->setProperty(name.constData(), value);
        for (const auto &[name, value] : saved.innerValues)
            saved.object->setProperty(name.constData(), value);
    }
}
