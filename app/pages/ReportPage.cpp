#include "ReportPage.h"

#include <ElidedCellTips.h>

#include "ColumnFit.h"
#include "ReportRowStyle.h"
#include "ReportRun.h"
#include "WidestTexts.h"

#include <Formatting.h>
#include <RecordColors.h>
#include <RecordTreeItemModel.h>
#include <ReportTable.h>

#include <QEvent>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QProgressBar>
#include <QSet>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <memory>

namespace {
// The texts of a date column's format, among them its widest; none for other columns and for
// dates a column writes its own way.
QStringList dateSamples(const ReportColumn &column)
{
    if (column.text)
        return {};
    switch (column.format) {
    case ReportColumn::Format::Date:
        return Formatting::shortDateSamples();
    case ReportColumn::Format::DateTime:
        return Formatting::shortDateTimeSamples();
    default:
        return {};
    }
}

// Figures by format, and plain columns that hold whole numbers (a statement's document
// numbers), judged on the first row that holds a value.
bool isFigure(const ReportColumn &column, const QList<QObject *> &records)
{
    using Format = ReportColumn::Format;
    if (column.format == Format::Amount || column.format == Format::Rate || column.format == Format::Number ||
        column.format == Format::Percent)
        return true;
    if (column.format != Format::Text || column.text)
        return false;
    for (const QObject *record : records) {
        const QVariant value = static_cast<const ReportRow *>(record)->valueForIdentifier(column.identifier);
        if (value.isValid() && !(value.typeId() == QMetaType::QString && value.toString().isEmpty()))
            return value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong;
    }
    return false;
}

// The text with every digit as the zero of its ten: figures of one shape are equally wide once
// each digit counts as the widest.
QString shapeOf(QString text)
{
    for (QChar &character : text) {
        if (character.isDigit())
            character = QChar(static_cast<char16_t>(character.unicode() - character.digitValue()));
    }
    return text;
}

// The shapes of one column's texts on rows of one kind and look (they set the font), and a row
// drawn with that font.
struct KindShapes
{
    const QObject *record = nullptr;
    QSet<QString> shapes;
};

// A column's texts on rows of one look and depth, drawn alike, and one of their cells.
struct LookTexts
{
    QModelIndex cell;
    std::shared_ptr<WidestTexts> widest;
};

// Rows of one kind and look share their fonts: eight such looks.
int lookOf(const ReportRow &row)
{
    return static_cast<int>(row.kind()) * 2 + (ReportRowStyle::isSummary(row) ? 1 : 0);
}

// The column for the outline: its own style first, then the summary rows' look.
RecordColumn summaryStyled(const ReportColumn &column)
{
    RecordColumn styled = column.recordColumn();
    styled.style = [own = std::move(styled.style), identifier = column.identifier](const QObject &record,
                                                                                   int role) {
        const QVariant cell = own ? own(record, role) : QVariant();
        if (cell.isValid())
            return cell;
        const auto *row = qobject_cast<const ReportRow *>(&record);
        return row ? ReportRowStyle::of(*row, identifier, role) : QVariant();
    };
    return styled;
}
} // namespace

ReportPage::ReportPage(PeriodBar::Mode mode, QWidget *parent)
    : CatalogPage(parent), m_periodBar(new PeriodBar(mode, this)), m_readFailure(new QLabel(this))
{
    setTitleColor(reportTitleColor());
    static_cast<QVBoxLayout *>(layout())->insertWidget(0, m_periodBar);
    static_cast<QVBoxLayout *>(layout())->insertWidget(1, m_readFailure);
    m_readFailure->setWordWrap(true);
    // In line with the bar's controls above it.
    const QMargins bar = m_periodBar->layout()->contentsMargins();
    m_readFailure->setContentsMargins(bar.left(), 0, bar.right(), bar.bottom());
    QPalette palette = m_readFailure->palette();
    palette.setColor(QPalette::WindowText, RecordColors::alertRed());
    m_readFailure->setPalette(palette);
    m_readFailure->hide();
    outlineView()->setSortingEnabled(false);
    outlineView()->viewport()->installEventFilter(this);
    ElidedCellTips::install(*outlineView());
    connect(outlineView(), &CatalogOutline::recordActivated, this, [this](QObject *record) {
        if (auto *row = qobject_cast<ReportRow *>(record); row && m_open)
            m_open(*row);
    });
    rebuildModel();
}

ReportPage::~ReportPage()
{
    // The rows belong to the run: the table lets them go first.
    m_model->setRoots({});
}

