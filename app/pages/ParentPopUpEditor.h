#pragma once

#include "CatalogEditor.h"
#include "CatalogPopUps.h"

#include <QPointer>

class Connector;
class TaggedPopUpButton;

// The editor of a record that hangs under another of its own catalog (a counterparty group, a
// spending type, a product group): the name, a pop-up of the parents (tag 0 the top level, then
// the records given) and what a subclass adds. A stored record may hang neither under itself nor
// under a record below it: those entries are disabled while it is edited. Opened from inside
// another editor for a new record, the record once stored is chosen in that editor's pop-up,
// whose other values stay as they were.
class ParentPopUpEditor : public CatalogEditor
{
    Q_OBJECT

public:
    // `caption` names the pop-up's row; `topLevelTitle` its tag 0 item.
    ParentPopUpEditor(QWidget *popoverParent, const QString &caption, const QString &topLevelTitle = {});

    TaggedPopUpButton *parentSelect() const { return m_parentSelect; }
    template <class Record> void setParents(const QList<Record *> &records)
    {
        CatalogPopUps::fill(*m_parentSelect, records, m_topLevelTitle);
    }
    void disableParents(const QList<qint64> &ids);
    void enableAllParents();

    // A stored record at its row, with its branch (itself and what lies below) disabled.
    void openBranchForRow(std::unique_ptr<QObject> record, const QString &title, QWidget *viewport,
                          const QRect &rowRect, const QList<qint64> &branch);
    // A fresh read of the stored record behind a node of the tree, opened as above; nothing
    // when it is no longer stored.
    void openStored(Connector &connector, const QObject &node, const QList<qint64> &branch,
                    const QString &title, QWidget *viewport, const QRect &rowRect);
    // A new record from inside another editor: once stored it is chosen in `choice`.
    void openNested(std::unique_ptr<QObject> record, const QString &title, QWidget *anchor,
                    TaggedPopUpButton *choice);
    bool isNested() const { return m_nested; }
    // After the controller's write of the record: a stored record closes the editor, and a
    // nested one is chosen; a refused one stays open, still nested.
    void finishWrite(bool stored) override;

protected:
    void bindFields(const QObject &record) override;
    void backBindFields(QObject &record) override;
    void clearFields() override { enableAllParents(); }

private:
    TaggedPopUpButton *m_parentSelect;
    QString m_topLevelTitle;
    bool m_nested = false;
    QPointer<TaggedPopUpButton> m_choice;
};
