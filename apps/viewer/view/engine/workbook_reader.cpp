// The workbook reader over libfreexl, a module the viewer loads the first
// time it shows a workbook (see table_sources.cpp).
#include "apps/viewer/view/engine/tables.h"

#include "platform/text.h"

#include <freexl.h>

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

} // namespace

} // namespace viewer

extern "C" __attribute__((visibility("default"))) viewer::SheetSource* viewer_workbook_source()
{
    return new viewer::WorkbookSource();
}
