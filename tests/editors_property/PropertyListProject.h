#pragma once

#include "SeededProject.h"
#include "WithLocale.h"

#include <PeriodClock.h>
#include <PostingInputs.h>
#include <Property.h>
#include <RecordStore.h>
#include <ScriptedShell.h>

#include <QObject>

#include <memory>

class PropertyJournalView;
class PropertyJournalViewController;

// A seeded project in March 2026 (February closed) whose fixed assets are made the way the
// program makes them: additions and write-offs confirmed through posting, depreciation by a
// month closing. The list page and its controller stand over it, loaded, in the C locale.
class PropertyListProject : public SeededProject
{
protected:
    void SetUp() override;
    void TearDown() override;

    static QTimeZone zone();
    static QDateTime at(int year, int month, int day, int hour = 12);

    // Confirms the addition of an asset; its id.
    qint64 addAsset(const QString &name, double cost, qint64 months, const QString &description = {},
                    const QDateTime &date = {});
    // Confirms the write-off of a held asset.
    void writeOff(qint64 assetId, const QDateTime &date = at(2026, 3, 12));
    // Closes March as month closing does at start-up in April, and moves the clock there.
    void closeMarch();
    // The asset as stored.
    std::unique_ptr<Property> stored(qint64 assetId);

    // Stand-ins for the senders of the list's changes: a fixed-asset editor, the main window.
    QObject m_editor;
    QObject m_mainView;
    FixedPeriodClock m_clock{at(2026, 3, 15), zone()};
    WithLocale m_locale{QLocale::c()};
    std::unique_ptr<ScriptedShell> m_shell;
    std::unique_ptr<RecordStore> m_store;
    QObject m_controllers;
    PropertyJournalView *m_view = nullptr;
    PropertyJournalViewController *m_controller = nullptr;

private:
    bool confirm(class PropertyDocument &document, double sum, qint64 months);
};
