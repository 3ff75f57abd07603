#include "ModelController.h"

#include "AppDelegate.h"

ModelController::ModelController(QObject *parent) : QObject(parent) {}

AppDelegate *ModelController::appDelegate()
{
    if (!m_appDelegate)
        m_appDelegate = AppDelegate::shared();
    return m_appDelegate;
}

void ModelController::setAppDelegate(AppDelegate *delegate)
{
    m_appDelegate = delegate;
}