void ReportPage::rebuildModel()
{
    QList<RecordColumn> columns;
    for (const ReportColumn &column : m_columns)
        columns.append(summaryStyled(column));
    auto *model = new RecordTreeItemModel(
        columns,
        [this](const QObject &record) {
            QList<QObject *> children;
            const auto *row = qobject_cast<const ReportRow *>(&record);
            if (row && m_table && !m_flat) {
                for (ReportRow *child : passing(m_table->rows().shownChildren(*row)))
                    children.append(child);
            }
            return children;
        },
        this);
    model->setGroupRowTest([](const QObject &record) {
        const auto *row = qobject_cast<const ReportRow *>(&record);
        return row && ReportRowStyle::isSummary(*row);
    });
    outlineView()->setTreeModel(model);
    if (m_model) {
        m_model->setRoots({});
        m_model->deleteLater();
    }
    m_model = model;
    showTable(m_table);
}

void ReportPage::setColumns(const QList<ReportColumn> &columns)
{
    m_columns = columns;
    rebuildModel();
}

void ReportPage::setFlat(bool flat)
{
    m_flat = flat;
    showTable(m_table);
}

void ReportPage::showTable(const ReportTable *table)
{
    m_table = table;
    QList<QObject *> roots;
    if (table) {
        for (ReportRow *row : passing(m_flat ? table->rows().shownDepthFirst() : table->rows().shownRoots()))
            roots.append(row);
    }
    m_model->setRoots(roots);
    outlineView()->setRootIsDecorated(table && std::any_of(roots.cbegin(), roots.cend(), [](QObject *root) {
                                          return !static_cast<ReportRow *>(root)->children().isEmpty();
                                      }));
    const QList<QObject *> records = m_model->recordsDepthFirst();
    // Every build shares the room from the starting widths: room a build moved is not counted
    // as taken, or each build would leave the giving column less (names cut on a second Apply).
    for (int column = 0; column < std::min(m_startWidths.size(), m_columns.size()); ++column)
        outlineView()->setColumnWidth(column, m_startWidths.at(column));
    m_cellNeeds = QList<int>(m_columns.size(), -1);
    fitDateColumns(records);
    fitFigureColumns(records);
    m_textColumns.clear();
    for (int column = 0; column < m_columns.size(); ++column) {
        if (m_cellNeeds.at(column) < 0)
            m_textColumns.append(column);
    }
    shareColumnRoom(records);
    fitRowHeight(records);
}

void ReportPage::shareColumnRoom()
{
    shareColumnRoom(m_model->recordsDepthFirst());
}

void ReportPage::shareColumnRoom(const QList<QObject *> &records)
{
    measureTextColumns(records);
    fitColumns();
}

void ReportPage::setColumnWidths(const QList<int> &widths, int giver, int giverMinimum)
{
    m_startWidths = widths;
    for (int column = 0; column < widths.size(); ++column)
        outlineView()->setColumnWidth(column, widths.at(column));
    m_giver = giver;
    m_giverMinimum = giverMinimum;
    // The giving column takes the rest, not the last one.
    outlineView()->header()->setStretchLastSection(giver < 0);
    fitColumns();
}

void ReportPage::fitColumns()
{
    ColumnFit::giveRest(*outlineView(), *outlineView()->header(), m_giver, m_giverMinimum);
    ColumnFit::shareRoom(*outlineView(), *outlineView()->header(), m_cellNeeds);
}

bool ReportPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == outlineView()->viewport() && event->type() == QEvent::Resize)
        fitColumns();
    return CatalogPage::eventFilter(watched, event);
}

// Dates share the locale's one format, so the widest is known without reading every row; item
// rows carry them, drawn as plain rows.
void ReportPage::fitDateColumns(const QList<QObject *> &records)
{
    const auto item = std::find_if(records.cbegin(), records.cend(), [](const QObject *record) {
        return static_cast<const ReportRow *>(record)->kind() == ReportRow::Kind::Item;
    });
    if (item == records.cend())
        return;
    for (int column = 0; column < m_columns.size(); ++column) {
        const QStringList samples = dateSamples(m_columns.at(column));
        if (!samples.isEmpty())
            m_cellNeeds[column] =
                ColumnFit::widenForFormat(*outlineView(), m_model->indexOf(*item, column), samples);
    }
}

// Every shown row is read, but only the few distinct shapes of its figures are measured.
void ReportPage::fitFigureColumns(const QList<QObject *> &records)
{
    for (int column = 0; column < m_columns.size(); ++column) {
        const ReportColumn &format = m_columns.at(column);
        if (!isFigure(format, records))
            continue;
        // By kind and look: an item row with rows below it is drawn as a summary.
        std::array<KindShapes, 8> byKind;
        for (const QObject *record : records) {
            const auto *row = static_cast<const ReportRow *>(record);
            KindShapes &kind = byKind.at(static_cast<size_t>(lookOf(*row)));
            const QString text = format.cellText(*row);
            if (text.isEmpty())
                continue;
            if (!kind.record)
                kind.record = record;
            kind.shapes.insert(shapeOf(text));
        }
        int need = 0;
        for (const KindShapes &kind : byKind) {
            if (kind.record)
                need = std::max(need, ColumnFit::widenForFormat(*outlineView(),
                                                                m_model->indexOf(kind.record, column),
                                                                kind.shapes.values()));
        }
        m_cellNeeds[column] = need;
    }
}

