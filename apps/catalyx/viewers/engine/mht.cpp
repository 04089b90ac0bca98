#include "apps/catalyx/viewers/engine/mht.h"

#include <algorithm>
#include <charconv>

namespace catalyx {

namespace {

constexpr int kMaxNesting = 8;

struct Part {
    std::string type;     // lower case, without parameters
    std::string boundary;
    std::string charset;
    std::string encoding; // lower case
    std::string_view body;
};

std::string lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string trimmed(std::string_view s)
{
    std::size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t' || s[a] == '\r' || s[a] == '\n'))
        ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r' || s[b - 1] == '\n'))
        --b;
    return std::string(s.substr(a, b - a));
}

// A parameter of a header value ("boundary", "charset"), quotes removed.
std::string parameter(const std::string& value, const std::string& name)
{
    const std::string low = lower(value);
    std::size_t at = 0;
    while ((at = low.find(name, at)) != std::string::npos) {
        const bool starts = at == 0 || low[at - 1] == ';' || low[at - 1] == ' ' || low[at - 1] == '\t';
        std::size_t eq = at + name.size();
        while (eq < low.size() && (low[eq] == ' ' || low[eq] == '\t'))
            ++eq;
        if (starts && eq < low.size() && low[eq] == '=') {
            std::size_t v = eq + 1;
            while (v < value.size() && (value[v] == ' ' || value[v] == '\t'))
                ++v;
            if (v < value.size() && value[v] == '"') {
                const auto end = value.find('"', v + 1);
                return end == std::string::npos ? std::string() : value.substr(v + 1, end - v - 1);
            }
            auto end = value.find(';', v);
            return trimmed(value.substr(v, end == std::string::npos ? std::string::npos : end - v));
        }
        at += name.size();
    }
    return {};
}

// Splits headers from body at the first empty line; false when there is none.
bool readPart(std::string_view text, Part& part)
{
    std::size_t pos = 0;
    std::string name, value;
    auto finish = [&] {
        const std::string n = lower(trimmed(name));
        if (n == "content-type") {
            const std::string v = trimmed(value);
            part.type = lower(trimmed(v.substr(0, v.find(';'))));
            part.boundary = parameter(v, "boundary");
            part.charset = lower(parameter(v, "charset"));
        } else if (n == "content-transfer-encoding") {
            part.encoding = lower(trimmed(value));
        }
        name.clear();
        value.clear();
    };
    while (pos < text.size()) {
        auto end = text.find('\n', pos);
        if (end == std::string_view::npos)
            return false;
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        pos = end + 1;
        if (line.empty()) {
            finish();
            part.body = text.substr(pos);
            return true;
        }
        if (line[0] == ' ' || line[0] == '\t') {
            value += " " + trimmed(line); // a folded header line
            continue;
        }
        finish();
        const auto colon = line.find(':');
        if (colon == std::string_view::npos)
            return false;
        name = std::string(line.substr(0, colon));
        value = std::string(line.substr(colon + 1));
    }
    return false;
}

std::string quotedPrintable(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '=') {
            out += s[i];
            continue;
        }
        if (i + 1 < s.size() && (s[i + 1] == '\n' || s[i + 1] == '\r')) { // soft line break
            i += (s[i + 1] == '\r' && i + 2 < s.size() && s[i + 2] == '\n') ? 2 : 1;
            continue;
        }
        // Two hex digits, no sign: the standard reader on an unsigned byte.
        const char* pair = s.data() + i + 1;
        const char* end = s.data() + std::min(s.size(), i + 3);
        unsigned char byte = 0;
        const auto read = std::from_chars(pair, end, byte, 16);
        if (read.ec != std::errc() || read.ptr != pair + 2) {
            out += '='; // not an escape: kept as it stands
            continue;
        }
        out += static_cast<char>(byte);
        i += 2;
    }
    return out;
}

std::string base64(std::string_view s)
{
    std::string out;
    unsigned buffer = 0;
    int bits = 0;
    for (const char c : s) {
        int v;
        if (c >= 'A' && c <= 'Z') v = c - 'A';
        else if (c >= 'a' && c <= 'z') v = c - 'a' + 26;
        else if (c >= '0' && c <= '9') v = c - '0' + 52;
        else if (c == '+') v = 62;
        else if (c == '/') v = 63;
        else if (c == '=') break;
        else continue; // line ends and blanks
        buffer = (buffer << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    return out;
}

std::optional<MhtPage> findHtml(std::string_view text, int depth)
{
    Part part;
    if (depth > kMaxNesting || !readPart(text, part))
        return std::nullopt;
    if (part.type == "text/html") {
        MhtPage page;
        page.charset = part.charset;
        if (part.encoding == "quoted-printable")
            page.html = quotedPrintable(part.body);
        else if (part.encoding == "base64")
            page.html = base64(part.body);
        else
            page.html = std::string(part.body);
        return page;
    }
    if (part.type.rfind("multipart/", 0) != 0 || part.boundary.empty())
        return std::nullopt;
    const std::string delimiter = "--" + part.boundary;
    std::size_t at = part.body.find(delimiter);
    while (at != std::string_view::npos) {
        std::size_t start = at + delimiter.size();
        if (part.body.substr(start, 2) == "--")
            break; // the closing delimiter
        const auto lineEnd = part.body.find('\n', start);
        if (lineEnd == std::string_view::npos)
            break;
        start = lineEnd + 1;
        const std::size_t next = part.body.find(delimiter, start);
        const std::string_view inner =
            part.body.substr(start, next == std::string_view::npos ? std::string_view::npos : next - start);
        if (auto page = findHtml(inner, depth + 1))
            return page;
        at = next;
    }
    return std::nullopt;
}

} // namespace

std::optional<MhtPage> MhtHtml(std::string_view bytes) { return findHtml(bytes, 0); }

} // namespace catalyx
