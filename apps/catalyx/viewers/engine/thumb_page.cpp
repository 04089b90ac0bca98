#include "apps/catalyx/viewers/engine/thumb_page.h"

#include "platform/files.h"
#include "platform/text.h"

#include <filesystem>

namespace catalyx {

namespace {

constexpr const char* kTemplateLines[] = {
    "<HTML><HEAD>",
    "<style>",
    "\t.spanborder{margin-left:##DIFF_2_IMAGES##;margin-top:##DIFF_2_IMAGES##; BORDER-LEFT:1px solid "
    "#AAAAAA;BORDER-TOP:1px solid #AAAAAA;BORDER-RIGHT:1px solid #AAAAAA;BORDER-BOTTOM:1px solid "
    "#AAAAAA;cursor:hand;width:##OUTER_SPAN_SIZE##;height:##OUTER_SPAN_SIZE##}",
    "\t.border{BORDER-LEFT:1px solid ##IMAGE_BORDER_COLOR##;BORDER-TOP:1px solid "
    "##IMAGE_BORDER_COLOR##;BORDER-RIGHT:1px solid ##IMAGE_BORDER_COLOR##;BORDER-BOTTOM:1px solid "
    "##IMAGE_BORDER_COLOR##;cursor:hand}",
    "\t.noborder{BORDER-LEFT:0px;BORDER-TOP:0px;BORDER-RIGHT:0px;BORDER-BOTTOM:0px;cursor:hand}",
    "\t.highlight{BORDER-LEFT:1px solid ##HIGHLIGHT_IMAGE_BORDER_COLOR##;BORDER-TOP:1px solid "
    "##HIGHLIGHT_IMAGE_BORDER_COLOR##;BORDER-RIGHT:1px solid ##HIGHLIGHT_IMAGE_BORDER_COLOR##;BORDER-BOTTOM:1px "
    "solid ##HIGHLIGHT_IMAGE_BORDER_COLOR##;background-color:##HIGHLIGHT_BACKGROUND_COLOR##;cursor:hand}",
    "</style>",
    "<script language=\"javascript\">",
    "\tfunction setSize(img)",
    "\t{",
    "\t\tmSizeHeightWidthCont = ##SIZE_HEIGHT_WIDTH_CONT##;",
    "\t\tmSizeHeightWidth = ##SIZE_HEIGHT_WIDTH##;",
    "",
    "\t\tif (img.height > mSizeHeightWidth || img.width > mSizeHeightWidth)",
    "\t\t{",
    "\t\t\tif (img.width > mSizeHeightWidth && img.height <= mSizeHeightWidth)",
    "\t\t\t\timg.width = mSizeHeightWidth;",
    "",
    "\t\t\tif (img.height > mSizeHeightWidth && img.width <= mSizeHeightWidth)",
    "\t\t\t\timg.height = mSizeHeightWidth;",
    "",
    "\t\t\tif (img.height > mSizeHeightWidth && img.width > mSizeHeightWidth)",
    "\t\t\t{",
    "\t\t\t\tif (img.height >= img.width)",
    "\t\t\t\t\timg.height = mSizeHeightWidth;",
    "\t\t\t\telse",
    "\t\t\t\t\timg.width = mSizeHeightWidth;",
    "\t\t\t}",
    "\t\t}",
    "",
    "\t\timg.vspace = (mSizeHeightWidthCont - img.height) / 2;",
    "\t\timg.hspace = (mSizeHeightWidthCont - img.width) / 2;",
    "\t\timg.border = 1;",
    "",
    "\t\tif (img.height == 0 || img.width == 0)",
    "\t\t{",
    "\t\t\timg.border = 0;",
    "\t\t\timg.width = 0;",
    "\t\t\timg.height = 0;",
    "\t\t\timg.parentElement.style.height = mSizeHeightWidth;",
    "\t\t\timg.parentElement.style.width = mSizeHeightWidth;",
    "\t\t}",
    "\t}",
    "",
    "\tfunction mOut(obj) { obj.className = 'border'; }",
    "",
    "\tfunction mOver(obj) { obj.className = 'highlight'; }",
    "</script>",
    "</HEAD>",
    "<body bgcolor=\"##BODY_BGCOLOR##\" >",
    "##IMAGE_DETAILS##\t\t\t",
    "</BODY>",
    "</HTML>",
};

void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// One code point of UTF-8 at `i` (advancing it); U+FFFD for a bad sequence.
unsigned nextCodePoint(const std::string& s, std::size_t& i)
{
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80)
        return b;
    const int extra = b >= 0xF0 && b < 0xF8 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 && b < 0xE0 ? 1 : -1;
    if (extra < 0)
        return 0xFFFD;
    unsigned cp = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return 0xFFFD;
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

} // namespace

std::string HtmlAttr(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned cp = nextCodePoint(text, i);
        switch (cp) {
        case '&': out += "&amp;"; break;
        case '\'': out += "&#39;"; break;
        case '"': out += "&quot;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '#': out += "&#35;"; break; // never part of a placeholder
        default:
            // The page carries no charset: anything past ASCII as a reference.
            if (cp < 0x80)
                out += static_cast<char>(cp);
            else
                out += "&#" + std::to_string(cp) + ";";
        }
    }
    return out;
}