// Rows of one look are drawn alike: the first of each stands for the others.
void ReportPage::fitRowHeight(const QList<QObject *> &records)
{
    std::array<bool, 8> seen{};
    QModelIndexList cells;
    for (const QObject *record : records) {
        bool &look = seen.at(static_cast<size_t>(lookOf(*static_cast<const ReportRow *>(record))));
        if (look)
            continue;
        look = true;
        for (int column = 0; column < m_columns.size(); ++column) {
            if (!outlineView()->isColumnHidden(column))
                cells.append(m_model->indexOf(record, column));
        }
    }
    outlineView()->fitRowHeightTo(cells);
}

// Each text is measured in the font and at the depth of its row: rows of one kind, look and
// depth are drawn alike.
void ReportPage::measureTextColumns(const QList<QObject *> &records)
{
    QList<int> depths;
    depths.reserve(records.size());
    for (const QObject *record : records) {
        int depth = 0;
        for (QModelIndex up = m_model->indexOf(record).parent(); up.isValid(); up = up.parent())
            ++depth;
        depths.append(depth);
    }
    for (const int column : std::as_const(m_textColumns)) {
        if (outlineView()->isColumnHidden(column))
            continue;
        const ReportColumn &format = m_columns.at(column);
        QHash<std::pair<int, int>, LookTexts> byLook;
        for (qsizetype at = 0; at < records.size(); ++at) {
            const auto *row = static_cast<const ReportRow *>(records.at(at));
            const QString text = format.cellText(*row);
            if (text.isEmpty())
                continue;
            LookTexts &look = byLook[{lookOf(*row), depths.at(at)}];
            if (!look.widest) {
                look.cell = m_model->indexOf(row, column);
                look.widest = std::make_shared<WidestTexts>(ColumnFit::lookFont(*outlineView(), look.cell));
            }
            look.widest->add(text);
        }
        int need = 0;
        for (const LookTexts &look : std::as_const(byLook))
            need =
                std::max(need, ColumnFit::cellsNeedAround(*outlineView(), look.cell, look.widest->width()));
        m_cellNeeds[column] = need;
    }
}

void ReportPage::follow(ReportRun &run)
{
    run.setBusyIndicator(m_periodBar->progress());
    connect(&run, &ReportRun::finished, this, [this, &run] {
        m_readFailure->hide();
        showTable(run.table());
    });
    connect(&run, &ReportRun::readFailed, this, [this](const QString &text) {
        m_readFailure->setText(text);
        m_readFailure->show();
    });
    connect(&run, &ReportRun::cleared, this, [this] {
        m_readFailure->hide();
        showTable(nullptr);
    });
}

ReportRow *ReportPage::selectedRow() const
{
    const QModelIndexList selected = outlineView()->selectionModel()->selectedRows();
    return selected.isEmpty() ? nullptr : qobject_cast<ReportRow *>(m_model->recordAt(selected.first()));
}

void ReportPage::setRowOpener(std::function<void(ReportRow &row)> open)
{
    // Space opens only where rows open something; elsewhere it keeps the view's own meaning.
    if (!m_open)
        outlineView()->activateOnSpace();
    m_open = std::move(open);
}

void ReportPage::print(QObject *sender)
{
    // A report with no printout of its own prints the page as the screen shows it.
    if (m_print)
        m_print(sender);
    else
        CatalogPage::print(sender);
}

QStringList ReportPage::exportCells(const QObject &record) const
{
    QStringList cells;
    const auto *row = dynamic_cast<const ModelsProtocol *>(&record);
    for (const ReportColumn &column : m_columns)
        cells.append(row ? column.cellText(*row) : QString());
    return cells;
}

QList<ReportRow *> ReportPage::passing(const QList<ReportRow *> &rows) const
{
    if (!m_filter)
        return rows;
    QList<ReportRow *> passed;
    for (ReportRow *row : rows) {
        if (m_filter(*row))
            passed.append(row);
    }
    return passed;
}

void ReportPage::appendShown(const QList<ReportRow *> &rows, QList<ReportRow *> &out) const
{
    for (ReportRow *row : rows) {
        out.append(row);
        appendShown(passing(m_table->rows().shownChildren(*row)), out);
    }
}

QList<ReportRow *> ReportPage::shownRows() const
{
    QList<ReportRow *> rows;
    if (m_table)
        appendShown(passing(m_table->rows().shownRoots()), rows);
    return rows;
}
