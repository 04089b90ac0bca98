// "Other Filter": name patterns, name length, size and attributes for the
// Other tab. Shown modally by the strip's Modify on the Other tab. "Set"
// stores the criteria in the session's listing (Other) and slot 6's list;
// "Clear" resets the boxes only; "Exit" hides. The comparison choices and
// ticked boxes are read by PassesOtherFilter at every test, so the window
// writes them into the criteria as they change.
#pragma once

#include <QDialog>
#include <array>

namespace files {
struct Session;
}

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace viewer {

class OtherFilterForm : public QDialog {
    Q_OBJECT
public:
    explicit OtherFilterForm(files::Session& session, QWidget* parent = nullptr);

    // Shows the window modally (centred); returns when it is hidden.
    int showModal();
    // The strip's "Set default" on the Other tab: the boxes as "Clear" leaves
    // them, the criteria and their text reset ("[*]").
    void resetAll();

    void set();   // "Set"
    void clear(); // "Clear"

    QLineEdit* namePatterns() const { return namePatterns_; }   // Text1
    QRadioButton* lengthLess() const { return lengthLess_; }   // Option1
    QRadioButton* lengthGreater() const { return lengthGreater_; }   // Option3
    QLineEdit* lengthBox() const { return lengthBox_; }   // Text2
    QRadioButton* sizeEqual() const { return sizeEqual_; }   // Option5
    QRadioButton* sizeGreater() const { return sizeGreater_; }   // Option6
    QLineEdit* sizeBox() const { return sizeBox_; }   // Text3
    QCheckBox* attributeBox(int i) const { return attributes_.at(static_cast<std::size_t>(i)); }   // status(i)
    QPushButton* setButton() const { return setButton_; }   // SetOtherFilter: "Set"
    QPushButton* clearButton() const { return clearButton_; }   // Command2: "Clear"
    QPushButton* exitButton() const { return exitButton_; }   // Command1: "Exit"

private:
    void writeChoices();

    files::Session& session_;
    QGroupBox* nameFrame_ = nullptr;
    QLabel* nameHint_ = nullptr;
    QLineEdit* namePatterns_ = nullptr;
    QGroupBox* lengthFrame_ = nullptr;
    QRadioButton* lengthLess_ = nullptr;
    QRadioButton* lengthEqual_ = nullptr;
    QRadioButton* lengthGreater_ = nullptr;
    QLineEdit* lengthBox_ = nullptr;
    QGroupBox* sizeFrame_ = nullptr;
    QRadioButton* sizeLess_ = nullptr;
    QRadioButton* sizeEqual_ = nullptr;
    QRadioButton* sizeGreater_ = nullptr;
    QLineEdit* sizeBox_ = nullptr;
    QGroupBox* attributesFrame_ = nullptr;
    std::array<QCheckBox*, 4> attributes_{};
    QPushButton* setButton_ = nullptr;
    QPushButton* clearButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
};

} // namespace viewer
