#pragma once

#include <QList>
#include <QString>

class TaggedPopUpButton;
class QObject;

// The pop-up contract of the catalog editors: a first item with tag 0 standing for no record
// (empty title unless the catalog gives one, such as "-----"), then one item per record,
// titled with its name and tagged with its id. Items are enabled one by one.
namespace CatalogPopUps {

template <class Record>
void fill(TaggedPopUpButton &popUp, const QList<Record *> &records, const QString &noneTitle = QString());
void fillEntries(TaggedPopUpButton &popUp, const QList<QObject *> &records,
                 const QString &noneTitle = QString());
void disableTags(TaggedPopUpButton &popUp, const QList<qint64> &tags);
void enableAll(TaggedPopUpButton &popUp);

template <class Record>
void fill(TaggedPopUpButton &popUp, const QList<Record *> &records, const QString &noneTitle)
{
    QList<QObject *> objects;
    objects.reserve(records.size());
    for (Record *record : records)
        objects.append(record);
    fillEntries(popUp, objects, noneTitle);
}

} // namespace CatalogPopUps
