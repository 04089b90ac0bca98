// The workbook and database sources the view window uses. Their readers sit
// in modules of their own (libfreexl and mdbtools behind them, and glib
// behind mdbtools), loaded the first time a workbook or database is opened,
// so a start that shows neither maps none of those libraries.
#include "apps/viewer/view/engine/tables.h"

#include "platform/module.h"

namespace viewer {

namespace {

// The reader a module makes, made once per source on the first open; null
// with the problem when the module is missing.
template<typename Source>
std::unique_ptr<Source> readerFrom(const char* module, const char* factory, const char* job, std::string& problem)
{
    const platform::ModuleSymbol found = platform::moduleSymbol(module, factory, job);
    if (!found.address) {
        problem = found.problem;
        return nullptr;
    }
    return std::unique_ptr<Source>(reinterpret_cast<Source* (*)()>(found.address)());
}

class LoadingWorkbookSource final : public SheetSource {
public:
    bool open(const std::string& path) override
    {
        if (!reader_)
            reader_ = readerFrom<SheetSource>("viewer_workbook", "viewer_workbook_source", "workbook reader", problem_);
        return reader_ && reader_->open(path);
    }
    std::vector<std::string> sheetNames() override { return reader_ ? reader_->sheetNames() : std::vector<std::string>(); }
    bool readSheet(const std::string& name, TableData& out) override
    {
        out = {};
        return reader_ && reader_->readSheet(name, out);
    }
    std::string missingReader() const override { return problem_; }
    std::string damage() const override { return reader_ ? reader_->damage() : std::string(); }

private:
    std::unique_ptr<SheetSource> reader_;
    std::string problem_;
};

class LoadingDatabaseSource final : public DatabaseSource {
public:
    bool open(const std::string& path, std::string& error) override
    {
        if (!reader_) {
            std::string problem;
            reader_ = readerFrom<DatabaseSource>("viewer_database", "viewer_database_source", "database reader", problem);
            if (!reader_) {
                error = problem;
                return false;
            }
        }
        return reader_->open(path, error);
    }
    std::vector<std::string> tableNames() override { return reader_ ? reader_->tableNames() : std::vector<std::string>(); }
    bool fields(const std::string& table, std::vector<FieldInfo>& out) override
    {
        out.clear();
        return reader_ && reader_->fields(table, out);
    }
    bool readTable(const std::string& table, TableData& out) override
    {
        out = {};
        return reader_ && reader_->readTable(table, out);
    }

private:
    std::unique_ptr<DatabaseSource> reader_;
};

} // namespace

std::unique_ptr<SheetSource> makeWorkbookSource()
{
    return std::make_unique<LoadingWorkbookSource>();
}

std::unique_ptr<DatabaseSource> makeDatabaseSource()
{
    return std::make_unique<LoadingDatabaseSource>();
}

} // namespace viewer
