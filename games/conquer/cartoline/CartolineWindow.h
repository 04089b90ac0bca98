// Form1 of the map editor: the title and edit boxes, the hover help and
// message lines, the map picture with the area and region markers on it, the
// command buttons, the counts and the colour buttons and scroll bars. The map
// and every marker look, selection and box text live in conquer::MapEditor;
// the window turns events into its calls and then shows its state again
// (mirror()). Files, pictures, questions, the drag outline, the validation
// fill and the help topics are the window's.
#pragma once

#include "games/conquer/map/MapEditor.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class HelpForm;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace platform {
class Surface;
}

namespace cartoline {

class MarkerLabel;
class MouseUpButton;

class CartolineWindow : public QWidget {
    Q_OBJECT

public:
    static constexpr const char* kHelpFileName = "CARTOLINE.HLP";

    explicit CartolineWindow(QWidget* parent = nullptr);
    ~CartolineWindow() override;

    conquer::MapEditor& editor() { return editor_; }
    const conquer::MapEditor& editor() const { return editor_; }

    QLineEdit* titleBox() const { return titleBox_; }
    QLineEdit* nameBox() const { return editText_; }
    QLineEdit* letterBox() const { return symb_; }
    QLineEdit* armiesBox() const { return armypc_; }
    QLabel* hoverLine() const { return helpbar_; }
    QLabel* messageLine() const { return message_; }
    platform::Surface* picture() const { return picture_; }
    QPushButton* button(const QString& objectName) const;
    QPushButton* colourButton(int i) const { return plColor_[static_cast<std::size_t>(i)]; }
    QScrollBar* colourBar(int i) const { return colBar_[static_cast<std::size_t>(i)]; }
    QGroupBox* rgbFrame() const { return rgbFrame_; }
    QGroupBox* coloursFrame() const { return frame3D1_; }
    QLabel* countLabel(int i) const { return countx_[static_cast<std::size_t>(i)]; }
    // The marker of area a or region r, null when there is none.
    QLabel* areaMarker(int a) const;
    QLabel* regionMarker(int r) const;
    QWidget* dragOutline() const { return outline_; }
    HelpForm* helpForm() const { return help_; }
    // The help topic last asked for (0: none yet).
    int lastHelpTopic() const { return helpTopic_; }
    // The layout file in use: the path of the last successful load or save.
    const QString& layoutFile() const { return layoutFile_; }

    // The map picture a path names: the path itself when it exists, else its
    // base name next to `folder` and then in the program folder, matched
    // without regard to case; a ".wmf" name stands for the PNG of the same
    // base name. Empty when none exists.
    static QString resolvePicture(const QString& path, const QString& folder);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // How a control follows a window larger than the layout: the map takes
    // the room, the lines above it widen, the right column and the rows
    // below move with the window's edges.
    enum class Follow { Stay, Widen, Fill, RightEdge, BottomEdge };
    struct Placed {
        QWidget* widget;
        QRect base; // in the layout's own size
        Follow follow;
    };
    QRect grown(const QRect& base, Follow follow) const;
    void followSize();

    void buildLayout();
    void buildEditLines();
    void buildCommands();
    void buildSizeFrame();
    void buildColourFrames();
    MouseUpButton* makeButton(const char* name, const QString& caption, double left, double top, double width,
                              double height, QWidget* parent = nullptr);
    void mirror();
    void mirrorMarkers();
    void showMessage(const QString& text, conquer::Tone tone);
    void showHelpTopic(int topic);
    void showAbout();

    // Commands, after the Shift test of their mouse-up.
    void loadPicture();
    void refreshMap();
    void pictureReleased(Qt::MouseButton button, int shift, QPointF at);
    void validateAndFill();
    void saveLayout();
    void loadLayout();
    void deleteSelected();
    void clearWholeMap();
    void addArea(int shift, QPointF at);
    void quit();

    QString selectAFile(const QString& pattern, bool save);
    bool reloadPicture();
    QString pictureFolder() const;

    // Marker mouse events, from MarkerLabel.
    void markerPressed(MarkerLabel* marker, Qt::MouseButton button, int shift, QPointF at);
    void markerMoved(MarkerLabel* marker, QPointF globalAt);
    void markerReleased(MarkerLabel* marker, Qt::MouseButton button, int shift, QPointF globalAt);

    conquer::MapEditor editor_;
    QString layoutFile_;
    QString pictureCaption_;
    int helpTopic_ = 0;
    bool exiting_ = false;

    // The marker being dragged and where it was taken, in pixels inside it.
    MarkerLabel* dragging_ = nullptr;
    int grabX_ = 0;
    int grabY_ = 0;

    QLineEdit* titleBox_ = nullptr;
    QLineEdit* editText_ = nullptr;
    QLineEdit* symb_ = nullptr;
    QLineEdit* armypc_ = nullptr;
    QLabel* helpbar_ = nullptr;
    QLabel* message_ = nullptr;
    platform::Surface* picture_ = nullptr;
    QWidget* outline_ = nullptr;
    QGroupBox* sizeFrame_ = nullptr;
    QGroupBox* frame3D1_ = nullptr;
    QGroupBox* rgbFrame_ = nullptr;
    std::array<QLabel*, 2> countx_{};
    std::array<QPushButton*, 5> plColor_{};
    std::array<QScrollBar*, 3> colBar_{};
    MouseUpButton* loadMpa_ = nullptr;
    MouseUpButton* loadMap_ = nullptr;
    std::array<MarkerLabel*, conquer::kTableSize> areaMarkers_{};
    std::array<MarkerLabel*, conquer::kTableSize> regionMarkers_{};
    HelpForm* help_ = nullptr;
    std::vector<Placed> placed_;
};

} // namespace cartoline
