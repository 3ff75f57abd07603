#include "StockEditor.h"

#include "CatalogPopUps.h"
#include "Manager.h"
#include "Stock.h"
#include "TaggedPopUpButton.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

StockEditor::StockEditor(QWidget *popoverParent)
    : CatalogEditor(popoverParent), m_manager(new TaggedPopUpButton(this)),
      m_addManager(new QToolButton(this)), m_address(new QLineEdit(this))
{
    nameField()->setObjectName(QStringLiteral("stockName"));
    m_addManager->setText(QStringLiteral("+"));
    m_addManager->setObjectName(QStringLiteral("newManager"));
    auto *managerRow = new QWidget(this);
    auto *layout = new QHBoxLayout(managerRow);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_manager, 1);
    layout->addWidget(m_addManager);
    form()->addRow(tr("Responsible:"), managerRow);
    form()->addRow(tr("Address:"), m_address);
    connect(m_addManager, &QToolButton::clicked, this, [this] { emit addManagerClicked(m_addManager); });
}

void StockEditor::setManagers(const QList<Manager *> &managers)
{
    CatalogPopUps::fill(*m_manager, managers);
}

void StockEditor::bindFields(const QObject &record)
{
    const auto &stock = static_cast<const Stock &>(record);
    m_manager->selectTag(stock.managerID());
    m_address->setText(stock.address());
}

void StockEditor::backBindFields(QObject &record)
{
    auto &stock = static_cast<Stock &>(record);
    stock.setManagerID(m_manager->selectedTag());
    stock.setAddress(m_address->text());
}
