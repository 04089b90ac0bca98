// The map editor's state beyond the map itself: the look, text colour and
// caption of every marker, the selection and mark counter, the message line,
// the three edit boxes, the colour editor and the picture flag, with every
// editing operation of the editor window. The window only turns events into
// these calls and shows this state. Std-only.
//
// Marker looks: unmarked (black back, resting text colour), selected (white
// back, black text), marked (grey back, white text). The text colour can
// differ from what the look gives (a colour edit changes only text colours),
// so it is kept apart.
#pragma once

#include "games/conquer/map/MapLinks.h"
#include "games/conquer/map/MapModel.h"

#include "platform/random.h"

#include <array>
#include <string>

namespace conquer {

inline constexpr Colour kPlainBack = platform::rgb(0, 0, 0);
inline constexpr Colour kSelectedBack = platform::rgb(255, 255, 255);
inline constexpr Colour kMarkedBack = platform::rgb(128, 128, 128);
inline constexpr Colour kOkBack = platform::rgb(0, 128, 0);
inline constexpr Colour kErrorBack = platform::rgb(128, 0, 0);

enum class Look { Unmarked, Selected, Marked };
enum class Tone { Ok, Error };

struct Marker {
    bool exists = false;
    bool visible = false;
    Look look = Look::Unmarked;
    Colour text = kSelectedBack;     // current text colour
    Colour resting = kSelectedBack;  // kept in the marker's tag
    std::string caption;
};

struct MessageLine {
    std::string text;
    Tone tone = Tone::Ok;
};

// The name box, the card letter box and the armies box.
struct Boxes {
    std::string name;
    Colour nameText = kSelectedBack;
    std::string letter;
    bool letterEnabled = true;
    std::string armies;
    bool armiesEnabled = true;
};

// What the three colour scroll bars edit.
struct ColourTarget {
    enum class Kind { None, Player, Region } kind = Kind::None;
    int index = 0;
    bool operator==(const ColourTarget&) const = default;
};

// The answer to "Delete": refused with a message, a question to ask, or nothing.
struct DeleteStep {
    enum class Kind { Nothing, Refused, Ask } kind = Kind::Nothing;
    std::string question;
};

class MapEditor {
public:
    MapEditor();

    const MapModel& map() const { return map_; }
    const Marker& areaMarker(int a) const { return areaMarkers_[slot(a)]; }
    const Marker& regionMarker(int r) const { return regionMarkers_[slot(r)]; }
    int selectedArea() const { return selectedArea_; }
    int selectedRegion() const { return selectedRegion_; }
    int markCount() const { return markCount_; }
    const MessageLine& message() const { return message_; }
    const Boxes& boxes() const { return boxes_; }
    const ColourTarget& colourTarget() const { return target_; }
    bool rgbEnabled() const { return target_.kind != ColourTarget::Kind::None; }
    const std::array<int, 3>& colourBars() const { return bars_; }
    bool continentButtonEnabled() const { return continentEnabled_; }
    Colour continentButtonColour() const { return continentColour_; }
    // False after "Clear whole Map" until the picture is next loaded.
    bool pictureShown() const { return pictureShown_; }
    void setPictureShown(bool shown) { pictureShown_ = shown; }

    // The generator new areas draw their card symbol from (tests seed their own).
    void setRandom(platform::Random* random) { random_ = random; }

    void showMessage(std::string text, Tone tone);
    void setTitle(std::string title) { map_.title = std::move(title); }
    void setPicture(std::string path) { map_.picture = std::move(path); }

    void clearMap();
    void clearSelection();
    // toggle 0 selects; any other value toggles the area's mark.
    void selectArea(int a, int toggle);
    void selectRegion(int r);
    void arrowKey(bool up);

    // The edit boxes: every change of the name box (typed or set), of the
    // letter box, and a typed change of the armies box (false: refused, the
    // box then holds its previous text again).
    void nameChanged(const std::string& text);
    void letterChanged(const std::string& text);
    bool armiesTyped(const std::string& text);

    // Colours: a click on colour button 0..4, a change of scroll bar 0..2.
    void colourButton(int i);
    void colourBar(int bar, int value);
    // RefreshMap's markers and message; the picture is the window's.
    void refreshMarkers();

    // Markers: adding (ctrl: placed at x, y), turning a fill corner, moving.
    void addRegion();
    void addArea(bool ctrl, double x, double y);
    void rotateCorner(int a);
    void moveAreaMarker(int a, double left, double top);
    void moveRegionMarker(int r, double left, double top);
    std::string areaHoverText(int a) const;
    std::string regionHoverText(int r) const;

    DeleteStep deleteRequest();
    void deleteConfirmed();
    void clearWholeMap(); // after Yes: ClearMap and no picture shown

    void setRegion();
    void setNeighbours();
    void clearLinks();
    int markRegionAreas();
    int markSelectedNeighbours();

    void swapTerritories();

    // Saving: nothing selected, an empty title becomes "MAP Layout File".
    void prepareWrite();
    // Loading: the map of a read file (positions already scaled), markers
    // made from it; `shown` false keeps the new markers hidden.
    void loadMap(const MapModel& map, bool shown = true);
    // The map as last saved or loaded, and whether it changed since.
    void markSaved() { saved_ = map_; }
    bool changedSinceSaved() const { return !sameContent(map_, saved_); }

private:
    static std::size_t slot(int n) { return static_cast<std::size_t>(n >= 0 && n < kTableSize ? n : 0); }
    Area& area(int a) { return map_.areas[slot(a)]; }
    Region& region(int r) { return map_.regions[slot(r)]; }
    Marker& am(int a) { return areaMarkers_[slot(a)]; }
    Marker& rm(int r) { return regionMarkers_[slot(r)]; }
    static void setLook(Marker& m, Look look);
    void toggleMark(int a);
    void setNameBox(const std::string& text);
    void setLetterBox(const std::string& text);
    void setArmiesBox(const std::string& text) { boxes_.armies = text; }

    MapModel map_;
    MapModel saved_;
    std::array<Marker, kTableSize> areaMarkers_{};
    std::array<Marker, kTableSize> regionMarkers_{};
    int selectedArea_ = 0;
    int selectedRegion_ = 0;
    int markCount_ = 0;
    MessageLine message_;
    Boxes boxes_;
    ColourTarget target_;
    std::array<int, 3> bars_{0, 0, 0};
    bool continentEnabled_ = false;
    Colour continentColour_ = kSelectedBack;
    bool pictureShown_ = true;
    platform::Random* random_ = nullptr;
};

} // namespace conquer
