// FNDialog: a push button that fills the control and lets the host ask the
// user for a file. Pressing it raises Click; the host then sets Title,
// FileTypes and DefaultDir (FileTypesName in the single-filter build) and
// calls GetFileName, which shows the open or save dialog (through
// platform::dialogs(), over the host window) and returns the chosen path, or
// "" when the user cancels. The current folder is the same after the call.
//
// MultiFilter: FileTypes is "Description|pattern|...|" with any number of
// pairs. SingleFilter: FileTypes is one pattern list ("*.txt") and
// FileTypesName its description. Open returns the path as chosen in both.
// Save adds the selected pattern's first extension to a name that has none;
// the single-filter build also sees that a typed extension the filter does
// not accept still ends in the required one ("notes.doc" gives
// "notes.doc.txt"), gives a typed ".TXT" the filter's spelling, and puts the
// extension in place of a lone final dot.
//
// Members are declared in the order hosts bind them. Enabled, Font and
// ToolTipText are QWidget's enabled state, font and toolTip (the button fills
// the control and takes them on); a change of each marks its key. Mouse
// positions in the events are in twips; key codes are virtual key codes.
#pragma once

#include "controls/common/ControlEvents.h"
#include "platform/colour.h"

#include <QFont>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

class QPushButton;

namespace platform {
class PropertyBag;
}

class FNDialog : public QWidget {
    Q_OBJECT

public:
    enum class Build { MultiFilter, SingleFilter };

    explicit FNDialog(QWidget* parent = nullptr, Build build = Build::MultiFilter);
    ~FNDialog() override;

    Build build() const { return build_; }

    // --- properties and methods, in declared order ---
    platform::Colour BackColor() const { return backColor_; }
    void SetBackColor(platform::Colour colour);
    // Stored only; nothing is drawn with it.
    platform::Colour ForeColor() const { return foreColor_; }
    void SetForeColor(platform::Colour colour);
    QString FileTypes() const { return fileTypes_; }
    void SetFileTypes(const QString& types);
    // Shown as text; never set, it is the number 0.
    QVariant Title() const { return title_; }
    void SetTitle(const QVariant& title);
    QString FileTypesName() const { return fileTypesName_; }
    void SetFileTypesName(const QString& name);
    QString DefaultDir() const { return defaultDir_; }
    void SetDefaultDir(const QString& folder);
    // "SAVE" in any case shows the save dialog; anything else the open dialog.
    QString GetFileName(const QString& mode = QString());
    QString Caption() const;
    void SetCaption(const QString& caption);
    QImage Picture() const { return picture_; }
    void SetPicture(const QImage& picture);

    // --- the host's property bag ---
    void LoadProperties(const platform::PropertyBag& bag);
    void SaveProperties(platform::PropertyBag& bag) const;
    QStringList takeChangedKeys();

    QPushButton* button() const { return button_; }

    // The name GetFileName returns for a chosen `path` in save mode, given
    // the pattern list of the selected filter ("*.bmp", "*.jpg;*.jpeg").
    static QString saveName(const QString& path, const QString& patterns, Build build);

signals:
    void Click();
    void DblClick(); // declared for hosts; a button has no double click
    // One value each; mouse positions in twips.
    void KeyDown(const controls::KeyEvent& event);
    void KeyPress(const controls::KeyPressEvent& event);
    void KeyUp(const controls::KeyEvent& event);
    void MouseDown(const controls::MouseEvent& event);
    void MouseMove(const controls::MouseEvent& event);
    void MouseUp(const controls::MouseEvent& event);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void markChanged(const QString& key);
    QString filterText() const;
    QString selectedPatterns(int filterIndex) const;

    Build build_;
    QPushButton* button_ = nullptr;
    platform::Colour backColor_ = platform::sys::ButtonFace;
    platform::Colour foreColor_ = 0;
    QString fileTypes_;
    QVariant title_ = 0;
    QString fileTypesName_;
    QString defaultDir_;
    QImage picture_;
    QStringList changed_;
    bool lastOwnEnabled_ = true; // a parent's enabled state changes no key
};
