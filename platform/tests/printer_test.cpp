/*
 * Drives PrinterObject through whole documents and checks the PDF written, the current position
 * and the errors reported. PdfJob aims a printer at out.pdf in a temporary folder; drawing starts
 * a document, newPage extends it, and endDoc or killDoc ends it, after which the same printer can
 * begin another. The file appears on a successful endDoc, so the tests read it after that call.
 * The two tests about a missing printer skip themselves where one is installed.
 */
#include "platform/printer.h"

#include "platform/dialogs.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace platform;

namespace {

// A file that cannot be opened reads as empty, so a PDF that was never written shows up as a page
// count of 0.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Page objects of a PDF ("/Type /Page", not the "/Pages" tree).
int pdfPageCount(const QByteArray& pdf)
{
    // The lookahead refuses a letter after "/Page", which keeps "/Pages" out of the count.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    int n = 0;
    // Latin-1 turns each byte into one character, so the binary parts of the PDF cannot upset the
    // search.
    for (auto it = page.globalMatch(QString::fromLatin1(pdf)); it.hasNext(); it.next())
        ++n;
    return n;
}

// The order of the members matters: `path` is made from `dir`, so `dir` must be declared before
// it. On destruction the printer goes first and the folder last.
struct PdfJob {
    QTemporaryDir dir;
    QString path;
    PrinterObject printer;
    PdfJob() : path(dir.filePath(QStringLiteral("out.pdf"))) { printer.setPdfOutput(path); }
};

} // namespace

