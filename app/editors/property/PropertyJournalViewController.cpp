#include "PropertyJournalViewController.h"

#include "PropertyJournalView.h"

#include <Connector.h>
#include <Constants.h>
#include <Formatting.h>
#include <StoreTransaction.h>

#include <QLabel>
#include <QPushButton>

PropertyJournalViewController::PropertyJournalViewController(PropertyJournalView *view, QObject *parent)
    : ModelController(parent), m_view(view),
      m_propertiesChanged(NotificationCenter::defaultCenter().observe(
          PropertiesChangedNotification, [this](const Notification &note) { updateProperties(note); }))
{
    if (!m_view)
        return;
    m_view->setController(this);
    connect(m_view->applyButton(), &QPushButton::clicked, this, &PropertyJournalViewController::applyChanges);
    calculateCurrentCost();
}

PropertyJournalViewController::~PropertyJournalViewController() = default;

Connector &PropertyJournalViewController::connector() const
{
    return shell().connector();
}

QPushButton *PropertyJournalViewController::applyButton() const
{
    return m_view ? m_view->applyButton() : nullptr;
}

QLabel *PropertyJournalViewController::currentCostField() const
{
    return m_view ? m_view->currentCostField() : nullptr;
}

void PropertyJournalViewController::prepareProperties()
{
    if (!m_view)
        return;
    m_view->setProperties(connector().freeSQL<Property>(QStringLiteral("WHERE sold_date=?"), {0}));
    calculateCurrentCost();
}

void PropertyJournalViewController::calculateCurrentCost()
{
    m_currentCost = m_view ? m_view->rows().totalCurrentCost() : Decimal();
    if (QLabel *field = currentCostField())
        field->setText(Formatting::amountText(m_currentCost));
}

void PropertyJournalViewController::applyChanges()
{
    if (!m_view)
        return;
    if (storeProperties())
        NotificationCenter::defaultCenter().post(PropertiesChangedNotification, this);
    else
        prepareProperties();
    m_view->applyButton()->setEnabled(false);
}

bool PropertyJournalViewController::storeProperties()
{
    StoreTransaction transaction(connector());
    if (!transaction.isOpen())
        return false;
    // Only what was edited: a depreciation or an edit stored meanwhile by another process stays.
    PropertyListRows &rows = m_view->rows();
    for (Property *row : rows.properties()) {
        const QStringList fields = rows.editedFields(*row);
        if (!fields.isEmpty() && connector().updateFields(*row, fields) != 1)
            return false;
    }
    if (!transaction.commit())
        return false;
    rows.editsStored();
    return true;
}

void PropertyJournalViewController::updateProperties(const Notification &notification)
{
    // Editors confirming a fixed-asset document and month closing change the stored assets;
    // a closing that a posting starts names no sender, and a list left stale by it would write
    // the values from before the depreciation back on the next Apply. Only the list's own
    // Apply, which stored what the list shows, needs no reload.
    if (notification.object == this)
        return;
    prepareProperties();
}
