// The database reader over mdbtools (libmdb), a module the viewer loads the
// first time it shows a database (see table_sources.cpp).
#include "apps/viewer/view/engine/tables.h"

#include <mdbtools.h>

#include <algorithm>

namespace viewer {

namespace {

// Serves one database at a time through the libmdb handle mdb_, which open sets and the destructor
// closes. While the handle is null, tableNames returns an empty list and fields and readTable
// return false, so a call before a successful open does no harm. Each table definition is obtained
// through tableDef and freed by the method that asked for it.
class MdbSource : public DatabaseSource {
public:
    ~MdbSource() override
    {
        if (mdb_)
            mdb_close(mdb_);
    }

    bool open(const std::string& path, std::string& error) override
    {
        // An object can be opened again; the earlier handle is closed first and nulled, so that a
        // failed open cannot leave a stale pointer for the destructor.
        if (mdb_)
            mdb_close(mdb_);
        mdb_ = nullptr;
        // libmdb prints its complaints on stderr; the user gets our message.
        mdb_ = mdb_open(path.c_str(), MDB_NOFLAGS);
        // The catalog is read here because tableNames only walks what is already loaded. A file
        // that opens but has no readable catalog is closed again and counts as a failure.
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
        // One buffer per column, each of the handle's bind_size. libmdb keeps the pointers bound
        // below and writes every fetched row through them, so neither buffers nor lengths may be
        // resized until the last fetch.
        std::vector<std::vector<char>> buffers(n, std::vector<char>(mdb_->bind_size));
        std::vector<int> lengths(n);
        for (unsigned int i = 0; i < n; ++i) {
            auto* col = static_cast<MdbColumn*>(g_ptr_array_index(t->columns, i));
            out.fieldNames.emplace_back(col->name);
            // libmdb numbers bound columns from 1, hence i + 1.
            mdb_bind_column(t, static_cast<int>(i + 1), buffers[i].data(), &lengths[i]);
        }
        mdb_rewind_table(t);
        while (mdb_fetch_row(t)) {
            std::vector<std::string> row;
            for (unsigned int i = 0; i < n; ++i) {
                // The length is held between 0 and bind_size - 1, so the copy stays inside the
                // buffer. It is taken by length, not up to a zero byte.
                const int len = std::min<int>(std::max(lengths[i], 0), static_cast<int>(mdb_->bind_size) - 1);
                row.emplace_back(buffers[i].data(), static_cast<std::size_t>(len));
            }
            out.rows.push_back(std::move(row));
        }
        mdb_free_tabledef(t);
        return true;
    }

private:
    // Returns the definition with its columns loaded, or null; the caller must free a non-null
    // result with mdb_free_tabledef.
    MdbTableDef* tableDef(const std::string& table)
    {
        if (!mdb_)
            return nullptr;
        // libmdb takes the name as a writable char pointer, so it gets a zero-terminated copy.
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

} // namespace viewer

// C linkage keeps the symbol name unmangled, and default visibility exports it, so the module's
// loader can look it up by name. The caller owns the new object.
extern "C" __attribute__((visibility("default"))) viewer::DatabaseSource* viewer_database_source()
{
    return new viewer::MdbSource();
}
