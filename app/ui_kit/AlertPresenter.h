#pragma once

#include "AlertRequest.h"

#include <functional>

class QWidget;

// The one door to alerts and sheets. The application runs Qt dialogs; tests install a
// scripted presenter so that no modal dialog ever blocks them.
class AlertPresenter
{
public:
    virtual ~AlertPresenter() = default;

    // Application-modal; gives the answer of the pressed button (1000, 1001, ...).
    virtual int runModal(const AlertRequest &request) = 0;
    // Window-modal on the given window; the answer arrives through done.
    virtual void beginSheet(const AlertRequest &request, QWidget *window, std::function<void(int)> done) = 0;

    // The installed presenter (the Qt dialogs unless something else is installed).
    static AlertPresenter &current();
    // nullptr puts the Qt dialogs back.
    static void install(AlertPresenter *presenter);
};
