#include "CurrencyView.h"

#include "CurrencyViewController.h"

#include <Bundle.h>
#include <CatalogOutline.h>
#include <CellEditKeys.h>
#include <CurrencyStruct.h>
#include <Formatting.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

const int rateColumnIndex = 4;

CurrencyStruct currencyOf(const QObject &record)
{
    return CurrencyStruct::typeFromInt(static_cast<const Currency &>(record).code());
}

RecordColumn currencyColumn(const QString &identifier, const QString &title,
                            QString (*textOf)(CurrencyStruct))
{
    RecordColumn column = RecordColumn::plain(identifier, title);
    column.value = [textOf](const QObject &record) { return QVariant(textOf(currencyOf(record))); };
    return column;
}

RecordColumn flagColumn()
{
    RecordColumn image =
        currencyColumn(QStringLiteral("image"), QString(), [](CurrencyStruct) { return QString(); });
    image.decoration = [](const QObject &record) -> QVariant {
        const QString flag = Bundle::pathForResource(currencyOf(record).image(), QString());
        return flag.isEmpty() ? QVariant() : QVariant(QIcon(flag));
    };
    return image;
}

} // namespace

CurrencyView::CurrencyView(QWidget *parent)
    : ListCatalogPage(tr("Currencies Catalog"), parent), m_applyButton(new QPushButton(tr("Apply"), this)),
      m_updateButton(new QPushButton(tr("Update Rates"), this)), m_lastUpdateDate(new QLabel(this))
{
    setColumns(
        {flagColumn(),
         currencyColumn(QStringLiteral("name"), tr("Name"),
                        [](CurrencyStruct c) { return CurrencyView::tr(c.name().toUtf8().constData()); }),
         currencyColumn(QStringLiteral("short"), tr("Code"), [](CurrencyStruct c) { return c.shortName(); }),
         currencyColumn(QStringLiteral("sign"), tr("Sign"), [](CurrencyStruct c) { return c.sign(); }),
         rateColumn()},
        {QStringLiteral("image"), QStringLiteral("name"), QStringLiteral("short"), QStringLiteral("sign"),
         QStringLiteral("rate")});
    CatalogOutline *outline = outlineView();
    outline->setEditTriggers(QAbstractItemView::DoubleClicked);
    CellEditKeys::install(outline, rateColumnIndex);
    outline->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    outline->setColumnWidth(0, 50);
    outline->setColumnWidth(2, 80);
    outline->setColumnWidth(3, 60);
    outline->setColumnWidth(rateColumnIndex, 120);
    m_applyButton->setEnabled(false);
    buttonBar()->insertWidget(0, m_applyButton);
    buttonBar()->insertWidget(1, m_updateButton);
    buttonBar()->addWidget(new QLabel(tr("Last update:"), this));
    buttonBar()->addWidget(m_lastUpdateDate);
}

RecordColumn CurrencyView::rateColumn()
{
    RecordColumn rate = RecordColumn::plain(QStringLiteral("rate"), tr("Rate"));
    rate.text = [](const QObject &, const QVariant &value) { return Formatting::rateText(value.toDouble()); };
    rate.alignment = Qt::AlignRight | Qt::AlignVCenter;
    // Typed in a plain line: any rate a currency can have, to the four places a rate keeps.
    rate.editText = [](const QObject &, const QVariant &value) {
        return Formatting::typingText(value.toDouble());
    };
    rate.setValue = [this](QObject &record, const QVariant &value) {
        return controller() && controller()->rateEdited(static_cast<Currency *>(&record), value);
    };
    return rate;
}

CurrencyViewController *CurrencyView::controller() const
{
    return static_cast<CurrencyViewController *>(listController());
}

QStringList CurrencyView::exportCells(const QObject &record) const
{
    return CurrencyRateBook::exportCells(static_cast<const Currency &>(record));
}
