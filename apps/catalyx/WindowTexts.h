// The texts the lister's windows share: the title of its messages, and the
// line break as a std::string, so a message reads "text" + lb + path.
#pragma once

#include "apps/catalyx/engine/table_texts.h"

#include <QString>

#include <string>

namespace catalyx {

inline const QString kTitle = QStringLiteral("Catalyx");
inline const std::string lb = kLineBreak;
// The main table's hint while it is empty.
inline constexpr const char* kTableDragTip = "drag a folder from directory tree to this area";

} // namespace catalyx
