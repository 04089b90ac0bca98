// The workbook reader over libfreexl, a module the viewer loads the first
// time it shows a workbook (see table_sources.cpp). The library runs in a
// child process for each reading (readInChild).
#include "apps/viewer/view/engine/tables.h"

#include "platform/text.h"

#include <freexl.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

namespace viewer {

namespace {

std::string numberText(double v)
{
    return platform::trim(platform::numberText(v));
}

// The library reads a damaged workbook past its own buffers (a record longer
// than the stream it lies in), so every reading runs in a child process: a
// fault there ends the child, and the workbook or sheet does not open, while
// the viewer goes on. The child's answer comes back through a pipe; nullopt
// when the child gave none or did not end well.
std::optional<std::string> readInChild(const std::function<std::optional<std::string>()>& work)
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        return std::nullopt;
    }
    if (child == 0) {
        // A fault ends the child at once, whatever the parent set up for itself.
        for (const int sig : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL})
            ::signal(sig, SIG_DFL);
        ::close(ends[0]);
        const std::optional<std::string> got = work();
        if (!got)
            ::_exit(1);
        std::size_t at = 0;
        while (at < got->size()) {
            const ssize_t n = ::write(ends[1], got->data() + at, got->size() - at);
            if (n <= 0 && errno != EINTR)
                ::_exit(1);
            if (n > 0)
                at += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(ends[1]);
    std::string answer;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(ends[0], buffer, sizeof buffer);
        if (n > 0)
            answer.append(buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    ::close(ends[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return answer;
}

// The child's answer: texts, each its length in four bytes and its bytes.
void putText(std::string& out, const std::string& text)
{
    const auto n = static_cast<std::uint32_t>(text.size());
    for (int b = 0; b < 4; ++b)
        out.push_back(static_cast<char>((n >> (8 * b)) & 0xFF));
    out += text;
}

class TextReader {
public:
    explicit TextReader(std::string_view bytes) : bytes_(bytes) {}
    bool atEnd() const { return at_ == bytes_.size(); }
    std::optional<std::string> next()
    {
        if (bytes_.size() - at_ < 4)
            return std::nullopt;
        std::uint32_t n = 0;
        for (int b = 0; b < 4; ++b)
            n |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[at_ + b])) << (8 * b);
        at_ += 4;
        if (bytes_.size() - at_ < n)
            return std::nullopt;
        std::string text(bytes_.substr(at_, n));
        at_ += n;
        return text;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// One open workbook in the child.
class Workbook {
public:
    explicit Workbook(const std::string& path)
    {
        if (freexl_open(path.c_str(), &handle_) != FREEXL_OK)
            handle_ = nullptr;
    }
    ~Workbook()
    {
        if (handle_)
            freexl_close(handle_);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;
    explicit operator bool() const { return handle_ != nullptr; }

    std::vector<std::string> sheetNames()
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

    // The sheet's rows, the first the field names, as the child's answer:
    // its row and column counts, then the cells row by row.
    std::optional<std::string> sheet(const std::string& wanted)
    {
        const auto names = sheetNames();
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (names[i] != wanted)
                continue;
            if (freexl_select_active_worksheet(handle_, static_cast<unsigned short>(i)) != FREEXL_OK)
                return std::nullopt;
            unsigned int rows = 0;
            unsigned short cols = 0;
            if (freexl_worksheet_dimensions(handle_, &rows, &cols) != FREEXL_OK)
                return std::nullopt;
            std::string out;
            putText(out, std::to_string(rows));
            putText(out, std::to_string(cols));
            for (unsigned int r = 0; r < rows; ++r)
                for (unsigned short c = 0; c < cols; ++c)
                    putText(out, cell(r, c));
            return out;
        }
        return std::nullopt;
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

    const void* handle_ = nullptr;
};

class WorkbookSource : public SheetSource {
public:
    bool open(const std::string& path) override
    {
        path_.clear();
        names_.clear();
        const auto answer = readInChild([&]() -> std::optional<std::string> {
            Workbook book(path);
            if (!book)
                return std::nullopt;
            std::string out;
            for (const std::string& name : book.sheetNames())
                putText(out, name);
            return out;
        });
        if (!answer)
            return false;
        TextReader in(*answer);
        while (!in.atEnd()) {
            auto name = in.next();
            if (!name)
                return false;
            names_.push_back(std::move(*name));
        }
        path_ = path;
        return true;
    }

    std::vector<std::string> sheetNames() override { return names_; }

    bool readSheet(const std::string& wanted, TableData& out) override
    {
        out = {};
        if (path_.empty())
            return false;
        const auto answer = readInChild([&]() -> std::optional<std::string> {
            Workbook book(path_);
            return book ? book.sheet(wanted) : std::nullopt;
        });
        if (!answer)
            return false;
        TextReader in(*answer);
        const auto rows = in.next();
        const auto cols = in.next();
        if (!rows || !cols)
            return false;
        const unsigned long rowCount = std::strtoul(rows->c_str(), nullptr, 10);
        const std::size_t width = std::strtoul(cols->c_str(), nullptr, 10);
        for (unsigned long r = 0; r < rowCount; ++r) {
            std::vector<std::string> values;
            for (std::size_t c = 0; c < width; ++c) {
                auto v = in.next();
                if (!v) {
                    out = {};
                    return false;
                }
                values.push_back(std::move(*v));
            }
            if (r == 0)
                out.fieldNames = std::move(values);
            else
                out.rows.push_back(std::move(values));
        }
        return true;
    }

private:
    std::string path_;   // the workbook opened, empty when none is
    std::vector<std::string> names_;
};

} // namespace

} // namespace viewer

extern "C" __attribute__((visibility("default"))) viewer::SheetSource* viewer_workbook_source()
{
    return new viewer::WorkbookSource();
}
