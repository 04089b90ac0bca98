/*
 * Lets the user choose a printer, page range, orientation and title, then lays out a table and
 * prints it. prepare must supply the grid first, because the page count and the print job are both
 * taken from grid_. printNow sets up the printer, measures characters in its font, has
 * BuildPrintJob split the grid into pages, and draws those pages span by span. The same width
 * function serves layout and drawing, so both agree on the columns. The guard is held while
 * drawing, and the dialog closes only after a successful print.
 */
#include "apps/catalyx/tools/PrintTableForm.h"

#include "apps/catalyx/MainForm.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/qt_text.h"
#include "platform/units.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace catalyx {

namespace {

using platform::qs;
// Serves as both the visible entry and the marker that currentText is compared with, so the two
// uses must stay the same string.
const QString kPdfEntry = QStringLiteral("PDF file");

} // namespace

PrintTableForm::PrintTableForm(MainForm& main) : QDialog(&main), main_(main)
{
    setObjectName(QStringLiteral("PrintTableForm"));
    setWindowTitle(QStringLiteral("Print Table"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* outer = new QVBoxLayout(this);
    auto* printerRow = new QHBoxLayout;
    printerRow->addWidget(new QLabel(QStringLiteral("Printer: "), this));
    printers_ = new QComboBox(this);
    printers_->setMinimumWidth(3000 / platform::kTwipsPerPixel);
    printerRow->addWidget(printers_, 1);
    auto* properties = new QPushButton(QStringLiteral("Properties"), this);
    printerRow->addWidget(properties);
    outer->addLayout(printerRow);

    auto* options = new QHBoxLayout;
    // Radio buttons exclude each other within one parent, so the page and orientation pairs need
    // separate group boxes.
    auto* pages = new QGroupBox(QStringLiteral("Pages"), this);
    auto* pagesLayout = new QVBoxLayout(pages);
    all_ = new QRadioButton(QStringLiteral("All pages"), pages);
    first_ = new QRadioButton(QStringLiteral("First page only"), pages);
    all_->setChecked(true);
    pagesLayout->addWidget(all_);
    pagesLayout->addWidget(first_);
    auto* orientation = new QGroupBox(QStringLiteral("Orientation"), this);
    auto* orientationLayout = new QVBoxLayout(orientation);
    portrait_ = new QRadioButton(QStringLiteral("Portrait"), orientation);
    landscape_ = new QRadioButton(QStringLiteral("Landscape"), orientation);
    portrait_->setChecked(true);
    orientationLayout->addWidget(portrait_);
    orientationLayout->addWidget(landscape_);
    options->addWidget(pages);
    options->addWidget(orientation);
    outer->addLayout(options);

    auto* titleFrame = new QGroupBox(QStringLiteral("Print title"), this);
    auto* titleLayout = new QVBoxLayout(titleFrame);
    title_ = new QLineEdit(QStringLiteral("Catalyx"), titleFrame);
    title_->setMaxLength(100);
    titleLayout->addWidget(title_);
    outer->addWidget(titleFrame);

    auto* buttons = new QHBoxLayout;
    print_ = new QPushButton(QStringLiteral("Print"), this);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    buttons->addStretch(1);
    buttons->addWidget(print_);
    buttons->addWidget(cancel);
    outer->addLayout(buttons);
    // The dialog follows its contents, so it resizes when refreshPageCount changes the label of a
    // radio button.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    // Installed printers, then printing into a PDF file.
    const QString defaultName = platform::PrinterObject::defaultPrinterName();
    printers_->addItems(platform::PrinterObject::printerNames());
    printers_->addItem(kPdfEntry);
    // findText gives -1 for a name not in the list. Without a usable default the last entry, the
    // PDF one, is chosen: with two printers the count is 3 and the index 2.
    const int at = defaultName.isEmpty() ? -1 : printers_->findText(defaultName);
    printers_->setCurrentIndex(at >= 0 ? at : printers_->count() - 1);

    // One connection covers both choices, since checking either button of the pair toggles
    // portrait_. It is made after the initial setChecked, so the constructor does not trigger a
    // count.
    connect(portrait_, &QRadioButton::toggled, this, &PrintTableForm::refreshPageCount);
    connect(properties, &QPushButton::clicked, this, [this] {
        if (printers_->currentText() == kPdfEntry)
            return;
        // The printer's own settings; its orientation comes back to the options.
        QPrinter printer;
        printer.setPrinterName(printers_->currentText());
        printer.setPageOrientation(landscape_->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
        if (platform::dialogs().printer(printer, this))
            (printer.pageLayout().orientation() == QPageLayout::Landscape ? landscape_ : portrait_)->setChecked(true);
    });
    // A false result, such as a cancelled file choice or a stopped print, leaves the dialog open
    // for another try.
    connect(print_, &QPushButton::clicked, this, [this] {
        if (printNow())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// A null title keeps whatever the field already holds. The grid has to be stored before
// refreshPageCount, which counts its rows.
void PrintTableForm::prepare(PrintGrid grid, PrintMode mode, const std::string* title)
{
    grid_ = std::move(grid);
    mode_ = mode;
    if (title)
        title_->setText(qs(*title).left(100));
    refreshPageCount();
}

void PrintTableForm::openModal(PrintGrid grid, PrintMode mode, const std::string* title)
{
    prepare(std::move(grid), mode, title);
    exec();
}

void PrintTableForm::refreshPageCount()
{
    const bool landscape = landscape_->isChecked();
    // Counts one row more than the grid holds, the same figure that printNow gives as its progress
    // total.
    const int pages = PageCount(static_cast<int>(grid_.rows.size()) + 1, landscape);
    if (pages > 1) {
        all_->setText(QStringLiteral("All %1 pages").arg(pages));
        first_->setEnabled(true);
    } else {
        all_->setText(QStringLiteral(" %1 page").arg(pages));
        // Turning to landscape or portrait can bring the count down to one page. The check then
        // moves to all_ before first_ is disabled, so the selected button is never a disabled one.
        if (first_->isChecked())
            all_->setChecked(true);
        first_->setEnabled(false);
    }
}

// Returns true only when the document was finished. Busy, cancelled, stopped and failed printing
// all return false, and only the failure shows a message.
bool PrintTableForm::printNow()
{
    if (main_.guard().busy())
        return false;
    const bool landscape = landscape_->isChecked();
    // Taken once for the whole job, so the time does not change from page to page.
    const PrintStamp stamp{platform::ss(QDateTime::currentDateTime().toString(QStringLiteral("MM-dd-yyyy @ HH:mm:ss")))};

    platform::PrinterObject printer;
    // A path in pdf_ takes precedence over the combo box and skips the file dialog.
    if (!pdf_.isEmpty()) {
        printer.setPdfOutput(pdf_);
    } else if (printers_->currentText() == kPdfEntry) {
        const std::optional<QString> target = platform::choosePrintTarget(
            this, qs(main_.defaultFolder()), QStringLiteral("Catalyx.pdf"), {});
        if (!target || target->isEmpty())
            return false;
        printer.setPdfOutput(*target);
    } else {
        printer.setPrinterName(printers_->currentText());
    }
    // Output, orientation and font are all set before the first measurement, because the widths
    // and heights below depend on them.
    printer.setOrientation(landscape ? platform::PrinterObject::Orientation::Landscape
                                     : platform::PrinterObject::Orientation::Portrait);
    printer.setFontName(QStringLiteral("Courier New"));
    printer.setFontSize(9);
    // Characters are laid out in columns of one digit's width, each measured
    // in the print font (a fallback font may draw some wider).
    const double column = printer.textWidth(QStringLiteral("0"));
    // The cache belongs to one printing; another printer or output may measure the same character
    // differently.
    widths_.clear();
    // Gives a character's width in digit columns: if "0" is 8 units wide and a fallback glyph 16,
    // the result is 2.0. try_emplace reports whether the character is new, so each one is measured
    // once. Should the digit width come out as zero, the preset 1.0 stands and no division takes
    // place.
    const CharWidth width = [this, &printer, column](std::string_view ch) {
        const auto [at, added] = widths_.try_emplace(std::string(ch), 1.0);
        if (added && column > 0)
            at->second = printer.textWidth(QString::fromUtf8(ch.data(), static_cast<qsizetype>(ch.size()))) / column;
        return at->second;
    };
    // The isEnabled test keeps a one-page listing from being treated as a cut-down one.
    job_ = BuildPrintJob(grid_, mode_, landscape, platform::ss(title_->text()), first_->isChecked() && first_->isEnabled(),
                         stamp, width);

    bool stopped = false;
    {
        // The block limits how long the guard and progress last; both are gone before the result
        // messages appear.
        auto hold = main_.guard().hold();
        auto progress = main_.longWorkProgress();
        progress->begin("printing");
        progress->status(static_cast<long>(grid_.rows.size()) + 1, "printed");
        // Every page of the listing fits its paper: lines closer when the
        // font's own spacing would not.
        const double rowsOnPaper = RowsPerPage(landscape) + 6;
        // For example, a page height of 660 with 60 rows allows 11 a line, so a font height of 12
        // is reduced to 11. A smaller font height is kept as it is.
        const double lineHeight = std::min(printer.textHeight(QStringLiteral("X")), printer.pageHeight() / rowsOnPaper);
        long row = 0;
        for (std::size_t p = 0; p < job_.pages.size() && !stopped; ++p) {
            // Called between pages only, so there is no blank sheet before the first or after the
            // last.
            if (p > 0)
                printer.newPage();
            double y = 0;
            for (const PrintLine& line : job_.pages[p].lines) {
                // Lines not in bold count as table rows. Bold lines neither advance the progress
                // nor ask whether to go on.
                const bool dataRow = !line.bold;
                if (dataRow) {
                    if (!progress->keepGoing()) {
                        stopped = true;
                        // Leaves the line loop only; the page loop ends through its own test of
                        // stopped.
                        break;
                    }
                    // The first table row reports 2, in step with the extra 1 in the total given
                    // to status.
                    progress->step(++row + 1);
                }
                printer.setFontBold(line.bold);
                int at = 0; // the column the span starts at
                for (const PrintSpan& span : line.spans) {
                    printer.setFontUnderline(span.underline);
                    for (const PrintRun& run : PrintRuns(span.text, width)) {
                        // Each run is placed from its column instead of from where the previous
                        // text ended, so small differences in glyph width do not add up. A span at
                        // column 10 with a run at 3 and a column width of 8 starts at 104.
                        printer.setCurrentX((at + run.column) * column);
                        printer.setCurrentY(y);
                        printer.printInline(qs(run.text));
                    }
                    // Advances by the measured columns and not by the byte length, which would be
                    // too large for multi-byte UTF-8 text.
                    at += PrintColumns(span.text, width);
                }
                printer.setFontUnderline(false);
                y += lineHeight;
            }
        }
        // A stopped job is discarded here, and the return below keeps it from reaching endDoc.
        if (stopped)
            printer.killDoc();
    }
    main_.endTableProgress();
    if (stopped)
        return false;
    // Errors are checked when the document is closed, so the success message must wait for this
    // call.
    if (!printer.endDoc()) {
        platform::msgBox(QStringLiteral("Printing failed: ") + printer.errorText(), platform::MsgButtons::Ok,
                         QStringLiteral("Catalyx"), platform::MsgIcon::Critical, 1, this);
        return false;
    }
    platform::msgBox(QStringLiteral(" %1 pages printed").arg(job_.pageCount), platform::MsgButtons::Ok,
                     QStringLiteral("Catalyx"), platform::MsgIcon::None, 1, this);
    return true;
}

} // namespace catalyx
