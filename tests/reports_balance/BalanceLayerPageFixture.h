#pragma once

#include "BalanceSections.h"
#include "ReportFixture.h"

#include <ScriptedShell.h>
#include <SectionRegistry.h>

#include <QAbstractItemModelTester>
#include <QSize>

#include <functional>
#include <memory>

// A page of the balance layer made, shown and prepared as the main window opens a single page,
// over the report fixture's project; a tester checks its table model throughout.
template <class View> class BalanceLayerPageFixture : public ReportFixture
{
protected:
    void SetUp() override
    {
        ReportFixture::SetUp();
        registerBalanceSections(registry);
    }
    void TearDown() override
    {
        delete page.view;
        ReportFixture::TearDown();
    }

    // `ready` readies the view before it is shown.
    void openPage(DocType kind, const QSize &size, const std::function<void(View &)> &ready = {})
    {
        page = (*registry.singlePage(kind))(&owner);
        if (ready)
            ready(*view());
        view()->resize(size);
        view()->show();
        page.prepare();
        tester = std::make_unique<QAbstractItemModelTester>(
            view()->tableModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    View *view() const { return static_cast<View *>(page.view); }

    ScriptedShell shell{connector};
    SectionRegistry registry;
    QObject owner;
    SectionRegistry::SinglePage page;
    std::unique_ptr<QAbstractItemModelTester> tester;
};
