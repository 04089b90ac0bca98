// Qt texts in GoogleTest's failure messages as the text itself, not as bytes.
// GoogleTest finds these by the argument's namespace, so they sit beside
// QString, at the top level.
#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* os) { *os << '{' << texts.join("|").toStdString() << '}'; }
