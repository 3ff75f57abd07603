#pragma once

#include <QList>
#include <QPointer>
#include <QVariant>

#include <vector>

class QObject;

// The values of a record and of the records it holds (related records and list elements, a
// few levels deep), taken before posting so that a failed posting leaves everything in memory
// as it was: ids, number, confirmed flag, balances, costs.
class RecordSnapshot
{
public:
    explicit RecordSnapshot(QObject &root, int depth = 3);
    void restore() const;

private:
    struct Saved
    {
        QPointer<QObject> object;
        QList<QPair<QByteArray, QVariant>> plainValues;
        QList<QPair<QByteArray, QVariant>> innerValues;
    };
    void capture(QObject &object, int depth);

    std::vector<Saved> m_saved;
};
