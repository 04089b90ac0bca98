// SudokuLogBox: the event log, a read-only scrolling list of one-line texts,
// each in one of the 16 console colours. Lines are stored as two colour digits
// and the text; Text() returns that stored form, the page shows the text alone. The store grows as
// needed, so a long solution never runs out of room. Scrolling is by the two
// buttons (left button one line, right button a page less one) and the track.
// Heights of the track and thumb are in twips.
#pragma once

#include "platform/colour.h"

#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <string>
#include <vector>

class QToolButton;

namespace platform {
class PropertyBag;
}

class SudokuLogBox : public QWidget { // cTxtBox
    Q_OBJECT

public:
    static constexpr double ThumbHeight = 204; // twips

    explicit SudokuLogBox(QWidget* parent = nullptr);

    void AddItem(int colour, const QString& text);
    QVariant LinesPerPage() const { return linesPerPage_; }
    void SetLinesPerPage(const QVariant& lines);
    platform::Colour BackColor() const { return backColor_; }
    void SetBackColor(platform::Colour c);
    platform::Colour barcolor() const { return barColor_; }
    void Setbarcolor(platform::Colour c);
    platform::Colour ScrollColor() const { return scrollColor_; }
    void SetScrollColor(platform::Colour c);
    double FONTSIZE() const { return fontPoints_; }
    void SetFONTSIZE(double size);
    bool FontItalic() const { return font_.italic(); }
    void SetFontItalic(bool on);
    bool FontUnderline() const { return font_.underline(); }
    void SetFontUnderline(bool on);
    bool FontBold() const { return font_.bold(); }
    void SetFontBold(bool on);
    // The layout's font name as set; the text shows in its mapped family.
    QString FontName() const { return fontName_; }
    void SetFontName(const QString& name);
    void Cls();
    int TotalLines() const { return static_cast<int>(lines_.size()); }
    void SetTotalLines(int saved);
    int savedTotal() const { return savedTotal_; }
    // The stored line n (1 to TotalLines), "" for line 0 or beyond.
    QString Text(const QVariant& line) const;

    void ReadProperties(const platform::PropertyBag& bag);
    void WriteProperties(platform::PropertyBag& bag) const;
    QStringList takeChangedKeys();

    // For hosts and tests.
    int TopLine() const { return topLine_; }
    int pageSize() const;
    bool thumbVisible() const { return thumbVisible_; }
    double thumbTop() const { return thumbTop_; }       // twips from the track's top
    double trackHeight() const;                          // twips
    QWidget* textArea() const { return page_; }
    QWidget* track() const { return track_; }
    QToolButton* upButton() const { return upBut_; }
    QToolButton* downButton() const { return dnBut_; }
    // The texts of the page's slots, "" for a blank slot, and their colours.
    QStringList pageTexts() const;
    static QColor paletteColour(int index);

    // Scrolling as the buttons and the track do it (button 1 left, 2 right).
    void scrollDown(int button);
    void scrollUp(int button);
    void trackPressed(double y);
    void trackReleased(double y);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class SudokuLogPage;
    friend class SudokuLogTrack;
    void changed(const QString& key);
    void ArrangeParts();
    void DrawPage();
    void UpdateThumb();
    void makeFont();

    QWidget* page_ = nullptr;
    QWidget* track_ = nullptr;
    QToolButton* upBut_ = nullptr;
    QToolButton* dnBut_ = nullptr;
    std::vector<std::string> lines_;
    int topLine_ = 1;
    int grabOffset_ = 0;
    double thumbTop_ = 0;
    bool thumbVisible_ = false;
    QVariant linesPerPage_ = 0;
    platform::Colour backColor_ = platform::sys::ButtonFace, barColor_ = 0, scrollColor_ = 0;
    QString fontName_ = QStringLiteral("Arial");
    double fontPoints_ = 9;
    bool fontBold_ = false, fontItalic_ = false, fontUnderline_ = false;
    QFont font_;
    int savedTotal_ = 0;
    QStringList changed_;
};
