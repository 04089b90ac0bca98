#include "apps/kaleidra/engine/picture_damage.h"

#include <algorithm>
#include <csetjmp>
#include <cstdint>
#include <cstdio> // jpeglib.h uses FILE without declaring it
#include <vector>

#include <gif_lib.h>
#include <jpeglib.h>
#include <jerror.h>

#include "platform/text.h"

namespace kaleidra {
namespace {

constexpr const char* kEndsBeforeData = "the file ends before the picture's data";
constexpr const char* kDamaged = "the picture's data is damaged";
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

bool isPng(std::string_view b) { return b.substr(0, 8) == kPngSignature; }
bool isTiff(std::string_view b)
{
    return b.substr(0, 4) == std::string_view("II*\0", 4) || b.substr(0, 4) == std::string_view("MM\0*", 4);
}
bool isGif(std::string_view b) { return b.substr(0, 6) == "GIF87a" || b.substr(0, 6) == "GIF89a"; }
bool isBitmap(std::string_view b) { return b.substr(0, 2) == "BM"; }
bool isJpeg(std::string_view b) { return b.substr(0, 3) == "\xFF\xD8\xFF"; }

std::uint32_t byteAt(std::string_view b, std::size_t at) { return static_cast<unsigned char>(b[at]); }

std::string pngReason(std::string_view b)
{
    std::size_t at = 8;
    bool header = false, data = false;
    while (at + 8 <= b.size()) {
        const std::uint32_t length = byteAt(b, at) << 24 | byteAt(b, at + 1) << 16 | byteAt(b, at + 2) << 8 |
                                     byteAt(b, at + 3);
        const std::string_view type = b.substr(at + 4, 4);
        if (length > 0x7FFFFFFFu)
            return kDamaged;
        if (!header && type != "IHDR")
            return kDamaged;
        if (b.size() - at - 8 < std::uint64_t{length} + 4)
            return kEndsBeforeData; // the chunk or its check value is cut
        header = true;
        if (type == "IDAT")
            data = true;
        if (type == "IEND")
            return data ? kDamaged : kEndsBeforeData;
        at += 12 + std::size_t{length};
    }
    return kEndsBeforeData;
}

std::string tiffReason(std::string_view b)
{
    const bool little = b[0] == 'I';
    auto u16 = [&](std::size_t at) -> std::uint32_t {
        return little ? byteAt(b, at) | byteAt(b, at + 1) << 8 : byteAt(b, at) << 8 | byteAt(b, at + 1);
    };
    auto u32 = [&](std::size_t at) -> std::uint32_t {
        return little ? u16(at) | u16(at + 2) << 16 : u16(at) << 16 | u16(at + 2);
    };
    if (b.size() < 8)
        return kEndsBeforeData;
    const std::uint64_t ifd = u32(4);
    if (ifd < 8 || ifd + 2 > b.size())
        return kEndsBeforeData;
    const std::uint32_t entries = u16(ifd);
    if (ifd + 2 + std::uint64_t{entries} * 12 > b.size())
        return kEndsBeforeData;
    // The picture's pieces (strips or tiles): where each starts and how long
    // it is, as SHORT or LONG values held in the entry or at its offset.
    std::vector<std::uint64_t> starts, lengths;
    auto values = [&](std::size_t entry, std::vector<std::uint64_t>& out) {
        const std::uint32_t type = u16(entry + 2), count = u32(entry + 4);
        const std::uint64_t size = type == 3 ? 2 : type == 4 ? 4 : 0;
        if (size == 0 || count > b.size())
            return false;
        const std::uint64_t at = size * count <= 4 ? entry + 8 : u32(entry + 8);
        if (at + size * count > b.size())
            return false;
        for (std::uint64_t i = 0; i < count; ++i)
            out.push_back(size == 2 ? u16(at + i * 2) : u32(at + i * 4));
        return true;
    };
    for (std::uint32_t i = 0; i < entries; ++i) {
        const std::size_t entry = ifd + 2 + std::size_t{i} * 12;
        const std::uint32_t tag = u16(entry);
        if ((tag == 273 || tag == 324) && !values(entry, starts))
            return kEndsBeforeData;
        if ((tag == 279 || tag == 325) && !values(entry, lengths))
            return kEndsBeforeData;
    }
    if (starts.empty() || starts.size() != lengths.size())
        return kDamaged;
    for (std::size_t i = 0; i < starts.size(); ++i)
        if (starts[i] + lengths[i] > b.size())
            return kEndsBeforeData;
    return kDamaged;
}

struct GifBytes {
    std::string_view bytes;
    std::size_t at = 0;
    bool ranOut = false; // a read asked for more than was left
};

int readGif(GifFileType* gif, GifByteType* into, int length)
{
    auto* in = static_cast<GifBytes*>(gif->UserData);
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(length, 0)), in->bytes.size() - in->at);
    std::copy_n(in->bytes.data() + in->at, n, into);
    in->at += n;
    if (n < static_cast<std::size_t>(std::max(length, 0)))
        in->ranOut = true;
    return static_cast<int>(n);
}

