// AskFileName: the one open/save routine programs compile in. Shows the open
// dialog (mode 0) or the save dialog (any other mode) through the dialogs
// seam and returns the chosen path, or "" when the user cancels.
//
// `filter` is description/pattern pairs, each part ended by NUL (or by "|"),
// for example "Game Files (*.gam)\0*.gam\0". `folder` is where the dialog
// starts; a folder separator is appended to the caller's own variable when it
// has none ("" becomes "/"). A blank default name proposes none.
//
// In save mode the chosen name gets the filter's extension (the four
// characters from the filter's first "."): appended when the file name has no
// "." of its own, put in place of a different extension (compared with
// regard to case, so "game.MRQ" becomes "game.mrq"), kept when it matches.
// Dots in folder names are never touched. The open dialog accepts only an
// existing file. No overwrite question is asked.
#pragma once

#include <QString>

class QWidget;

QString AskFileName(QWidget* form, int mode, const QString& title, const QString& filter,
                    const QString& defaultName, QString& folder);

// The save-mode rule on its own: `path` with the extension of `filter`.
QString WithFilterExtension(const QString& path, const QString& filter);
