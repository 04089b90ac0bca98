// Writes the seed corpora of Catalyx's profile, pointer file and web archive
// fuzzers: profiles and pointer files of the program's own writers, damaged
// copies (cut short, a column count or code out of range, words for
// numbers, further lines), and web archives in each transfer encoding.
// Built by hand against a build's libraries and run from the source tree's
// root; the output is committed:
//   g++ -std=c++20 -I. apps/catalyx/fuzz/make_corpus.cpp build/lib/libcatalyx_engine.a build/lib/libfiles.a \
//     -Lbuild/lib -lplatform_model -lplatform_paint -lplatform_core -Wl,-rpath,$PWD/build/lib \
//     $(pkg-config --cflags --libs Qt6Gui) -o /tmp/make_catalyx_corpus && /tmp/make_catalyx_corpus
#include "apps/catalyx/engine/profile.h"
#include "imaging/picture/fuzz/corpus_files.h"
#include "platform/files.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Writes a default profile, two changed ones and a set of damaged copies. The sound files go
// through the program's own writer, so a change of the format needs this program run again.
void profiles()
{
    const fs::path folder = "apps/catalyx/fuzz/corpus_profile";
    const std::vector<std::string> fresh = catalyx::DefaultProfileLines("/home/me/");
    fuzzing::putCorpusFile(folder, "default.pro", platform::joinTextLines(fresh));
    // Reading the defaults back gives an object to change. If that fails, only default.pro has
    // been written, but the other two corpora still follow.
    auto profile = catalyx::ReadProfile(fresh);
    if (!profile) {
        std::fprintf(stderr, "the default profile does not read\n");
        return;
    }
    // A hex escape takes in every hex digit that follows it, so one must be followed by something
    // else, such as the slash here; a letter from a to f would change the byte.
    profile->options.DefaultPath = "/home/caf\xC3\xA9/\xE2\x82\xAC/";
    profile->options.FontName = "DejaVu Sans";
    profile->window = {1200, 900, 7000, 9000};
    fuzzing::putCorpusFile(folder, "written.pro", platform::joinTextLines(catalyx::ProfileLines(*profile)));
    // The same object is changed again, so utf8.pro also keeps the font and window set for
    // written.pro.
    profile->options.DefaultPath = "/\xE6\x97\xA5\xE6\x9C\xAC/";
    fuzzing::putCorpusFile(folder, "utf8.pro", platform::joinTextLines(catalyx::ProfileLines(*profile)));

    const std::string whole = platform::joinTextLines(fresh);
    // Cuts by bytes, not lines, so the text may end in the middle of a line.
    fuzzing::putCorpusFile(folder, "cut.pro", whole.substr(0, whole.size() / 2));
    // Replaces one line, counted from 0, in a new copy of the defaults, so each file carries a
    // single fault and no change reaches the next. An index past the end writes the copy
    // unchanged.
    auto changed = [&](std::size_t line, const std::string& text, const std::string& name) {
        std::vector<std::string> lines = fresh;
        if (line < lines.size())
            lines[line] = text;
        fuzzing::putCorpusFile(folder, name, platform::joinTextLines(lines));
    };
    // This and the next file differ only in the first number, 0 against 11.
    changed(15, " 0             0             1", "no_columns.pro");
    changed(15, " 11             0             1", "eleven_columns.pro");
    // Likewise a pair: only the number after NAME differs, -4 against 23.
    changed(16, "NAME,-4 , 1 , 1404", "code_below.pro");
    changed(16, "NAME,23 , 1 , 1404", "code_above.pro");
    changed(0, "one two three", "words.pro");
    // A valid double, but far beyond what a 64-bit integer can hold, so it tries any conversion of
    // the number read.
    changed(9, " 1E+300", "huge_size.pro");
    fuzzing::putCorpusFile(folder, "empty.pro", "");
}

