/*
 * Runs one print document at a time over a QPrinter and a QPainter, which exists only while a
 * document is open. The first beginDrawing() or newPage() calls startDocument(); endDoc() or
 * killDoc() ends it and closeDocument() resets the state for the next. A PDF is written to a
 * temporary file that endDoc() renames over the target. A failed start is remembered, so later
 * drawing calls give up at once until endDoc() or killDoc() clears it. A new page is held back
 * until more is drawn or another page is asked for.
 */
#include "platform/printer.h"

#include "platform/dialogs.h"
#include "platform/units.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <filesystem>
#include <system_error>

#include <sys/stat.h>

namespace platform {

namespace {

constexpr int kPrinterDotsPerInch = 600;
constexpr double kTwipsPerInch = 1440.0;
constexpr double kPrinterFontPoints = 10.0;

// Gives the finished temporary file the mode of the file it replaces, or for
// a new file what the user's umask leaves of 0666, as every other file the
// suite writes gets (the temporary file itself starts private, at 0600).
bool giveFinishedMode(const QString& temp, const QString& target)
{
    const QByteArray targetName = QFile::encodeName(target);
    struct stat st {};
    mode_t mode;
    if (::stat(targetName.constData(), &st) == 0 && S_ISREG(st.st_mode)) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0); // the mask can only be read by setting it
        ::umask(mask);
        // With a umask of 022 a new file gets 0644.
        mode = 0666 & ~mask;
    }
    return ::chmod(QFile::encodeName(temp).constData(), mode) == 0;
}

} // namespace

PrinterObject::PrinterObject()
    : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution))
{
    printer_->setResolution(kPrinterDotsPerInch);
    // Puts the origin at the printable area's corner, which matches the paint rectangle
    // deviceSize() measures.
    printer_->setFullPage(false);
    setDrawingFont(printFont(QStringLiteral("MS Sans Serif"), kPrinterFontPoints));
    setForeColour(rgb(0, 0, 0));
}

PrinterObject::~PrinterObject()
{
    if (painter_)
        endDoc();
}

QStringList PrinterObject::printerNames() { return QPrinterInfo::availablePrinterNames(); }

QString PrinterObject::defaultPrinterName() { return QPrinterInfo::defaultPrinterName(); }

QString PrinterObject::printerName() const { return printer_->printerName(); }

void PrinterObject::setPrinterName(const QString& name)
{
    if (painter_)
        return;
    pdfPath_.clear();
    printer_->setOutputFileName(QString());
    printer_->setPrinterName(name);
    printer_->setResolution(kPrinterDotsPerInch);
}

void PrinterObject::setPdfOutput(const QString& path)
{
    if (painter_)
        return;
    pdfPath_ = path;
}

PrinterObject::Orientation PrinterObject::orientation() const
{
    return printer_->pageLayout().orientation() == QPageLayout::Landscape ? Orientation::Landscape
                                                                         : Orientation::Portrait;
}

