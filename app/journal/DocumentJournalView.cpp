#include "DocumentJournalView.h"

#include <ElidedCellTips.h>

#include "DocumentJournalViewController.h"
#include "PrintJournal.h"

#include <CatalogOutline.h>
#include <ColumnFit.h>
#include <Formatting.h>
#include <Letterhead.h>
#include <NameOrder.h>
#include <RecordListItemModel.h>
#include <ShellActions.h>
#include <TaggedPopUpButton.h>

#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int numberColumn = 0;
constexpr int dateColumn = 1;

enum class Status { Available, Unavailable, None };

// The small round marks of the "confirmed" and "correction" columns.
QPixmap statusImage(Status status)
{
    const qreal ratio = 2;
    QPixmap image(QSize(12, 12) * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF dot(1.5, 1.5, 9, 9);
    if (status == Status::None) {
        painter.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 1));
        painter.drawEllipse(dot);
    } else {
        const QColor fill = status == Status::Available ? QColor(0x3C, 0xB0, 0x4A) : QColor(0xE0, 0x3C, 0x31);
        painter.setPen(QPen(fill.darker(130), 0.8));
        painter.setBrush(fill);
        painter.drawEllipse(dot);
    }
    return image;
}

const JournalRow &documentOf(const QObject &record)
{
    return static_cast<const JournalRow &>(record);
}

QString yesOrNo(bool value)
{
    return value ? DocumentJournalView::tr("yes") : DocumentJournalView::tr("no");
}

RecordColumn statusColumn(const QString &identifier, const QString &title,
                          std::function<bool(const JournalRow &)> marked, Status mark)
{
    RecordColumn column = RecordColumn::plain(identifier, title);
    column.text = [](const QObject &, const QVariant &) { return QString(); };
    column.decoration = [marked = std::move(marked), mark](const QObject &record) -> QVariant {
        static const QPixmap none = statusImage(Status::None);
        static const QPixmap available = statusImage(Status::Available);
        static const QPixmap unavailable = statusImage(Status::Unavailable);
        if (!marked(documentOf(record)))
            return none;
        return mark == Status::Available ? available : unavailable;
    };
    column.alignment = Qt::AlignCenter;
    return column;
}

QList<RecordColumn> journalColumns()
{
    RecordColumn number = RecordColumn::plain(QStringLiteral("number"), DocumentJournalView::tr("#"));
    number.alignment = Qt::AlignRight | Qt::AlignVCenter;
    RecordColumn date = RecordColumn::plain(QStringLiteral("date"), DocumentJournalView::tr("Date"));
    date.text = [](const QObject &, const QVariant &value) {
        return Formatting::shortDateTimeText(value.toDateTime());
    };
    return {number,
            date,
            statusColumn(
                QStringLiteral("confirmed"), DocumentJournalView::tr("Conf."),
                [](const JournalRow &d) { return d.confirmed(); }, Status::Available),
            statusColumn(
                QStringLiteral("correction"), DocumentJournalView::tr("Corr."),
                [](const JournalRow &d) { return d.marksCorrection(); }, Status::Unavailable),
            RecordColumn::plain(QStringLiteral("journalName"), DocumentJournalView::tr("Document")),
            RecordColumn::amount(QStringLiteral("sum"), DocumentJournalView::tr("Sum")),
            RecordColumn::plain(QStringLiteral("contragent"), DocumentJournalView::tr("Counterparty")),
            RecordColumn::plain(QStringLiteral("stockFrom"), DocumentJournalView::tr("From")),
            RecordColumn::plain(QStringLiteral("stockTo"), DocumentJournalView::tr("To")),
            RecordColumn::plain(QStringLiteral("manager"), DocumentJournalView::tr("Manager")),
            RecordColumn::plain(QStringLiteral("comment"), DocumentJournalView::tr("Comment"))};
}