struct GifRead {
    bool opened = false;
    bool picture = false; // the first picture's description was read
    int rows = 0, height = 0;
    bool whole = false;
    bool ranOut = false;
};

// Reads the first picture's rows, as far as the bytes go.
GifRead readFirstPicture(std::string_view bytes)
{
    GifRead out;
    GifBytes in{bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&in, readGif, &error);
    if (!gif) {
        out.ranOut = in.ranOut;
        return out;
    }
    out.opened = true;
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    while (!out.picture && DGifGetRecordType(gif, &record) == GIF_OK && record != TERMINATE_RECORD_TYPE) {
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif, &code, &block) != GIF_OK)
                break;
            while (block && DGifGetExtensionNext(gif, &block) == GIF_OK) {
            }
            if (block)
                break;
        } else if (record == IMAGE_DESC_RECORD_TYPE) {
            if (DGifGetImageDesc(gif) != GIF_OK)
                break;
            out.picture = true;
            const int width = gif->Image.Width;
            out.height = gif->Image.Height;
            if (width <= 0 || out.height <= 0 || width > 65535) {
                out.whole = false;
                break;
            }
            std::vector<GifPixelType> line(static_cast<std::size_t>(width));
            while (out.rows < out.height && DGifGetLine(gif, line.data(), width) == GIF_OK)
                ++out.rows;
            out.whole = out.rows == out.height;
        } else {
            break;
        }
    }
    out.ranOut = in.ranOut;
    DGifCloseFile(gif, &error);
    return out;
}

std::string gifReason(const GifRead& read)
{
    if (!read.opened || !read.picture)
        return kEndsBeforeData;
    if (read.whole)
        return kDamaged;
    if (!read.ranOut)
        return std::string(kDamaged) + ": " + std::to_string(read.rows) + " of its " + std::to_string(read.height) +
               " rows could be read";
    if (read.rows == 0)
        return kEndsBeforeData;
    return "the file was cut short: " + std::to_string(read.rows) + " of the picture's " + std::to_string(read.height) +
           " rows could be read";
}

// Where a walk over a JPEG's segments and scans ends.
enum class JpegEnd { Marker, Cut, Unclear };

// Walks the segments by their lengths and each scan's coded data to the next
// marker that is not a restart: Marker when the end-of-picture marker comes,
// Cut when the bytes run out first, Unclear when something that is no
// marker stands where one belongs (then the file is Qt's reader's to judge).
JpegEnd jpegEnd(std::string_view b)
{
    std::size_t at = 2; // after the start-of-picture marker
    for (;;) {
        if (at >= b.size())
            return JpegEnd::Cut;
        if (byteAt(b, at) != 0xFF)
            return JpegEnd::Unclear;
        while (at < b.size() && byteAt(b, at) == 0xFF)
            ++at; // fill bytes
        if (at >= b.size())
            return JpegEnd::Cut;
        const std::uint32_t code = byteAt(b, at++);
        if (code == 0xD9)
            return JpegEnd::Marker;
        if (code == 0x01 || (code >= 0xD0 && code <= 0xD8))
            continue; // markers without a length
        if (code == 0x00)
            return JpegEnd::Unclear;
        if (at + 2 > b.size())
            return JpegEnd::Cut;
        const std::size_t length = byteAt(b, at) << 8 | byteAt(b, at + 1);
        if (length < 2)
            return JpegEnd::Unclear;
        if (length > b.size() - at)
            return JpegEnd::Cut;
        at += length;
        if (code != 0xDA)
            continue;
        // A scan's coded data: 0xFF 0x00 is a data byte, 0xFF 0xD0..D7 a
        // restart; any other marker ends it.
        for (;;) {
            const std::size_t ff = b.find('\xFF', at);
            if (ff == std::string_view::npos || ff + 1 >= b.size())
                return JpegEnd::Cut;
            const std::uint32_t next = byteAt(b, ff + 1);
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
                at = ff + 2;
            } else if (next == 0xFF) {
                at = ff + 1;
            } else {
                at = ff;
                break;
            }
        }
    }
}

