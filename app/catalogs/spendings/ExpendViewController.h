#pragma once

#include "ExpendEditor.h"
#include "ExpendTree.h"
#include "ExpendTypeEditor.h"
#include "ExpendView.h"

#include <CatalogController.h>

#include <QPointer>
#include <QRect>

class QWidget;

// The spending catalog's controller: loads types and items into the page's tree, keeps open
// types open over reloads, runs the item and type editors (a type also from inside the item
// editor, which keeps its own item meanwhile) and stores what the page changes in place.
class ExpendViewController : public CatalogController
{
    Q_OBJECT

public:
    explicit ExpendViewController(ExpendView *view, QObject *parent = nullptr);
    ~ExpendViewController() override;

    ExpendView *view() const { return m_view; }
    ExpendTree &tree() { return m_tree; }
    const ExpendTree &tree() const { return m_tree; }

    void prepareExpends();
    ExpendModel *getItemWithIdentifier(const QString &identifier) const;
    // Stores the `fields` the page changed on a record (a mark, a regrouping) in their own
    // transaction; posts nothing; a failure reloads the catalog from storage.
    bool updateExpend(ExpendModel *node, const QStringList &fields);
    // Stores a regrouping by dragging the same way: the parent of `node` alone, refused when
    // `target` (the spending type it was dropped on) was deleted elsewhere.
    bool storeMove(ExpendModel *node, const ExpendModel *target);

    // The editors: a new record under the anchor, or a stored one at its row.
    void addExpend(QWidget *anchor);
    void addExpendType(QWidget *anchor);
    void editExpend(ExpendModel *node, const QRect &rowRect);
    // A type added from inside the item editor; once stored it is the item's chosen type.
    void addExpendTypeFromPopover(QWidget *anchor);

    ExpendEditor *expendEditor() const { return m_expendEditor; }
    ExpendTypeEditor *expendTypeEditor() const { return m_typeEditor; }
    bool isAddingFromPopover() const { return m_typeEditor->isNested(); }

private:
    Write catalogWrite();
    void writeExpend(QObject *record);
    void writeType(QObject *record);
    void fillEditors();

    QPointer<ExpendView> m_view;
    ExpendTree m_tree;
    QPointer<ExpendEditor> m_expendEditor;
    QPointer<ExpendTypeEditor> m_typeEditor;
};