void PrinterObject::setOrientation(Orientation o)
{
    printer_->setPageOrientation(o == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

QSizeF PrinterObject::deviceSize() const
{
    return QSizeF(printer_->pageLayout().paintRectPixels(printer_->resolution()).size());
}

// 600 / 1440 is about 0.4167 pixels a twip, so a printable width of 4800 pixels is 11520 twips.
double PrinterObject::devicePixelsPerTwip() const { return printer_->resolution() / kTwipsPerInch; }

double PrinterObject::pageWidth() const { return deviceSize().width() / devicePixelsPerTwip(); }

double PrinterObject::pageHeight() const { return deviceSize().height() / devicePixelsPerTwip(); }

const QPaintDevice* PrinterObject::metricsDevice() const { return printer_.get(); }

bool PrinterObject::startDocument()
{
    if (failed_)
        return false;
    if (pdfPath_.isEmpty()) {
        printer_->setOutputFormat(QPrinter::NativeFormat);
        QString name = printer_->printerName();
        // The format is read back because without a usable printer the request for native output
        // may not hold.
        if (printer_->outputFormat() != QPrinter::NativeFormat || name.isEmpty() ||
            QPrinterInfo::printerInfo(name).isNull()) {
            error_ = QStringLiteral("No printer installed");
            failed_ = true;
            return false;
        }
    } else {
        // Written beside the final name so the rename at the end stays on one disk.
        QFileInfo target(pdfPath_);
        QTemporaryFile temp(target.absolutePath() + QStringLiteral("/.") + target.fileName() +
                            QStringLiteral(".XXXXXX"));
        // The object goes out of scope here while the printer still needs the file by name, so
        // removal is left to endDoc(), killDoc() or the failure path below.
        temp.setAutoRemove(false);
        if (!temp.open()) {
            error_ = QStringLiteral("Cannot write ") + QDir::toNativeSeparators(pdfPath_);
            failed_ = true;
            return false;
        }
        tempPath_ = temp.fileName();
        temp.close();
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(tempPath_);
    }
    printer_->setResolution(kPrinterDotsPerInch);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        error_ = QStringLiteral("The printer could not start");
        failed_ = true;
        if (!tempPath_.isEmpty())
            QFile::remove(tempPath_);
        tempPath_.clear();
        return false;
    }
    // An earlier error text lasts until a document starts successfully.
    error_.clear();
    page_ = 1;
    pendingPage_ = false;
    return true;
}

QPainter* PrinterObject::beginDrawing()
{
    if (!painter_ && !startDocument())
        return nullptr;
    // The page break asked for by newPage() happens here, so a last page with no drawing never
    // comes out.
    if (pendingPage_) {
        printer_->newPage();
        pendingPage_ = false;
    }
    return painter_.get();
}

void PrinterObject::beforeTextLine(double height)
{
    // A line that would cross the bottom goes to the top of a new page, unless
    // it already stands at the top (it could never fit then).
    QPointF at = map(currentX(), currentY());
    // On a page 6000 pixels high, a 100 pixel line at 5950 would end at 6050 and moves; at 0 it
    // stays, however high.
    if (at.y() > 0.5 && at.y() + toDeviceY(height) > deviceSize().height()) {
        double x = currentX();
        newPage();
        setCurrentX(x);
    }
}

// Two calls in a row send the first break at once and hold the second: draw, newPage, newPage,
// draw gives three pages with the second blank.
void PrinterObject::newPage()
{
    if (painter_ || startDocument()) {
        if (pendingPage_)
            printer_->newPage(); // the page in between stays blank
        pendingPage_ = true;
        ++page_;
    }
    resetPosition();
}

void PrinterObject::closeDocument()
{
    painter_.reset();
    tempPath_.clear();
    pendingPage_ = false;
    // Lets the next document try again; error_ stays for errorText().
    failed_ = false;
    page_ = 1;
    resetPosition();
}

bool PrinterObject::endDoc()
{
    if (!painter_) {
        // Without a painter either nothing was drawn, which succeeds, or the start failed; read
        // before closeDocument() clears the flag.
        bool ok = !failed_;
        closeDocument();
        return ok;
    }
    // Finishes writing the output, so it must come before the mode change and the rename.
    bool ok = painter_->end();
    if (!tempPath_.isEmpty()) {
        std::error_code ec;
        // The mode is set before the rename, so the final name never shows the private temporary
        // mode.
        if (ok)
            ok = giveFinishedMode(tempPath_, pdfPath_);
        if (ok)
            std::filesystem::rename(QFile::encodeName(tempPath_).toStdString(),
                                    QFile::encodeName(pdfPath_).toStdString(), ec);
        if (!ok || ec) {
            ok = false;
            QFile::remove(tempPath_);
        }
    }
    if (!ok)
        error_ = QStringLiteral("The document could not be finished");
    closeDocument();
    return ok;
}

bool PrinterObject::killDoc()
{
    if (!painter_) {
        closeDocument();
        return true;
    }
    bool withdrawn = true;
    // A printer job is aborted before end(), which would otherwise complete it; a PDF is simply
    // deleted after it is closed.
    if (tempPath_.isEmpty())
        withdrawn = printer_->abort();
    painter_->end();
    if (!tempPath_.isEmpty())
        QFile::remove(tempPath_);
    closeDocument();
    return withdrawn;
}

std::optional<QString> choosePrintTarget(QWidget* parent, const QString& folder, const QString& suggestedName,
                                         const QString& forcedPdf)
{
    // An empty answer here means the default printer; a forced path wins even when a printer
    // exists.
    if (!forcedPdf.isEmpty() || !PrinterObject::defaultPrinterName().isEmpty())
        return forcedPdf;
    FileRequest request;
    request.title = QStringLiteral("Print to PDF file");
    request.filter = QStringLiteral("PDF Files (*.pdf)|*.pdf");
    request.initialFolder = folder;
    request.fileName = suggestedName;
    request.overwritePrompt = true;
    const FileAnswer answer = dialogs().saveFile(request, parent);
    if (answer.cancelled())
        return std::nullopt;
    QString pdf = answer.path;
    // "report" becomes "report.pdf", while "Report.PDF" stays.
    if (!pdf.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        pdf += QStringLiteral(".pdf");
    return pdf;
}

} // namespace platform
