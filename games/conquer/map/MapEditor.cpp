/*
 * Keeps an editable map of numbered areas and regions in step with the markers, text boxes, colour
 * bars and message line that show it. Work starts by selecting an area or region, which fills the
 * boxes and marks what belongs to it; the linking methods then read the marker looks back to
 * decide what to write into the map. Selection, mark count and colour target are shared by nearly
 * all edits, so they have to change together, and clearSelection is the common way to reset them.
 * Numbers run from 1 to the counts held in the map, and slot 0 serves as a template for colours
 * and starting positions.
 */
#include "games/conquer/map/MapEditor.h"

#include "games/conquer/map/MapLayoutFile.h"
#include "platform/text.h"

#include <algorithm>

namespace conquer {

namespace {

// Messages such as "neighbours =" add no blank of their own before the number, and selectRegion
// strips whatever stands ahead of the digits.
std::string nt(int n)
{
    return platform::numberText(n);
}

// {"02", "05"} becomes "02,05"; an empty list gives an empty string.
std::string joined(const std::vector<std::string>& parts)
{
    std::string out;
    for (std::size_t k = 0; k < parts.size(); ++k)
        out += (k ? "," : "") + parts[k];
    return out;
}

} // namespace

MapEditor::MapEditor()
{
    // The region template gives white text to every new region marker.
    regionMarkers_[0].text = kSelectedBack;
    regionMarkers_[0].resting = kSelectedBack;
    continentEnabled_ = false;
    // Map and saved copy start out equal, so a fresh editor holds no difference between them.
    saved_ = map_;
}

// Changes the text colour but leaves resting alone, because resting is the colour that Unmarked
// goes back to. Code that gives a marker a new resting colour has to do so before it unmarks, or
// the old colour returns.
void MapEditor::setLook(Marker& m, Look look)
{
    m.look = look;
    switch (look) {
    case Look::Unmarked: m.text = m.resting; break;
    case Look::Selected: m.text = kPlainBack; break;
    case Look::Marked: m.text = kSelectedBack; break;
    }
}

void MapEditor::showMessage(std::string text, Tone tone)
{
    message_ = {std::move(text), tone};
}

// Goes through nameChanged just as typing does, so with something selected it also writes the name
// into the map. Set the selection to match before calling.
void MapEditor::setNameBox(const std::string& text)
{
    // A box raises its change event only when its text really changes.
    if (boxes_.name != text)
        nameChanged(text);
}

void MapEditor::setLetterBox(const std::string& text)
{
    if (boxes_.letter != text)
        letterChanged(text);
}

void MapEditor::clearMap()
{
    // Both counts are taken before map_.clear(), since the loops below need them to reach the old
    // map's markers.
    const int n = map_.areaCount;
    const int rc = map_.regionCount;
    map_.clear();
    showMessage("", Tone::Ok);
    for (int a = 1; a <= n; ++a)
        am(a) = Marker{};
    for (int r = 1; r <= rc; ++r)
        rm(r) = Marker{};
    markCount_ = 0;
    selectedArea_ = 0;
    selectedRegion_ = 0;
    continentEnabled_ = false;
    // The loop above starts at 1, so the template in slot 0 gets its white colour back here.
    rm(0).text = kSelectedBack;
    rm(0).resting = kSelectedBack;
    target_ = {};
}

void MapEditor::clearSelection()
{
    for (int a = 1; a <= map_.areaCount; ++a)
        if (am(a).look != Look::Unmarked)
            setLook(am(a), Look::Unmarked);
    for (int r = 1; r <= map_.regionCount; ++r)
        if (rm(r).look != Look::Unmarked)
            setLook(rm(r), Look::Unmarked);
    markCount_ = 0;
    // The selection is dropped before the boxes are emptied. Otherwise setNameBox("") would reach
    // nameChanged with the area or region still selected and rename it to kUnknownName.
    selectedArea_ = 0;
    selectedRegion_ = 0;
    target_ = {};
    continentEnabled_ = false;
    showMessage("", Tone::Ok);
    setNameBox("");
    setLetterBox("");
    setArmiesBox("");
}

// Flips between unmarked and marked and keeps markCount_ in step. A selected area counts as marked
// here, so toggling it takes its look away while selectedArea_ stays set. Numbers outside the map
// are ignored.
void MapEditor::toggleMark(int a)
{
    if (a < 1 || a > map_.areaCount)
        return;
    if (am(a).look != Look::Unmarked) {
        setLook(am(a), Look::Unmarked);
        --markCount_;
    } else {
        setLook(am(a), Look::Marked);
        ++markCount_;
    }
    // The colour bars lose their target, so moving one changes nothing in the map until
    // colourButton picks a target again.
    target_ = {};
}

// A non-zero toggle just flips the mark and keeps the current selection; zero drops the selection
// and makes this area the new one.
void MapEditor::selectArea(int a, int toggle)
{
    if (a < 1 || a > map_.areaCount)
        return;
    if (toggle != 0) {
        toggleMark(a);
        return;
    }
    clearSelection();
    setLook(am(a), Look::Selected);
    ++markCount_;
    // Set before the boxes are filled, so the change handlers write the area's own name and card
    // back to that same area.
    selectedArea_ = a;
    const std::string letter = cardLetterOf(area(a).card);
    const std::string word = cardWordOf(area(a).card);
    boxes_.nameText = rm(0).resting;
    setNameBox(area(a).name);
    setLetterBox(letter);
    boxes_.letterEnabled = true;
    setArmiesBox("");
    boxes_.armiesEnabled = false;
    // Needs the Selected look set above, by which it finds the area. Each valid neighbour flips to
    // Marked and is counted, so an area with three different neighbours ends with markCount_ at 4.
    const int n = markSelectedNeighbours();
    // Comes last because filling the boxes can put messages of its own on the line.
    showMessage("Area " + area(a).name + ", Region = " + map_.regionNameOf(a) + ", neighbours =" + nt(n)
                    + ", card symbol = " + word,
                Tone::Ok);
}

void MapEditor::selectRegion(int r)
{
    if (r < 1 || r > map_.regionCount)
        return;
    clearSelection();
    setLook(rm(r), Look::Selected);
    selectedRegion_ = r;
    ++markCount_;
    boxes_.nameText = rm(r).resting;
    setNameBox(region(r).name);
    setLetterBox("");
    boxes_.letterEnabled = false;
    boxes_.armiesEnabled = true;
    const std::string armies = nt(region(r).armies);
    // Keeps the last two digits from 10 upwards and otherwise the last one, which drops anything
    // in front: 12 gives "12" and 5 gives "5". This fits the range 1 to 99 that armiesTyped
    // accepts.
    setArmiesBox(armies.substr(armies.size() - (region(r).armies >= 10 ? 2 : 1)));
    const int n = markRegionAreas();
    showMessage("Region " + region(r).name + ", Areas =" + nt(n) + ", armies = " + boxes_.armies, Tone::Ok);
    continentEnabled_ = true;
    continentColour_ = rm(r).resting;
}

// Up means the next higher number, and both ends wrap: with 42 areas, up from 42 selects 1 and
// down from 1 selects 42. Marks without a selection leave nothing to step from.
void MapEditor::arrowKey(bool up)
{
    if (markCount_ == 0)
        return;
    if (selectedArea_ != 0) {
        int a = selectedArea_ + (up ? 1 : -1);
        if (a > map_.areaCount) a = 1;
        if (a < 1) a = map_.areaCount;
        selectArea(a, 0);
    } else if (selectedRegion_ != 0) {
        int r = selectedRegion_ + (up ? 1 : -1);
        if (r > map_.regionCount) r = 1;
        if (r < 1) r = map_.regionCount;
        selectRegion(r);
    }
}

void MapEditor::nameChanged(const std::string& text)
{
    boxes_.name = text;
    // An emptied box stays empty on screen while the map gets kUnknownName, so typing does not
    // store an empty name.
    const std::string s = text.empty() ? std::string(kUnknownName) : text;
    if (selectedRegion_ != 0) {
        region(selectedRegion_).name = s;
        // A region's marker shows its name and has to follow it. Area markers show a caption built
        // from number and corner, so a new area name leaves them alone.
        rm(selectedRegion_).caption = s;
    } else if (selectedArea_ != 0) {
        const int a = selectedArea_;
        area(a).name = s;
        showMessage(nt(a) + ": " + s + " (" + cardLetterOf(area(a).card) + ") in Region " + map_.regionNameOf(a),
                    Tone::Ok);
    }
}

// The box keeps whatever was typed. The card changes just when an area is selected and the letter,
// upper-cased, stands for a card kind.
void MapEditor::letterChanged(const std::string& text)
{
    boxes_.letter = text;
    const std::string up = platform::toUpper(text);
    if (up.empty() || selectedArea_ == 0)
        return;
    const CardKind kind = cardKindOfLetter(up);
    if (kind == CardKind::None)
        return;
    area(selectedArea_).card = kind;
    showMessage("Area Card Symbol for Area " + area(selectedArea_).name + " set to " + up, Tone::Ok);
}

bool MapEditor::armiesTyped(const std::string& text)
{
    // The lower limit tests the rounded number and the upper one the number as typed. So 0.6
    // rounds to 1 and passes, 0.5 rounds to the even 0 and is refused, and 99.4 is refused
    // although it would round to 99. The region stores the rounded value while the box keeps the
    // text.
    const double v = platform::leadingNumber(text);
    const auto armies = platform::roundHalfEven(v);
    // Zero, a negative bonus or one above 99 puts back the text before the key.
    if (armies < 1 || v > 99)
        return false;
    if (selectedRegion_ != 0)
        region(selectedRegion_).armies = static_cast<int>(armies);
    boxes_.armies = text;
    return true;
}

// Buttons 0 to 3 pick a player's colour and 4 the selected region's. The bars are loaded from the
// chosen colour, so the first bar moved changes one component and keeps the other two. Button 4
// without a region leaves target and bars as they were.
void MapEditor::colourButton(int i)
{
    if (i >= 0 && i <= 3) {
        bars_ = map_.playerColours[static_cast<std::size_t>(i)];
        target_ = {ColourTarget::Kind::Player, i};
    } else if (i == 4) {
        if (selectedRegion_ == 0)
            return;
        target_ = {ColourTarget::Kind::Region, selectedRegion_};
        bars_ = region(selectedRegion_).colour;
    }
}

void MapEditor::colourBar(int bar, int value)
{
    if (bar < 0 || bar > 2)
        return;
    // 256 is a permitted value: new and reset regions hold it in all three components.
    bars_[static_cast<std::size_t>(bar)] = std::clamp(value, 0, 256);
    const Colour current = colourOf(bars_);
    if (target_.kind == ColourTarget::Kind::Player) {
        map_.playerColours[static_cast<std::size_t>(target_.index)] = bars_;
    } else if (target_.kind == ColourTarget::Kind::Region) {
        const int r = target_.index;
        // A region deleted since it was chosen is no target.
        if (r < 1 || r > map_.regionCount || !rm(r).exists)
            return;
        region(r).colour = bars_;
        rm(r).text = current;
        rm(r).resting = current;
        continentColour_ = current;
        // Areas have no colour of their own in the map; their markers take the region's, so they
        // are all repainted along with it.
        for (int a = 1; a <= map_.areaCount; ++a) {
            if (area(a).region != r)
                continue;
            am(a).resting = rm(r).resting;
            am(a).text = rm(r).resting;
            boxes_.nameText = current;
        }
    }
}

void MapEditor::refreshMarkers()
{
    for (int r = 1; r <= map_.regionCount; ++r) {
        // Markers may have been loaded hidden, when loadMap is called with shown false; this
        // brings them into view.
        rm(r).visible = true;
        rm(r).text = rm(r).resting;
    }
    for (int a = 1; a <= map_.areaCount; ++a) {
        am(a).look = Look::Unmarked;
        am(a).text = am(a).resting;
        am(a).visible = true;
    }
    showMessage("", Tone::Ok);
}

void MapEditor::addRegion()
{
    if (map_.regionCount >= kMaxAdded)
        return;
    // The count goes up first because selectRegion at the end refuses numbers above it.
    const int r = ++map_.regionCount;
    Marker& m = rm(r);
    m = Marker{};
    m.exists = true;
    m.visible = true;
    m.caption = "Region" + nt(r);
    Region& reg = region(r);
    reg.colour = {256, 256, 256};
    reg.name = m.caption;
    // A new region appears where the template in slot 0 stands.
    reg.left = map_.regions[0].left;
    reg.top = map_.regions[0].top;
    reg.armies = 5;
    selectRegion(r);
}

void MapEditor::addArea(bool ctrl, double x, double y)
{
    if (map_.areaCount >= kMaxAdded)
        return;
    const int a = ++map_.areaCount;
    Area& ar = area(a);
    Marker& m = am(a);
    m = Marker{};
    m.exists = true;
    m.visible = true;
    // The corner stored here and the one passed to areaCaption have to agree, or the caption shows
    // another corner than the map holds.
    ar.fillCorner = 2;
    m.caption = areaCaption(a, 2);
    ar.name = "Area" + nt(a);
    ar.card = static_cast<CardKind>(drawCardCode(random_ ? *random_ : platform::rng())); // 1..3
    ar.region = 0;
    if (ctrl) {
        ar.left = x;
        ar.top = y;
    } else {
        // Without ctrl the new area lands on top of the previous one. For area 1 that is slot 0,
        // whose position moveAreaMarker can set.
        ar.left = area(a - 1).left;
        ar.top = area(a - 1).top;
    }
}

// Steps through 0, 1, 3, 2 and back to 0, so a new area, which starts at 2, goes to 0 first. Any
// other value becomes 3 and shows the bare number until the next step.
void MapEditor::rotateCorner(int a)
{
    if (a < 1 || a > map_.areaCount)
        return;
    int& c = area(a).fillCorner;
    switch (c) {
    case 0: c = 1; break;
    case 1: c = 3; break;
    case 3: c = 2; break;
    case 2: c = 0; break;
    default:
        c = 3;
        am(a).caption = nt(a);
        return;
    }
    am(a).caption = areaCaption(a, c);
}

void MapEditor::moveAreaMarker(int a, double left, double top)
{
    // Slot 0 is allowed here, unlike in moveRegionMarker, because addArea takes the position of
    // the first area from it.
    if (a < 0 || a > map_.areaCount)
        return;
    area(a).left = left;
    area(a).top = top;
}

void MapEditor::moveRegionMarker(int r, double left, double top)
{
    if (r < 1 || r > map_.regionCount)
        return;
    region(r).left = left;
    region(r).top = top;
}

std::string MapEditor::areaHoverText(int a) const
{
    return nt(a) + ": " + map_.areas[slot(a)].name + " in Region " + map_.regionNameOf(a);
}

std::string MapEditor::regionHoverText(int r) const
{
    return nt(r) + ":  " + map_.regions[slot(r)].name;
}

// Checks and words the question but removes nothing; deleteConfirmed does that once the answer is
// yes. Areas that are marked with nothing selected give a default step and no message.
DeleteStep MapEditor::deleteRequest()
{
    if (markCount_ == 0) {
        showMessage("Select a Area/Region to delete", Tone::Error);
        return {DeleteStep::Kind::Refused, {}};
    }
    const int n = map_.areaCount;
    if (selectedArea_ != 0) {
        // Neighbour lists refer to areas by number, so taking one out of the middle would shift
        // the numbers the lists rely on. The last area can go without renumbering.
        if (selectedArea_ != n) {
            showMessage("Can only delete the last Area - " + area(n).name, Tone::Error);
            return {DeleteStep::Kind::Refused, {}};
        }
        if (markSelectedNeighbours() > 0) {
            showMessage("Must clear all links before deleting a Area", Tone::Error);
            return {DeleteStep::Kind::Refused, {}};
        }
        return {DeleteStep::Kind::Ask, "delete Area#" + nt(n)};
    }
    if (selectedRegion_ == 0)
        return {};
    if (markRegionAreas() > 0) {
        showMessage("Must clear all links before deleting a Region", Tone::Error);
        return {DeleteStep::Kind::Refused, {}};
    }
    return {DeleteStep::Kind::Ask, "delete Region#" + nt(selectedRegion_)};
}

void MapEditor::deleteConfirmed()
{
    if (selectedArea_ != 0) {
        // Removes the last area, which is the selected one because deleteRequest asks for no
        // other.
        const int n = map_.areaCount;
        const std::string name = area(n).name;
        area(n).region = 0;
        // Nothing may stay selected on a removed marker.
        clearSelection();
        am(n) = Marker{};
        --map_.areaCount;
        showMessage(name + " deleted", Tone::Ok);
        return;
    }
    const int r = selectedRegion_;
    if (r == 0)
        return;
    const int rc = map_.regionCount;
    const std::string name = region(r).name;
    // Closes the gap. Deleting region 2 of 4 turns areas of regions 3 and 4 into areas of 2 and 3,
    // and regions and markers 3 and 4 move down one slot.
    if (r < rc) {
        for (int a = 1; a <= map_.areaCount; ++a)
            if (area(a).region > r)
                --area(a).region;
        for (int k = r; k < rc; ++k) {
            region(k) = region(k + 1);
            rm(k) = rm(k + 1);
        }
    }
    // Runs before the count goes down, while its loop still covers the last marker. The message
    // follows because clearSelection blanks the line.
    clearSelection();
    rm(rc) = Marker{};
    showMessage(name + " deleted", Tone::Ok);
    --map_.regionCount;
}

// Hiding the picture is kept out of clearMap because loadMap calls that too and leaves the picture
// setting alone.
void MapEditor::clearWholeMap()
{
    clearMap();
    pictureShown_ = false;
}

// Makes the region consist of exactly the areas marked now. With 1, 2 and 3 in it, unmarking 2 and
// marking 5 frees 2 and leaves 1, 3 and 5. A marked area from another region moves over, since its
// region number is simply overwritten. The region's colour goes back to white.
void MapEditor::setRegion()
{
    const int r = selectedRegion_;
    if (r == 0)
        return;
    Marker& reg = rm(r);
    reg.resting = kSelectedBack;
    setLook(reg, Look::Unmarked);
    region(r).colour = {256, 256, 256};
    for (int i = 1; i <= map_.areaCount; ++i) {
        if (area(i).region == r && am(i).look != Look::Marked) {
            area(i).region = 0;
            am(i).resting = kSelectedBack;
            setLook(am(i), Look::Unmarked);
        }
    }
    std::vector<std::string> joinedAreas;
    for (int i = 1; i <= map_.areaCount; ++i) {
        if (am(i).look == Look::Marked) {
            area(i).region = r;
            am(i).resting = reg.resting;
            am(i).text = reg.resting;
            joinedAreas.push_back(twoDigitText(i));
        }
    }
    showMessage("Region " + region(r).name + " has" + nt(static_cast<int>(joinedAreas.size())) + " Areas = <"
                    + joined(joinedAreas) + ">",
                Tone::Ok);
    // The loop above set the text of the adopted areas to the resting colour; this puts the marked
    // colour back. It works because selectedRegion_ is still set.
    markRegionAreas();
}

void MapEditor::setNeighbours()
{
    const int s = selectedArea_;
    bool anyMarked = false;
    for (int i = 1; i <= map_.areaCount; ++i)
        anyMarked = anyMarked || am(i).look == Look::Marked;
    // Needs a selected area and at least one other that is marked; the selected one has its own
    // look and never becomes its own neighbour here.
    if (markCount_ < 2 || s == 0 || !anyMarked)
        return;
    std::vector<std::string> collected;
    for (int i = 1; i <= map_.areaCount; ++i) {
        if (am(i).look != Look::Marked)
            continue;
        std::string& list = area(i).neighbours;
        // A list is a two-digit count followed by two-digit area numbers. Adding area 9 to
        // "020307" gives "03", then "0307", then "09", so "03030709". An area already listed is
        // not added again.
        const int count = entryCount(list);
        if (count == 0)
            list = "01" + twoDigitText(s);
        else if (!isNeighbour(map_, i, s))
            list = twoDigitText(count + 1) + (list.size() > 2 ? list.substr(2) : std::string()) + twoDigitText(s);
        collected.push_back(twoDigitText(i));
    }
    // The selected area's own list is replaced, not extended: marks on 3 and 7 give "020307".
    std::string own = twoDigitText(static_cast<int>(collected.size()));
    for (const std::string& c : collected)
        own += c;
    area(s).neighbours = own;
    showMessage(nt(static_cast<int>(collected.size())) + " neighbours set for Area" + nt(s) + " = <"
                    + joined(collected) + ">",
                Tone::Ok);
}

void MapEditor::clearLinks()
{
    if (markCount_ == 0) {
        showMessage("Select a Area/Region to clear", Tone::Error);
        return;
    }
    if (selectedArea_ != 0) {
        const int s = selectedArea_;
        if (markSelectedNeighbours() == 0) {
            showMessage("Nothing to clear", Tone::Ok);
            return;
        }
        // Looks through all areas rather than just those in the selected area's list, so links
        // that run in one direction are removed as well.
        for (int b = 1; b <= map_.areaCount; ++b) {
            if (!isNeighbour(map_, b, s))
                continue;
            std::string& list = area(b).neighbours;
            const std::vector<int> old = entries(list);
            // The one entry left is the selected area itself, so the list becomes blank instead of
            // a count of zero.
            if (old.size() == 1) {
                list = "  ";
                continue;
            }
            // Rebuilt with a lower count: taking 7 out of "03030709" gives "020309".
            std::string rest = twoDigitText(static_cast<int>(old.size()) - 1);
            for (int e : old)
                if (e != s)
                    rest += twoDigitText(e);
            list = rest;
        }
        area(s).neighbours = " ";
        area(s).region = 0;
        const std::string name = area(s).name;
        // Blanks the message line, so the report has to come after it.
        clearSelection();
        showMessage("all links to " + name + " removed", Tone::Ok);
        return;
    }
    if (selectedRegion_ != 0) {
        const int r = selectedRegion_;
        if (markRegionAreas() == 0) {
            showMessage("Nothing to clear", Tone::Ok);
            return;
        }
        Marker& reg = rm(r);
        reg.resting = kSelectedBack;
        setLook(reg, Look::Unmarked);
        region(r).colour = {256, 256, 256};
        region(r).name = "Region" + nt(r);
        reg.caption = region(r).name;
        for (int a = 1; a <= map_.areaCount; ++a) {
            if (area(a).region != r)
                continue;
            area(a).region = 0;
            am(a).resting = kSelectedBack;
            setLook(am(a), Look::Unmarked);
        }
        clearSelection();
        showMessage("all links to " + region(r).name + " removed", Tone::Ok);
    }
}

// Sets the look instead of flipping it, so calling it again gives the same marks and the same
// count.
int MapEditor::markRegionAreas()
{
    const int r = selectedRegion_;
    if (r == 0)
        return 0;
    int count = 0;
    for (int i = 1; i <= map_.areaCount; ++i) {
        if (area(i).region == r) {
            setLook(am(i), Look::Marked);
            ++count;
        }
    }
    return count;
}

// Flips marks instead of setting them, so a second call in a row takes off what the first put on.
// Callers that just want the number get this side effect too. The count is the length of the list,
// including numbers toggleMark ignores.
int MapEditor::markSelectedNeighbours()
{
    if (selectedArea_ == 0)
        return 0;
    int first = 0;
    for (int a = 1; a <= map_.areaCount && first == 0; ++a)
        if (am(a).look == Look::Selected)
            first = a;
    if (first == 0)
        return 0;
    const std::vector<int> list = entries(area(first).neighbours);
    for (int e : list)
        toggleMark(e);
    return static_cast<int>(list.size());
}

void MapEditor::swapTerritories()
{
    if (markCount_ != 2) {
        showMessage("mark two Areas", Tone::Error);
        return;
    }
    int a = 0;
    int b = 0;
    // Scans upwards, so a ends up as the lower number. Selected and marked areas both count. b
    // stays 0 when the mark count came from something other than two areas.
    for (int i = 1; i <= map_.areaCount && b == 0; ++i) {
        if (am(i).look == Look::Unmarked)
            continue;
        (a == 0 ? a : b) = i;
    }
    if (b == 0) {
        showMessage("mark two Areas", Tone::Error);
        return;
    }
    for (int i = 1; i <= map_.areaCount; ++i) {
        std::string& list = area(i).neighbours;
        const int count = entryCount(list);
        for (int k = 1; k <= count; ++k) {
            // Entry k starts at character 2k because the count takes the first two: k = 1 covers
            // characters 2 and 3. A list shorter than its count claims ends the loop.
            const std::size_t at = static_cast<std::size_t>(2 * k);
            if (at + 2 > list.size())
                break;
            const int e = entryAt(list, k);
            // Both numbers are exchanged in a single pass, and the else keeps a replaced entry
            // from being turned back. Swapping 3 and 8 makes "020308" into "020803".
            if (e == a)
                list.replace(at, 2, twoDigitText(b));
            else if (e == b)
                list.replace(at, 2, twoDigitText(a));
        }
    }
    Area& x = area(a);
    Area& y = area(b);
    // The lists change places after their entries were renumbered, so every link still joins the
    // same two places on the map. Name and card are not swapped and stay with the number.
    std::swap(x.neighbours, y.neighbours);
    std::swap(x.left, y.left);
    std::swap(x.top, y.top);
    std::swap(x.fillCorner, y.fillCorner);
    std::swap(x.region, y.region);
    for (int i : {a, b}) {
        const int r = area(i).region;
        // Regions were exchanged above, so the colour is looked up again; an area without a valid
        // region falls back to white.
        const Colour c = r >= 1 && r <= map_.regionCount ? rm(r).text : kSelectedBack;
        am(i).resting = c;
        am(i).look = Look::Unmarked;
        am(i).text = c;
        // The captions follow the exchanged corners.
        am(i).caption = areaCaption(i, area(i).fillCorner);
    }
    showMessage(nt(a) + " and" + nt(b) + " swapped", Tone::Ok);
}

void MapEditor::prepareWrite()
{
    clearSelection();
    // The default title fills an empty one and leaves a title already given alone.
    if (map_.title.empty())
        map_.title = kDefaultTitle;
}

void MapEditor::loadMap(const MapModel& map, bool shown)
{
    // Has to run before the copy: it resets markers by the old map's counts and empties map_,
    // which would wipe the new map if done afterwards.
    clearMap();
    map_ = map;
    // Regions come before areas, because an area's marker takes its colour from the region marker
    // set up here.
    for (int r = 1; r <= map_.regionCount; ++r) {
        Marker& m = rm(r);
        m = Marker{};
        m.exists = true;
        m.visible = shown;
        m.resting = colourOf(region(r).colour);
        m.text = m.resting;
        m.caption = region(r).name;
    }
    for (int a = 1; a <= map_.areaCount; ++a) {
        Marker& m = am(a);
        m = Marker{};
        m.exists = true;
        m.visible = shown;
        const int r = area(a).region;
        // A region number of 0 or beyond the count has no marker to copy from, so the area gets
        // the default colour.
        m.resting = r >= 1 && r <= map_.regionCount ? rm(r).text : kSelectedBack;
        m.text = m.resting;
        m.caption = areaCaption(a, area(a).fillCorner);
    }
    markSaved();
}

} // namespace conquer
