// FreezeWindow: stops (flag non-zero) or resumes (flag 0) all drawing of one
// window and its children, so a routine that changes many controls at once is
// seen only in its end state. Freezing twice and thawing once thaws; a null
// window is ignored.
#pragma once

class QWidget;

void FreezeWindow(QWidget* window, int flag);
