// The attribute window of one file.
#pragma once

#include "apps/catalyx/engine/row_tools.h"

#include <QDialog>

#include <functional>
#include <array>

class QCheckBox;
class QPushButton;

namespace catalyx {

// Attribute boxes of one file; only ReadOnly (the write permission)
// and Normal can be set here.
class FileAttributesWindow : public QDialog { // AttrForm
    Q_OBJECT
public:
    explicit FileAttributesWindow(QWidget* parent = nullptr);
    const QString& filePath() const { return path_; } // Tag
    void setFilePath(const QString& path) { path_ = path; }
    void fill();
    // Called with the read-only choice on Apply.
    void setApplyAttributes(std::function<void(bool)> f) { applyAttributes_ = std::move(f); }
    QCheckBox* box(int i) const { return boxes_[static_cast<std::size_t>(i)]; }
    QPushButton* applyButton() const { return apply_; }

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::function<void(bool)> applyAttributes_;
    std::array<QCheckBox*, 8> boxes_{};
    QPushButton* apply_ = nullptr;
    QString path_;
};

} // namespace catalyx
