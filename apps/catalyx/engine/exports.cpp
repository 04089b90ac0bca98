#include "apps/catalyx/engine/exports.h"

#include "apps/catalyx/engine/table_texts.h"
#include "platform/files.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace catalyx {

namespace {

// The text as a number when the whole of it (blanks aside) is one.
std::string sizeCell(const std::string& text)
{
    const auto v = platform::realNumber(text);
    if (!v)
        return text + " ";
    return platform::formatNumberForUser(*v, "###,###,###,###") + " ";
}

const char* alignOf(const std::string& name)
{
    return ColumnNameHas(name, "SIZ") || ColumnNameHas(name, "TIME") ? "right" : "left";
}

} // namespace

ExportStamp StampOf(int year, int month, int day, int hour, int minute, int second)
{
    char date[32], time[32];
    std::snprintf(date, sizeof date, "%02d-%s-%04d", day, platform::kMonthShortNames[static_cast<std::size_t>((month + 11) % 12)],
                  year);
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", hour, minute, second);
    return {date, time};
}

ExportStamp StampNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    return StampOf(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

std::string HtmlEscape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    // A name's bytes that are not UTF-8 show as the replacement mark: the
    // page holds valid text in whichever charset it names.
    for (const char c : platform::validUtf8(text)) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string CharsetMeta(bool codePage)
{
    return std::string("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=") +
           (codePage ? "windows-1252" : "utf-8") + "\">";
}

std::string CharsetMeta(const std::vector<std::string>& lines)
{
    // The writer's own choice, which also takes UTF-8 where code page bytes
    // would read back as other text.
    platform::TextLinesForm form;
    for (const auto& line : lines)
        form.add(line);
    return CharsetMeta(form.codePage());
}

void ForEachHtmlTableLine(const FileTable& table, const ExportStamp& stamp, bool codePage,
                          const std::function<void(const std::string& line)>& take)
{
    const int n = table.columnCount();
    take("<html>");
    take("<head>" + CharsetMeta(codePage));
    take("<b>CATALYX:   " + stamp.date + "  -  " + stamp.time + "</b><br>");
    take("<table width=100% border=\"1\">");
    take("<tr>");
    double sum = 0;
    for (int i = 1; i <= n; ++i)
        sum += table.column(i).width;
    for (int i = 1; i <= n; ++i) {
        const TableColumn& c = table.column(i);
        // Columns that all have no width share the page evenly.
        const double share = sum > 0 ? c.width * 100.0 / sum : 100.0 / n;
        take("<td width=" + platform::numberText(static_cast<double>(platform::roundHalfEven(share))) + "% align=\"" +
             alignOf(c.name) + "\" bgcolor=\"#999999\"><b>&nbsp;&nbsp;" + HtmlEscape(c.name) + "&nbsp;&nbsp;</b></td>");
    }
    take("</tr>");
    std::string line;
    for (int r = 1; r <= table.rowCount(); ++r) {
        take("<tr>");
        const char* colour = r % 2 == 1 ? "#ffffff" : "#ccffcc";
        for (int i = 1; i <= n; ++i) {
            const std::string& name = table.column(i).name;
            const std::string& text = table.cell(r, i);
            line.assign("   <td bgcolor=\"").append(colour).append("\"align=\"").append(alignOf(name)).append("\">");
            line += HtmlEscape(ColumnNameHas(name, "SIZ") ? sizeCell(text) : text);
            line += "</td>";
            take(line);
        }
        take("</tr>");
    }
    for (const char* tail : {"</table>", "", "</head>", "", "</html>"})
        take(tail);
}

bool HtmlTableInCodePage(const FileTable& table, const ExportStamp& stamp)
{
    platform::TextLinesForm form;
    ForEachHtmlTableLine(table, stamp, true, [&](const std::string& line) { form.add(line); });
    return form.codePage();
}

std::vector<std::string> HtmlTableLines(const FileTable& table, const ExportStamp& stamp)
{
    std::vector<std::string> lines;
    ForEachHtmlTableLine(table, stamp, HtmlTableInCodePage(table, stamp),
                         [&](const std::string& line) { lines.push_back(line); });
    return lines;
}

std::vector<std::string> CsvTableLines(const FileTable& table)
{
    const int n = table.columnCount();
    std::vector<platform::Item> items;
    for (int i = 1; i <= n; ++i)
        items.push_back(platform::Item::field(table.column(i).name));
    std::vector<std::string> lines = {platform::writeItems(items)};
    for (int r = 1; r <= table.rowCount(); ++r) {
        items.clear();
        for (int i = 1; i <= n; ++i)
            items.push_back(platform::Item::string(platform::trim(table.cell(r, i))));
        lines.push_back(platform::writeItems(items));
    }
    return lines;
}

std::vector<int> NarrowColumns(const std::vector<int>& gridWidths)
{
    std::vector<int> out;
    for (std::size_t i = 0; i < gridWidths.size(); ++i)
        if (gridWidths[i] < 200)
            out.push_back(static_cast<int>(i) + 1);
    return out;
}

std::vector<std::string> TextTableLines(const FileTable& table, const std::vector<int>& gridWidths)
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(table.rowCount()));
    for (int r = 1; r <= table.rowCount(); ++r) {
        std::string line;
        for (int i = 1; i <= table.columnCount(); ++i) {
            const auto at = static_cast<std::size_t>(i - 1);
            if (at < gridWidths.size() && gridWidths[at] < 200)
                continue;
            line += table.cell(r, i) + "\t";
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<CsvHeader> ParseCsvHeader(const std::vector<std::string>& names, CsvHeaderFault* fault)
{
    auto fail = [&](CsvHeaderFault f) -> std::optional<CsvHeader> {
        if (fault)
            *fault = f;
        return std::nullopt;
    };
    if (names.empty() || (names.size() == 1 && platform::trim(names[0]).empty()))
        return fail(CsvHeaderFault::Unreadable);
    if (names.size() > static_cast<std::size_t>(kMaxColumns))
        return fail(CsvHeaderFault::Unreadable);
    CsvHeader h;
    for (const auto& raw : names) {
        const std::string name = platform::toUpper(platform::trim(raw));
        TableColumn c;
        c.name = name;
        c.width = static_cast<int>(name.size()) * 50 + 1000;
        if (name.rfind("SIZE", 0) == 0) {
            c.code = SIZE;
            const std::string last = name.size() >= 2 ? name.substr(name.size() - 2) : name;
            h.sizeUnit = last == "KB" ? 1 : last == "MB" ? 2 : last == "GB" ? 3 : 0;
        } else {
            // A name of no known property keeps a code no reader fills.
            c.code = ICONINDEX + 1;
            for (int code = DIRECTORY; code <= ICONINDEX; ++code)
                if (CodeName(code) == name)
                    c.code = code;
        }
        h.columns.push_back(std::move(c));
    }
    bool name = false, directory = false;
    for (const auto& c : h.columns) {
        name = name || c.code == NAME;
        directory = directory || c.code == DIRECTORY;
    }
    if (!name || !directory)
        return fail(CsvHeaderFault::NoNameOrDirectory);
    if (fault)
        *fault = CsvHeaderFault::None;
    return h;
}

std::string ForcedExtension(const std::string& filter)
{
    const auto dot = filter.find('.');
    return dot == std::string::npos ? std::string() : filter.substr(dot, 4);
}

std::string ForceExtension(const std::string& path, const std::string& ext)
{
    const std::size_t nameStart = platform::folderOf(path).size();
    const auto dot = path.rfind('.');
    if (dot == std::string::npos || dot < nameStart)
        return path + ext;
    if (dot > nameStart && path.compare(dot, std::string::npos, ext) == 0)
        return path;
    return path.substr(0, dot) + ext;
}

std::string FileCreatedText(const std::string& kind, const std::string& path, double bytes)
{
    return kind + " file created." + kLineBreak + "Filename:\t" + path + kLineBreak + "Filesize:\t" + FormatSizeText(bytes);
}

namespace {

// The tree writer's walk: node tops grow by 20 from 60, levels by 30 from 15.
class TreeWriter {
public:
    TreeWriter(bool html, const ExportStamp& stamp) : html_(html)
    {
        if (html_)
            page_ = "<font face='courier new'><html xmlns:v='urn:schemas-microsoft-com:vml'><head> <style> v\\:* { "
                    "behavior: url(#default#VML); } </style> </head><pre><head><br><b>CATALYX: " +
                    stamp.date + " @ " + stamp.time + "</b><br><br>";
        else
            lines_ = {"", "CATALYX: " + stamp.date + " @ " + stamp.time, ""};
    }
    bool write(const ExportNode& node, int parentTop, bool lastChild, bool root)
    {
        if (++count_ > kMaxTreeNodes)
            return false;
        top_ += 20;
        const int myTop = top_;
        if (html_) {
            page_ += "<div style='{Z-INDEX: 1;position:absolute;top=" + std::to_string(myTop) +
                     ";left=" + std::to_string(left_ + 10) + ";}'>" + HtmlEscape(node.text) + "</div>";
            page_ += "<v:rect style='position:absolute;left:" + std::to_string(left_ - 27) +
                     ";top:" + std::to_string(myTop + 7) + ";width:30px;height:1px;Z-INDEX: 0;'></v:rect>";
            if (!root && lastChild)
                page_ += "<v:rect style='position:absolute;left:" + std::to_string(left_ - 27) +
                         ";top:" + std::to_string(parentTop + 7) + ";width:1px;height:" +
                         std::to_string(myTop - parentTop) + "px;Z-INDEX: 0;'></v:rect>";
        } else {
            lines_.push_back(std::string(static_cast<std::size_t>(left_ / 5), ' ') + "|_" + node.text);
        }
        if (node.children.empty())
            return true;
        left_ += 30;
        for (std::size_t i = 0; i < node.children.size(); ++i)
            if (!write(node.children[i], myTop, i + 1 == node.children.size(), false))
                return false;
        left_ -= 30;
        return true;
    }
    // The page written, with the meta naming its character set in its head.
    std::string htmlPage() const
    {
        std::string page = page_;
        page.insert(page_.find("<head>") + 6, CharsetMeta({page_}));
        return page;
    }
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::string page_;                // the HTML page
    std::vector<std::string> lines_;  // the text lines
    bool html_;
    int left_ = 15, top_ = 60, count_ = 0;
};

} // namespace

std::optional<std::string> TreeHtmlPage(const ExportNode& root, const ExportStamp& stamp)
{
    TreeWriter w(true, stamp);
    if (!w.write(root, 0, false, true))
        return std::nullopt;
    return w.htmlPage();
}

std::optional<std::vector<std::string>> TreePrintLines(const ExportNode& root, const ExportStamp& stamp)
{
    TreeWriter w(false, stamp);
    if (!w.write(root, 0, false, true))
        return std::nullopt;
    return w.lines();
}

} // namespace catalyx
