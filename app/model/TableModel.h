#pragma once

#include "ModelsProtocol.h"

#include <QDateTime>
#include <QObject>

// The root of every stored record. `id` is 0 while the record is not stored (a write inserts
// it) and the row id otherwise (a write updates it). Records are plain QObjects whose stored
// values are Q_PROPERTYs, made by the connector through the Q_INVOKABLE plain constructor.
class TableModel : public QObject, public ModelsProtocol
{
    Q_OBJECT
    Q_PROPERTY(qint64 id READ id WRITE setId)

public:
    Q_INVOKABLE TableModel();

    virtual qint64 id() const { return m_id; }
    virtual void setId(qint64 id) { m_id = id; }

    // "id" gives the id as a number, anything else the empty text. Records that answer
    // columns of their own replace this entirely (they do not answer "id").
    QVariant valueForIdentifier(const QString &identifier) const override;

    // Dates are held as QDateTime and shown as whole seconds since 1970, the fraction cut. A
    // stored date becomes a UTC instant (no time-zone look-up per row read); it turns local
    // only where it is shown or a day or month boundary is computed (Formatting, Period).
    static qint64 secondsFromDate(const QDateTime &date) { return date.toSecsSinceEpoch(); }
    static QDateTime dateFromSeconds(qint64 seconds)
    {
        return QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    }

protected:
    // A single related record this record owns, never absent as the getter gives it: a blank
    // placeholder is made on the first asking, so records read by the thousand build none for
    // relations nobody looks at. The slot is a `mutable` member.
    template <class Related> Related *relatedOrPlaceholder(Related *&slot) const
    {
        if (!slot) {
            slot = new Related;
            slot->setParent(const_cast<TableModel *>(this));
        }
        return slot;
    }

    // Replaces a single related record (never absent) that this record owns: adopts the new
    // one (or a fresh placeholder for nullptr) and deletes the one it replaces if still ours.
    template <class Related> void replaceRelated(Related *&slot, Related *value)
    {
        if (!value)
            value = new Related;
        if (value == slot)
            return;
        value->setParent(this);
        Related *old = slot;
        slot = value;
        if (old && old->parent() == this)
            delete old;
    }

private:
    qint64 m_id = 0;
};
