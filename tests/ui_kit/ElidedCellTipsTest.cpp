#include "ElidedCellTips.h"

#include <QStandardItemModel>
#include <QTreeView>

#include <gtest/gtest.h>

namespace {

const QString longName = QStringLiteral("Purchase No. 1024 from Greenfield Wholesale and Retail");

// One column 120 wide: a long name, a short one, and a long one with a tip of its own.
class ElidedCellTipsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_model.appendRow(new QStandardItem(longName));
        m_model.appendRow(new QStandardItem(QStringLiteral("Cash")));
        auto *ownTip = new QStandardItem(longName);
        ownTip->setToolTip(QStringLiteral("own"));
        m_model.appendRow(ownTip);
        m_view.setModel(&m_model);
        ElidedCellTips::install(m_view);
        m_view.resize(160, 200);
        m_view.setColumnWidth(0, 120);
        m_view.show();
    }

    QString tipAt(int row) const { return ElidedCellTips::tipFor(m_view, m_model.index(row, 0)); }

    QStandardItemModel m_model;
    QTreeView m_view;
};

TEST_F(ElidedCellTipsTest, ACutNameIsElidedInTheMiddleAndWholeInItsTip)
{
    EXPECT_EQ(m_view.textElideMode(), Qt::ElideMiddle);
    EXPECT_EQ(tipAt(0), longName);
    EXPECT_EQ(tipAt(1), QString()); // shown whole: no tip
    EXPECT_EQ(tipAt(2), QString()); // the model's own tip is kept
    EXPECT_EQ(ElidedCellTips::tipFor(m_view, QModelIndex()), QString());

    m_view.setColumnWidth(0, 1000);
    EXPECT_EQ(tipAt(0), QString());
}

} // namespace
