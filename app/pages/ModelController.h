#pragma once

#include "ShellActions.h"

#include <QObject>

// Base of the section controllers that come with their pages from the main window and exist
// once (catalogs, balance, payment calendar, dynamics, fixed-asset list).
class ModelController : public QObject
{
    Q_OBJECT

public:
    explicit ModelController(QObject *parent = nullptr);

    // The application shell: the connector, the status line, document and statement openers.
    ShellActions &shell() const { return ShellActions::current(); }
};
