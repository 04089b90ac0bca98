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

    QGroupBox* nameFrame = nullptr;                  // Frame1
    QLabel* nameHint = nullptr;                      // Label1
    QLineEdit* namePatterns = nullptr;               // Text1
    QGroupBox* lengthFrame = nullptr;                // Frame2
    QRadioButton* lengthLess = nullptr;              // Option1
    QRadioButton* lengthEqual = nullptr;             // Option2
    QRadioButton* lengthGreater = nullptr;           // Option3
    QLineEdit* lengthBox = nullptr;                  // Text2
    QGroupBox* sizeFrame = nullptr;                  // Frame3
    QRadioButton* sizeLess = nullptr;                // Option4
    QRadioButton* sizeEqual = nullptr;               // Option5
    QRadioButton* sizeGreater = nullptr;             // Option6
    QLineEdit* sizeBox = nullptr;                    // Text3
    QGroupBox* attributesFrame = nullptr;            // Frame4
    std::array<QCheckBox*, 4> status{};
    QPushButton* SetOtherFilter = nullptr;
    QPushButton* clearButton = nullptr;              // Command2: "Clear"
    QPushButton* exitButton = nullptr;               // Command1: "Exit"

private:
    void writeChoices();

    files::Session& session_;
};

} // namespace viewer
