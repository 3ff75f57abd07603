#pragma once

#include <BaseView.h>

#include <QStringList>

class CatalogOutline;
class QHBoxLayout;

// Base of the catalog pages: a catalog outline filling the page, a bar below it for the add
// buttons, and the table export of every row of the outline's model, depth first, hidden and
// collapsed rows included. A page gives its columns (the outline's model) and each row's cells.
class CatalogPage : public BaseView
{
    Q_OBJECT

public:
    explicit CatalogPage(QWidget *parent = nullptr);

    // The title colour of every catalog page's tab.
    static QColor catalogTitleColor() { return QColor::fromRgbF(0.196f, 0.396f, 0.282f, 1.0f); }

    CatalogOutline *outlineView() const { return m_outline; }
    QHBoxLayout *buttonBar() const { return m_buttonBar; }

    bool canExportToExcel() const override { return true; }
    void exportToExcel() override;
    // The export's cells of every row in order (what exportToExcel writes under the titles).
    QList<QStringList> exportRows() const;

protected:
    // One export row: a cell per column of the outline, in column order.
    virtual QStringList exportCells(const QObject &record) const = 0;

private:
    CatalogOutline *m_outline;
    QHBoxLayout *m_buttonBar;
};
