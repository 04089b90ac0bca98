// The size chart: one horizontal bar per row of a size table (the table
// grid, or the basket), drawn as pages of pictures. Geometry in pixels: row
// k of a page (from 1) has its rule at y = k x h and its text and bar below;
// a page holds floor((height - h) / h) rows; page p starts at data row
// p x rowsPerPage + 1. A source whose largest value is 0 or less draws
// every bar at its one-pixel minimum.
#pragma once

#include "files/view_window.h"
#include "platform/colour.h"
#include "platform/grid_model.h"

#include <QFont>
#include <QImage>
#include <string>
#include <vector>

namespace files {

struct SizeChartInput {
    const platform::GridModel* grid = nullptr;
    int countCol = 0, labelCol = 1, valueCol = 2;
    int kind = 0;                 // 0 names, 1 extensions, 2 dates, 3 size ranges, 4 ages
    bool extensionNames = false;  // "Use names for file extensions"
    float barStart = -1;          // twips; 0 or less: the kind's default
    int areaWidth = 6000;         // view area, twips
    int areaHeight = 4000;
    int scrollWidth = 255;        // twips
    int twipsPerPixel = 15;
    QFont font;
    platform::Colour barColour = 0;
    platform::Colour backColour = platform::rgb(255, 255, 255);
    platform::Colour ruleColour = platform::sys::Highlight;
};

struct SizeChart {
    std::vector<QImage> pages;
    int rowsPerPage = 0;
    double rowHeight = 0;    // pixels
    float barStart = 0;      // twips, as used
    double scale = 0;        // twips of bar per unit of value
    std::string header;
};

std::string SizeChartHeader(int kind, bool extensionNames);
float DefaultBarStart(int kind, bool extensionNames);
SizeChart DrawSizeChartPages(const SizeChartInput& in);

// What the chart needs of the view window beyond ViewWindowPort.
class ChartPagesPort {
public:
    virtual ~ChartPagesPort() = default;
    virtual void setChartKind(PageKind kind) = 0; // GridBars or BasketBars
    virtual void showChartPages(const SizeChart& chart) = 0;
    virtual QFont pageFont() const = 0;
};

// Chooses the source (the basket when it is shown or charted, else the
// table grid) and draws; refuses with "nothing to draw" while another view
// is shown, when no grid is shown and no chart is up, or when the shown
// basket is empty. The session gives the basket, the table grid and the
// view area.
void DrawSizeChart(Session& s, ViewWindowPort& v, ChartPagesPort& pages, float barStart);

} // namespace files
