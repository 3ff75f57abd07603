#include "CellEditKeys.h"

#include "ItemViewEditing.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QKeyEvent>

namespace {

bool isDigit(const QKeyEvent &key)
{
    const QString text = key.text();
    return text.size() == 1 && text.at(0).isDigit();
}

bool opensCell(const QKeyEvent &key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::NoModifier)
        return false;
    return key.key() == Qt::Key_F2 || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ||
           isDigit(key);
}

class CellEditFilter : public QObject
{
public:
    CellEditFilter(QAbstractItemView *view, int column) : QObject(view), m_view(view), m_column(column) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || ItemViewEditing::isEditing(*m_view))
            return QObject::eventFilter(watched, event);
        auto *key = static_cast<QKeyEvent *>(event);
        const QModelIndex current = m_view->currentIndex();
        const QModelIndex cell = current.isValid() ? current.siblingAtColumn(m_column) : QModelIndex();
        if (!opensCell(*key) || !cell.isValid() || !(cell.flags() & Qt::ItemIsEditable))
            return QObject::eventFilter(watched, event);
        m_view->edit(cell);
        QWidget *editor = m_view->indexWidget(cell);
        // The editor opens with the cell's text selected, so the digit replaces it.
        if (editor && isDigit(*key))
            QCoreApplication::sendEvent(editor->focusProxy() ? editor->focusProxy() : editor, key);
        // A cell that opened no editor leaves the key to the view (Return still activates the row).
        return editor != nullptr;
    }

private:
    QAbstractItemView *m_view;
    int m_column;
};

} // namespace

namespace CellEditKeys {

void install(QAbstractItemView *view, int column)
{
    view->installEventFilter(new CellEditFilter(view, column));
}

} // namespace CellEditKeys