std::string FileUrl(const std::string& path) { return "file://" + platform::percentEncodedPath(path); }

const std::string& ThumbTemplate()
{
    static const std::string text = [] {
        std::string t;
        for (const char* line : kTemplateLines)
            t += std::string(line) + "\r\n";
        return t;
    }();
    return text;
}

std::string ThumbFragment(const std::string& path, const ThumbSizes& s)
{
    const std::string p = HtmlAttr(path);
    const std::string frame = std::to_string(s.frame);
    return "<span readonly class='borderspan' style='width:" + std::to_string(s.outer()) +
           ";height:" + std::to_string(s.outerHeight()) + "'>" + "<span id='" + p +
           "' readonly onmouseout='mOut(this)' onmouseover='mOver(this)' class='border' style='cursor:hand;width:" +
           frame + ";height:" + frame + "'>" + "<img src='" + HtmlAttr(FileUrl(path)) +
           "' onload='setSize(this)' id='" + p + "' style='cursor:hand;'>" + "</span>" + "<input id='" + p +
           "' type='text' class='noborder' style='width:" + frame +
           ";cursor:hand;text-align:center;color:#ffffff;background-color:#666666' readonly value='" + p +
           "' align='right'>" + "</span>" + "\r\n";
}

std::string ThumbnailPage(const std::vector<std::string>& paths, const ThumbSizes& s)
{
    std::string details;
    for (const auto& p : paths)
        details += ThumbFragment(p, s);
    std::string page = ThumbTemplate();
    // The fragments go in first; their '#' are references, so no path can
    // hold a placeholder that a later replacement would change.
    replaceAll(page, "##IMAGE_DETAILS##", details);
    replaceAll(page, "##BODY_BGCOLOR##", "#FFFFFF");
    replaceAll(page, "##IMAGE_BORDER_COLOR##", "#AAAAAA");
    replaceAll(page, "##HIGHLIGHT_BACKGROUND_COLOR##", "#999999");
    replaceAll(page, "##HIGHLIGHT_IMAGE_BORDER_COLOR##", "#333333");
    replaceAll(page, "##SIZE_HEIGHT_WIDTH##", std::to_string(s.picture));
    replaceAll(page, "##SIZE_HEIGHT_WIDTH_CONT##", std::to_string(s.frame));
    replaceAll(page, "##DIFF_2_IMAGES##", std::to_string(s.gap));
    replaceAll(page, "##OUTER_SPAN_SIZE##", std::to_string(s.outer()));
    return page;
}

std::string WriteThumbnailPage(const std::string& folder, const std::vector<std::string>& paths,
                               const ThumbSizes& s)
{
    const std::filesystem::path file = std::filesystem::path(folder) / kThumbPageName;
    if (!platform::writeAtomic(file, ThumbnailPage(paths, s) + "\r\n"))
        return {};
    return file.string();
}

} // namespace catalyx
