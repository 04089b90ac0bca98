// The print dialog of a table: printer, pages, orientation and title; Print
// draws the listing's lines on the printer (or a PDF file when there is no
// printer), in a fixed-pitch font, with the main window's progress and stop.
// Cancel hides it and keeps its choices for the next showing.
#pragma once

#include "apps/catalyx/tools/print_lines.h"

#include <QDialog>

#include <map>
#include <string>

class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace catalyx {

class MainForm;

class PrintTableForm : public QDialog {
    Q_OBJECT
public:
    explicit PrintTableForm(MainForm& main);

    // Sets what is printed; a `title` replaces the title box's text.
    void prepare(PrintGrid grid, PrintMode mode, const std::string* title);
    void openModal(PrintGrid grid, PrintMode mode, const std::string* title);
    // Prints now, as the Print button does; false when stopped or failed.
    bool printNow();
    // Tests print into a PDF file instead of a printer.
    void setPdfOutput(const QString& path) { pdf_ = path; }

    QComboBox* printerList() const { return printers_; }
    QRadioButton* allPages() const { return all_; }
    QRadioButton* firstPage() const { return first_; }
    QRadioButton* portrait() const { return portrait_; }
    QRadioButton* landscape() const { return landscape_; }
    QLineEdit* titleBox() const { return title_; }
    QPushButton* printButton() const { return print_; }
    // The lines of the last run, as printed, and the character widths they
    // were laid out by (in the print font).
    const PrintJob& lastJob() const { return job_; }
    const std::map<std::string, double>& lastWidths() const { return widths_; }

private:
    void refreshPageCount();

    MainForm& main_;
    PrintGrid grid_;
    PrintMode mode_ = PrintMode::Table;
    PrintJob job_;
    std::map<std::string, double> widths_;
    QString pdf_;
    QComboBox* printers_ = nullptr;
    QRadioButton* all_ = nullptr;
    QRadioButton* first_ = nullptr;
    QRadioButton* portrait_ = nullptr;
    QRadioButton* landscape_ = nullptr;
    QLineEdit* title_ = nullptr;
    QPushButton* print_ = nullptr;
};

} // namespace catalyx
