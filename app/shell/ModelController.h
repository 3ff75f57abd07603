#pragma once

#include <QObject>
#include <QPointer>

class AppDelegate;

// Base of the section controllers that come with their pages from the main window and exist
// once (catalogs, balance, payment calendar, dynamics, fixed-asset list).
class ModelController : public QObject
{
    Q_OBJECT

public:
    explicit ModelController(QObject *parent = nullptr);

    // The application delegate, taken from the shared application on first read and kept.
    AppDelegate *appDelegate();
    void setAppDelegate(AppDelegate *delegate);

private:
    QPointer<AppDelegate> m_appDelegate;
};
