#pragma once

#include <CatalogPage.h>

#include <QPointer>

class CurrencyViewController;
class QLabel;
class QPushButton;
class RecordTreeItemModel;

// The currency-rate page: flag, name, code, sign and rate of every currency row. The rate is
// edited in place and applied with Apply; a download of the rates can be asked at any time,
// and the time of the last one is shown.
class CurrencyView : public CatalogPage
{
    Q_OBJECT

public:
    explicit CurrencyView(QWidget *parent = nullptr);

    CurrencyViewController *controller() const;
    void setController(CurrencyViewController *controller);

    RecordTreeItemModel *treeModel() const { return m_model; }
    QPushButton *applyButton() const { return m_applyButton; }
    QPushButton *updateButton() const { return m_updateButton; }
    QLabel *lastUpdateDate() const { return m_lastUpdateDate; }

    // Shows the controller's rows afresh, in the controller's order.
    void reloadData();

protected:
    QStringList exportCells(const QObject &record) const override;

private:
    void sortBy(const QString &identifier, Qt::SortOrder order);

    QPointer<CurrencyViewController> m_controller;
    RecordTreeItemModel *m_model;
    QPushButton *m_applyButton;
    QPushButton *m_updateButton;
    QLabel *m_lastUpdateDate;
};