// Strict comparison of one key in one direction; an unknown key gives none.
std::function<bool(const JournalRow &, const JournalRow &)>
comparison(const QString &key, const std::vector<std::unique_ptr<JournalRow>> &documents)
{
    if (key == QLatin1String("number"))
        return [](const JournalRow &a, const JournalRow &b) { return a.docNumber() < b.docNumber(); };
    if (key == QLatin1String("date"))
        return [](const JournalRow &a, const JournalRow &b) { return a.date() < b.date(); };
    if (key == QLatin1String("sum"))
        return [](const JournalRow &a, const JournalRow &b) { return a.docSum() < b.docSum(); };
    if (key == QLatin1String("contragent")) {
        // The program's one name order, each name normalised once.
        QHash<const JournalRow *, QString> names;
        for (const std::unique_ptr<JournalRow> &document : documents)
            names.insert(document.get(), NameOrder::sortKey(document->contragentName()));
        return [names = std::move(names)](const JournalRow &a, const JournalRow &b) {
            return names.value(&a) < names.value(&b);
        };
    }
    return {};
}

} // namespace

DocumentJournalView::DocumentJournalView(QWidget *parent) : CatalogPage(parent), m_periodBar(new PeriodBar)
{
    setTitleColor(journalTitleColor());
    m_docTypeSelect = new TaggedPopUpButton;
    m_docTypeSelect->setObjectName(QStringLiteral("docTypeSelect"));
    m_docTypeSelect->setMinimumContentsLength(24);
    m_periodBar->addFilter(m_docTypeSelect, 1);
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, m_periodBar);
    prepareTable();
}

DocumentJournalView::~DocumentJournalView()
{
    // The table lets the rows go before they are deleted.
    m_model->setRoots({});
}

QStringList DocumentJournalView::sortKeys()
{
    return {QStringLiteral("number"), QStringLiteral("date"), QStringLiteral("sum"),
            QStringLiteral("contragent")};
}

void DocumentJournalView::prepareTable()
{
    CatalogOutline *table = outlineView();
    m_model = new RecordListItemModel(journalColumns(), this);
    m_model->setGroupRowTest([](const QObject &) { return false; });
    m_model->setSortHandler([this](const QString &key, Qt::SortOrder order) { sortDocuments(key, order); });
    table->setTreeModel(m_model);
    ElidedCellTips::install(*table);
    table->setSortableColumns(sortKeys());
    table->setRootIsDecorated(false);
    table->setAlternatingRowColors(false);
    QPalette palette = table->palette();
    palette.setColor(QPalette::Base, tableBackgroundColor());
    table->setPalette(palette);
    const int widths[] = {44, 130, 44, 44, 320, 100, 140, 100, 100, 110, 200};
    for (int column = 0; column < m_model->columnCount(); ++column)
        table->setColumnWidth(column, widths[column]);
    table->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(table, &QWidget::customContextMenuRequested, this, &DocumentJournalView::showContextMenu);
    connect(table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DocumentJournalView::selectionDidChange);
    table->activateOnSpace();
    connect(table, &CatalogOutline::recordActivated, this, [this](QObject *record) {
        if (const auto *row = qobject_cast<JournalRow *>(record); row && m_controller)
            m_controller->openDocument(*row);
    });
}

// Made on the first right click: most pages are opened, read and closed without one.
QMenu *DocumentJournalView::contextMenu()
{
    if (m_contextMenu)
        return m_contextMenu;
    m_contextMenu = new QMenu(this);
    QAction *remove = m_contextMenu->addAction(tr("Delete Document"));
    connect(remove, &QAction::triggered, this, [this] {
        if (m_controller)
            m_controller->deleteDocument();
    });
    return m_contextMenu;
}

void DocumentJournalView::setController(DocumentJournalViewController *controller)
{
    m_controller = controller;
}

QList<QObject *> DocumentJournalView::rows() const
{
    QList<QObject *> records;
    records.reserve(static_cast<qsizetype>(m_documents.size()));
    for (const std::unique_ptr<JournalRow> &document : m_documents)
        records.append(document.get());
    return records;
}

void DocumentJournalView::setDocuments(std::vector<std::unique_ptr<JournalRow>> documents)
{
    std::vector<std::unique_ptr<JournalRow>> old = std::exchange(m_documents, std::move(documents));
    m_model->setRoots(rows());
    fitNumberColumn();
    fitDateColumn();
}

