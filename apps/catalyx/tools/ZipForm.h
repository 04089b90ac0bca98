// The zip and copy dialog over the rows of a file table (the main table or
// the result window's): all rows or the selected ones go into one archive
// or into a folder. Created once and kept: Cancel and the buttons only hide
// it, so "Store Path names" and the last archive name stay for the run.
#pragma once

#include "apps/catalyx/tools/zip_rows.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace catalyx {

class FileTable;
class MainForm;

class ZipForm : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Zip, Copy };
    explicit ZipForm(MainForm& main);

    // Fills the captions for `source` (its selected rows and all rows) in
    // the mode; in copy mode `destination` goes into the field, in zip mode
    // the last archive name does. `source` must outlive the showing.
    void prepare(Mode mode, FileTable& source, const std::string& destination = {});
    // prepare() and a modal showing.
    void openModal(Mode mode, FileTable& source, const std::string& destination = {});

    Mode mode() const { return mode_; }
    const std::string& lastZipName() const { return lastZipName_; }
    QLineEdit* destinationField() const { return dest_; }
    QPushButton* selectedButton() const { return selected_; }
    QPushButton* allButton() const { return all_; }
    QPushButton* browseButton() const { return browse_; }
    QPushButton* cancelButton() const { return cancel_; }
    QCheckBox* storePathsBox() const { return storePaths_; }
    QGroupBox* frame() const { return frame_; }
    QLabel* upperLabel() const { return upper_; }
    QLabel* lowerLabel() const { return lower_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void run(bool all);
    void pickFolder();

    MainForm& main_;
    FileTable* source_ = nullptr;
    Mode mode_ = Mode::Zip;
    std::string lastZipName_;
    QGroupBox* frame_ = nullptr;
    QLabel* upper_ = nullptr;
    QLabel* lower_ = nullptr;
    QLineEdit* dest_ = nullptr;
    QPushButton* browse_ = nullptr;
    QPushButton* selected_ = nullptr;
    QPushButton* all_ = nullptr;
    QCheckBox* storePaths_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

} // namespace catalyx
