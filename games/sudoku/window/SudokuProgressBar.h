// SudokuProgressBar: a vertical bar filled from the bottom up in proportion to
// Value out of max, with the value written just above the filled part. Heights
// are in twips (15 a pixel). Callers keep max above 0 and Value within 0 to max.
#pragma once

#include "platform/colour.h"

#include <QStringList>
#include <QVariant>
#include <QWidget>

class QLabel;

namespace platform {
class PropertyBag;
}

class SudokuProgressBar : public QWidget { // Vprogbar
    Q_OBJECT

public:
    explicit SudokuProgressBar(QWidget* parent = nullptr);

    int Value() const { return value_; }
    void SetValue(int v);
    int max() const { return max_; }
    void Setmax(int m);
    bool showval() const { return showval_; }
    void Setshowval(const QVariant& on);
    QVariant clear() const { return clear_; }
    void Setclear(const QVariant& v);
    platform::Colour BarBack() const { return barBack_; }
    void SetBarBack(platform::Colour c);
    platform::Colour BarFore() const { return barFore_; }
    void SetBarFore(platform::Colour c);

    void ReadProperties(const platform::PropertyBag& bag);
    void WriteProperties(platform::PropertyBag& bag) const;
    QStringList takeChangedKeys();

    QLabel* cover() const { return cover_; }  // the empty part
    QLabel* number() const { return number_; } // the value
    double coverHeight() const;                // twips

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void changed(const QString& key);
    void recomputeUnit();
    void applyColours();

    QLabel* cover_ = nullptr;
    QLabel* number_ = nullptr;
    int value_ = 0, max_ = 100;
    double unit_ = 0;
    bool showval_ = false;
    QVariant clear_ = 0;
    platform::Colour barBack_ = platform::rgb(255, 0, 0), barFore_ = platform::rgb(255, 255, 255);
    QStringList changed_;
};
