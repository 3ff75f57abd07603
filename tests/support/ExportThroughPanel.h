#pragma once

#include "TestEnvironment.h"
#include "TestFiles.h"

#include <ScriptedFilePanel.h>

#include <QString>

#include <functional>
#include <optional>

// Exports as a user does: `exportTable` runs while a scripted save panel answers a path in a
// fresh folder. The table written there (".xls" appended); nothing when none was written.
inline std::optional<QString> exportThroughPanel(const std::function<void()> &exportTable)
{
    ScriptedFilePanel panel;
    const QString path = TestEnvironment::freshFolder() + QStringLiteral("/export");
    panel.enqueueAnswer({path});
    exportTable();
    return TestFiles::exportedTable(path + QStringLiteral(".xls"));
}
