#pragma once

#include "CatalogOutline.h"

#include <BaseView.h>

#include <QPointer>
#include <QPushButton>
#include <QStringList>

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
    // A "+" button at the left of the bar, with the given tip.
    QPushButton *insertPlusButton(const QString &toolTip);
    // The button calls add(button), only while the page has a controller.
    template <typename Controller>
    void routeAdd(QPushButton *button, const QPointer<Controller> &controller,
                  void (Controller::*add)(QWidget *))
    {
        connect(button, &QPushButton::clicked, this, [button, &controller, add] {
            if (controller)
                (controller.data()->*add)(button);
        });
    }
    // A double-clicked row calls edit(record, its rectangle), only while the page has a controller.
    template <typename Controller, typename Record>
    void routeEdit(const QPointer<Controller> &controller, void (Controller::*edit)(Record *, const QRect &))
    {
        connect(m_outline, &CatalogOutline::recordDoubleClicked, this,
                [&controller, edit](QObject *record, const QRect &rowRect) {
                    if (controller)
                        (controller.data()->*edit)(qobject_cast<Record *>(record), rowRect);
                });
    }

    // One export row: a cell per column of the outline, in column order.
    virtual QStringList exportCells(const QObject &record) const = 0;

private:
    CatalogOutline *m_outline;
    QHBoxLayout *m_buttonBar;
};
