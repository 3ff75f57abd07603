#pragma once

#include <QObject>

#include <memory>

// A new record of the same class with the same values, its related records copied too (a
// few levels deep). Editors hand a document a copy of a record that a list of theirs keeps,
// since the document adopts what it is given.
namespace RecordCopy {

std::unique_ptr<QObject> copy(const QObject &record, int depth = 3);

template <class T> std::unique_ptr<T> copyOf(const T &record)
{
    return std::unique_ptr<T>(qobject_cast<T *>(copy(record).release()));
}

} // namespace RecordCopy
