// The workbook reader over libfreexl, a module the viewer loads the first
// time it shows a workbook (see table_sources.cpp). A workbook the check of
// workbook_check.h refuses never reaches the library; the others are read in
// a child process for each reading (readInChild), or, for many readings in a
// row, in one child serving them (ReadingServer).
#include "apps/viewer/view/engine/tables.h"
#include "apps/viewer/view/engine/workbook_check.h"

#include "files/archive/byte_source.h"
#include "platform/text.h"

#include <freexl.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <sys/socket.h>
#include <sys/uio.h>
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
void putLength(std::string& out, std::uint32_t n)
{
    // One append for the four bytes: a sheet sends a text for every cell.
    const char size[4] = {static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF),
                          static_cast<char>((n >> 16) & 0xFF), static_cast<char>((n >> 24) & 0xFF)};
    out.append(size, sizeof size);
}

void putText(std::string& out, std::string_view text)
{
    putLength(out, static_cast<std::uint32_t>(text.size()));
    if (!text.empty())
        out += text;
}

bool receiveAll(int fd, char* out, std::size_t n)
{
    while (n > 0) {
        const ssize_t got = ::recv(fd, out, n, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        out += got;
        n -= static_cast<std::size_t>(got);
    }
    return true;
}

// One framed message: its length in four bytes, then its bytes.
std::optional<std::string> receiveFrame(int fd)
{
    unsigned char size[4];
    if (!receiveAll(fd, reinterpret_cast<char*>(size), sizeof size))
        return std::nullopt;
    const std::uint32_t n = files::le32(size);
    std::string bytes(n, '\0');
    if (n > 0 && !receiveAll(fd, bytes.data(), n))
        return std::nullopt;
    return bytes;
}

// One framed message of `head` and then `body`: its length in four bytes,
// then their bytes, sent together with no copy of the body (a sheet's
// answer may be large).
bool sendFrame(int fd, std::string_view head, std::string_view body = {})
{
    std::string start;
    putLength(start, static_cast<std::uint32_t>(head.size() + body.size()));
    start += head;
    std::string_view parts[2] = {start, body};
    std::size_t part = 0;
    while (part < 2) {
        iovec pieces[2];
        int count = 0;
        for (std::size_t p = part; p < 2; ++p)
            if (!parts[p].empty())
                pieces[count++] = {const_cast<char*>(parts[p].data()), parts[p].size()};
        if (count == 0)
            break;
        msghdr message{};
        message.msg_iov = pieces;
        message.msg_iovlen = static_cast<std::size_t>(count);
        const ssize_t sent = ::sendmsg(fd, &message, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        // Drop what went; a part sent in part is sent on from where it stopped.
        auto left = static_cast<std::size_t>(sent);
        while (part < 2 && left >= parts[part].size()) {
            left -= parts[part].size();
            ++part;
        }
        if (part < 2)
            parts[part].remove_prefix(left);
    }
    return true;
}

// For many readings in a row (fuzzing): one child serves request after
// request, each reading its workbook afresh, and a new child is started
// after one ends. The containment is the same as readInChild's, without a
// fork for every reading.
class ReadingServer {
public:
    using Serve = std::optional<std::string> (*)(std::string_view request);
    explicit ReadingServer(Serve serve) : serve_(serve) {}
    ~ReadingServer() { stop(); }
    ReadingServer(const ReadingServer&) = delete;
    ReadingServer& operator=(const ReadingServer&) = delete;

    std::optional<std::string> ask(const std::string& request)
    {
        // A child that ended since (killed from outside) is replaced first.
        if (child_ >= 0) {
            int status = 0;
            if (::waitpid(child_, &status, WNOHANG) == child_) {
                ::close(socket_);
                child_ = -1;
                socket_ = -1;
            }
        }
        if (child_ < 0 && !start())
            return std::nullopt;
        std::optional<std::string> reply;
        if (sendFrame(socket_, request))
            reply = receiveFrame(socket_);
        // The first byte says whether the reading gave an answer.
        if (!reply || reply->empty()) {
            stop();
            return std::nullopt;
        }
        if ((*reply)[0] != '1')
            return std::nullopt;
        reply->erase(0, 1);
        return reply;
    }

private:
    bool start()
    {
        int ends[2];
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
            return false;
        const pid_t child = ::fork();
        if (child < 0) {
            ::close(ends[0]);
            ::close(ends[1]);
            return false;
        }
        if (child == 0) {
            for (const int sig : {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL})
                ::signal(sig, SIG_DFL);
            ::close(ends[0]);
            while (const std::optional<std::string> request = receiveFrame(ends[1])) {
                const std::optional<std::string> got = serve_(*request);
                if (!(got ? sendFrame(ends[1], "1", *got) : sendFrame(ends[1], "0")))
                    break;
            }
            ::_exit(0);
        }
        ::close(ends[1]);
        child_ = child;
        socket_ = ends[0];
        return true;
    }

    void stop()
    {
        if (child_ < 0)
            return;
        ::close(socket_);
        ::kill(child_, SIGKILL);
        int status = 0;
        while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
        }
        child_ = -1;
        socket_ = -1;
    }

    Serve serve_;
    pid_t child_ = -1;
    int socket_ = -1;
};

class TextReader {
public:
    explicit TextReader(std::string_view bytes) : bytes_(bytes) {}
    bool atEnd() const { return at_ == bytes_.size(); }
    std::optional<std::string> next()
    {
        const auto text = nextView();
        if (!text)
            return std::nullopt;
        return std::string(*text);
    }
    // The next text where it lies in the answer (no copy of its own).
    std::optional<std::string_view> nextView()
    {
        std::uint32_t n = 0;
        if (!length(n) || bytes_.size() - at_ < n)
            return std::nullopt;
        const std::string_view text(bytes_.data() + at_, n);
        at_ += n;
        return text;
    }
    std::size_t left() const { return bytes_.size() - at_; }
    // A length in four bytes.
    bool length(std::uint32_t& n)
    {
        if (bytes_.size() - at_ < 4)
            return false;
        n = files::le32(reinterpret_cast<const unsigned char*>(bytes_.data() + at_));
        at_ += 4;
        return true;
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
    // its row and column counts, then the cells row by row, a run of empty
    // cells within a row as an empty text and the run's length.
    std::optional<std::string> sheet(const std::string& wanted, std::uint64_t maxCells)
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
            if (maxCells != 0 && std::uint64_t{rows} * cols > maxCells)
                return std::nullopt;
            if (cols == 0)
                rows = 0; // rows without a cell hold nothing to send
            std::string out;
            putText(out, std::to_string(rows));
            putText(out, std::to_string(cols));
            for (unsigned int r = 0; r < rows; ++r) {
                // Most cells of a large sheet are empty.
                std::uint32_t empty = 0;
                std::string number;
                for (unsigned short c = 0; c < cols; ++c) {
                    const std::string_view text = cell(r, c, number);
                    if (text.empty()) {
                        ++empty;
                        continue;
                    }
                    putEmptyCells(out, empty);
                    empty = 0;
                    putText(out, text);
                }
                putEmptyCells(out, empty);
            }
            return out;
        }
        return std::nullopt;
    }

private:
    static void putEmptyCells(std::string& out, std::uint32_t count)
    {
        if (count == 0)
            return;
        putLength(out, 0);
        putLength(out, count);
    }

    // A cell's text, valid until the next cell is asked for: the library's
    // own text, or a number written into `number`.
    std::string_view cell(unsigned int r, unsigned short c, std::string& number)
    {
        FreeXL_CellValue v;
        if (freexl_get_cell_value(handle_, r, c, &v) != FREEXL_OK)
            return {};
        switch (v.type) {
        case FREEXL_CELL_INT: return number = std::to_string(v.value.int_value);
        case FREEXL_CELL_DOUBLE: return number = numberText(v.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME: return v.value.text_value ? std::string_view(v.value.text_value) : std::string_view();
        default: return {};
        }
    }

    const void* handle_ = nullptr;
};

// A reading the child does, as a request: its kind ("names" or "sheet"),
// the workbook's path, the sheet wanted and the most cells it may have (0:
// any number).
std::string request(const std::string& kind, const std::string& path, const std::string& sheet = {},
                    std::uint64_t maxCells = 0)
{
    std::string out;
    putText(out, kind);
    putText(out, path);
    putText(out, sheet);
    putText(out, std::to_string(maxCells));
    return out;
}

// The reading of a request, in the child.
std::optional<std::string> serve(std::string_view bytes)
{
    TextReader in(bytes);
    const auto kind = in.next();
    const auto path = in.next();
    const auto sheet = in.next();
    const auto maxCells = in.next();
    if (!kind || !path || !sheet || !maxCells)
        return std::nullopt;
    // A serving child keeps the workbook its last sheet list opened for the
    // sheets read next; a child for each reading opens it every time.
    static std::string keptPath;
    static std::unique_ptr<Workbook> kept;
    if (*kind != "sheet" || !kept || keptPath != *path) {
        kept = std::make_unique<Workbook>(*path);
        keptPath = *path;
    }
    Workbook& book = *kept;
    if (!book)
        return std::nullopt;
    if (*kind == "sheet")
        return book.sheet(*sheet, std::strtoull(maxCells->c_str(), nullptr, 10));
    std::string out;
    for (const std::string& name : book.sheetNames())
        putText(out, name);
    return out;
}

class WorkbookSource : public SheetSource {
public:
    // Null: a child for every reading, as the viewer reads; else the server,
    // and a sheet of more than maxCells cells (when not 0) does not read.
    explicit WorkbookSource(ReadingServer* server = nullptr, std::uint64_t maxCells = 0)
        : server_(server), maxCells_(maxCells)
    {
    }

    bool open(const std::string& path) override
    {
        path_.clear();
        names_.clear();
        damage_ = workbookFileDamage(path);
        if (!damage_.empty())
            return false;
        const auto answer = read(request("names", path));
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
    std::string damage() const override { return damage_; }

    bool readSheet(const std::string& wanted, TableData& out) override
    {
        out = {};
        if (path_.empty())
            return false;
        const auto answer = read(request("sheet", path_, wanted, maxCells_));
        if (!answer)
            return false;
        TextReader in(*answer);
        const auto rows = in.next();
        const auto cols = in.next();
        if (!rows || !cols)
            return false;
        const std::size_t width = std::strtoul(cols->c_str(), nullptr, 10);
        // A damaged sheet may give millions of rows without a column: no
        // cell to show, so nothing is read (rather than as many empty rows).
        const unsigned long rowCount = width == 0 ? 0 : std::strtoul(rows->c_str(), nullptr, 10);
        // Room for the records at once; each row takes five bytes of the
        // answer at least (a text, or a run of empty cells), which bounds
        // what a damaged count may claim.
        if (rowCount > 1)
            out.rows.reserve(std::min<std::size_t>(rowCount - 1, in.left() / 5));
        for (unsigned long r = 0; r < rowCount; ++r) {
            // Empty at first: a run of empty cells comes as an empty text
            // and the run's length, within its row.
            std::vector<std::string> values(width);
            for (std::size_t c = 0; c < width;) {
                const auto v = in.nextView();
                std::uint32_t empty = 0;
                if (v && !v->empty())
                    values[c++].assign(v->data(), v->size());
                else if (v && in.length(empty) && empty > 0 && empty <= width - c)
                    c += empty;
                else {
                    out = {};
                    return false;
                }
            }
            if (r == 0)
                out.fieldNames = std::move(values);
            else
                out.rows.push_back(std::move(values));
        }
        return true;
    }

private:
    std::optional<std::string> read(const std::string& what)
    {
        return server_ ? server_->ask(what) : readInChild([&] { return serve(what); });
    }

    ReadingServer* server_;
    std::uint64_t maxCells_;
    std::string path_;   // the workbook opened, empty when none is
    std::vector<std::string> names_;
    std::string damage_; // why the last open refused its workbook
};

} // namespace

} // namespace viewer

extern "C" __attribute__((visibility("default"))) viewer::SheetSource* viewer_workbook_source()
{
    return new viewer::WorkbookSource();
}

// The same reader with one child serving every reading, reading no sheet of
// more than maxCells cells (fuzzing).
extern "C" __attribute__((visibility("default"))) viewer::SheetSource* viewer_workbook_source_served(
    std::uint64_t maxCells)
{
    static viewer::ReadingServer server(viewer::serve);
    return new viewer::WorkbookSource(&server, maxCells);
}
