#include "CurrencyView.h"

#include "CurrencyViewController.h"

#include <Bundle.h>
#include <CatalogOutline.h>
#include <CurrencyStruct.h>
#include <Formatting.h>
#include <RecordTreeItemModel.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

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

QList<QObject *> objects(const QList<Currency *> &rows)
{
    return {rows.cbegin(), rows.cend()};
}

} // namespace

CurrencyView::CurrencyView(QWidget *parent)
    : CatalogPage(parent), m_applyButton(new QPushButton(tr("Apply"), this)),
      m_updateButton(new QPushButton(tr("Update Rates"), this)), m_lastUpdateDate(new QLabel(this))
{
    setName(tr("Currencies Catalog"));
    setTip(tr("Currencies Catalog"));
    setTitleColor(catalogTitleColor());
    RecordColumn image =
        currencyColumn(QStringLiteral("image"), QString(), [](CurrencyStruct) { return QString(); });
    image.decoration = [](const QObject &record) -> QVariant {
        const QString flag = Bundle::pathForResource(currencyOf(record).image(), QString());
        return flag.isEmpty() ? QVariant() : QVariant(QIcon(flag));
    };
    RecordColumn rate = RecordColumn::plain(QStringLiteral("rate"), tr("Rate"));
    rate.text = [](const QObject &, const QVariant &value) { return Formatting::rateText(value.toDouble()); };
    rate.alignment = Qt::AlignRight | Qt::AlignVCenter;
    // Typed in a plain line: any rate a currency can have, to the four places a rate keeps.
    rate.editText = [](const QObject &, const QVariant &value) {
        return Formatting::typingText(value.toDouble());
    };
    rate.setValue = [this](QObject &record, const QVariant &value) {
        return m_controller && m_controller->rateEdited(static_cast<Currency *>(&record), value);
    };
    m_model = new RecordTreeItemModel(
        {image,
         currencyColumn(QStringLiteral("name"), tr("Name"),
                        [](CurrencyStruct c) { return CurrencyView::tr(c.name().toUtf8().constData()); }),
         currencyColumn(QStringLiteral("short"), tr("Code"), [](CurrencyStruct c) { return c.shortName(); }),
         currencyColumn(QStringLiteral("sign"), tr("Sign"), [](CurrencyStruct c) { return c.sign(); }), rate},
        [](const QObject &) { return QList<QObject *>(); }, this);
    m_model->setSortHandler(
        [this](const QString &identifier, Qt::SortOrder order) { sortBy(identifier, order); });
    CatalogOutline *outline = outlineView();
    outline->setTreeModel(m_model);
    outline->setRootIsDecorated(false);
    outline->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    outline->setSortableColumns({QStringLiteral("image"), QStringLiteral("name"), QStringLiteral("short"),
                                 QStringLiteral("sign"), QStringLiteral("rate")});
    outline->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    outline->setColumnWidth(0, 50);
    outline->setColumnWidth(2, 80);
    outline->setColumnWidth(3, 60);
    outline->setColumnWidth(4, 120);
    m_applyButton->setEnabled(false);
    buttonBar()->insertWidget(0, m_applyButton);
    buttonBar()->insertWidget(1, m_updateButton);
    buttonBar()->addWidget(new QLabel(tr("Last update:"), this));
    buttonBar()->addWidget(m_lastUpdateDate);
}

void CurrencyView::reloadData()
{
    m_model->setRoots(m_controller ? objects(m_controller->book().currencies()) : QList<QObject *>());
}

QStringList CurrencyView::exportCells(const QObject &record) const
{
    return CurrencyRateBook::exportCells(static_cast<const Currency &>(record));
}

void CurrencyView::sortBy(const QString &identifier, Qt::SortOrder order)
{
    if (!m_controller)
        return;
    m_controller->book().sort(identifier, order == Qt::AscendingOrder);
    m_model->refresh(objects(m_controller->book().currencies()));
}

void CurrencyView::setController(CurrencyViewController *controller)
{
    m_controller = controller;
}

CurrencyViewController *CurrencyView::controller() const
{
    return m_controller;
}