// What libjpeg met on its way through a cut JPEG.
struct JpegProgress {
    bool ranOut = false;      // the bytes ended before libjpeg was done
    bool header = false;      // the frame header was read
    int height = 0;
    bool progressive = false;
    int lostInScan = 0;       // the scan whose coded data the end cut, 0: none
    long rowsBeforeLoss = 0;  // the rows that scan had covered by then
    bool everyComponent = false;
    bool finalDetail = true;  // progressive: every coefficient's last bits came
};

// libjpeg reads the bytes from memory; where they end it is handed an end
// marker, as for any cut file, and the place where its decoder first found
// coded data missing is noted.
struct JpegReading {
    jpeg_source_mgr source;
    jpeg_error_mgr errors;
    std::jmp_buf jump;
    JpegProgress progress;
};

JpegReading& readingOf(j_common_ptr info) { return *static_cast<JpegReading*>(info->client_data); }

void jpegInit(j_decompress_ptr) {}
boolean jpegEndMarker(j_decompress_ptr info)
{
    static const JOCTET kEnd[] = {0xFF, JPEG_EOI};
    readingOf(reinterpret_cast<j_common_ptr>(info)).progress.ranOut = true;
    info->src->next_input_byte = kEnd;
    info->src->bytes_in_buffer = sizeof kEnd;
    return TRUE;
}
void jpegSkip(j_decompress_ptr info, long count)
{
    jpeg_source_mgr* source = info->src;
    while (count > 0) {
        if (source->bytes_in_buffer == 0)
            jpegEndMarker(info);
        const std::size_t skip = std::min(static_cast<std::size_t>(count), source->bytes_in_buffer);
        source->next_input_byte += skip;
        source->bytes_in_buffer -= skip;
        count -= static_cast<long>(skip);
    }
}
void jpegTerm(j_decompress_ptr) {}

void jpegFail(j_common_ptr info) { std::longjmp(readingOf(info).jump, 1); }
void jpegNote(j_common_ptr info, int level)
{
    JpegProgress& progress = readingOf(info).progress;
    if (level >= 0 || info->err->msg_code != JWRN_HIT_MARKER || progress.lostInScan != 0)
        return;
    const auto* d = reinterpret_cast<j_decompress_ptr>(info);
    progress.lostInScan = d->input_scan_number;
    progress.rowsBeforeLoss = std::min<long>(static_cast<long>(d->image_height),
                                             static_cast<long>(d->input_iMCU_row) * d->max_v_samp_factor * DCTSIZE);
}

// The decoder's coefficients only (no pixels are made), to the end marker.
// False when libjpeg gave up; libjpeg reports that by a long jump back here,
// so nothing that needs destroying lives in this frame.
bool consumeJpeg(j_decompress_ptr info, JpegReading* reading)
{
    JpegProgress& out = reading->progress;
    if (setjmp(reading->jump))
        return false;
    jpeg_read_header(info, TRUE);
    out.header = true;
    out.height = static_cast<int>(info->image_height);
    out.progressive = info->progressive_mode;
    info->buffered_image = TRUE;
    jpeg_start_decompress(info);
    bool seen[MAX_COMPONENTS] = {};
    for (int step = JPEG_REACHED_SOS; step != JPEG_REACHED_EOI && step != JPEG_SUSPENDED;
         step = jpeg_consume_input(info)) {
        if (step != JPEG_REACHED_SOS)
            continue;
        for (int i = 0; i < info->comps_in_scan; ++i)
            seen[info->cur_comp_info[i]->component_index] = true;
    }
    out.everyComponent = std::all_of(seen, seen + info->num_components, [](bool b) { return b; });
    if (out.progressive && info->coef_bits)
        for (int c = 0; c < info->num_components; ++c)
            for (int k = 0; k < DCTSIZE2; ++k)
                if (info->coef_bits[c][k] != 0)
                    out.finalDetail = false;
    return true;
}

