// The one bridge between the programs' UTF-8 std::string texts and Qt's
// QString. Both directions are lossless for valid UTF-8; invalid bytes become
// U+FFFD on the way into Qt.
#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace platform {

inline QString qs(std::string_view utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }
inline std::string ss(const QString& text) { return text.toStdString(); }

} // namespace platform
