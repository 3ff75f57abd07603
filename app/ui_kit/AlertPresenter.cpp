#include "AlertPresenter.h"

#include "DialogAlertPresenter.h"
#include "Seam.h"

AlertPresenter &AlertPresenter::current()
{
    return Seam::current<AlertPresenter, DialogAlertPresenter>();
}

void AlertPresenter::install(AlertPresenter *presenter)
{
    Seam::installed<AlertPresenter>() = presenter;
}
