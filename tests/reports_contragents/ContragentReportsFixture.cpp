#include "ContragentReportsFixture.h"

#include <Contragent.h>
#include <ContragentGroup.h>
#include <NewDocuments.h>
#include <StoredRecords.h>
#include <TestProject.h>

#include <CatalogOutline.h>
#include <FixedWidthMeasurer.h>
#include <PrintRecording.h>
#include <PrintView.h>
#include <RecordTreeItemModel.h>
#include <ReportPage.h>
#include <ReportRow.h>

#include <QTest>

#include <memory>

void ContragentReportsFixture::SetUp()
{
    ASSERT_TRUE(TestProject::openSeeded(connector, TestProject::freshPath()));
}

void ContragentReportsFixture::TearDown()
{
    connector.close();
}

QDateTime ContragentReportsFixture::at(int year, int month, int day, int hour)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0), Qt::LocalTime);
}

qint64 ContragentReportsFixture::seconds(int year, int month, int day, int hour)
{
    return at(year, month, day, hour).toSecsSinceEpoch();
}

qint64 ContragentReportsFixture::addGroup(const QString &name, qint64 parentId)
{
    return storedUnder<ContragentGroup>(connector, name, parentId);
}

qint64 ContragentReportsFixture::addContragent(const QString &name, double balance, qint64 groupId,
                                               qint64 parentContragentId)
{
    return storedContragent(connector, name,
                            {.balance = balance, .group = groupId, .owner = parentContragentId});
}

qint64 ContragentReportsFixture::addDocument(DocType kind, qint64 contragentId, const QDateTime &date,
                                             double sum, double balanceBefore, bool confirmed, qint64 number)
{
    std::unique_ptr<DocumentModel> document = newDocumentOfKind(kind, date);
    document->setDocNumber(number);
    document->setContragentID(contragentId);
    document->setDocSum(sum);
    document->setContragentBalance(balanceBefore);
    document->setConfirmed(confirmed);
    return stored(connector, *document);
}

void ContragentReportsFixture::doubleClick(ReportPage *page, const ReportRow *row)
{
    CatalogOutline *outline = page->outlineView();
    outline->expandAll();
    const QModelIndex index = page->tableModel()->indexOf(row, 1);
    ASSERT_TRUE(index.isValid());
    const QPoint point = outline->visualRect(index).center();
    QTest::mouseClick(outline->viewport(), Qt::LeftButton, {}, point);
    QTest::mouseDClick(outline->viewport(), Qt::LeftButton, {}, point);
}

QStringList ContragentReportsFixture::shownNames(const ReportPage *page)
{
    QStringList names;
    for (const ReportRow *row : page->shownRows())
        names.append(row->name());
    return names;
}

PrintRecording ContragentReportsFixture::recorded(PrintView &layout)
{
    layout.setTextMeasurer(std::make_shared<FixedWidthMeasurer>());
    return layout.record();
}
