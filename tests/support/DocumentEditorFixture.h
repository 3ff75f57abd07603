#pragma once

#include "EditorTestSupport.h"
#include "NewDocuments.h"

#include <Contragent.h>
#include <DocType.h>
#include <PeriodClock.h>
#include <ScriptedAlertPresenter.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <memory>

// An editor project (EditorTestSupport::openProject), the editors' tab control with the clock
// on 15 March 2026 (Berlin) and a scripted alert, for the editors of one kind of document:
// `Controller` edits `Document`s.
template <class Controller, class Document> class DocumentEditorFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(EditorTestSupport::openProject(connector));
        tabs = std::make_unique<EditorTabs>();
    }
    void TearDown() override
    {
        tabs.reset();
        // Pages of closed editors are deleted once their click is over.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QDateTime at(int year, int month, int day, int hour = 12)
    {
        return EditorTestSupport::at(year, month, day, hour);
    }

    // A new document of the kind (dated 10 March 2026 unless a date is given), a stored one, or
    // the one given, opened in a tab.
    Controller *openNew(DocType kind, const QDateTime &date = at(2026, 3, 10))
    {
        return open(newDocument<Document>(kind, date));
    }
    Controller *openStored(qint64 id)
    {
        return tabs->openStoredEditor<Controller, Document>(id, connector, clock);
    }
    Controller *open(std::unique_ptr<Document> document)
    {
        return tabs->openEditor<Controller>(std::move(document), connector, clock);
    }

    // Opens the counterparty picker from its button and double-clicks the one of that name.
    static void pickContragent(Controller *editor, const QString &name)
    {
        EditorTestSupport::pick(editor->contragentSelectView(), editor->view()->selectContragentButton(),
                                name);
    }

    // The counterparty's stored balance; -1 when it is not stored.
    double contragentBalance(qint64 id)
    {
        std::unique_ptr<Contragent> contragent = connector.get<Contragent>(id);
        return contragent ? contragent->balance() : -1;
    }

    TestConnector connector;
    FixedPeriodClock clock{at(2026, 3, 15), QTimeZone("Europe/Berlin")};
    std::unique_ptr<EditorTabs> tabs;
    ScriptedAlertPresenter alerts;
};
