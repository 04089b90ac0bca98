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

namespace files {
struct FileProperties;
}

namespace viewer {

class InfoForm : public QDialog {
    Q_OBJECT
public:
    explicit InfoForm(QWidget* parent = nullptr);
    // A file's properties, or an archive entry's (no attributes to apply).
    enum class Variant { File, ArchiveEntry };
    // Sets the variant's captions.
    void activate(Variant variant);
    // Fills the file variant with a file's properties.
    void fillFromProperties(const files::FileProperties& properties);
    void applyAttributes();

    static constexpr int kRows = 14;
    static constexpr int kAttributes = 8;
    // Row `row` (0 to 13): its caption and its value.
    QLabel* captionLabel(int row) const { return captions_.at(static_cast<std::size_t>(row)); }
    QLabel* valueLabel(int row) const { return values_.at(static_cast<std::size_t>(row)); }
    QCheckBox* attributeBox(int i) const { return attributes_.at(static_cast<std::size_t>(i)); }
    QPushButton* applyButton() const { return apply_; }         // Command1: "Apply changes to file attributes"

private:
    std::array<QLabel*, kRows> captions_{};        // InfoLabx
    std::array<QLabel*, kRows> values_{};          // Infolab
    std::array<QCheckBox*, kAttributes> attributes_{};   // status
    QPushButton* apply_ = nullptr;
    QPushButton* finished_ = nullptr;
};

} // namespace viewer
