#pragma once

#include "OwnDefaultsFile.h"
#include "TestPrinting.h"

#include <AppDelegate.h>
#include <ScriptedAlertPresenter.h>
#include <ScriptedFilePanel.h>
#include <ScriptedWebPageOpener.h>

#include <QString>

#include <gtest/gtest.h>

#include <memory>

// An application delegate over settings of its own, with every dialog answered by script, and
// project files made in a fresh folder. The shared connector is closed afterwards.
class ShellFixture : public testing::Test
{
public:
    void SetUp() override;
    void TearDown() override;

    // A seeded project file; a currency of 0 leaves the default currency unset. Last month is
    // closed and the rates are fresh unless asked otherwise.
    QString makeProject(const QString &fileName, qint64 defaultCurrency, bool lastMonthClosed = true);
    // Lists a project under its stored name, optionally as the default one.
    void listProject(const QString &storedName, const QString &path, bool asDefault);
    AppDelegate &startApplication();
    AppDelegate &delegate() { return *m_delegate; }

    const OwnDefaultsFile m_defaults;
    QString m_folder;
    ScriptedAlertPresenter m_alerts;
    ScriptedFilePanel m_panels;
    ScriptedWebPageOpener m_webPages;
    std::unique_ptr<AppDelegate> m_delegate;
};
