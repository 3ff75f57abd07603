#include "CatalogPicker.h"

#include <KeyActivation.h>

#include "CatalogOutline.h"

#include <Popover.h>
#include <RecordListItemModel.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString selectedColumn = QStringLiteral("selected");
// The check boxes stand in column 0, the names (and the tree) in column 1.
constexpr int nameColumn = 1;

qint64 idOf(const QObject &record)
{
    return record.property("id").toLongLong();
}
} // namespace

CatalogPicker::CatalogPicker(Family family, QList<RecordColumn> columns, QWidget *popoverParent)
    : m_family(std::move(family)), m_popover(new Popover(popoverParent)), m_outline(new CatalogOutline(this)),
      m_ok(new QPushButton(tr("OK"), this))
{
    RecordColumn tick = RecordColumn::checkBox(selectedColumn, QString());
    tick.value = [](const QObject &record) { return record.property("selected"); };
    tick.setValue = [this](QObject &record, const QVariant &value) {
        m_family.insertSelected(record, value.toInt() == 1);
        updateSelections();
        reloadOutline();
        return true;
    };
    columns.prepend(RecordColumn::plain(QStringLiteral("name"), tr("Name")));
    columns.prepend(tick);
    m_model = m_family.childrenOf ? new RecordTreeItemModel(columns, m_family.childrenOf, this)
                                  : new RecordListItemModel(columns, this);
    m_model->setGroupRowTest([this](const QObject &record) {
        return m_family.isGroup(record) || (m_family.childrenOf && !m_family.childrenOf(record).isEmpty());
    });
    m_outline->setTreeModel(m_model);
    // The tree hangs in the name column; the check boxes stand in a narrow column before it.
    m_outline->setTreePosition(nameColumn);
    m_outline->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    m_outline->header()->setSectionResizeMode(nameColumn, QHeaderView::Stretch);
    m_outline->setColumnWidth(0, 26);
    connect(m_outline, &CatalogOutline::recordDoubleClicked, this,
            [this](QObject *record, const QRect &) { onDoubleClick(record); });
    KeyActivation::install(m_outline,
                           [this](const QModelIndex &index) { onDoubleClick(m_model->recordAt(index)); });
    // Installed after the single pick's keys, so a multiple pick sees them first.
    m_outline->installEventFilter(this);

    auto *cancel = new QPushButton(tr("Cancel"), this);
    connect(cancel, &QPushButton::clicked, this, &CatalogPicker::cancelPopover);
    connect(m_ok, &QPushButton::clicked, this, [this] {
        if (sendIDs())
            m_popover->accept();
    });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(m_ok);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_outline, 1);
    layout->addLayout(buttons);
    setMinimumSize(420, 360);
    m_popover->setContent(this);
    m_ok->hide();
    hideColumn(true);
}

void CatalogPicker::setRecords(const QList<QObject *> &roots, const QList<QObject *> &all)
{
    m_all = all;
    m_model->setRoots(roots);
}

QList<QObject *> CatalogPicker::roots() const
{
    return m_model->roots();
}

void CatalogPicker::updateSelections()
{
    m_memberIDs.clear();
    m_groupIDs.clear();
    for (const QObject *record : std::as_const(m_all)) {
        if (!record->property("selected").toBool())
            continue;
        (m_family.isGroup(*record) ? m_groupIDs : m_memberIDs).append(idOf(*record));
    }
}

void CatalogPicker::backUpdateSelections()
{
    for (QObject *record : std::as_const(m_all)) {
        const QList<qint64> &ids = m_family.isGroup(*record) ? m_groupIDs : m_memberIDs;
        record->setProperty("selected", ids.contains(idOf(*record)));
    }
}

void CatalogPicker::clearIDs()
{
    m_memberIDs.clear();
    m_groupIDs.clear();
    selectAll();
    reloadOutline();
}

void CatalogPicker::selectAll()
{
    for (QObject *record : std::as_const(m_all))
        record->setProperty("selected", true);
}

void CatalogPicker::reloadOutline()
{
    m_model->refresh();
    m_outline->viewport()->update();
}

void CatalogPicker::hideColumn(bool hide)
{
    m_outline->setColumnHidden(0, hide);
}

void CatalogPicker::showUnder(QWidget *anchor, bool multiple)
{
    m_multiple = multiple;
    hideColumn(!multiple);
    m_ok->setVisible(multiple);
    m_ok->setDefault(multiple);
    m_popover->showUnder(anchor);
    showCurrentRow(!multiple);
}

// The keys go to the list at once, on a row of it: the row last left current, else the first. A
// single pick draws it selected, as the row Return picks.
void CatalogPicker::showCurrentRow(bool selected)
{
    QModelIndex current = m_outline->currentIndex();
    if (!current.isValid())
        current = m_model->index(0, nameColumn);
    if (current.isValid()) {
        current = current.siblingAtColumn(nameColumn);
        m_outline->selectionModel()->setCurrentIndex(current, selected ? QItemSelectionModel::ClearAndSelect |
                                                                             QItemSelectionModel::Rows
                                                                       : QItemSelectionModel::NoUpdate);
        m_outline->scrollTo(current);
    }
    m_outline->setFocus(Qt::PopupFocusReason);
}

// In a multiple pick Space ticks the current row's box and Return presses OK.
bool CatalogPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_outline || event->type() != QEvent::KeyPress || !m_multiple)
        return BaseView::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Space:
        toggleCurrent();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        m_ok->click();
        return true;
    default:
        return false;
    }
}

void CatalogPicker::toggleCurrent()
{
    const QModelIndex current = m_outline->currentIndex();
    if (!current.isValid())
        return;
    const QModelIndex box = current.siblingAtColumn(0);
    const bool ticked = box.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    m_model->setData(box, ticked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

void CatalogPicker::cancelPopover()
{
    m_popover->reject();
}

void CatalogPicker::onDoubleClick(QObject *record)
{
    if (!record || m_family.isGroup(*record))
        return;
    if (pickRecord(record))
        m_popover->accept();
}

QString CatalogPicker::countCaption(qsizetype count)
{
    if (count == 0)
        return tr("all");
    return QString::number(count) + QLatin1Char(' ') + tr("selected");
}