// Numbers are whole and not negative, and digits share one width: the largest is the widest.
void DocumentJournalView::fitNumberColumn()
{
    const auto widest =
        std::max_element(m_documents.begin(), m_documents.end(),
                         [](const auto &a, const auto &b) { return a->docNumber() < b->docNumber(); });
    if (widest == m_documents.end())
        return;
    const QModelIndex cell = m_model->indexOf(widest->get(), numberColumn);
    ColumnFit::widenTo(*outlineView(), numberColumn,
                       aroundText(cell) + ColumnFit::drawnTextWidth(*outlineView(), cell));
}

// Every date shares the locale's one format: its widest text is known without reading a row.
void DocumentJournalView::fitDateColumn()
{
    if (m_documents.empty())
        return;
    const QModelIndex cell = m_model->indexOf(m_documents.front().get(), dateColumn);
    ColumnFit::widenTo(*outlineView(), dateColumn,
                       aroundText(cell) + ColumnFit::formatTextWidth(*outlineView(), cell,
                                                                     Formatting::shortDateTimeSamples()));
}

// Cells of one column are drawn alike, on every journal page: their margins are measured once
// per font and style, not at every load (the measure lays out a whole cell).
int DocumentJournalView::aroundText(const QModelIndex &cell) const
{
    static QHash<QString, int> known;
    const QString key = outlineView()->font().key() + QLatin1Char('|') + outlineView()->style()->name() +
                        QLatin1Char('|') + QString::number(cell.column());
    const auto found = known.constFind(key);
    if (found != known.cend())
        return *found;
    return *known.insert(key, ColumnFit::aroundText(*outlineView(), cell));
}

void DocumentJournalView::sortDocuments(const QString &key, Qt::SortOrder order)
{
    if (const auto less = comparison(key, m_documents)) {
        std::sort(m_documents.begin(), m_documents.end(), [&less, order](const auto &a, const auto &b) {
            return order == Qt::AscendingOrder ? less(*a, *b) : less(*b, *a);
        });
    }
    m_model->refresh(rows());
}

JournalRow *DocumentJournalView::selectedDocument() const
{
    const QModelIndexList selected = outlineView()->selectionModel()->selectedRows();
    return selected.isEmpty() ? nullptr : qobject_cast<JournalRow *>(m_model->recordAt(selected.first()));
}

void DocumentJournalView::selectionDidChange()
{
    if (!m_controller)
        return;
    JournalRow *document = selectedDocument();
    m_controller->setDocToDelete(document && !document->confirmed() ? document : nullptr);
}

void DocumentJournalView::showContextMenu(const QPoint &viewportPoint)
{
    m_clickedDocument = qobject_cast<JournalRow *>(outlineView()->recordAt(viewportPoint));
    if (m_controller)
        m_controller->menuWillOpen(contextMenu());
    contextMenu()->popup(outlineView()->viewport()->mapToGlobal(viewportPoint));
}

QStringList DocumentJournalView::exportCells(const QObject &record) const
{
    const JournalRow &document = documentOf(record);
    const auto text = [&document](const char *identifier) {
        return document.valueForIdentifier(QString::fromLatin1(identifier)).toString();
    };
    return {QString::number(document.valueForIdentifier(QStringLiteral("number")).toLongLong()),
            Formatting::shortDateTimeText(document.valueForIdentifier(QStringLiteral("date")).toDateTime()),
            yesOrNo(document.valueForIdentifier(QStringLiteral("confirmed")).toBool()),
            yesOrNo(document.valueForIdentifier(QStringLiteral("correction")).toBool()),
            text("journalName"),
            Formatting::amountText(document.innerDocSum()),
            text("contragent"),
            text("stockFrom"),
            text("stockTo"),
            text("manager"),
            text("comment")};
}

std::unique_ptr<PrintJournal> DocumentJournalView::printout() const
{
    auto layout = std::make_unique<PrintJournal>();
    layout->setTitle(tr("Documents Journal"));
    layout->setLetterhead(Letterhead::read(ShellActions::current().connector()));
    QList<const JournalRow *> rows;
    for (const std::unique_ptr<JournalRow> &document : m_documents)
        rows.append(document.get());
    layout->insertRows(rows);
    if (m_controller)
        layout->setPeriod(m_controller->loadedPeriod());
    return layout;
}

void DocumentJournalView::print(QObject *sender)
{
    printout()->print(sender);
}
