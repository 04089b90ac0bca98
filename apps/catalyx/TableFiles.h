// The files of the table and the folder tree: the table saved as HTML, CSV
// or text, the tree as HTML or a print file, the tool windows' exports, and
// a CSV file loaded back into the table. A file that exists is replaced only
// after the overwrite or version question; each command refuses while long
// work runs and reports the file it made.
#pragma once

#include "apps/catalyx/engine/FileTable.h"

#include <string>
#include <vector>

namespace catalyx {

class MainForm;
struct ListerState;

// The files a table saves as.
enum class TableFileKind { Html, Csv, Text };

class TableFiles {
public:
    TableFiles(MainForm& window, ListerState& state) : w_(window), s_(state) {}

    // Saves `t` as an HTML, CSV or text file; `widthsTwips` are its
    // view's column widths 1..n (the text file leaves narrow ones out).
    void saveTableOf(const FileTable& t, const std::vector<int>& widthsTwips, TableFileKind kind);
    void saveTableAsHtml();
    void saveTableAsCsv();
    void saveTableAsText();
    void loadCsv();
    void saveTreeAsHtml();
    void saveTreeAsPrintFile();
    // Asks for an HTML or CSV export file (with the overwrite or version
    // question), writes `lines` whole and reports the file; false when
    // cancelled or failed (after its message).
    bool saveExportLines(bool html, const std::vector<std::string>& lines);

private:
    bool confirmReplace(std::string& path);
    void reportCreated(const std::string& kind, const std::string& path);
    void saveTable(TableFileKind kind);
    void saveTree(bool html);

    MainForm& w_;
    ListerState& s_;
};

} // namespace catalyx