TEST(Printer, WritesAPdfWithThePagesMade)
{
    PdfJob job;
    ASSERT_TRUE(job.dir.isValid());
    PrinterObject& p = job.printer;
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(20);
    // Positions are in twips, 1440 to the inch, so 2400 across is one inch and two thirds.
    p.setCurrentX(2400);
    p.setCurrentY(600);
    p.print(QStringLiteral("PUZZLE"));
    p.setDrawWidth(6);
    p.box(1200, 1200, 6600, 6600);
    EXPECT_EQ(p.page(), 1);
    p.newPage();
    EXPECT_EQ(p.page(), 2);
    EXPECT_EQ(p.currentX(), 0);
    EXPECT_EQ(p.currentY(), 0);
    p.setFillStyle(FillStyle::Solid);
    p.setFillColour(rgb(192, 192, 192));
    p.circle(3000, 3000, 1000);
    p.line(0, 0, 4000, 4000);
    p.newPage();
    p.paintPicture(QImage(16, 16, QImage::Format_RGB32), 100, 300);
    p.filledBox(0, 0, 600, 600, rgb(0, 0, 0));
    EXPECT_FALSE(QFile::exists(job.path)); // nothing goes out before the end
    ASSERT_TRUE(p.endDoc()) << p.errorText().toStdString();

    QByteArray pdf = readAll(job.path);
    ASSERT_TRUE(pdf.startsWith("%PDF")) << pdf.left(16).toStdString();
    // The page the document starts with and the two newPage calls make three, and something is
    // drawn on each.
    EXPECT_EQ(pdfPageCount(pdf), 3);
    EXPECT_TRUE(pdf.contains("/Font")); // the text went out as text
    EXPECT_TRUE(pdf.contains("/Subtype /Image")); // and the picture as a picture
    EXPECT_EQ(p.page(), 1);
    EXPECT_FALSE(p.inDocument());
    // Only the PDF is left in the folder: no temporary file stays behind.
    EXPECT_EQ(QDir(job.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(Printer, NewPageWithNothingAfterItAddsNoBlankPage)
{
    PdfJob job;
    // A single blank is enough to count as content, so the document has a page to write.
    job.printer.print(QStringLiteral(" "));
    job.printer.newPage();
    ASSERT_TRUE(job.printer.endDoc());
    EXPECT_EQ(pdfPageCount(readAll(job.path)), 1);

    // Two page breaks in a row leave the page between them blank.
    job.printer.print(QStringLiteral("a"));
    // The second document has "a" on page 1, nothing on page 2 and "b" on page 3. It goes to the
    // same path and replaces the one-page file.
    job.printer.newPage();
    job.printer.newPage();
    job.printer.print(QStringLiteral("b"));
    ASSERT_TRUE(job.printer.endDoc());
    EXPECT_EQ(pdfPageCount(readAll(job.path)), 3);
}

TEST(Printer, EndDocWithNothingDrawnWritesNothing)
{
    PdfJob job;
    // Ending an empty document counts as success, not as an error.
    EXPECT_TRUE(job.printer.endDoc());
    EXPECT_FALSE(QFile::exists(job.path));
}

TEST(Printer, KillDocWritesNothingAndKeepsAnEarlierFile)
{
    PdfJob job;
    job.printer.print(QStringLiteral("first"));
    ASSERT_TRUE(job.printer.endDoc());
    QByteArray before = readAll(job.path);
    ASSERT_FALSE(before.isEmpty());

    // The document to be dropped already has a finished page when killDoc comes, so finished pages
    // must be discarded along with the current one.
    job.printer.print(QStringLiteral("second"));
    job.printer.newPage();
    job.printer.print(QStringLiteral("third"));
    EXPECT_TRUE(job.printer.killDoc());
    EXPECT_FALSE(job.printer.inDocument());
    EXPECT_EQ(readAll(job.path), before);
    EXPECT_EQ(QDir(job.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

TEST(Printer, PdfFollowsTheUmaskOrKeepsTheModeOfTheFileItReplaces)
{
    struct Case { mode_t umask; mode_t earlier; mode_t expected; }; // earlier 0: no earlier file
    // Without an earlier file the mode is 0666 less the umask: 027 gives 0640 and 077 gives 0600.
    // With one, its mode stays whatever the umask, so 0664 is still 0664 under 077.
    const Case kCases[] = {
        {022, 0, 0644}, {027, 0, 0640}, {077, 0, 0600}, {002, 0, 0664},
        {022, 0640, 0640}, {077, 0664, 0664},
    };
    // umask can only be read by setting it, hence the value passed here. It belongs to the whole
    // process, so the old one is put back after the loop.
    const mode_t saved = ::umask(022);
    for (const auto& c : kCases) {
        ::umask(c.umask);
        PdfJob job;
        if (c.earlier) {
            QFile earlier(job.path);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.close();
            // The mode is set by chmod because the umask cuts down the mode of a newly created
            // file but leaves chmod alone.
            ASSERT_EQ(::chmod(QFile::encodeName(job.path).constData(), c.earlier), 0);
        }
        job.printer.print(QStringLiteral("mode"));
        ASSERT_TRUE(job.printer.endDoc()) << job.printer.errorText().toStdString();
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(job.path).constData(), &st), 0);
        // The mask drops the file type bits that st_mode also carries.
        EXPECT_EQ(st.st_mode & 07777, c.expected) << std::oct << "umask " << c.umask << " earlier " << c.earlier;
        EXPECT_TRUE(readAll(job.path).startsWith("%PDF"));
    }
    ::umask(saved);
}

TEST(Printer, PrintMovesPositionAsOnScreen)
{
    PdfJob job;
    PrinterObject& p = job.printer;
    double h = p.textHeight();
    ASSERT_GT(h, 100); // a 10-point line is about 240 twips
    EXPECT_LT(h, 400);
    p.setCurrentX(750);
    p.setCurrentY(1000);
    // printInline leaves the position just after the text, on the same line; print then ends that
    // line, with x back at 0 and y one line height further down.
    p.printInline(QStringLiteral("12"));
    EXPECT_NEAR(p.currentX(), 750 + p.textWidth(QStringLiteral("12")), 1e-6);
    EXPECT_EQ(p.currentY(), 1000);
    p.print(QStringLiteral("3"));
    EXPECT_EQ(p.currentX(), 0);
    EXPECT_NEAR(p.currentY(), 1000 + h, 1e-6);
    p.setFontSize(20);
    // Going from 10 to 20 points should about double the height; 1.5 leaves room for rounding in
    // the font's metrics.
    EXPECT_GT(p.textHeight(), 1.5 * h);
    p.killDoc();
    EXPECT_EQ(p.currentX(), 0);
    EXPECT_EQ(p.currentY(), 0);
}

TEST(Printer, LongTextBreaksOntoNewPages)
{
    PdfJob job;
    PrinterObject& p = job.printer;
    double h = p.textHeight();
    // Whole lines only: the cast drops the part of a line left at the foot of the page.
    int perPage = static_cast<int>(p.pageHeight() / h);
    ASSERT_GT(perPage, 10);
    for (int i = 0; i < perPage + 5; ++i) {
        p.print(QStringLiteral("line ") + QString::number(i));
        // y may pass the foot by up to one line, since it already points below the line just
        // printed.
        EXPECT_LE(p.currentY(), p.pageHeight() + h) << i;
    }
    EXPECT_EQ(p.page(), 2);
    // If 60 lines fit, 65 are printed: the last five go to the top of page 2 and leave y at five
    // line heights.
    EXPECT_NEAR(p.currentY(), 5 * h, 1e-6);
    ASSERT_TRUE(p.endDoc());
    EXPECT_EQ(pdfPageCount(readAll(job.path)), 2);
}

TEST(Printer, PageSizeScaleModesAndOrientation)
{
    PrinterObject p;
    p.setOrientation(PrinterObject::Orientation::Portrait);
    double w = p.pageWidth(), h = p.pageHeight();
    // The bounds are 10368 and 12240 twips, wide enough for either paper size with its margins
    // taken off.
    EXPECT_GT(w, 8 * 1440 * 0.9); // letter or A4 less margins
    EXPECT_LT(w, 8.5 * 1440);
    EXPECT_GT(h, w);
    EXPECT_EQ(p.scaleMode(), ScaleMode::Twips);
    EXPECT_DOUBLE_EQ(p.scaleWidth(), w);

    p.setScaleMode(ScaleMode::Pixels); // printer pixels, 600 an inch
    // A width of 11520 twips, or 8 inches, would give 4800 pixels.
    EXPECT_NEAR(p.scaleWidth(), w * 600 / 1440, 1e-6);
    p.setScaleMode(ScaleMode::Twips);

    p.setOrientation(PrinterObject::Orientation::Landscape);
    EXPECT_EQ(p.orientation(), PrinterObject::Orientation::Landscape);
    EXPECT_GT(p.pageWidth(), p.pageHeight());
    EXPECT_NEAR(p.pageWidth(), h, 1440); // margins may differ a little
}

TEST(Printer, ZonesAndTabsCountFontColumns)
{
    PrinterObject p;
    p.setFontName(QStringLiteral("Courier New"));
    p.setFontSize(9);
    // Measuring ten digits and dividing spreads any rounding of the width over ten columns.
    double col = p.textWidth(QStringLiteral("0000000000")) / 10;
    p.tab(10);
    // Columns count from 1, so tab(10) leaves nine columns to the left of the position.
    EXPECT_NEAR(p.currentX(), 9 * col, col * 0.05);
    p.setCurrentX(0);
    p.nextZone();
    p.nextZone();
    // A zone is 14 columns wide, so two steps from the left edge reach 28.
    EXPECT_NEAR(p.currentX(), 28 * col, col * 0.05);
}

TEST(Printer, UnwritableFolderFailsWithoutCrashing)
{
    QTemporaryDir dir;
    PrinterObject p;
    // Neither folder in this path exists. Drawing carries on regardless, and the failure is
    // reported by endDoc.
    p.setPdfOutput(dir.filePath(QStringLiteral("missing/folder/out.pdf")));
    p.print(QStringLiteral("text"));
    p.line(0, 0, 100, 100);
    EXPECT_GT(p.currentY(), 0); // the position still moves
    EXPECT_FALSE(p.endDoc());
    EXPECT_FALSE(p.errorText().isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("missing/folder/out.pdf"))));
}

TEST(Printer, NoSystemPrinterIsReported)
{
    if (!PrinterObject::printerNames().isEmpty())
        GTEST_SKIP() << "a printer is installed here";
    PrinterObject p;
    EXPECT_TRUE(PrinterObject::defaultPrinterName().isEmpty());
    p.print(QStringLiteral("text"));
    EXPECT_FALSE(p.endDoc());
    EXPECT_EQ(p.errorText(), QStringLiteral("No printer installed"));
}

TEST(Printer, PrintTargetWithoutAPrinterIsAPdfTheUserPicks)
{
    if (!PrinterObject::printerNames().isEmpty())
        GTEST_SKIP() << "a printer is installed here";
    // `dialogs` is declared first so that it outlives the scope object that refers to it. The
    // answers are used up in the order given, one for each file question.
    ScriptedDialogs dialogs;
    ScopedDialogs scoped(dialogs);
    dialogs.answerFile(QStringLiteral("/tmp/sheet"));
    dialogs.answerFile(QStringLiteral("/tmp/Sheet.PDF"));
    dialogs.answerFile(FileAnswer{}); // cancelled
    // A name without an ending gains .pdf, one that ends in .PDF is kept as typed, and a cancelled
    // dialog gives nullopt.
    EXPECT_EQ(choosePrintTarget(nullptr, QStringLiteral("/work"), QStringLiteral("game.pdf")), QStringLiteral("/tmp/sheet.pdf"));
    EXPECT_EQ(choosePrintTarget(nullptr, QStringLiteral("/work"), {}), QStringLiteral("/tmp/Sheet.PDF"));
    EXPECT_EQ(choosePrintTarget(nullptr, QStringLiteral("/work"), {}), std::nullopt);
    ASSERT_EQ(dialogs.asked().size(), 3u);
    EXPECT_EQ(dialogs.asked()[0].kind, ScriptedDialogs::Asked::Save);
    EXPECT_EQ(dialogs.asked()[0].text, QStringLiteral("Print to PDF file"));
    EXPECT_EQ(dialogs.asked()[0].file.fileName, QStringLiteral("game.pdf"));
    EXPECT_EQ(dialogs.asked()[0].file.initialFolder, QStringLiteral("/work"));
    EXPECT_TRUE(dialogs.asked()[0].file.overwritePrompt);
    // A file given beforehand (as tests give one) asks nothing.
    EXPECT_EQ(choosePrintTarget(nullptr, {}, {}, QStringLiteral("/tmp/given")), QStringLiteral("/tmp/given"));
    // Still three questions, and the path given beforehand came back without an ending added.
    EXPECT_EQ(dialogs.asked().size(), 3u);
}
