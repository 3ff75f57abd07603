#pragma once

#include "JournalRow.h"

#include <CatalogPage.h>
#include <PeriodBar.h>

#include <QPointer>

#include <memory>
#include <vector>

class DocumentJournalViewController;
class PrintJournal;
class DateField;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class RecordTreeItemModel;
class TaggedPopUpButton;

// The page of a document journal tab: the period bar (with the kind pop-up as its filter) over
// the table of the documents, one line per document of any family. It owns the lines; its
// controller loads them, opens and deletes their documents. Header clicks on "number", "date", "sum" and
// "contragent" reorder the rows in place, so the table, the export and the printout share one order.
class DocumentJournalView : public CatalogPage
{
    Q_OBJECT

public:
    explicit DocumentJournalView(QWidget *parent = nullptr);
    ~DocumentJournalView() override;

    static QColor journalTitleColor() { return QColor::fromRgbF(0.533f, 0.365f, 0.176f, 1.0f); }
    static QColor tableBackgroundColor() { return QColor::fromRgbF(0.992f, 0.968f, 0.89f, 1.0f); }
    // Sortable columns, in the order they are compared.
    static QStringList sortKeys();

    const std::vector<std::unique_ptr<JournalRow>> &documents() const { return m_documents; }
    // Replaces the lines (the table reloads); the old lines go after the table let them go.
    void setDocuments(std::vector<std::unique_ptr<JournalRow>> documents);
    // Reorders the rows by a sort key; another key leaves them in place.
    void sortDocuments(const QString &key, Qt::SortOrder order);

    DocumentJournalViewController *controller() const { return m_controller; }
    void setController(DocumentJournalViewController *controller);

    PeriodBar *periodBar() const { return m_periodBar; }
    DateField *dateFrom() const { return m_periodBar->dateFrom(); }
    DateField *dateTo() const { return m_periodBar->dateTo(); }
    QLabel *dateFromLabel() const { return m_periodBar->dateFromLabel(); }
    QLabel *dateToLabel() const { return m_periodBar->dateToLabel(); }
    TaggedPopUpButton *docTypeSelect() const { return m_docTypeSelect; }
    QPushButton *currentPeriodButton() const { return m_periodBar->currentPeriodButton(); }
    QPushButton *applyButton() const { return m_periodBar->applyButton(); }
    QProgressBar *progress() const { return m_periodBar->progress(); }
    QMenu *contextMenu();
    RecordTreeItemModel *tableModel() const { return m_model; }

    // The line of the selected row, or nullptr.
    JournalRow *selectedDocument() const;
    // The line under the last context click, or nullptr (a click below the last row).
    JournalRow *clickedDocument() const { return m_clickedDocument; }
    // Shows the context menu for the row at a point of the table's viewport.
    void showContextMenu(const QPoint &viewportPoint);

    // The printed journal of the rows in their present order over the period last loaded.
    std::unique_ptr<PrintJournal> printout() const;
    void print(QObject *sender) override;

protected:
    QStringList exportCells(const QObject &record) const override;

private:
    void prepareTable();
    void fitNumberColumn();
    void fitDateColumn();
    int aroundText(const QModelIndex &cell) const;
    void selectionDidChange();
    QList<QObject *> rows() const;

    std::vector<std::unique_ptr<JournalRow>> m_documents;
    QPointer<DocumentJournalViewController> m_controller;
    RecordTreeItemModel *m_model = nullptr;
    PeriodBar *m_periodBar;
    TaggedPopUpButton *m_docTypeSelect = nullptr;
    QMenu *m_contextMenu = nullptr;
    QPointer<JournalRow> m_clickedDocument;
};
