#pragma once

#include <BaseView.h>
#include <RecordColumn.h>

#include <QList>
#include <QPointer>

#include <functional>

class CatalogOutline;
class Popover;
class QPushButton;
class RecordTreeItemModel;

// Base of the catalog pickers shown in a popover: an outline of a catalog tree that the
// opener fills (the picker never reads storage). Single pick: a double click on a member (not
// a group) hands it to pickRecord and closes. Multiple pick: a check-box column "selected" and
// OK, which hands the ticked ids to sendIDs; Space ticks the current row, Return presses OK.
// Marks and id lists stay between showings. The list takes the keys when the popover shows.
class CatalogPicker : public BaseView
{
    Q_OBJECT

public:
    // What the picker needs of a catalog's records.
    struct Family
    {
        // Unset for a flat list.
        std::function<QList<QObject *>(const QObject &record)> childrenOf;
        std::function<bool(const QObject &record)> isGroup;
        // The tick as the family passes it down (a group marks what lies below it).
        std::function<void(QObject &record, bool selected)> insertSelected;
    };

    // `columns` follow "selected" and "name"; the popover is a child of `popoverParent`.
    CatalogPicker(Family family, QList<RecordColumn> columns, QWidget *popoverParent);

    // The opener's records: the top level in display order and (multiple pick) every record.
    void setRecords(const QList<QObject *> &roots, const QList<QObject *> &all);
    const QList<QObject *> &all() const { return m_all; }
    QList<QObject *> roots() const;

    // Ids of the ticked members and groups, in the order of `all`.
    const QList<qint64> &memberIDs() const { return m_memberIDs; }
    const QList<qint64> &groupIDs() const { return m_groupIDs; }
    void setMemberIDs(const QList<qint64> &ids) { m_memberIDs = ids; }
    void setGroupIDs(const QList<qint64> &ids) { m_groupIDs = ids; }

    // The lists from the ticks; the ticks from the lists; every record ticked (lists kept).
    void updateSelections();
    void backUpdateSelections();
    void selectAll();
    // A cleared filter: no ids, every record ticked, the outline redrawn.
    void clearIDs();
    // Redraws the outline after the opener changed ticks or lists.
    void reloadOutline();

    // Hides (true) or shows the check-box column.
    void hideColumn(bool hide);
    // Shows the popover under the anchor; `multiple` shows the check boxes and OK. A single pick
    // opens with the focus on a current row, drawn selected, which Return picks.
    void showUnder(QWidget *anchor, bool multiple);
    void cancelPopover();

    Popover *selectPopover() const { return m_popover; }
    QPushButton *okButton() const { return m_ok; }
    CatalogOutline *outlineView() const { return m_outline; }
    RecordTreeItemModel *treeModel() const { return m_model; }

    // "all" for no ids, else "N selected".
    static QString countCaption(qsizetype count);

    // Who opened the picker and takes its answers. Held guarded: an opener closed while its
    // picker lives is simply gone, and the picker answers nobody.
    void setSender(QObject *sender) { m_sender = sender; }

protected:
    // The opener as the answer it takes (one of the picker protocols); none when it is gone or
    // takes no such answer.
    template <class Answer> Answer *senderAs() const { return dynamic_cast<Answer *>(m_sender.data()); }

    bool eventFilter(QObject *watched, QEvent *event) override;
    // A double click on a member; the popover closes when this answers true.
    virtual bool pickRecord(QObject *record) = 0;
    // OK of the multiple pick; true closes the popover.
    virtual bool sendIDs() = 0;

private:
    void onDoubleClick(QObject *record);
    void toggleCurrent();
    void showCurrentRow(bool selected);

    Family m_family;
    QPointer<QObject> m_sender;
    Popover *m_popover;
    CatalogOutline *m_outline;
    RecordTreeItemModel *m_model;
    QPushButton *m_ok;
    QList<QObject *> m_all;
    QList<qint64> m_memberIDs;
    QList<qint64> m_groupIDs;
    bool m_multiple = false;
};