// The first seven files go through PointerFileBytes. The last four are given as raw bytes, so the
// reader meets their shape exactly as spelled here.
void pointers()
{
    const fs::path folder = "apps/catalyx/fuzz/corpus_cfg";
    fuzzing::putCorpusFile(folder, "plain.cfg", catalyx::PointerFileBytes("/home/me/Catalyx.pro"));
    fuzzing::putCorpusFile(folder, "comma.cfg", catalyx::PointerFileBytes("/home/a, b/my.pro"));
    fuzzing::putCorpusFile(folder, "cp1252.cfg", catalyx::PointerFileBytes("/home/caf\xC3\xA9/my.pro"));
    fuzzing::putCorpusFile(folder, "utf8.cfg", catalyx::PointerFileBytes("/\xE6\x97\xA5\xE6\x9C\xAC.pro"));
    // The byte E9 followed by a dot is not valid UTF-8, so this path can't be taken for UTF-8
    // text.
    fuzzing::putCorpusFile(folder, "not_utf8_bytes.cfg", catalyx::PointerFileBytes("/old/lat1_caf\xE9.pro"));
    // Names the reader would trim or unquote: the writer quotes them.
    fuzzing::putCorpusFile(folder, "in_quotes.cfg", catalyx::PointerFileBytes("\"/x/in quotes.pro\""));
    fuzzing::putCorpusFile(folder, "blank_edges.cfg", catalyx::PointerFileBytes(" /x/blank.pro "));
    fuzzing::putCorpusFile(folder, "two_lines.cfg", "/a.pro\r\n/b.pro\r\n");
    // Byte 1 is a control character, which the pointer fuzzer does not allow in a path that reads.
    fuzzing::putCorpusFile(folder, "control.cfg", "/a\x01.pro\r\n");
    fuzzing::putCorpusFile(folder, "blank.cfg", "   \r\n");
    fuzzing::putCorpusFile(folder, "empty.cfg", "");
}

// Three sound archives come first, then four that each break a different rule of the format.
void archives()
{
    const fs::path folder = "apps/catalyx/fuzz/corpus_mht";
    // The equals sign stands for itself under 8bit but starts an escape in quoted-printable, where
    // the next archive writes it as =3D.
    const std::string page = "<html><body><p>Caf\xC3\xA9 = 3 &amp; more</p></body></html>";
    fuzzing::putCorpusFile(folder, "single_8bit.mht",
        "Content-Type: text/html; charset=\"utf-8\"\r\nContent-Transfer-Encoding: 8bit\r\n\r\n" + page);
    // A delimiter line is two dashes and the boundary, so the four dashes of the boundary become
    // six, and the closing line adds two more at its end. The body also holds a soft line break,
    // an equals sign at the end of a line, which joins the two lines when decoded.
    fuzzing::putCorpusFile(folder, "multipart_qp.mht",
        "From: <saved>\r\nMIME-Version: 1.0\r\nContent-Type: multipart/related;\r\n\tboundary=\"----=_NextPart_01\"\r\n\r\n"
        "This is a multi-part message.\r\n\r\n------=_NextPart_01\r\n"
        "Content-Type: text/html; charset=windows-1252\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n"
        "<html><body>Caf=E9 =3D 3 and a long line that goes on=\r\n and on</body></html>\r\n"
        "------=_NextPart_01\r\nContent-Type: image/gif\r\nContent-Transfer-Encoding: base64\r\n\r\nR0lGODlhAQABAAAAACw=\r\n"
        "------=_NextPart_01--\r\n");
    // The page lies two levels down and after a plain text part, so a reader has to enter the
    // inner multipart and pass over its first part to find it.
    fuzzing::putCorpusFile(folder, "nested_base64.mht",
        "Content-Type: multipart/mixed; boundary=outer\r\n\r\n--outer\r\n"
        "Content-Type: multipart/alternative; boundary=inner\r\n\r\n--inner\r\n"
        "Content-Type: text/plain\r\n\r\nplain\r\n--inner\r\n"
        "Content-Type: text/html; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n"
        "PGh0bWw+PGJvZHk+aGk8L2JvZHk+PC9odG1sPg==\r\n--inner--\r\n--outer--\r\n");
    // Ends inside the headers of a part, with neither the blank line nor a closing delimiter.
    fuzzing::putCorpusFile(folder, "no_end.mht", "Content-Type: multipart/related; boundary=b\r\n\r\n--b\r\nContent-Type: text/html\r\n");
    // Holds an escape with a letter that is no hex digit and one cut short by the end of the text.
    fuzzing::putCorpusFile(folder, "bad_escape.mht", "Content-Type: text/html\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n=G1=4=");
    fuzzing::putCorpusFile(folder, "no_boundary.mht", "Content-Type: multipart/related\r\n\r\n--x\r\n");
    fuzzing::putCorpusFile(folder, "not_mime.mht", "<html>just a page</html>");
}

} // namespace

int main()
{
    // Each call writes to its own folder, so their order is free. The folders are relative paths
    // and depend on the working directory.
    profiles();
    pointers();
    archives();
    return 0;
}
