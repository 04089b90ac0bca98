#include "apps/catalyx/query/QueryTools.h"

#include "apps/catalyx/MainForm.h"
#include "apps/catalyx/query/FindForm.h"
#include "apps/catalyx/query/FindOutForm.h"
#include "apps/catalyx/tools/ToolCommands.h"

namespace catalyx {

QueryTools::QueryTools(MainForm& main) : QObject(&main), main_(main)
{
    setObjectName(QStringLiteral("QueryTools"));
}

FindOutForm& QueryTools::resultWindow()
{
    if (!result_) {
        result_ = new FindOutForm(main_);
        // Rows dragged from the result table onto a folder copy from it.
        main_.tools().setResultTable(&result_->table());
    }
    return *result_;
}

FindForm& QueryTools::findForm()
{
    if (!find_)
        find_ = new FindForm(main_, resultWindow());
    return *find_;
}

QueryTools& queryTools(MainForm& main)
{
    if (auto* tools = main.findChild<QueryTools*>(QStringLiteral("QueryTools"), Qt::FindDirectChildrenOnly))
        return *tools;
    return *new QueryTools(main);
}

void InstallQueryTools(MainForm& main)
{
    main.hooks().openQuery = [&main] { queryTools(main).findForm().openFromMain(); };
    // Reset to Defaults has emptied the filter: the indicator and the
    // archive option follow.
    main.hooks().clearQueryFilter = [&main] { queryTools(main).findForm().filterReset(); };
}

} // namespace catalyx
