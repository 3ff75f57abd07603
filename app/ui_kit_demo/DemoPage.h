#pragma once

#include "BaseView.h"

#include <QList>
#include <QStringList>

class QTableView;

// A list page of the gallery: a table with the styled header that exports itself.
class DemoPage : public BaseView
{
    Q_OBJECT

public:
    DemoPage(const QString &name, const QColor &titleColor, const QStringList &columns,
             const QList<QStringList> &rows);

    bool canExportToExcel() const override { return true; }
    void exportToExcel() override;

private:
    QStringList m_columns;
    QList<QStringList> m_rows;
    QTableView *m_table;
};
