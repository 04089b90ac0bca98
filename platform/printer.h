// The printer object: a Canvas on paper, to a system printer or a PDF file.
// It draws through the same routines as a picture box, in twips by default,
// from the top left of the printable area. The document starts with the first
// drawing call and goes out at endDoc().
#pragma once

#include "platform/surface.h"

#include <QStringList>

#include <memory>
#include <optional>

class QPrinter;
class QWidget;

namespace platform {

class PrinterObject : public Canvas {
public:
    enum class Orientation { Portrait = 1, Landscape = 2 };

    // The system's default printer, 600 printer pixels an inch.
    PrinterObject();
    // An open document is finished and sent, as at endDoc().
    ~PrinterObject() override;
    PrinterObject(const PrinterObject&) = delete;
    PrinterObject& operator=(const PrinterObject&) = delete;

    // Installed printers; the default one's name, empty when there is none.
    static QStringList printerNames();
    static QString defaultPrinterName();

    QString printerName() const;
    // Prints to the named system printer from the next document on.
    void setPrinterName(const QString& name);
    // Prints into a PDF file from the next document on. The file is written
    // beside its final name and renamed into place at endDoc(), so a cancelled
    // or failed document leaves any earlier file as it was. The finished file
    // keeps the mode of the file it replaces, else follows the umask.
    void setPdfOutput(const QString& path);
    QString pdfOutput() const { return pdfPath_; }

    Orientation orientation() const;
    // Applies to the next page started.
    void setOrientation(Orientation o);

    // Printable area in twips.
    double pageWidth() const;
    double pageHeight() const;
    // Number of the current page, from 1.
    int page() const { return page_; }
    // True while a document is open (something was drawn or a page started).
    bool inDocument() const { return painter_ != nullptr; }

    // Ends the current page; the position goes to the top left. A page that
    // gets nothing drawn on it before endDoc() is not printed.
    void newPage();
    // Finishes the document and sends it. False when the printer could not
    // start or finish; the error text says why. A document with nothing drawn
    // sends nothing and succeeds.
    bool endDoc();
    // Abandons the document. For a PDF nothing is written; a system printer
    // may already hold what Qt sent it, in which case this returns false.
    bool killDoc();

    // The last failure of a document, empty when there was none.
    QString errorText() const { return error_; }

protected:
    QPainter* beginDrawing() override;
    void endDrawing() override {}
    QSizeF deviceSize() const override;
    double devicePixelsPerTwip() const override;
    bool pixelExact() const override { return false; }
    const QPaintDevice* metricsDevice() const override;
    void beforeTextLine(double height) override;

private:
    bool startDocument();
    void closeDocument();

    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    QString pdfPath_;
    QString tempPath_;
    QString error_;
    int page_ = 1;
    bool pendingPage_ = false;
    bool failed_ = false;
};

// Where a print goes: an empty text for the system's default printer, or a
// PDF file. Without a system printer the user picks the PDF file ("Print to
// PDF file", starting in `folder` with `suggestedName`; ".pdf" is added when
// the name lacks it); nothing when they cancel. A `forcedPdf` (tests) is taken
// as it stands.
std::optional<QString> choosePrintTarget(QWidget* parent, const QString& folder, const QString& suggestedName,
                                         const QString& forcedPdf = {});

} // namespace platform
