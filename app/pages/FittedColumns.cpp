#include "FittedColumns.h"

#include "ColumnFit.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QHeaderView>

FittedColumns *FittedColumns::install(QAbstractItemView &view, QHeaderView &header, int giver, int minimum)
{
    auto *fitted = new FittedColumns(view, header, giver, minimum);
    fitted->m_viewport->installEventFilter(fitted);
    QAbstractItemModel *model = view.model();
    const auto refit = [fitted] { fitted->refit(); };
    connect(model, &QAbstractItemModel::modelReset, fitted, refit);
    connect(model, &QAbstractItemModel::layoutChanged, fitted, refit);
    connect(model, &QAbstractItemModel::rowsInserted, fitted, refit);
    connect(model, &QAbstractItemModel::rowsRemoved, fitted, refit);
    connect(model, &QAbstractItemModel::dataChanged, fitted, refit);
    connect(model, &QAbstractItemModel::headerDataChanged, fitted, refit);
    fitted->refit();
    return fitted;
}

FittedColumns::FittedColumns(QAbstractItemView &view, QHeaderView &header, int giver, int minimum)
    : QObject(&view), m_view(view), m_viewport(view.viewport()), m_header(header), m_giver(giver),
      m_minimum(minimum)
{
    // The giving column's width is set here, not stretched by the header.
    m_header.setSectionResizeMode(giver, QHeaderView::Interactive);
}

void FittedColumns::refit()
{
    QList<int> needs;
    for (int column = 0; column < m_header.count(); ++column)
        needs.append(m_header.isSectionHidden(column) ? -1 : cellsNeed(column));
    // A figure is never cut: the names take room from the figures only down to their width,
    // then the table scrolls sideways.
    for (int column = 0; column < m_header.count(); ++column) {
        if (column != m_giver && needs.at(column) >= 0)
            ColumnFit::widenTo(m_header, column, needs.at(column));
    }
    ColumnFit::giveRest(m_view, m_header, m_giver, m_minimum);
    ColumnFit::shareRoom(m_view, m_header, needs, ColumnFit::Sideways::Avoided);
}

int FittedColumns::cellsNeed(int column) const
{
    const QAbstractItemModel &model = *m_view.model();
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts.append(model.index(row, column).data().toString());
    return texts.isEmpty() ? 0 : ColumnFit::cellsNeed(m_view, model.index(0, column), texts);
}

bool FittedColumns::eventFilter(QObject *watched, QEvent *event)
{
    // The view is not asked which its viewport is: events come here while it is destroyed (it hides,
    // its viewport ends), when its own destructors have run.
    if (watched == m_viewport && event->type() == QEvent::Resize)
        refit();
    return QObject::eventFilter(watched, event);
}
