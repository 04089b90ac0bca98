#include "apps/catalyx/query/QueryTools.h"

#include "apps/catalyx/MainForm.h"

namespace catalyx {

void InstallQueryTools(MainForm&) {}

} // namespace catalyx
