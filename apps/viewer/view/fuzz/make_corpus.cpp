// Writes the seed corpora of the viewer's basket, workbook, database,
// profile and contents-scan fuzzers: files of the viewer's own writers
// (baskets, profiles), the workbook of the sheet view's tests, and damaged
// copies of each. Built by hand against a build's libraries and run from
// the source tree's root; the output is committed:
//   g++ -std=c++20 -I. -fPIC apps/viewer/view/fuzz/make_corpus.cpp build/lib/libviewer_view_engine.a \
//     build/lib/libviewer_mainlib_engine.a build/lib/libfiles.a -Lbuild/lib -lcommon_core \
//     -lplatform_model -lplatform_paint -lplatform_core -Wl,-rpath,$PWD/build/lib \
//     $(pkg-config --cflags --libs Qt6Gui) -o /tmp/make_viewer_corpus && /tmp/make_viewer_corpus
#include "apps/viewer/mainlib/engine/profile.h"
#include "apps/viewer/view/engine/basket_file.h"
#include "controls/common/ScrambleKeys.h"
#include "imaging/picture/fuzz/corpus_files.h"
#include "platform/files.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

void baskets()
{
    const fs::path folder = "apps/viewer/view/fuzz/corpus/basket";
    const std::string key{ScrambleKeys::kDefaultMarkerKey};
    fuzzing::putWithDamage(folder, "plain.bsk", viewer::basketFileBytes({"/home/me/notes.txt", "/home/me/docs/report.rtf"}, key));
    fuzzing::putWithDamage(folder, "cp1252.bsk", viewer::basketFileBytes({"/pics/caf\xC3\xA9.bmp", "/a/\xE2\x82\xAC.txt"}, key));
    // Names whose Windows-1252 bytes spell UTF-8: written after the mark.
    fuzzing::putCorpusFile(folder, "reads_as_utf8.bsk", viewer::basketFileBytes({"docs/\xC3\x83\xC2\xA9.txt", "\xC3\x82\xC2\xA3 price.txt"}, key));
    fuzzing::putCorpusFile(folder, "utf8.bsk", viewer::basketFileBytes({"/\xE6\x97\xA5\xE6\x9C\xAC/\xE8\xAA\x9E.txt"}, key));
    fuzzing::putCorpusFile(folder, "not_utf8_bytes.bsk", viewer::basketFileBytes({"/old/lat1_caf\xE9.txt", "/old/bad\xFF\xFEname.txt"}, key));
    fuzzing::putCorpusFile(folder, "empty_basket.bsk", viewer::basketFileBytes({}, key));
    fuzzing::putCorpusFile(folder, "twice.bsk", viewer::basketMarker(key) + "\r\n/a.txt\r\n/a.txt\r\n\r\n/b.txt\r\n");
    fuzzing::putCorpusFile(folder, "lf_only.bsk", viewer::basketMarker(key) + "\n/a.txt\n/b.txt");
    fuzzing::putCorpusFile(folder, "other_key.bsk", viewer::basketFileBytes({"/a.txt"}, "OTHER"));
    fuzzing::putCorpusFile(folder, "not_basket.bsk", "just a text file\r\n");
    fuzzing::putCorpusFile(folder, "empty.bsk", "");
    fuzzing::putCorpusFile(folder, "mark_only.bsk", "\xEF\xBB\xBF");
}

void workbooks()
{
    const fs::path folder = "apps/viewer/view/fuzz/corpus/workbook";
    const auto book = platform::readBytes("apps/viewer/view/tests/data/sheets.xls");
    if (!book) {
        std::fprintf(stderr, "no sheets.xls\n");
        return;
    }
    fuzzing::putWithDamage(folder, "sheets.xls", *book);
    fuzzing::putCorpusFile(folder, "header_only.xls", book->substr(0, 512));
    fuzzing::putCorpusFile(folder, "not_workbook.xls", "ID;PWXL\r\nC;Y1;X1;K\"text\"\r\nE\r\n");
}

