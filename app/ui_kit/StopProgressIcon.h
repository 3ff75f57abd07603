#pragma once

#include <QIcon>

// The small "x" of the tabs' close buttons, drawn here so that it does not depend on the
// desktop's icon theme.
namespace StopProgressIcon {

QIcon icon();

} // namespace StopProgressIcon
