#pragma once

#include <ListCatalogPage.h>

class CurrencyViewController;
class QLabel;
class QPushButton;

// The currency-rate page: flag, name, code, sign and rate of every currency row. The rate is
// edited in place and applied with Apply; a download of the rates can be asked at any time,
// and the time of the last one is shown. The export names currencies in English.
class CurrencyView : public ListCatalogPage
{
    Q_OBJECT

public:
    explicit CurrencyView(QWidget *parent = nullptr);

    CurrencyViewController *controller() const;

    RecordListItemModel *treeModel() const { return listModel(); }
    QPushButton *applyButton() const { return m_applyButton; }
    QPushButton *updateButton() const { return m_updateButton; }
    QLabel *lastUpdateDate() const { return m_lastUpdateDate; }

protected:
    QStringList exportCells(const QObject &record) const override;

private:
    RecordColumn rateColumn();

    QPushButton *m_applyButton;
    QPushButton *m_updateButton;
    QLabel *m_lastUpdateDate;
};
