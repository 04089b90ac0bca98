// OverwriteQuestion: before a save replaces a file, asks "OverWrite file: "
// followed by the path and " ?" (Yes and No, Yes the default) when the file
// exists and is not empty. True means go ahead: the file is missing or empty,
// or the user answered Yes.
#pragma once

#include <QString>

class QWidget;

bool OverwriteQuestion(const QString& path, QWidget* parent = nullptr);
