// The file properties window: fourteen captioned rows of one file ("F") or
// one archive entry ("Z"), and for a file its attribute boxes with
// "Apply changes to file attributes". Linux keeps one of the attributes the
// boxes name: read-only (the lack of write permission), so Apply sets or
// clears that; hidden is a leading dot in the name and is only shown.
#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace viewer {

class InfoForm : public QDialog {
    Q_OBJECT
public:
    explicit InfoForm(QWidget* parent = nullptr);
    // A file's properties, or an archive entry's (no attributes to apply).
    enum class Variant { File, ArchiveEntry };
    // Sets the variant's captions.
    void activate(Variant variant);
    // Fills the file variant from files::FilePropertyTexts.
    void fillFromProperties();
    void applyAttributes();

    std::array<QLabel*, 14> InfoLabx{};
    std::array<QLabel*, 14> Infolab{};
    std::array<QCheckBox*, 8> status{};
    QPushButton* applyButton = nullptr;      // Command1: "Apply changes to file attributes"
    QPushButton* finishedButton = nullptr;   // Command2: "Finished"
};

} // namespace viewer
