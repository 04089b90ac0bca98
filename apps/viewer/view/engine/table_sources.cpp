// The workbook and database sources over libfreexl and mdbtools.
#include "apps/viewer/view/engine/tables.h"

#include "platform/text.h"

#include <freexl.h>
#include <mdbtools.h>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace viewer {

namespace {

std::string numberText(double v)
{
    return platform::trim(platform::numberText(v));
}

class WorkbookSource : public SheetSource {
public:
    ~WorkbookSource() override { close(); }

    bool open(const std::string& path) override
    {
        close();
        return freexl_open(path.c_str(), &handle_) == FREEXL_OK;
    }

    std::vector<std::string> sheetNames() override
    {
        std::vector<std::string> names;
        unsigned int count = 0;
        if (!handle_ || freexl_get_info(handle_, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK)
            return names;
        for (unsigned int i = 0; i < count && i < 65535; ++i) {
            const char* name = nullptr;
            if (freexl_get_worksheet_name(handle_, static_cast<unsigned short>(i), &name) != FREEXL_OK || !name)
                break;
            names.push_back(std::string(name) + "$");
        }
        return names;
    }

    bool readSheet(const std::string& wanted, TableData& out) override
    {
        out = {};
        const auto names = sheetNames();
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] != wanted)
                continue;
            if (freexl_select_active_worksheet(handle_, static_cast<unsigned short>(i)) != FREEXL_OK)
                return false;
            unsigned int rows = 0;
            unsigned short cols = 0;
            if (freexl_worksheet_dimensions(handle_, &rows, &cols) != FREEXL_OK)
                return false;
            for (unsigned int r = 0; r < rows; ++r) {
                std::vector<std::string> values;
                for (unsigned short c = 0; c < cols; ++c)
                    values.push_back(cell(r, c));
                if (r == 0)
                    out.fieldNames = std::move(values);
                else
                    out.rows.push_back(std::move(values));
            }
            return true;
        }
        return false;
    }

private:
    std::string cell(unsigned int r, unsigned short c)
    {
        FreeXL_CellValue v;
        if (freexl_get_cell_value(handle_, r, c, &v) != FREEXL_OK)
            return {};
        switch (v.type) {
        case FREEXL_CELL_INT: return std::to_string(v.value.int_value);
        case FREEXL_CELL_DOUBLE: return numberText(v.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME: return v.value.text_value ? v.value.text_value : "";
        default: return {};
        }
    }

    void close()
    {
        if (handle_)
            freexl_close(handle_);
        handle_ = nullptr;
    }

    const void* handle_ = nullptr;
};

class MdbSource : public DatabaseSource {
public:
    ~MdbSource() override
    {
        if (mdb_)
            mdb_close(mdb_);
    }

    bool open(const std::string& path, std::string& error) override
    {
        if (mdb_)
            mdb_close(mdb_);
        mdb_ = nullptr;
        // libmdb prints its complaints on stderr; the user gets our message.
        mdb_ = mdb_open(path.c_str(), MDB_NOFLAGS);
        if (!mdb_ || !mdb_read_catalog(mdb_, MDB_TABLE)) {
            if (mdb_)
                mdb_close(mdb_);
            mdb_ = nullptr;
            error = "Unrecognized database format '" + path + "'.";
            return false;
        }
        return true;
    }

    std::vector<std::string> tableNames() override
    {
        std::vector<std::string> names;
        if (!mdb_ || !mdb_->catalog)
            return names;
        for (unsigned int i = 0; i < mdb_->num_catalog; ++i) {
            auto* entry = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb_->catalog, i));
            if (entry && entry->object_type == MDB_TABLE)
                names.emplace_back(entry->object_name);
        }
        return names;
    }

    bool fields(const std::string& table, std::vector<FieldInfo>& out) override
    {
        out.clear();
        MdbTableDef* t = tableDef(table);
        if (!t)
            return false;
        for (unsigned int i = 0; i < t->num_cols; ++i) {
            auto* col = static_cast<MdbColumn*>(g_ptr_array_index(t->columns, i));
            out.push_back({col->name, col->col_type, col->col_size});
        }
        mdb_free_tabledef(t);
        return true;
    }

    bool readTable(const std::string& table, TableData& out) override
    {
        out = {};
        MdbTableDef* t = tableDef(table);
        if (!t)
            return false;
        const unsigned int n = t->num_cols;
        std::vector<std::vector<char>> buffers(n, std::vector<char>(mdb_->bind_size));
        std::vector<int> lengths(n);
        for (unsigned int i = 0; i < n; ++i) {
            auto* col = static_cast<MdbColumn*>(g_ptr_array_index(t->columns, i));
            out.fieldNames.emplace_back(col->name);
            mdb_bind_column(t, static_cast<int>(i + 1), buffers[i].data(), &lengths[i]);
        }
        mdb_rewind_table(t);
        while (mdb_fetch_row(t)) {
            std::vector<std::string> row;
            for (unsigned int i = 0; i < n; ++i) {
                const int len = std::min<int>(std::max(lengths[i], 0), static_cast<int>(mdb_->bind_size) - 1);
                row.emplace_back(buffers[i].data(), static_cast<std::size_t>(len));
            }
            out.rows.push_back(std::move(row));
        }
        mdb_free_tabledef(t);
        return true;
    }

private:
    MdbTableDef* tableDef(const std::string& table)
    {
        if (!mdb_)
            return nullptr;
        std::vector<char> name(table.begin(), table.end());
        name.push_back('\0');
        MdbTableDef* t = mdb_read_table_by_name(mdb_, name.data(), MDB_TABLE);
        if (t && !mdb_read_columns(t)) {
            mdb_free_tabledef(t);
            return nullptr;
        }
        return t;
    }

    MdbHandle* mdb_ = nullptr;
};

} // namespace

std::unique_ptr<SheetSource> makeWorkbookSource()
{
    return std::make_unique<WorkbookSource>();
}

std::unique_ptr<DatabaseSource> makeDatabaseSource()
{
    return std::make_unique<MdbSource>();
}

} // namespace viewer
