// The file information window: fourteen property texts and eight attribute
// boxes (shown, never changed) of one file or folder, read again each
// time the window is shown. Close and Escape hide it.
#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;

namespace catalyx {

class InfoForm : public QDialog {
    Q_OBJECT
public:
    explicit InfoForm(QWidget* parent = nullptr);
    const QString& filePath() const { return path_; } // Tag
    void setFilePath(const QString& path) { path_ = path; }
    // Reads the file's properties into the labels and boxes.
    void fill();
    QLabel* value(int i) const { return values_[static_cast<std::size_t>(i)]; }
    QCheckBox* box(int i) const { return boxes_[static_cast<std::size_t>(i)]; }
    QPushButton* closeButton() const { return close_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    std::array<QLabel*, 14> values_{};
    std::array<QCheckBox*, 8> boxes_{};
    QPushButton* close_ = nullptr;
    QString path_;
};

} // namespace catalyx
