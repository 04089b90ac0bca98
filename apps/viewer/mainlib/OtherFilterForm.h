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

    QGroupBox* Frame1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    QRadioButton* Option3 = nullptr;
    QLineEdit* Text2 = nullptr;
    QGroupBox* Frame3 = nullptr;
    QRadioButton* Option4 = nullptr;
    QRadioButton* Option5 = nullptr;
    QRadioButton* Option6 = nullptr;
    QLineEdit* Text3 = nullptr;
    QGroupBox* Frame4 = nullptr;
    std::array<QCheckBox*, 4> status{};
    QPushButton* SetOtherFilter = nullptr;
    QPushButton* Command2 = nullptr; // Clear
    QPushButton* Command1 = nullptr; // Exit

private:
    void writeChoices();

    files::Session& session_;
};

} // namespace viewer
