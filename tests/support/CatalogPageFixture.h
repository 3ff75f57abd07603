#pragma once

#include "SeededProject.h"

#include <ScriptedAlertPresenter.h>
#include <ScriptedShell.h>

#include <QObject>

#include <memory>

// A catalog page as the main window makes it over a fresh seeded project: its view, its
// controller (kept by `m_controllers`), the shell, and a scripted alert (a refused write says
// why). The view is neither shown nor loaded: each test fixture does what its page needs.
template <class View, class Controller> class CatalogPageFixture : public SeededProject
{
protected:
    void SetUp() override
    {
        SeededProject::SetUp();
        m_shell = std::make_unique<ScriptedShell>(m_connector);
        m_view = new View;
        m_controller = new Controller(m_view, &m_controllers);
    }
    void TearDown() override
    {
        delete m_view;
        m_shell.reset();
        SeededProject::TearDown();
    }

    QObject m_controllers;
    ScriptedAlertPresenter m_alerts;
    std::unique_ptr<ScriptedShell> m_shell;
    View *m_view = nullptr;
    Controller *m_controller = nullptr;
};
