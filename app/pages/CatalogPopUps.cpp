#include "CatalogPopUps.h"

#include <TaggedPopUpButton.h>

#include <QObject>

void CatalogPopUps::fillEntries(TaggedPopUpButton &popUp, const QList<QObject *> &records,
                                const QString &noneTitle)
{
    QList<TaggedPopUpButton::Entry> entries;
    entries.reserve(records.size() + 1);
    entries.append({noneTitle, 0, true});
    for (const QObject *record : records)
        entries.append({record->property("name").toString(), record->property("id").toLongLong(), true});
    popUp.setEntries(entries);
}

void CatalogPopUps::disableTags(TaggedPopUpButton &popUp, const QList<qint64> &tags)
{
    for (int index = 0; index < popUp.count(); ++index) {
        if (popUp.tagAt(index) != 0 && tags.contains(popUp.tagAt(index)))
            popUp.setEntryEnabled(index, false);
    }
}

void CatalogPopUps::enableAll(TaggedPopUpButton &popUp)
{
    for (int index = 0; index < popUp.count(); ++index)
        popUp.setEntryEnabled(index, true);
}