std::string jpegReason(const JpegProgress& read)
{
    const std::string rows = std::to_string(read.height);
    if (!read.header || (read.lostInScan == 1 && read.rowsBeforeLoss == 0))
        return kEndsBeforeData;
    if (read.lostInScan == 1)
        return "the file was cut short: " + std::to_string(read.rowsBeforeLoss) + " of the picture's " + rows +
               " rows could be read";
    if (read.progressive)
        return "the file was cut short: only a coarse picture of its " + rows + " rows could be read";
    return "the file was cut short: its " + rows + " rows could be read only in part";
}

std::string extensionInCapitals(const std::string& path)
{
    const std::size_t dot = path.find_last_of("./\\");
    return dot == std::string::npos || path[dot] != '.' ? std::string() : platform::asciiUpper(path.substr(dot));
}

} // namespace

std::string gifShortReason(std::string_view bytes)
{
    if (!isGif(bytes))
        return {};
    // Only a file that ends too soon is refused here; anything else giflib
    // stumbles on is left to Qt's reader, which says so when it fails too.
    const GifRead read = readFirstPicture(bytes);
    if ((read.picture && read.whole) || !read.ranOut)
        return {};
    return gifReason(read);
}

std::string jpegShortReason(std::string_view bytes)
{
    if (!isJpeg(bytes) || jpegEnd(bytes) != JpegEnd::Cut)
        return {};
    jpeg_decompress_struct info{};
    JpegReading reading{};
    info.err = jpeg_std_error(&reading.errors);
    reading.errors.error_exit = jpegFail;
    reading.errors.emit_message = jpegNote;
    info.client_data = &reading;
    jpeg_create_decompress(&info);
    // The coefficients of a whole picture are held: no more than the
    // loader lets Qt's reader take for its pixels.
    info.mem->max_memory_to_use = 1024L << 20;
    reading.source.next_input_byte = reinterpret_cast<const JOCTET*>(bytes.data());
    reading.source.bytes_in_buffer = bytes.size();
    reading.source.init_source = jpegInit;
    reading.source.fill_input_buffer = jpegEndMarker;
    reading.source.skip_input_data = jpegSkip;
    reading.source.resync_to_restart = jpeg_resync_to_restart;
    reading.source.term_source = jpegTerm;
    info.src = &reading.source;
    const bool understood = consumeJpeg(&info, &reading);
    jpeg_destroy_decompress(&info);
    const JpegProgress& read = reading.progress;
    // libjpeg never missed a byte: whatever it stumbled on is no cut. Once the
    // bytes ran out, a failure is the cut's doing (a table cut in half).
    if (!read.ranOut)
        return {};
    // Only the end marker missing: every scan read whole, every part of the
    // picture in its final detail.
    if (understood && read.lostInScan == 0 && read.everyComponent && read.finalDetail)
        return {};
    return jpegReason(read);
}

std::string refusedPictureReason(std::string_view bytes, const std::string& path)
{
    if (isPng(bytes))
        return pngReason(bytes);
    if (isTiff(bytes))
        return tiffReason(bytes);
    if (isGif(bytes))
        return gifReason(readFirstPicture(bytes));
    struct Kind {
        const char* extension;
        const char* name;
        bool (*is)(std::string_view);
    };
    static constexpr Kind kKinds[] = {
        {".PNG", "PNG", isPng},   {".TIF", "TIFF", isTiff},  {".TIFF", "TIFF", isTiff}, {".GIF", "GIF", isGif},
        {".JPG", "JPEG", isJpeg}, {".JPEG", "JPEG", isJpeg}, {".BMP", "bitmap", isBitmap},
    };
    const std::string ext = extensionInCapitals(path);
    for (const Kind& kind : kKinds)
        if (ext == kind.extension && !kind.is(bytes))
            return std::string("the file is not a ") + kind.name + " picture";
    return {};
}

std::string reasonText(std::string reason)
{
    while (!reason.empty() && (reason.back() == '.' || reason.back() == ' '))
        reason.pop_back();
    if (reason.size() >= 2 && reason[0] != platform::asciiLower(reason[0]) && reason[1] == platform::asciiLower(reason[1]))
        reason[0] = platform::asciiLower(reason[0]);
    return reason;
}

} // namespace kaleidra