// No program here writes a database: the corpus starts from the headers
// the reader looks for, on pages of the two page sizes, which the fuzzer
// grows from.
void databases()
{
    const fs::path folder = "apps/viewer/view/fuzz/corpus/database";
    for (const int version : {0, 1}) {
        const std::size_t page = version == 0 ? 2048 : 4096;
        std::string file(page * 3, '\0');
        file[0] = 0;
        file[1] = 1;
        file.replace(4, 15, "Standard Jet DB");
        file[0x14] = static_cast<char>(version);
        // The catalogue's table definition sits on page 2.
        file[page * 2] = 2;
        file[page * 2 + 1] = 1;
        fuzzing::putCorpusFile(folder, version == 0 ? "jet3_header.mdb" : "jet4_header.mdb", file);
        fuzzing::putCorpusFile(folder, version == 0 ? "jet3_cut.mdb" : "jet4_cut.mdb", file.substr(0, page + 100));
    }
    fuzzing::putCorpusFile(folder, "not_database.mdb", "Standard Jet DB but nothing more");
    fuzzing::putCorpusFile(folder, "empty.mdb", "");
}

void profiles()
{
    const fs::path folder = "apps/viewer/mainlib/fuzz/corpus/profile";
    files::ViewerState state;
    files::setDefaultFilterTabs(state);
    state.LastFilterTab = 7;
    state.Options.HistoryLength = 10;
    state.Options.TempFolder = "/tmp/";
    viewer::ProfileData data;
    data.Main = {5000, 6000, 1200, 1200};
    data.View = {3000, 6000, 6200, 1200};
    data.DirTree = {2000, 4000, 0, 0};
    data.FileTree = {2700, 4000, 0, 0};
    const std::string fresh = viewer::ProfileBytes(state, data);
    fuzzing::putWithDamage(folder, "defaults.pro", fresh);
    data.FileHistory = {"/home/me/b.txt", "/home/me/a, with comma.txt"};
    data.FolderHistory = {{"/home/me/", 0}, {"/tmp/", 0}};
    data.DirTreeFont = {"DejaVu Sans", 9.75f};
    state.Options.ViewFontName = "Caf\xC3\xA9 Mono";
    fuzzing::putWithDamage(folder, "histories.pro", viewer::ProfileBytes(state, data));
    state.LastFilterTab = 10;
    state.FilterTab[10] = {"Last", "*.LOG"};
    fuzzing::putCorpusFile(folder, "eleven_tabs.pro", viewer::ProfileBytes(state, data));
    data.Main = {1e9, -1e9, 2147483647.0, -2147483648.0};
    state.Options.ViewFontSize = 3.0e38f;
    fuzzing::putCorpusFile(folder, "extremes.pro", viewer::ProfileBytes(state, data));
    std::string tooMany = fresh;
    const auto at = tooMany.find("\r\n 7 ");
    if (at != std::string::npos)
        tooMany.replace(at, 5, "\r\n 12 ");
    fuzzing::putCorpusFile(folder, "twelve_tabs.pro", tooMany);
    fuzzing::putCorpusFile(folder, "empty.pro", "");
}

void scans()
{
    const fs::path folder = "apps/viewer/mainlib/fuzz/corpus/contents_scan";
    std::string seam(1020, 'a');
    seam += "NEEDLE";
    seam += std::string(600, 'b');
    fuzzing::putCorpusFile(folder, "across_seam.txt", "needle\n" + seam);
    fuzzing::putCorpusFile(folder, "at_end.txt", "tail\n" + std::string(2040, '.') + "TAIL");
    fuzzing::putCorpusFile(folder, "block_multiple.txt", "x\n" + std::string(2048, 'y'));
    fuzzing::putCorpusFile(folder, "cp1252.txt", "caf\xC3\xA9\nun caf\xE9 noir\r\n");
    fuzzing::putCorpusFile(folder, "wildcards.txt", "N?E#D*E\nneedle n1edle\n");
    fuzzing::putCorpusFile(folder, "brackets.txt", "[a-c]x\nbx cx\n");
    fuzzing::putCorpusFile(folder, "negated.txt", "<>absent\nsome text\n");
    fuzzing::putCorpusFile(folder, "empty_text.txt", "\nanything\n");
}

} // namespace

int main()
{
    baskets();
    workbooks();
    databases();
    profiles();
    scans();
    return 0;
}
