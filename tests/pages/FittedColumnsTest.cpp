#include <FittedColumns.h>

#include <QHeaderView>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

#include <memory>

// A document's rows go away with the splitter that holds them, shown: the view hides and its
// viewport ends after the view's own destructors have run, and the fitted columns never ask it
// anything then (the undefined-behaviour sanitizer stops the test when they do).
TEST(FittedColumns, ATableGoingAwayInsideItsSplitterIsNotAsked)
{
    QStandardItemModel model(2, 3);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("Apples")));
    auto splitter = std::make_unique<QSplitter>();
    auto *table = new QTableView;
    table->setModel(&model);
    splitter->addWidget(table);
    FittedColumns::install(*table, *table->horizontalHeader(), 0, 40);
    splitter->resize(400, 200);
    splitter->show();
    const int fitted = table->columnWidth(0);
    splitter->resize(600, 200);
    EXPECT_GT(table->columnWidth(0), fitted) << "the giving column takes the room the view gained";
    splitter.reset();
}
