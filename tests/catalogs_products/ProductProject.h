#pragma once

#include "TestPrinting.h"

#include <ScriptedAlertPresenter.h>

#include <QString>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

class Connector;
class Measurement;
class Product;
class ProductGroup;
class Stock;

// A catalog page of the layer as the main window links it: the view and its controller.
template <class View, class Controller> struct LinkedPage
{
    std::unique_ptr<Controller> controller;
    std::unique_ptr<View> view;
};

template <class View, class Controller> LinkedPage<View, Controller> linkedPage()
{
    LinkedPage<View, Controller> page{std::make_unique<Controller>(), std::make_unique<View>()};
    page.view->setController(page.controller.get());
    page.controller->setView(page.view.get());
    return page;
}

// A fresh seeded project on the shared connector, with helpers that store catalog records.
// Each helper returns the stored id.
class ProductProject : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    Connector &connector() const;

    qint64 addGroup(const QString &name, qint64 parentID = 0, bool hidden = false);
    qint64 addProduct(const QString &name, qint64 parentID = 0, bool intangible = false, bool hidden = false);
    qint64 addUnit(const QString &name, const QString &shorthand, bool hidden = false);
    qint64 addWarehouse(const QString &name, bool isDefault = false, bool hidden = false,
                        qint64 managerID = 0);
    qint64 addEmployee(const QString &name);
    qint64 addStockRow(qint64 stockID, qint64 productID, double amount, double reserved);

    // Exports the page through a scripted save panel into the test's folder; the file's text.
    QString exportedHtml(const std::function<void()> &exportPage) const;

    QString m_folder;
    // Answers the alerts no test asked for (a refused write says why).
    ScriptedAlertPresenter m_alerts;
};
